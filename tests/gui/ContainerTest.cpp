// View containers and the peer factory: one peer per control across add, remove and add;
// kinds without peer; tag lookup; overlay; background from an image id; what a closing
// editor releases (removed controls and containers included).
#include <gtest/gtest.h>

#include "gui/kit/CZEMBaseControlWrapper.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/gui/support/TestControls.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using zemtest::DrawingControl;
using zemtest::FakeEngine;
using zemtest::WatchedControl;

namespace
{
// Each test gets a 400 by 400 frame. Wrappers made through make are kept in the list and deleted
// in TearDown.
struct ContainerFixture : ::testing::Test
{
  FakeEngine engine;
  std::vector<CZEMViewContainerWrapper*> wrappers;

  void SetUp() override { engine.openFrame(400, 400); }
  void TearDown() override
  {
    // The frame closes first, which releases the kit view tree and the controls in it. The
    // wrappers are deleted afterwards, since this list is their only owner.
    engine.closeFrame();
    for (CZEMViewContainerWrapper* w : wrappers)
      delete w;
  }
  // An engine-made container; shown in the frame unless told otherwise.
  CZEMViewContainerWrapper* make(const VSTGUI::CRect& r, bool show = true)
  {
    // The kit container comes from new. With show false it stays out of the frame, so a test can
    // later place it through addViewContainer.
    CZEMViewContainer* kit = new CZEMViewContainer(r);
    if (show)
      engine.getFrame()->addView(kit);
    wrappers.push_back(new CZEMViewContainerWrapper(&engine, kit, &engine));
    return wrappers.back();
  }
};
}  // namespace

// A control that is removed and added again keeps the peer it got on its first add, so each
// control gets one peer however often it moves.
TEST_F(ContainerFixture, AddRemoveAddKeepsTheFirstPeer)
{
  CZEMViewContainerWrapper* c = make({0, 0, 400, 400});
  ZEMKickButton* button = new ZEMKickButton({10, 10, 50, 30}, 40);
  EXPECT_TRUE(c->addControl(button));
  ZEMEngineView* first = button->getPeer();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(button->getParentContainer(), c);
  EXPECT_TRUE(c->containsControl(button, false));

  EXPECT_TRUE(c->removeControl(button));
  EXPECT_EQ(button->getParentContainer(), nullptr);
  EXPECT_EQ(button->getPeer(), first);
  EXPECT_FALSE(c->containsControl(button, false));
  // Written as a conjunction: after the removal, either the container or the old peer may be
  // detached, but not both attached.
  EXPECT_FALSE(c->isAttached() && first->isAttached());

  EXPECT_TRUE(c->addControl(button));
  EXPECT_EQ(button->getPeer(), first);
  EXPECT_TRUE(first->isAttached());
  EXPECT_TRUE(c->containsControl(button, false));
}

TEST_F(ContainerFixture, AViewStillShownElsewhereIsNotAddedTwice)
{
  CZEMViewContainerWrapper* a = make({0, 0, 200, 400});
  CZEMViewContainerWrapper* b = make({200, 0, 400, 400});
  ZEMKickButton* button = new ZEMKickButton({10, 10, 50, 30}, 40);
  a->addControl(button);
  // Because the button is still in a, b refuses it and b's kit container stays empty, as the
  // checks below expect.
  b->addControl(button);  // not removed from a first: stays where it is
  EXPECT_TRUE(a->containsControl(button, false));
  EXPECT_FALSE(b->containsControl(button, false));
  EXPECT_EQ(b->getKitContainer()->getNbViews(), 0u);

  EXPECT_FALSE(a->addViewContainer(a));  // a container never holds itself
  // Made hidden so its only parent is the one it is added to. Once it sits in a, b refuses it as
  // well.
  CZEMViewContainerWrapper* child = make({0, 0, 50, 50}, false);
  EXPECT_TRUE(a->addViewContainer(child));
  EXPECT_FALSE(b->addViewContainer(child));
  EXPECT_FALSE(b->containsViewContainer(child, true));
}

