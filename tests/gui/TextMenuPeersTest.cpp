// Text-edit, label and option-menu peers: opening the editor by click or call, committing an
// edit (text to the control first, then the editor host, then the end of the gesture), the
// settings a new text peer takes, and the menu's entry bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <type_traits>

#include "gui/kit/CZEMOptionMenuWrapper.h"
#include "gui/kit/CZEMTextEditWrapper.h"
#include "gui/kit/CZEMTextLabelWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/controls/ZEMTextEdit.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "vstgui/lib/controls/cmenuitem.h"

using Corvelind::CZEMOptionMenuWrapper;
using Corvelind::CZEMTextEditWrapper;
using Corvelind::CZEMTextLabelWrapper;
using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using zemtest::FakeEngine;

// These checks run at compile time, so adding a copy constructor to any of the three peers breaks
// the build of this test before any test runs.
static_assert(!std::is_copy_constructible<CZEMTextEditWrapper>::value, "a peer copy would delete its control twice");
static_assert(!std::is_copy_constructible<CZEMTextLabelWrapper>::value, "a peer copy would delete its control twice");
static_assert(!std::is_copy_constructible<CZEMOptionMenuWrapper>::value, "a peer copy would delete its control twice");

namespace
{
// A text edit that counts the ends of its edit gestures.
class CountingTextEdit : public ZEMTextEdit
{
public:
  // No listener is passed, and the alignment code goes to the base unchanged so that tests can
  // check how the peer maps it.
  CountingTextEdit(const ZEMRect& r, int tag, int alignment) : ZEMTextEdit(r, tag, nullptr, alignment) {}
  // This replaces the base's endEdit outright, so the only effect is the count; tests read ends to
  // see that a commit ended the gesture exactly once.
  void endEdit() override { ++ends; }
  int ends = 0;
};

// Each test gets a fresh 300 by 200 frame from the fake engine, with one kit container filling it;
// the fake engine records changes, gestures and full redraws, and tests read these after each
// step.
struct TextFixture : ::testing::Test
{
  FakeEngine engine;
  CZEMViewContainerWrapper* container = nullptr;

  void SetUp() override
  {
    VSTGUI::CFrame* frame = engine.openFrame(300, 200);
    // The frame takes this kit container through addView, while the wrapper built from it is owned
    // by the fixture and deleted in TearDown.
    CZEMViewContainer* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, 300, 200));
    frame->addView(kit);
    container = new CZEMViewContainerWrapper(&engine, kit, &engine);
  }
  void TearDown() override
  {
    engine.closeFrame();
    delete container;
  }
  // The container creates the control's peer when the control is added; the dynamic_cast gives
  // null if the peer it made is not a text-edit peer, which tests guard with ASSERT_NE.
  CZEMTextEditWrapper* addEdit(CountingTextEdit* edit)
  {
    container->addControl(edit);
    return dynamic_cast<CZEMTextEditWrapper*>(edit->getPeer());
  }
};

// A snapshot taken inside the listener callback, so a test can tell what the control held at the
// moment the host heard of the change rather than after the commit finished.
struct SeenAtReport
{
  std::string controlText;
  int endsBefore;
  CountingTextEdit* edit;
};

// The context is the SeenAtReport the test registered, and its edit pointer must still point at a
// live control when the change arrives.
void recordControlText(VSTGUI::CControl*, void* context)
{
  auto* seen = static_cast<SeenAtReport*>(context);
  seen->controlText = seen->edit->getText();
  seen->endsBefore = seen->edit->ends;
}
}  // namespace

