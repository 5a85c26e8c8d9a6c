// The editor host's open and close: the frame and main container it opens, what it does with an
// editor opened twice, destroyed open or closed while someone else holds its frame, and what
// is left after many open/close cycles (nothing: every container, peer, font and bitmap goes).
#include <gtest/gtest.h>

#include <limits>

#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/host/ZEMFrame.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "tests/gui/host/TestEditorHost.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/support/RenderFolder.h"
#include "vstgui/lib/cbitmap.h"

using Corvelind::CZEMViewContainer;
using VSTGUI::CPoint;
using Corvelind::CZEMViewContainerWrapper;
using zemtest::FakeProductEditor;
using zemtest::TestEditorHost;

namespace
{
// HostPtr ends each host with release() rather than delete, so a host made by makeHost is given up
// the same way as through its interface.
struct HostDeleter
{
  void operator()(TestEditorHost* host) const { host->release(); }
};
using HostPtr = std::unique_ptr<TestEditorHost, HostDeleter>;
// The controller goes straight to the TestEditorHost constructor, and defaults to none.
HostPtr makeHost(void* controller = nullptr) { return HostPtr(new TestEditorHost(controller)); }

// Reads the reference count of the kit font behind a ZEMFont. The static_cast holds only for fonts
// that are CZEMFontWrapper objects. The tests compare this count before and after, so a leaked or
// doubly released reference shows as a difference.
int fontCount(ZEMFont* font) { return static_cast<Corvelind::CZEMFontWrapper*>(font)->getKitFont()->getNbReference(); }
int bitmapCount(ZEMBitmap* bitmap)
{
  return static_cast<Corvelind::CZEMBitmapWrapper*>(bitmap)->getKitBitmap()->getNbReference();
}
}  // namespace

// The fake product is 405 by 560. The host adds the 52-point strip above it, giving 405 by 612.
// checkSizeConstraint keeps the proposed left and top and forces that size, so (10, 10) ends at 10
// + 405 = 415 and 10 + 612 = 622.
TEST(EditorHost, ConstructionReportsThePanelWithTheStripAboveAsOneFixedSize)
{
  HostPtr host = makeHost();
  Steinberg::ViewRect r;
  ASSERT_EQ(host->getSize(&r), Steinberg::kResultTrue);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 405);
  EXPECT_EQ(r.bottom, 612);

  Steinberg::ViewRect proposed(10, 10, 810, 810);
  EXPECT_EQ(host->checkSizeConstraint(&proposed), Steinberg::kResultTrue);
  EXPECT_EQ(proposed.left, 10);
  EXPECT_EQ(proposed.top, 10);
  EXPECT_EQ(proposed.right, 415);
  EXPECT_EQ(proposed.bottom, 622);
}

// Each case is fitted from its left and top edges. In the second case, most - 200 + 405 would pass
// INT32_MAX, so the right and bottom edges stop at most.
TEST(EditorHost, AHostsRectangleBeyondThe32BitRangeIsFittedWithoutOverflow)
{
  HostPtr host = makeHost();
  constexpr int32_t most = std::numeric_limits<int32_t>::max();
  constexpr int32_t least = std::numeric_limits<int32_t>::min();
  const struct
  {
    Steinberg::ViewRect proposed;
    Steinberg::ViewRect fitted;
  } cases[] = {
      // Wider than an int32 holds: the fixed size from the left edge.
      {{least, least, most, most}, {least, least, least + 405, least + 612}},
      // The fixed size from an edge near the top of the range ends at the range's end.
      {{most - 200, most - 100, most, most}, {most - 200, most - 100, most, most}},
  };
  for (const auto& c : cases)
  {
    Steinberg::ViewRect r = c.proposed;
    EXPECT_EQ(host->checkSizeConstraint(&r), Steinberg::kResultTrue);
    EXPECT_EQ(r.left, c.fitted.left);
    EXPECT_EQ(r.top, c.fitted.top);
    EXPECT_EQ(r.right, c.fitted.right);
    EXPECT_EQ(r.bottom, c.fitted.bottom);
  }
}