// Kinds 0, 14 and -1 get no peer. addControl still records the parent and answers true.
// removeControl then answers false but clears the parent, and nothing ever reaches the kit
// container.
TEST_F(ContainerFixture, KindsWithoutPeerGetNoneButAreRecorded)
{
  CZEMViewContainerWrapper* c = make({0, 0, 400, 400});
  for (int kind : {0, 14, -1})
  {
    // Lives on the stack for one pass of the loop, so its lifetime never depends on the container.
    ZEMBaseControl none({0, 0, 10, 10}, 3, nullptr, static_cast<ControlKind>(kind));
    EXPECT_TRUE(c->addControl(&none)) << kind;
    EXPECT_EQ(none.getPeer(), nullptr) << kind;
    EXPECT_EQ(none.getParentContainer(), c);
    EXPECT_FALSE(c->removeControl(&none));
    EXPECT_EQ(none.getParentContainer(), nullptr);
    EXPECT_FALSE(c->containsControl(&none, true));
  }
  EXPECT_EQ(c->getKitContainer()->getNbViews(), 0u);
}

TEST_F(ContainerFixture, NullArgumentsAndMissingKitContainerAnswerFalse)
{
  CZEMViewContainerWrapper* c = make({0, 0, 400, 400});
  EXPECT_FALSE(c->addControl(nullptr));
  EXPECT_FALSE(c->removeControl(nullptr));
  EXPECT_FALSE(c->addViewContainer(nullptr));
  EXPECT_FALSE(c->removeViewContainer(nullptr));
  EXPECT_FALSE(c->containsViewContainer(nullptr, true));
  EXPECT_FALSE(c->containsControl(nullptr, true));

  // A wrapper with no kit container answers false, an empty rectangle or -1 to everything. Its
  // setters must still run without effect.
  CZEMViewContainerWrapper empty(&engine, nullptr, &engine);
  ZEMKickButton button({0, 0, 10, 10}, 40);
  EXPECT_FALSE(empty.addControl(&button));
  EXPECT_EQ(button.getPeer(), nullptr);
  EXPECT_EQ(empty.getViewSize(), ZEMRect{});
  EXPECT_FALSE(empty.isAttached());
  EXPECT_EQ(empty.getTagAt({1, 1}, true), -1);
  empty.setBackgroundBitmapId(12100);  // makes and drops its bitmap
  empty.setViewSize({0, 0, 5, 5});
}

// inner sits at 100,100 in outer, and the button lies at 10,10 to 60,60 in inner's coordinates,
// that is 110,110 to 160,160 in outer's. The point 130,130 falls on the button only when the
// lookup goes deep. The point 350,20 misses every control.
TEST_F(ContainerFixture, TagLookupLooksIntoChildContainersOnlyWhenDeep)
{
  CZEMViewContainerWrapper* outer = make({0, 0, 400, 400});
  CZEMViewContainerWrapper* inner = make({100, 100, 300, 300}, false);
  EXPECT_TRUE(outer->addViewContainer(inner));
  EXPECT_TRUE(outer->containsViewContainer(inner, false));
  inner->addControl(new ZEMKickButton({10, 10, 60, 60}, 17));  // in inner's coordinates
  EXPECT_EQ(outer->getTagAt({130, 130}, false), -1);
  EXPECT_EQ(outer->getTagAt({130, 130}, true), 17);
  EXPECT_EQ(outer->getTagAt({350, 20}, true), -1);
  ZEMBaseControl* button = nullptr;
  // A null control is not found even in a deep search.
  EXPECT_FALSE(outer->containsControl(button, true));

  // A third level: innermost is reached from outer only when the search goes deep, for both the
  // container and its control.
  CZEMViewContainerWrapper* innermost = make({0, 0, 50, 50}, false);
  EXPECT_TRUE(inner->addViewContainer(innermost));
  ZEMKickButton* deepButton = new ZEMKickButton({1, 1, 9, 9}, 18);
  innermost->addControl(deepButton);
  EXPECT_FALSE(outer->containsViewContainer(innermost, false));
  EXPECT_TRUE(outer->containsViewContainer(innermost, true));
  EXPECT_FALSE(outer->containsControl(deepButton, false));
  EXPECT_TRUE(outer->containsControl(deepButton, true));
}