TEST_F(TextFixture, NewEditPeerTakesTheControlsTextSettings)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 2);
  edit->setText("HPF");
  edit->setFontColour(ColourRecord::make(200, 200, 200, 255));
  edit->setTextStyle(64);
  edit->setTooltipText("High-pass");
  CZEMTextEditWrapper* peer = addEdit(edit);
  ASSERT_NE(peer, nullptr);
  EXPECT_STREQ(peer->getText(), "HPF");
  EXPECT_EQ(peer->getFontColor(), VSTGUI::CColor(200, 200, 200, 255));
  // No back colour was set on the control, yet the peer carries this fixed one with zero alpha.
  EXPECT_EQ(peer->getBackColor(), VSTGUI::CColor(171, 190, 205, 0));
  EXPECT_EQ(peer->getHoriAlign(), VSTGUI::kRightText);
  // Masking out kAntialias isolates the bits copied from setTextStyle(64); the peer keeps
  // kAntialias set on top of them.
  EXPECT_EQ(peer->getStyle() & ~VSTGUI::CParamDisplay::kAntialias, 64);
  EXPECT_TRUE(peer->getStyle() & VSTGUI::CParamDisplay::kAntialias);  // kept through setTextStyle
  // Calling through CView reads the tooltip as the kit view itself holds it.
  EXPECT_STREQ(peer->VSTGUI::CView::getTooltipText(), "High-pass");
  EXPECT_EQ(peer->getTag(), 31);
  // For the size asked here, the text peer answers null rather than creating an offscreen context.
  EXPECT_EQ(peer->createOffscreenContext(10, 10, 1), nullptr);
  ASSERT_NE(peer->getFont(), nullptr);
  EXPECT_DOUBLE_EQ(peer->getFont()->getSize(), 12.0);  // the shared Arial 12
  // A null text reads back as the empty string, not as null.
  peer->setText(nullptr);
  EXPECT_STREQ(peer->getText(), "");
}

TEST_F(TextFixture, ASingleLeftClickOpensTheEditorAndASecondIsNotTaken)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 0);
  CZEMTextEditWrapper* peer = addEdit(edit);
  VSTGUI::CPoint first(20, 15);
  // A plain left click opens the editor at once and asks for no move or up events for this press.
  EXPECT_EQ(peer->onMouseDown(first, VSTGUI::kLButton), VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents);
  EXPECT_TRUE(peer->isEditing());
  VSTGUI::CPoint again(20, 15);
  // Once editing, a second press at the same point is returned as not handled.
  EXPECT_EQ(peer->onMouseDown(again, VSTGUI::kLButton), VSTGUI::kMouseEventNotHandled);
  // By now at least two full redraws have been asked of the engine.
  EXPECT_GE(engine.invalidateAllCount, 2);

  // The same through the frame, as a user clicks.
  CountingTextEdit* other = new CountingTextEdit({100, 10, 150, 22}, 34, 0);
  CZEMTextEditWrapper* otherPeer = addEdit(other);
  VSTGUI::CPoint at(110, 15);
  // Down and up are sent through the frame as the platform would send them, so the focus moves
  // from the first field to the second.
  engine.getFrame()->platformOnMouseDown(at, VSTGUI::kLButton);
  engine.getFrame()->platformOnMouseUp(at, VSTGUI::kLButton);
  EXPECT_TRUE(otherPeer->isEditing());
  EXPECT_FALSE(peer->isEditing());  // the first field lost the focus and committed
  // Exactly one change is recorded, from the first field committing as it lost the focus; opening
  // the second field reports nothing.
  EXPECT_EQ(engine.changes.size(), 1u);
}

TEST_F(TextFixture, WithTheDoubleClickStyleOnlyADoubleClickOpens)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 0);
  edit->setTextStyle(VSTGUI::CTextEdit::kDoubleClickStyle);
  CZEMTextEditWrapper* peer = addEdit(edit);
  VSTGUI::CPoint p(20, 15);
  // Without kDoubleClick in the buttons, the press is returned as not handled and no editor opens.
  EXPECT_EQ(peer->onMouseDown(p, VSTGUI::kLButton), VSTGUI::kMouseEventNotHandled);
  EXPECT_FALSE(peer->isEditing());
  EXPECT_FALSE(peer->wantsFocus());  // not by tabbing either
  EXPECT_EQ(peer->onMouseDown(p, VSTGUI::kLButton | VSTGUI::kDoubleClick),
            VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents);
  EXPECT_TRUE(peer->isEditing());
  EXPECT_TRUE(peer->wantsFocus());
}

TEST_F(TextFixture, FieldTakesTheControlsAlignment)
{
  struct Case { int alignment; VSTGUI::CHoriTxtAlign kit; };
  // Codes 0, 1 and 2 map to left, centre and right; 7 lies outside that range and falls back to
  // centre.
  const Case cases[] = {{0, VSTGUI::kLeftText}, {1, VSTGUI::kCenterText}, {2, VSTGUI::kRightText},
                        {7, VSTGUI::kCenterText}};
  // Each field sits 50 pixels right of the last, so the four spans, 10–50, 60–100, 110–150 and
  // 160–200, never overlap.
  double left = 10.0;
  for (const Case& c : cases)
  {
    CZEMTextEditWrapper* peer = addEdit(new CountingTextEdit({left, 10, left + 40, 22}, 31, c.alignment));
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->getHoriAlign(), c.kit) << c.alignment;
    left += 50.0;
  }
}