// The finder answers kResultFalse for points inside and outside the panel, and the 12345 sentinel
// shows that id is never written. queryInterface handed out a reference, which the last line
// releases.
TEST(EditorHost, ParameterFinderIsOfferedAndFindsNothing)
{
  HostPtr host = makeHost();
  Steinberg::Vst::IParameterFinder* finder = nullptr;
  ASSERT_EQ(host->queryInterface(Steinberg::Vst::IParameterFinder::iid, reinterpret_cast<void**>(&finder)),
            Steinberg::kResultOk);
  ASSERT_NE(finder, nullptr);
  Steinberg::Vst::ParamID id = 12345;
  for (auto point : {std::make_pair(0, 0), std::make_pair(60, 92), std::make_pair(-5, 9999)})
    EXPECT_EQ(finder->findParameter(point.first, point.second, id), Steinberg::kResultFalse);
  EXPECT_EQ(id, 12345u);
  finder->release();
}

// The main container starts at y = 52, under the strip, and spans the rest of the 612-point
// height. Both getZEMFrame and getMainContainer return null again after close.
TEST(EditorHost, OpenMakesTheFrameWithTheMainContainerBelowTheStrip)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  Corvelind::ZEMFrame* frame = host->getZEMFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isOpen());
  EXPECT_EQ(frame->getViewSize(), VSTGUI::CRect(0, 0, 405, 612));
  ASSERT_NE(host->getMainContainer(), nullptr);
  EXPECT_EQ(host->getMainContainer()->getViewSize(), VSTGUI::CRect(0, 52, 405, 612));
  EXPECT_EQ(host->getViewRectField(), (ZEMRect{0, 0, 405, 612}));
  EXPECT_EQ(host->product()->opens, 1);
  EXPECT_TRUE(host->product()->main->isAttached());
  EXPECT_EQ(frame->getBackgroundColor(), VSTGUI::CColor(30, 30, 30, 255));
  host->close();
  EXPECT_EQ(host->getZEMFrame(), nullptr);
  EXPECT_EQ(host->getMainContainer(), nullptr);
  EXPECT_EQ(host->product()->closes, 1);
}

// The factory returns no product editor, so open fails before any frame is made.
TEST(EditorHost, OpenWithoutProductEditorFails)
{
  HostPtr host(new TestEditorHost(nullptr, [](ZEMMasterGraphicalEngine*) -> ZEMBaseEditor* { return nullptr; }));
  EXPECT_FALSE(host->open(nullptr));
  EXPECT_EQ(host->getZEMFrame(), nullptr);
}

TEST(EditorHost, OpeningAnOpenEditorClosesTheOldFrameFirst)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  // The SharedPointer keeps the first frame alive after the host lets go of it, so its isOpen can
  // still be checked. The reopen counts one close and a second open.
  VSTGUI::SharedPointer<VSTGUI::CFrame> first(host->getZEMFrame());
  ASSERT_TRUE(host->open(nullptr));
  EXPECT_NE(host->getZEMFrame(), first.get());
  EXPECT_FALSE(first->isOpen()) << "the old frame is closed, not left in the host's window";
  EXPECT_EQ(host->product()->closes, 1);
  EXPECT_EQ(host->product()->opens, 2);
}

TEST(EditorHost, CloseClosesTheFrameWhateverElseHoldsIt)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  // The extra reference does not keep the frame open: close still closes it and takes every view
  // out of it.
  VSTGUI::SharedPointer<VSTGUI::CFrame> held(host->getZEMFrame());
  host->close();
  EXPECT_FALSE(held->isOpen());
  EXPECT_EQ(held->getNbViews(), 0u);
}