// An overlay with alpha 0 leaves the white background as it is. With alpha 128, blue over white
// gives red of about 255 × (1 − 128/255) = 127 and blue of 255. The point 150,150 lies outside the
// 100 by 100 container and must stay untinted.
TEST_F(ContainerFixture, OverlayTintsEveryRedrawnPartOnlyWhileVisible)
{
  CZEMViewContainerWrapper* c = make({0, 0, 100, 100});
  c->setBackgroundColor(ColourRecord::make(255, 255, 255));
  c->setOverlayColor(ColourRecord::make(0, 0, 255, 0));
  auto clear = engine.getFrame()->render(1.0);
  clear->endDraw();
  EXPECT_EQ(zemtest::pixelOf(clear->getBitmap(), 50, 50), VSTGUI::CColor(255, 255, 255, 255));

  c->setOverlayColor(ColourRecord::make(0, 0, 255, 128));
  auto tinted = engine.getFrame()->render(1.0);
  tinted->endDraw();
  const VSTGUI::CColor inside = zemtest::pixelOf(tinted->getBitmap(), 50, 50);
  EXPECT_NEAR(inside.red, 127, 2);
  EXPECT_EQ(inside.blue, 255);
  const VSTGUI::CColor outside = zemtest::pixelOf(tinted->getBitmap(), 150, 150);
  EXPECT_NE(outside.blue, 255);  // nothing outside the container is tinted

  // With the dirty flag cleared, turning the overlay off must mark the container dirty again.
  c->getKitContainer()->setDirty(false);
  c->setOverlayColor(ColourRecord::make(0, 0, 255, 0));
  EXPECT_TRUE(c->getKitContainer()->isDirty());  // the overlay goes at the next update
}

// The outer container spans 50,60 to 150,140. inner lies at 10,10 to 30,30 in its coordinates,
// that is 60,70 to 80,90 in the frame. An opaque blue outer overlay hides the red inner one. With
// the outer alpha at 0, the red shows at exactly those frame bounds.
TEST_F(ContainerFixture, OverlayCoversExactlyAContainerAwayFromTheOrigin)
{
  CZEMViewContainerWrapper* c = make({50, 60, 150, 140});
  c->setOverlayColor(ColourRecord::make(0, 0, 255, 255));
  CZEMViewContainerWrapper* inner = make({10, 10, 30, 30}, false);
  ASSERT_TRUE(c->addViewContainer(inner));
  inner->setOverlayColor(ColourRecord::make(255, 0, 0, 255));
  auto image = engine.getFrame()->render(1.0);
  image->endDraw();
  // The inner overlay is painted first and then covered by the outer one.
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isBlue), VSTGUI::CRect(50, 60, 150, 140));
  c->setOverlayColor(ColourRecord::make(0, 0, 255, 0));
  auto second = engine.getFrame()->render(1.0);
  second->endDraw();
  EXPECT_EQ(zemtest::boundsOf(second->getBitmap(), zemtest::isRed), VSTGUI::CRect(60, 70, 80, 90));
}

// Resizing also moves the mouse area and asks for a redraw. The mouse area can then be narrowed on
// its own.
TEST_F(ContainerFixture, ResizingMovesTheMouseAreaAndAsksForARedraw)
{
  CZEMViewContainerWrapper* c = make({0, 0, 100, 100});
  c->getKitContainer()->setDirty(false);
  c->setViewSize({10, 20, 110, 220});
  EXPECT_EQ(c->getViewSize(), (ZEMRect{10, 20, 110, 220}));
  EXPECT_EQ(c->getKitContainer()->getMouseableArea(), VSTGUI::CRect(10, 20, 110, 220));
  EXPECT_TRUE(c->getKitContainer()->isDirty());
  c->setMouseableArea({10, 20, 60, 70});
  EXPECT_EQ(c->getKitContainer()->getMouseableArea(), VSTGUI::CRect(10, 20, 60, 70));
}