TEST_F(TextFixture, NewTextIsShownAtTheNextUpdate)
{
  CZEMTextEditWrapper* peer = addEdit(new CountingTextEdit({10, 10, 60, 22}, 31, 0));
  // Rendering clears the dirty state, so the following checks see only what setText causes.
  engine.getFrame()->render(1.0);
  ASSERT_FALSE(peer->isDirty());
  peer->setText("8.0k");
  EXPECT_TRUE(peer->isDirty());
}

TEST_F(TextFixture, CommittedTextReachesTheControlBeforeTheHostOnceAndEndsTheGesture)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 34, 0);
  edit->setText("LPF");
  CZEMTextEditWrapper* peer = addEdit(edit);
  SeenAtReport seen{"", 0, edit};
  // The hook runs when the engine hears the change, so seen records the control's state at that
  // moment.
  engine.onValueChanged = recordControlText;
  engine.onValueChangedContext = &seen;

  peer->beginEditing();
  ASSERT_TRUE(peer->isEditing());
  VSTGUI::VstKeyCode back = VSTGUI::makeVirtualKey(VSTGUI::VKEY_BACK);
  // Three backspaces clear the three characters of LPF before the new text is typed.
  for (int i = 0; i < 3; ++i)
    engine.getFrame()->platformOnKeyDown(back);
  for (char ch : std::string("2.5"))
  {
    VSTGUI::VstKeyCode key = VSTGUI::makeCharKey(ch);
    engine.getFrame()->platformOnKeyDown(key);
  }
  VSTGUI::VstKeyCode enter = VSTGUI::makeVirtualKey(VSTGUI::VKEY_RETURN);
  // Return commits the edit: the text goes to the control, then the host hears of it, then the
  // gesture ends.
  engine.getFrame()->platformOnKeyDown(enter);

  EXPECT_FALSE(peer->isEditing());
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 34);
  // Both values were recorded during the report: the control already held 2.5 and endEdit had not
  // yet run, which pins the order as text, host, then gesture end.
  EXPECT_EQ(seen.controlText, "2.5");
  EXPECT_EQ(seen.endsBefore, 0);
  EXPECT_EQ(edit->ends, 1);
  EXPECT_STREQ(edit->getText(), "2.5");
  // After the commit, the control keeps the text it held before as its previous text.
  EXPECT_STREQ(edit->getPreviousText(), "LPF");
  // beginEditing opened the host's gesture; the commit redraws the whole editor.
  ASSERT_FALSE(engine.gestures.empty());
  EXPECT_EQ(engine.gestures.front(), "begin 34");
  EXPECT_GE(engine.invalidateAllCount, 1);
}

TEST_F(TextFixture, LosingTheFocusCommitsOnce)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 0);
  CZEMTextEditWrapper* peer = addEdit(edit);
  VSTGUI::CPoint p(20, 15);
  peer->onMouseDown(p, VSTGUI::kLButton);
  peer->setText("120");
  // Clearing the frame's focus view ends the editing as a commit and reports the change exactly
  // once.
  engine.getFrame()->setFocusView(nullptr);
  EXPECT_FALSE(peer->isEditing());
  EXPECT_EQ(engine.changes.size(), 1u);
  EXPECT_STREQ(edit->getText(), "120");
  EXPECT_EQ(edit->ends, 1);
}

TEST_F(TextFixture, FieldPaintsItsBackColourAndItsTextUnlessHidden)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 110, 40}, 31, 1);
  edit->setBackColour(ColourRecord::make(0, 0, 255, 255));
  edit->setFontColour(ColourRecord::make(255, 0, 0, 255));
  edit->setText("12000");
  CZEMTextEditWrapper* peer = addEdit(edit);
  auto shown = engine.getFrame()->render(1.0);
  shown->endDraw();
  // The blue back colour fills exactly the field's bounds, 10,10 to 110,40.
  EXPECT_EQ(zemtest::boundsOf(shown->getBitmap(), zemtest::isBlue), VSTGUI::CRect(10, 10, 110, 40));
  EXPECT_NE(zemtest::boundsOf(shown->getBitmap(), zemtest::isRed), VSTGUI::CRect());

  // Changing the style on the control reaches the peer, and the next render draws no red text.
  edit->setTextStyle(VSTGUI::CParamDisplay::kNoTextStyle);
  auto hidden = engine.getFrame()->render(1.0);
  hidden->endDraw();
  EXPECT_EQ(zemtest::boundsOf(hidden->getBitmap(), zemtest::isRed), VSTGUI::CRect());
  EXPECT_FALSE(peer->isDirty());
}