// The host is destroyed at the end of the inner scope while still open. The frame outlives it
// through held, and the container and wrapper live counts must be back at their starting values.
TEST(EditorHost, DestroyingAnOpenEditorClosesIt)
{
  const int containers = CZEMViewContainer::getLiveCount();
  const int wrappers = CZEMViewContainerWrapper::getLiveCount();
  VSTGUI::SharedPointer<VSTGUI::CFrame> held;
  {
    HostPtr host = makeHost();
    ASSERT_TRUE(host->open(nullptr));
    held = VSTGUI::shared<VSTGUI::CFrame>(host->getZEMFrame());
  }
  EXPECT_FALSE(held->isOpen());
  EXPECT_EQ(CZEMViewContainer::getLiveCount(), containers);
  EXPECT_EQ(CZEMViewContainerWrapper::getLiveCount(), wrappers);
}

// With no frame, these slots return false or null, or do nothing. createBitmap does not need the
// frame: id 12100 with a second argument of 0 gives a bitmap, while 1 gives null.
TEST(EditorHost, SlotsThatNeedTheFrameDoNothingWhileClosed)
{
  HostPtr host = makeHost();
  EXPECT_EQ(host->createViewContainer(ZEMRect{0, 0, 10, 10}), nullptr);
  EXPECT_FALSE(host->containsViewContainer(nullptr, true));
  double x = 1, y = 2;
  EXPECT_FALSE(host->getFrameScreenPosition(x, y));
  EXPECT_FALSE(host->moveFrameTo(5, 5));
  host->setBackgroundBitmapId(12100);  // the temporary bitmap is released even so
  host->setBackgroundBitmap(nullptr);
  host->invalidateAll();
  EXPECT_EQ(host->createBitmap(12100, 1), nullptr);
  ZEMBitmap* bitmap = host->createBitmap(12100, 0);
  ASSERT_NE(bitmap, nullptr);
  bitmap->forget();  // the caller's to release
}

TEST(EditorHost, BackgroundSlotsIgnoreANullBitmapAndSetTheMainContainersBitmap)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  VSTGUI::CViewContainer* main = host->getMainContainer();
  host->setBackgroundBitmap(nullptr);
  EXPECT_EQ(main->getBackground(), nullptr);
  // setBackgroundBitmap adds one reference to the shared panel bitmap. setBackgroundBitmapId then
  // replaces it, which gives that reference back, so the count returns to before and the new
  // bitmap has only the container's reference.
  const int before = bitmapCount(globalPanelBackground());
  host->setBackgroundBitmap(globalPanelBackground());
  EXPECT_EQ(main->getBackground(), static_cast<Corvelind::CZEMBitmapWrapper*>(globalPanelBackground())->getKitBitmap());
  EXPECT_EQ(bitmapCount(globalPanelBackground()), before + 1);
  host->setBackgroundBitmapId(12100);
  ASSERT_NE(main->getBackground(), nullptr);
  EXPECT_EQ(main->getBackground()->getNbReference(), 1) << "the container holds the only reference";
  EXPECT_EQ(bitmapCount(globalPanelBackground()), before);
  host->close();
}

TEST(EditorHost, MoveFrameToMovesTheWindowAndRefusesNonFinitePositions)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  // Moving keeps the size: (30, 40) ends at 30 + 405 = 435 and 40 + 612 = 652. A NaN or infinite
  // coordinate is refused and leaves the rectangle unchanged.
  EXPECT_TRUE(host->moveFrameTo(30, 40));
  EXPECT_EQ(host->getZEMFrame()->getViewSize(), VSTGUI::CRect(30, 40, 435, 652));
  EXPECT_FALSE(host->moveFrameTo(std::nan(""), 0));
  EXPECT_FALSE(host->moveFrameTo(0, INFINITY));
  EXPECT_EQ(host->getZEMFrame()->getViewSize(), VSTGUI::CRect(30, 40, 435, 652));
  host->close();
}