// The continuous-redraw switch is read through the class, not an instance. A container stays dirty
// after a render while it is on, and stays clean once it is off.
TEST_F(ContainerFixture, ContinuousRedrawMarksContainersDirtyAfterEachDraw)
{
  CZEMViewContainerWrapper withoutKit(&engine, nullptr, &engine);
  withoutKit.setContinuousRedraw(true);  // a wrapper without kit container does nothing
  EXPECT_FALSE(CZEMViewContainer::getContinuousRedraw());
  CZEMViewContainerWrapper* c = make({0, 0, 100, 100});
  c->setContinuousRedraw(true);
  engine.getFrame()->render(1.0);
  EXPECT_TRUE(c->getKitContainer()->isDirty());
  // Switched off again because the setting belongs to the class and would otherwise carry into
  // later tests.
  c->setContinuousRedraw(false);
  c->getKitContainer()->setDirty(false);
  engine.getFrame()->render(1.0);
  EXPECT_FALSE(c->getKitContainer()->isDirty());
}

// A missing image id still yields a bitmap, 200 by 175, whose only reference is held by the
// container.
TEST_F(ContainerFixture, BackgroundFromAMissingImageIdIsABlankBitmap)
{
  CZEMViewContainerWrapper* c = make({0, 0, 400, 400});
  c->setBackgroundBitmapId(12200);
  VSTGUI::CBitmap* background = c->getKitContainer()->getBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_DOUBLE_EQ(background->getWidth(), 200.0);
  EXPECT_DOUBLE_EQ(background->getHeight(), 175.0);
  EXPECT_EQ(background->getNbReference(), 1);  // the container holds the only reference

  ZEMBitmap* panel = createBitmapFromId(12100);
  c->setBackgroundBitmap(panel);
  c->setBackgroundBitmap(nullptr);  // ignored
  // A 405 wide background leaves the container's own 400 width unchanged: a background never
  // resizes its container.
  EXPECT_DOUBLE_EQ(c->getKitContainer()->getBackground()->getWidth(), 405.0);
  EXPECT_DOUBLE_EQ(c->getViewSize().getWidth(), 400.0);
  panel->forget();  // the container keeps its own reference of the kit bitmap
  EXPECT_DOUBLE_EQ(c->getKitContainer()->getBackground()->getHeight(), 560.0);

  Corvelind::CZEMBitmapWrapper noPixels(-1);
  c->setBackgroundBitmap(&noPixels);  // a resource without kit bitmap clears the background
  EXPECT_EQ(c->getKitContainer()->getBackground(), nullptr);
}

// Closing the frame must delete every control exactly once, whatever state it is in: shown,
// removed, inside a page taken out, inside a container that was parked and shown again, or added
// to a page after that page was removed.
TEST_F(ContainerFixture, ClosingTheEditorDeletesEveryControlRemovedOrNot)
{
  bool shownGone = false, removedGone = false, innerGone = false, hiddenPageGone = false;
  CZEMViewContainerWrapper* main = make({0, 0, 400, 400});
  CZEMViewContainerWrapper* page = make({0, 0, 200, 200}, false);
  main->addControl(new WatchedControl({0, 0, 10, 10}, 1, kControlKindCustom, &shownGone));
  WatchedControl* removed = new WatchedControl({20, 0, 30, 10}, 2, kControlKindKickButton, &removedGone);
  main->addControl(removed);
  main->removeControl(removed);
  main->addViewContainer(page);
  page->addControl(new WatchedControl({0, 0, 10, 10}, 3, kControlKindSwitch, &innerGone));
  main->removeViewContainer(page);  // a page hidden when the editor closes
  EXPECT_FALSE(main->containsViewContainer(page, true));
  bool neverShownGone = false;
  CZEMViewContainerWrapper* spare = make({0, 0, 50, 50}, false);
  spare->addControl(new WatchedControl({0, 0, 5, 5}, 4, kControlKindCustom, &neverShownGone));
  main->addViewContainer(spare);
  main->removeViewContainer(spare);
  main->addViewContainer(spare);  // parked and shown again: owned by the tree once
  // Added after page left main, so this control only ever lived in a page outside the shown tree.
  page->addControl(new WatchedControl({0, 0, 5, 5}, 5, kControlKindCustom, &hiddenPageGone));

  engine.closeFrame();
  EXPECT_TRUE(shownGone);
  EXPECT_TRUE(removedGone);
  EXPECT_TRUE(innerGone);
  EXPECT_TRUE(hiddenPageGone);
  EXPECT_TRUE(neverShownGone);
}