TEST_F(TextFixture, EditPeerTellsTheListenerAndTakesValueAndMouseSwitch)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 0);
  CZEMTextEditWrapper* peer = addEdit(edit);
  peer->setValue(0.5);
  EXPECT_FLOAT_EQ(peer->getValue(), 0.5f);
  edit->setValueAndNotify(0.25);  // reaches the editor host through the field
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 31);
  EXPECT_FLOAT_EQ(engine.changes[0].value, 0.25f);
  peer->setMouseEnabled(false);
  EXPECT_FALSE(peer->getMouseEnabled());
  peer->setMouseEnabled(true);
  EXPECT_TRUE(peer->getMouseEnabled());
  // The cast makes the call use the engine-side setViewSize; both the kit's view size and its
  // mouse area follow it.
  static_cast<ZEMEngineView*>(peer)->setViewSize({5, 6, 85, 26});
  EXPECT_EQ(peer->getViewSize(), VSTGUI::CRect(5, 6, 85, 26));
  EXPECT_EQ(peer->getMouseableArea(), VSTGUI::CRect(5, 6, 85, 26));
  peer->setTooltipText("Cut-off");
  peer->setTooltipText(nullptr);  // ignored
  EXPECT_STREQ(peer->VSTGUI::CView::getTooltipText(), "Cut-off");
}

TEST_F(TextFixture, FieldShowsItsShortenedTextWhenTheKitShortensIt)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 30}, 31, 0);
  edit->setFontColour(ColourRecord::make(255, 0, 0, 255));
  // Sixteen wide glyphs in a 50-pixel field reach its right edge at 60 unless the text is
  // truncated.
  edit->setText("WWWWWWWWWWWWWWWW");
  CZEMTextEditWrapper* peer = addEdit(edit);
  auto cut = engine.getFrame()->render(1.0);
  cut->endDraw();
  EXPECT_EQ(zemtest::boundsOf(cut->getBitmap(), zemtest::isRed).right, 60);  // runs into the edge

  peer->setTextTruncateMode(VSTGUI::CTextLabel::kTruncateTail);
  auto shortened = engine.getFrame()->render(1.0);
  shortened->endDraw();
  const VSTGUI::CRect ink = zemtest::boundsOf(shortened->getBitmap(), zemtest::isRed);
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_LT(ink.right, 59);  // "WW.." ends before the edge
}

TEST_F(TextFixture, AFieldThatIsNotEditableTakesNoFocus)
{
  CountingTextEdit* edit = new CountingTextEdit({10, 10, 60, 22}, 31, 0);
  CZEMTextEditWrapper* peer = addEdit(edit);
  // A field that is not editable turns the focus down, and making it editable again restores this.
  peer->setEditable(false);
  EXPECT_FALSE(peer->wantsFocus());
  peer->setEditable(true);
  EXPECT_TRUE(peer->wantsFocus());
}