TEST(EditorHost, ContainersAddedRemovedAndFoundInTheMainContainer)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  FakeProductEditor* product = host->product();
  // The flag selects a search of nested containers. main is a direct child of the frame, so it is
  // found either way. blue sits inside main, so it is found only with true. overlay is made but
  // never added, so it is not found until addViewContainer.
  EXPECT_TRUE(host->containsViewContainer(product->main, false));
  EXPECT_FALSE(host->containsViewContainer(product->blue, false));
  EXPECT_TRUE(host->containsViewContainer(product->blue, true));
  EXPECT_FALSE(host->containsViewContainer(product->overlay, true));
  host->addViewContainer(product->overlay);
  EXPECT_TRUE(host->containsViewContainer(product->overlay, false));
  host->removeViewContainer(product->overlay);
  EXPECT_FALSE(host->containsViewContainer(product->overlay, false));
  host->addViewContainer(product->overlay);  // shown again after a removal
  EXPECT_TRUE(host->containsViewContainer(product->overlay, false));
  host->removeViewContainer(product->overlay);
  host->close();
}

// Everything an open editor made goes at close: containers added, never added, removed again;
// the controls' peers with their fonts and bitmaps.
TEST(EditorHost, FiftyOpenCloseCyclesLeaveEveryCountWhereItWas)
{
  const int containers = CZEMViewContainer::getLiveCount();
  const int wrappers = CZEMViewContainerWrapper::getLiveCount();
  const int panel = bitmapCount(globalPanelBackground());
  const int arial10 = fontCount(globalFontArial10);
  HostPtr host = makeHost();
  // Odd cycles add and then remove the overlay. Cycles where cycle % 3 == 2 leave it shown at
  // close. Cycle 5 does both, adding it twice with a removal in between.
  for (int cycle = 0; cycle < 50; ++cycle)
  {
    ASSERT_TRUE(host->open(nullptr));
    FakeProductEditor* product = host->product();
    if (cycle % 2 == 1)
    {
      host->addViewContainer(product->overlay);
      host->removeViewContainer(product->overlay);  // taken off again: the host's once more
    }
    if (cycle % 3 == 2)
      host->addViewContainer(product->overlay);  // shown at close
    // Rendering draws the whole view tree, so the controls' peers, fonts and bitmaps are in use
    // before close has to free them.
    auto image = host->getZEMFrame()->render(1.0);
    ASSERT_TRUE(image);
    EXPECT_GT(CZEMViewContainer::getLiveCount(), containers);
    host->close();
    EXPECT_EQ(CZEMViewContainer::getLiveCount(), containers) << "cycle " << cycle;
    EXPECT_EQ(CZEMViewContainerWrapper::getLiveCount(), wrappers) << "cycle " << cycle;
  }
  // These are checked once after all 50 cycles, so a reference leaked or dropped in any cycle
  // accumulates here.
  EXPECT_EQ(bitmapCount(globalPanelBackground()), panel);
  EXPECT_EQ(fontCount(globalFontArial10), arial10);
}

// The frame drawn offscreen: the strip in the frame's grey, the product's views below it.
TEST(EditorHost, OffscreenEditorRendersTheProductsViewsBelowTheStrip)
{
  HostPtr host = makeHost();
  ASSERT_TRUE(host->open(nullptr));
  auto image = host->getZEMFrame()->render(1.0);
  ASSERT_TRUE(image);
  VSTGUI::CBitmap* bitmap = image->getBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->getWidth(), 405);
  EXPECT_EQ(bitmap->getHeight(), 612);
  // The point (200, 20) lies above y = 52, inside the strip, so it takes the frame's background
  // colour.
  const VSTGUI::CColor strip = zemtest::pixelOf(bitmap, 200, 20);
  EXPECT_EQ(strip, VSTGUI::CColor(30, 30, 30, 255));
  // The blue container at (200, 20, 300, 70) of the main container lands 52 points lower.
  const VSTGUI::CRect blue = zemtest::boundsOf(bitmap, zemtest::isBlue);
  // The blue container's (200, 20, 300, 70) in the main container shifts down by the 52-point
  // strip to (200, 72, 300, 122).
  EXPECT_EQ(blue, VSTGUI::CRect(200, 72, 300, 122));
  // Writes the same render as a PNG under renderPath, and the test checks only that the write
  // succeeds.
  EXPECT_TRUE(host->getZEMFrame()->renderToPNG(renderPath("editor-host.png"), 1.0));
  host->close();
}

// The option menu's pop-up containers come from the engine; the menu's button frees its own
// two wrappers when it goes with the view tree, and the host frees nothing twice, whether the
// pop-up was never opened, opened and closed again, or is open at close.
TEST(EditorHost, OptionMenuPopupsAreFreedOnceWhateverTheirStateAtClose)
{
  const int containers = CZEMViewContainer::getLiveCount();
  const int wrappers = CZEMViewContainerWrapper::getLiveCount();
  HostPtr host = makeHost();
  // Each click toggles the pop-up. Zero clicks never open it, one leaves it open at close, and two
  // open and close it again.
  for (int clicks = 0; clicks < 3; ++clicks)
  {
    SCOPED_TRACE(clicks);
    ASSERT_TRUE(host->open(nullptr));
    ZEMCustomizableOptionMenuPackageHandler* button = host->product()->menuButton;
    // kMenuButton (300, 400, 380, 424) has its centre at (340, 412) in the main container, which
    // is 412 + 52 = 464 in the window.
    CPoint onButton(340, 464);  // the button's centre in window points
    for (int i = 0; i < clicks; ++i)
    {
      host->getZEMFrame()->platformOnMouseDown(onButton, VSTGUI::kLButton);
      host->getZEMFrame()->platformOnMouseUp(onButton, 0);
    }
    EXPECT_EQ(button->isOpen(), clicks % 2 == 1);
    if (clicks > 0)
    {
      // The pop-up container is in the host's main container only while the menu is open.
      EXPECT_EQ(host->containsViewContainer(button->getPopupContainer(), false), clicks % 2 == 1);
    }
    auto image = host->getZEMFrame()->render(1.0);
    ASSERT_TRUE(image);
    host->close();
    EXPECT_EQ(CZEMViewContainer::getLiveCount(), containers);
    EXPECT_EQ(CZEMViewContainerWrapper::getLiveCount(), wrappers);
  }
}

// wholePoints drops the fraction toward zero (405.9 gives 405, -2.5 gives -2), turns NaN and both
// infinities into 0, and clamps values beyond the int32 range to INT32_MAX or INT32_MIN.
TEST(EditorHost, WholePointsNeverCastsANonFiniteOrOutOfRangeValue)
{
  struct Case
  {
    double value;
    int32_t whole;
  };
  const Case cases[] = {{405.9, 405},  {-2.5, -2}, {0.0, 0},   {NAN, 0}, {INFINITY, 0},
                        {-INFINITY, 0}, {1e300, INT32_MAX}, {-1e300, INT32_MIN}};
  for (const Case& c : cases)
    EXPECT_EQ(Corvelind::wholePoints(c.value), c.whole) << c.value;
}

// The product's right edge is NaN and its bottom is infinite, so both count as 0. The reported
// size is only the strip: 0 wide and 0 + 52 tall.
TEST(EditorHost, AProductViewOfNonFiniteSizeGivesAnEmptyPanelBelowTheStrip)
{
  HostPtr host(new TestEditorHost(nullptr, [](ZEMMasterGraphicalEngine* engine) -> ZEMBaseEditor* {
    auto* product = new FakeProductEditor(engine);
    product->rect = ZEMEditorViewRect{0.0, 0.0, NAN, INFINITY};
    return product;
  }));
  Steinberg::ViewRect r;
  host->getSize(&r);
  EXPECT_EQ(r.right, 0);
  EXPECT_EQ(r.bottom, 52);
}