TEST_F(TextFixture, LabelPeerHasNoListenerAndNoEditing)
{
  // A text control of the label kind: same settings, label peer.
  struct LabelControl : ZEMTextEdit
  {
    // Setting kind before the control is added makes the container build a label peer instead of
    // an edit peer.
    LabelControl() : ZEMTextEdit({0, 0, 80, 20}, 9, nullptr, 1) { kind = kControlKindTextLabel; }
  };
  LabelControl* label = new LabelControl;
  label->setText("Band");
  label->setFontColour(ColourRecord::make(255, 0, 0, 255));
  container->addControl(label);
  auto shown = engine.getFrame()->render(1.0);
  shown->endDraw();
  const VSTGUI::CRect ink = zemtest::boundsOf(shown->getBitmap(), zemtest::isRed);
  EXPECT_FALSE(ink.isEmpty());  // the label draws its text itself
  // The ink stays inside the label's 80 by 20 rectangle at the origin.
  EXPECT_GE(ink.left, 0);
  EXPECT_LE(ink.bottom, 20);
  CZEMTextLabelWrapper* peer = dynamic_cast<CZEMTextLabelWrapper*>(label->getPeer());
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(peer->getListener(), nullptr);
  // The label peer starts with tag -1, not the control's tag 9.
  EXPECT_EQ(peer->getTag(), -1);
  EXPECT_STREQ(peer->getText(), "Band");
  EXPECT_FALSE(peer->isEditing());
  // With no listener, notifying reaches no engine, so no change is recorded.
  peer->notifyValueChanged();
  EXPECT_TRUE(engine.changes.empty());
  peer->setTag(12);
  EXPECT_EQ(peer->getTag(), 12);
  peer->setTextStyle(VSTGUI::CParamDisplay::kNoTextStyle);
  // The label adds kAntialias to whatever style it is given, as the edit peer does.
  EXPECT_EQ(peer->getStyle(), VSTGUI::CParamDisplay::kNoTextStyle | VSTGUI::CParamDisplay::kAntialias);

  peer->setBackColor(ColourRecord::make(1, 2, 3, 4));
  EXPECT_EQ(peer->getBackColor(), VSTGUI::CColor(1, 2, 3, 4));
  ZEMFont* font = createFont("Arial", 17.0, 0);
  peer->setFont(font);
  font->forget();  // the kit keeps its own reference
  ASSERT_NE(peer->getFont(), nullptr);
  EXPECT_DOUBLE_EQ(peer->getFont()->getSize(), 17.0);
  static_cast<ZEMEngineView*>(peer)->setViewSize({5, 6, 85, 26});
  EXPECT_EQ(peer->getViewSize(), VSTGUI::CRect(5, 6, 85, 26));
  EXPECT_EQ(peer->getMouseableArea(), VSTGUI::CRect(5, 6, 85, 26));
}

namespace
{
// Adds one option-menu control with tag 12 at 10,10 to 110,30; menu stays null if the container
// built another kind of peer, which each test checks first.
struct MenuFixture : TextFixture
{
  CZEMOptionMenuWrapper* menu = nullptr;
  void SetUp() override
  {
    TextFixture::SetUp();
    ZEMBaseControl* control = new ZEMBaseControl({10, 10, 110, 30}, 12, nullptr, kControlKindOptionMenu);
    container->addControl(control);
    menu = dynamic_cast<CZEMOptionMenuWrapper*>(control->getPeer());
  }
};
}  // namespace

TEST_F(MenuFixture, BuiltWithKitStyleAndColumns)
{
  ASSERT_NE(menu, nullptr);
  // Every bit of this mask must be set in the style; bits outside it are not checked.
  EXPECT_EQ(menu->getStyle() & 0x318, 0x318);
  EXPECT_EQ(menu->getNbItemsPerColumn(), 32);
  EXPECT_FALSE(menu->popupMenu());  // no entries
  menu->setTooltipText("Presets");
  menu->setTooltipText(nullptr);  // ignored
  EXPECT_STREQ(menu->VSTGUI::CView::getTooltipText(), "Presets");
  static_cast<ZEMEngineView*>(menu)->setViewSize({5, 6, 85, 26});
  EXPECT_EQ(menu->getViewSize(), VSTGUI::CRect(5, 6, 85, 26));
  EXPECT_EQ(menu->getMouseableArea(), VSTGUI::CRect(5, 6, 85, 26));

  EXPECT_FALSE(menu->isPopupOpen());
  menu->addMenuEntry("Default", -1, 0);
  ASSERT_TRUE(menu->popupMenu());
  EXPECT_TRUE(menu->isPopupOpen());
  VSTGUI::VstKeyCode escape = VSTGUI::makeVirtualKey(VSTGUI::VKEY_ESCAPE);
  engine.getFrame()->platformOnKeyDown(escape);  // closed before the editor closes
  EXPECT_FALSE(menu->isPopupOpen());
}

TEST_F(TextFixture, MenuPeerDrawsOnlyItsBackgroundBitmap)
{
  ZEMBitmap* strip = createEmptyBitmap(20, 10);
  ZEMBitmapPixelAcces* pixels = strip->createPixelAccess(false);
  for (uint32_t y = 0; y < 20; ++y)
  {
    pixels->setPosition(0, y);
    do
      pixels->setColor(ColourRecord::make(0, 0, 255));
    while (pixels->getX() < 39 && pixels->nextPixel());
  }
  pixels->forget();
  ZEMBaseControl* control = new ZEMBaseControl({10, 40, 110, 60}, 12, nullptr, kControlKindOptionMenu);
  control->setBackground(strip);  // the control holds the reference
  container->addControl(control);
  auto* menu = dynamic_cast<CZEMOptionMenuWrapper*>(control->getPeer());
  ASSERT_NE(menu, nullptr);
  menu->addMenuEntry("Title text is not drawn", -1, 0);
  auto shown = engine.getFrame()->render(1.0);
  shown->endDraw();
  // Blue and any ink both cover only 10,40 to 30,50, which is the strip's 20 by 10 placed at the
  // control's corner, so the entry's title is never drawn.
  EXPECT_EQ(zemtest::boundsOf(shown->getBitmap(), zemtest::isBlue), VSTGUI::CRect(10, 40, 30, 50));
  EXPECT_EQ(zemtest::boundsOf(shown->getBitmap(), zemtest::isInk), VSTGUI::CRect(10, 40, 30, 50));
}

TEST_F(MenuFixture, CurrentEntryRoundsTheKitValue)
{
  ASSERT_NE(menu, nullptr);
  for (int i = 0; i < 4; ++i)
    menu->addMenuEntry("entry", -1, 0);
  // 2.6 rounds to entry 3, the nearest index, rather than being cut down to 2.
  menu->setValue(2.6);
  EXPECT_EQ(menu->getCurrentEntry(), 3);
}

TEST_F(MenuFixture, TitlesSeparatorsAndCurrentEntries)
{
  ASSERT_NE(menu, nullptr);
  // The third argument sets the kind of entry as these checks show: 1 a title, 2 a separator with
  // null text, 0 a plain entry.
  menu->addMenuEntry("Presets", -1, 1);
  menu->addMenuEntry(nullptr, -1, 2);
  menu->addMenuEntry("Default", -1, 0);
  EXPECT_TRUE(menu->getEntry(0)->isTitle());
  EXPECT_FALSE(menu->getEntry(0)->isSelectable());
  EXPECT_TRUE(menu->getEntry(1)->isSeparator());
  // The separator's null title reads back as the empty string, while an index past the last entry
  // gives null.
  EXPECT_STREQ(menu->getEntryTitle(1), "");
  EXPECT_EQ(menu->getEntryTitle(3), nullptr);

  menu->setCurrentEntry(1);  // a separator still becomes the kit value
  EXPECT_EQ(menu->getCurrentEntry(), 1);
  menu->setCurrentEntry(3);  // no such entry: nothing changes
  EXPECT_EQ(menu->getCurrentEntry(), 1);
  menu->setEntryTitle("Init", 2);
  // Setting a title at an index out of range is ignored, and entry 2 keeps its own change.
  menu->setEntryTitle("Nowhere", 9);
  EXPECT_STREQ(menu->getEntryTitle(2), "Init");
}

TEST_F(MenuFixture, AppendsFollowTheRunningCountNotTheEntries)
{
  ASSERT_NE(menu, nullptr);
  menu->addMenuEntry("a", -1, 0);
  menu->addMenuEntry("b", -1, 0);
  menu->addMenuEntry("c", -1, 0);
  // Indices below zero, or equal to the entry count, are refused.
  EXPECT_FALSE(menu->removeEntry(-1));
  EXPECT_FALSE(menu->removeEntry(3));
  EXPECT_TRUE(menu->removeEntry(0));
  menu->addMenuEntry("d", -1, 0);  // asks for position 3 of two entries: appended
  ASSERT_EQ(menu->getEntryCount(), 3);
  EXPECT_STREQ(menu->getEntryTitle(2), "d");
  // Four adds so far make the running count 4, even though only three entries remain.
  EXPECT_EQ(menu->getAppendCount(), 4);
  menu->removeAllEntries();
  EXPECT_EQ(menu->getEntryCount(), 0);
  EXPECT_EQ(menu->getAppendCount(), 4);  // removals leave the running count
  // On an empty menu even index 0 is refused.
  EXPECT_FALSE(menu->removeEntry(0));
}

TEST_F(MenuFixture, NotifyingBracketsTheChangeForTheListener)
{
  ASSERT_NE(menu, nullptr);
  menu->setValue(1.0);
  // notifyValueChanged wraps the report in its own begin and end for tag 12, so the engine sees
  // begin, change and end in that order.
  menu->notifyValueChanged();
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 12);
  EXPECT_EQ(engine.gestures, (std::vector<std::string>{"begin 12", "change 12", "end 12"}));
  // Qualified to CZEMOptionMenu's own isEditing; after the bracketed notify it reports no edit in
  // progress.
  EXPECT_FALSE(menu->CZEMOptionMenu::isEditing());
}
