// Simple controls: kick button, group switch base, text edit, clickable label, web link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/ZEMHorizontalSwitch.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/ZEMWebsiteLinkButton.h"
#include "platform/win32/ZEMShellOpen.h"
#include "tests/gui/support/FakePeer.h"
#include "tests/gui/support/FakeResources.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::FakeFont;
using zemtest::FakePeer;
using zemtest::MemoryBitmap;
using zemtest::RecordingDrawContext;

namespace
{
// One fixed point is used for every mouse call; these tests check reactions to buttons and hover,
// not to the position.
ZEMPoint somewhere{5, 5};
}

// Without a background bitmap, draw issues no calls. A left press reports 1.0 to the peer for an
// instant, leaves the stored value at 0 and asks for one redraw. A right press is handled but not
// reported, so the notification count stays at one.
TEST(KickButton, LeftPressReportsOneForAnInstantEvenWithoutBackground)
{
  FakePeer peer(new ZEMKickButton({0, 0, 40, 20}, 40));
  ZEMBaseControl* button = peer.getControl();
  RecordingDrawContext ctx;
  button->draw(&ctx);
  EXPECT_TRUE(ctx.records.empty());

  int buttons = kButtonLeft;
  const int before = peer.invalidations;
  EXPECT_EQ(button->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  ASSERT_EQ(peer.notifiedValues.size(), 1u);
  EXPECT_DOUBLE_EQ(peer.notifiedValues[0], 1.0);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);
  EXPECT_EQ(peer.invalidations, before + 1);

  button->setValue(1.0);  // set from outside: the end of a press drops it again
  EXPECT_EQ(button->onMouseUp(somewhere, buttons), kMouseHandled);
  EXPECT_DOUBLE_EQ(button->getValue(), 0.0);

  buttons = kButtonRight;
  EXPECT_EQ(button->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  EXPECT_EQ(peer.notifications, 1);
}

// The strip holds three 60 point frames, one above the other. The expected source offsets show
// frame 0 when idle, frame 1 while hovered, and frame 2 during the press, as seen by a redraw from
// the report. It is back at frame 0 after the pointer leaves, and every draw uses the control's
// own rect.
TEST(KickButton, StripFrameFollowsHoverAndPress)
{
  MemoryBitmap strip(80, 360);  // three frames of 60 points
  ZEMKickButton* button = new ZEMKickButton({10, 20, 50, 80}, 3);
  FakePeer peer(button);
  // The extra reference keeps the count of the stack-held strip above zero when the button lets go
  // of it.
  strip.remember();
  button->setBackground(&strip);
  RecordingDrawContext ctx;

  button->draw(&ctx);
  int buttons = 0;
  button->onMouseEntered(somewhere, buttons);
  button->draw(&ctx);
  // Hooking the report is the only way to see the pressed frame, since the press is over by the
  // time onMouseDown returns, as the final isPressed check shows.
  peer.onNotify = [&] { button->draw(&ctx); };  // what a redraw during the report would show
  buttons = kButtonLeft;
  button->onMouseDown(somewhere, buttons);
  button->onMouseExited(somewhere, buttons);
  button->draw(&ctx);

  const auto draws = ctx.calls("drawBitmap");
  ASSERT_EQ(draws.size(), 4u);
  const double expectedOffsets[] = {0, 60, 120, 0};
  for (size_t i = 0; i < draws.size(); ++i)
  {
    EXPECT_EQ(draws[i].object, &strip);
    EXPECT_EQ(draws[i].rect, (ZEMRect{10, 20, 50, 80}));
    EXPECT_DOUBLE_EQ(draws[i].from.y, expectedOffsets[i]) << "draw " << i;
    EXPECT_DOUBLE_EQ(draws[i].number, 1.0);
  }
  EXPECT_FALSE(button->isPressed());
}

// In double-click-only mode a plain left press is handled but reports nothing. Adding the
// double-click flag makes it report, and Ctrl halves the reported value from 1.0 to 0.5.
TEST(KickButton, DoubleClickOnlyButtonWantsADoubleClickAndHalvesWithCtrl)
{
  ZEMKickButton* button = new ZEMKickButton({0, 0, 40, 20}, 40);
  FakePeer peer(button);
  button->setDoubleClickOnly(true);
  int buttons = kButtonLeft;
  EXPECT_EQ(button->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  EXPECT_EQ(peer.notifications, 0);
  buttons = kButtonLeft | kButtonDoubleClick | kButtonCtrl;
  button->onMouseDown(somewhere, buttons);
  ASSERT_EQ(peer.notifiedValues.size(), 1u);
  EXPECT_DOUBLE_EQ(peer.notifiedValues[0], 0.5);
}

// Besides the zero start value, the kind is the kick button kind and the frame height comes from
// the 10 point rect height.
TEST(KickButton, StartsAtZeroWhateverItsTag)
{
  ZEMKickButton button({0, 0, 10, 10}, 0);  // parameter 0 would start at 1.0
  EXPECT_DOUBLE_EQ(button.getValue(), 0.0);
  EXPECT_EQ(button.getKind(), kControlKindKickButton);
  EXPECT_EQ(button.getFrameHeight(), 10);
}

// After beginEdit, a left button-up ends the edit and asks the peer for exactly one redraw.
TEST(HorizontalSwitch, ButtonUpEndsTheEditAndRedraws)
{
  FakePeer peer(new ZEMHorizontalSwitch({0, 0, 90, 20}, 107));
  ZEMBaseControl* group = peer.getControl();
  EXPECT_EQ(group->getKind(), kControlKindSwitch);
  group->beginEdit();
  int buttons = kButtonLeft;
  EXPECT_EQ(group->onMouseUp(somewhere, buttons), kMouseHandled);
  EXPECT_FALSE(group->isEditing());
  EXPECT_EQ(peer.invalidations, 1);
}

// The global Arial 12 font must exist before the edit is built. The edit then uses it, with a
// fully transparent background (alpha 0), opaque white text and an empty string.
TEST(TextEdit, StartsTransparentWhiteOnArial12)
{
  const int before = globalFontArial12 ? 1 : 0;
  ASSERT_EQ(before, 1);
  ZEMTextEdit edit({0, 0, 50, 12}, 31, nullptr, 0);
  EXPECT_EQ(edit.getKind(), kControlKindTextEdit);
  EXPECT_TRUE(edit.getBackColour().sameRGBA(ColourRecord::make(171, 190, 205, 0)));
  EXPECT_TRUE(edit.getFontColour().sameRGBA(ColourRecord::make(255, 255, 255, 255)));
  EXPECT_EQ(edit.getFont(), globalFontArial12);
  EXPECT_STREQ(edit.getText(), "");
}

// Texts are cut to 255 characters. Each setText moves the current text into the previous one, null
// counts as empty, and each of the three changes reaches the peer.
TEST(TextEdit, TextIsCutTo255AndThePreviousTextIsKept)
{
  ZEMTextEdit* edit = new ZEMTextEdit({0, 0, 50, 12}, 31, nullptr, 0);
  FakePeer peer(edit);
  edit->setText("first");
  const std::string longText(300, 'k');
  edit->setText(longText.c_str());
  EXPECT_EQ(std::string(edit->getText()), longText.substr(0, 255));
  EXPECT_STREQ(edit->getPreviousText(), "first");
  edit->setText(nullptr);
  EXPECT_STREQ(edit->getText(), "");
  EXPECT_EQ(std::string(edit->getPreviousText()), longText.substr(0, 255));
  ASSERT_EQ(peer.texts.size(), 3u);
  EXPECT_EQ(peer.texts[2], "");

  edit->setText("a");
  edit->setText("b");
  // The pointer passed is the edit's own previous-text buffer, yet the outcome must still be a
  // clean swap.
  edit->setText(edit->getPreviousText());  // back to the text before: the two swap
  EXPECT_STREQ(edit->getText(), "a");
  EXPECT_STREQ(edit->getPreviousText(), "b");
  EXPECT_EQ(peer.texts.back(), "a");
}

TEST(TextEdit, APeerEchoingTheTextBackDoesNothing)
{
  // The kit peer hands committed text back through setText; an echo during a call is ignored.
  struct EchoingPeer : FakePeer
  {
    using FakePeer::FakePeer;
    // Calling back into the edit during the peer update nests a setText. The edit ignores it, so
    // the text stays "typed" and the peer hears just once.
    void setText(const char* t) override
    {
      FakePeer::setText(t);
      static_cast<ZEMTextEdit*>(control)->setText("echo");
    }
  };
  ZEMTextEdit* edit = new ZEMTextEdit({0, 0, 50, 12}, 31, nullptr, 0);
  EchoingPeer peer(edit);
  edit->setText("typed");
  EXPECT_STREQ(edit->getText(), "typed");
  EXPECT_EQ(peer.texts.size(), 1u);
}

// A tag set before a peer exists goes nowhere, and the negative tag is not forwarded. A valid tag
// reaches the peer while getTag keeps the constructor's 31. endEdit leaves the edit begun by
// beginEdit still open.
TEST(TextEdit, TagGoesToThePeerOnlyAndEndEditKeepsEditing)
{
  ZEMTextEdit* edit = new ZEMTextEdit({0, 0, 50, 12}, 31, nullptr, 0);
  edit->setTag(40);  // no peer yet: nothing
  FakePeer peer(edit);
  edit->setTag(-3);
  edit->setTag(34);
  EXPECT_EQ(edit->getTag(), 31);
  ASSERT_EQ(peer.tags.size(), 1u);
  EXPECT_EQ(peer.tags[0], 34);
  edit->beginEdit();
  edit->endEdit();
  EXPECT_TRUE(edit->isEditing());
}

// The first font set becomes the base, held by one extra reference. Each setScale builds a new
// font from that base, so 2.0 gives 20 points and 1.5 gives 15 rather than 30. The rect grows from
// its top-left corner: width 50 times 1.5 is 75, giving right edge 85, and height 12 becomes 18,
// giving bottom 28.
TEST(TextEdit, ScalingAlwaysStartsFromTheFirstFont)
{
  FakeFont base("Arial", 10.0);
  {
    ZEMTextEdit* edit = new ZEMTextEdit({10, 10, 60, 22}, 31, nullptr, 0);
    FakePeer peer(edit);
    edit->setFont(&base);
    EXPECT_EQ(base.count, 2);
    edit->setScale(2.0);
    ASSERT_NE(edit->getFont(), &base);
    EXPECT_DOUBLE_EQ(edit->getFont()->getSize(), 20.0);
    EXPECT_STREQ(edit->getFont()->getName(), "Arial");
    edit->setScale(1.5);
    EXPECT_DOUBLE_EQ(edit->getFont()->getSize(), 15.0);
    EXPECT_EQ(edit->getViewSize(), (ZEMRect{10, 10, 85, 28}));
    ASSERT_FALSE(peer.fonts.empty());
    EXPECT_EQ(peer.fonts.back(), edit->getFont());
    EXPECT_EQ(base.count, 2);  // held once, as the scaling base
  }
  // Once the scope ends, the edit's reference on the base font has been given back.
  EXPECT_EQ(base.count, 1);
}

// A font without a name cannot be rebuilt at another size, so scaling keeps the same font object.
// The view rect still doubles, from 50 by 12 to 100 by 24.
TEST(TextEdit, ScalingWithAFontWithoutNameKeepsTheFont)
{
  FakeFont nameless(nullptr, 10.0);
  ZEMTextEdit* edit = new ZEMTextEdit({0, 0, 50, 12}, 31, nullptr, 0);
  FakePeer peer(edit);
  edit->setFont(&nameless);
  edit->setScale(2.0);
  EXPECT_EQ(edit->getFont(), &nameless);
  EXPECT_EQ(edit->getViewSize(), (ZEMRect{0, 0, 100, 24}));
}

// Draw first fills the whole view rect with the back colour, then draws the text centred in the
// same rect with the set font and colour.
TEST(TextLabelKick, PaintsBackgroundThenCentredText)
{
  FakeFont font("Verdana", 24.0);
  ZEMTextLabelKick* label = new ZEMTextLabelKick({74, 8, 334, 38}, 39);
  FakePeer peer(label);
  label->setBackColour(ColourRecord::make(1, 2, 3, 4));
  label->setFont(&font);
  label->setFontColour(ColourRecord::make(220, 220, 220, 255));
  label->setText("ZEM vornaScope");
  RecordingDrawContext ctx;
  label->draw(&ctx);

  const auto rects = ctx.calls("drawRect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].rect, (ZEMRect{74, 8, 334, 38}));
  EXPECT_EQ(rects[0].style, kZEMDrawFilled);
  EXPECT_TRUE(rects[0].fillColour.sameRGBA(ColourRecord::make(1, 2, 3, 4)));
  const auto texts = ctx.calls("drawStringInRect");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "ZEM vornaScope");
  EXPECT_EQ(texts[0].rect, (ZEMRect{74, 8, 334, 38}));
  EXPECT_EQ(texts[0].style, kZEMAlignCentre);
  EXPECT_EQ(texts[0].font, &font);
  EXPECT_TRUE(texts[0].fontColour.sameRGBA(ColourRecord::make(220, 220, 220, 255)));
}

// Scaling again starts from the base font, so 2.0 then 0.5 gives 24 times 0.5, which is 12 points.
// The rect also scales from the original: 260 by 30 halves to 130 by 15, giving right 204 and
// bottom 23. Each setScale asks for one redraw.
TEST(TextLabelKick, ScalingMakesTheFontFromTheFirstOneAndRedraws)
{
  FakeFont base("Verdana", 24.0);
  {
    ZEMTextLabelKick* label = new ZEMTextLabelKick({74, 8, 334, 38}, 39);
    FakePeer peer(label);
    label->setFont(&base);
    const int before = peer.invalidations;
    label->setScale(2.0);
    label->setScale(0.5);
    EXPECT_EQ(peer.invalidations, before + 2);
    ASSERT_NE(label->getFont(), nullptr);
    EXPECT_DOUBLE_EQ(label->getFont()->getSize(), 12.0);
    EXPECT_STREQ(label->getFont()->getName(), "Verdana");
    EXPECT_EQ(label->getViewSize(), (ZEMRect{74, 8, 204, 23}));
  }
  EXPECT_EQ(base.count, 1);  // the base and the scaled fonts are all given back
}

// Setting a text equal to the current one causes no redraw, while a colour change does. Longer
// texts are cut to 255 characters, and null gives an empty string.
TEST(TextLabelKick, SameTextDoesNotRedraw)
{
  ZEMTextLabelKick* label = new ZEMTextLabelKick({0, 0, 10, 10}, 42);
  FakePeer peer(label);
  label->setText("DISPLAY CONTROL");
  const int after = peer.invalidations;
  EXPECT_EQ(after, 1);  // a new text is shown
  label->setText("DISPLAY CONTROL");
  EXPECT_EQ(peer.invalidations, after);
  label->setFontColour(ColourRecord::make(1, 2, 3, 255));
  EXPECT_EQ(peer.invalidations, after + 1);
  label->setText(std::string(300, 'z').c_str());
  EXPECT_EQ(std::string(label->getText()), std::string(255, 'z'));
  label->setText(nullptr);
  EXPECT_STREQ(label->getText(), "");
}

// A right press returns kMouseHandled rather than no-tracking and reports nothing. A left press
// reports 1.0 and leaves the value at 0.
TEST(TextLabelKick, LeftClickReportsLikeAKickButton)
{
  ZEMTextLabelKick* label = new ZEMTextLabelKick({0, 0, 10, 10}, 39);
  FakePeer peer(label);
  int buttons = kButtonRight;
  EXPECT_EQ(label->onMouseDown(somewhere, buttons), kMouseHandled);
  EXPECT_EQ(peer.notifications, 0);
  buttons = kButtonLeft;
  EXPECT_EQ(label->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  ASSERT_EQ(peer.notifiedValues.size(), 1u);
  EXPECT_DOUBLE_EQ(peer.notifiedValues[0], 1.0);
  EXPECT_DOUBLE_EQ(label->getValue(), 0.0);
}

namespace
{
// Records the targets the shell-open hook receives, so a click can be checked without launching
// anything; a null target is stored as "(null)".
std::vector<std::string> openedTargets;
intptr_t recordOpen(void*, const char* target)
{
  openedTargets.push_back(target ? target : "(null)");
  // Returning kShellOpenStarted makes each recorded call look like a successful open.
  return ZEMPlatform::kShellOpenStarted;
}
}  // namespace

TEST(WebsiteLinkButton, UnderlineIsCentredUnderTheText)
{
  ZEMWebsiteLinkButton* link = new ZEMWebsiteLinkButton({102, 162, 303, 192}, 41);
  FakePeer peer(link);
  link->setDisplayText("abcdefghij");
  RecordingDrawContext ctx;
  ctx.characterWidth = 10.0;  // the text is 100 points wide
  ctx.lineWidth = 5.0;        // whatever was in force before
  link->draw(&ctx);
  const auto lines = ctx.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].from.x, 150.5);
  EXPECT_DOUBLE_EQ(lines[0].to.x, 254.5);
  EXPECT_DOUBLE_EQ(lines[0].from.y, 189.0);
  EXPECT_DOUBLE_EQ(lines[0].to.y, 189.0);
  EXPECT_DOUBLE_EQ(lines[0].lineWidth, 1.0);
  EXPECT_TRUE(lines[0].frameColour.sameRGBA(ColourRecord::make(200, 200, 200, 255)));
  const auto texts = ctx.calls("drawStringInRect");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].style, kZEMAlignCentre);
  EXPECT_EQ(texts[0].font, link->getFont());
}

// Hover recolours the text. A right press is taken but opens nothing. A left press hands the
// address to the shell hook, clears the link hover, and neither notifies the peer nor changes the
// value. Mouse moves are not handled, and entering and leaving set and clear the hover again.
TEST(WebsiteLinkButton, HoverColoursTheTextAndAClickOpensTheAddress)
{
  openedTargets.clear();
  // The hook routes opens to recordOpen, and it is removed at the end so it does not outlive this
  // test.
  ZEMPlatform::setShellOpenHook(recordOpen, nullptr);
  ZEMWebsiteLinkButton* link = new ZEMWebsiteLinkButton({102, 162, 303, 192}, 41);
  FakePeer peer(link);
  link->setAddress("https://www.maker.example/about");
  int buttons = 0;
  EXPECT_EQ(link->onMouseEntered(somewhere, buttons), kMouseHandled);
  EXPECT_TRUE(link->isHovered());
  RecordingDrawContext ctx;
  link->draw(&ctx);
  EXPECT_TRUE(ctx.calls("drawStringInRect")[0].fontColour.sameRGBA(ColourRecord::make(54, 151, 207, 255)));

  buttons = kButtonRight;
  EXPECT_EQ(link->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  EXPECT_TRUE(openedTargets.empty());
  buttons = kButtonLeft;
  EXPECT_EQ(link->onMouseDown(somewhere, buttons), kMouseHandledNoTracking);
  ASSERT_EQ(openedTargets.size(), 1u);
  EXPECT_EQ(openedTargets[0], "https://www.maker.example/about");
  EXPECT_FALSE(link->isLinkHovered());
  EXPECT_EQ(peer.notifications, 0);
  EXPECT_DOUBLE_EQ(link->getValue(), 0.0);
  EXPECT_EQ(link->onMouseMoved(somewhere, buttons), kMouseNotHandled);
  EXPECT_EQ(link->onMouseEntered(somewhere, buttons), kMouseHandled);
  EXPECT_TRUE(link->isLinkHovered());
  EXPECT_EQ(link->onMouseExited(somewhere, buttons), kMouseHandled);
  EXPECT_FALSE(link->isLinkHovered());
  EXPECT_FALSE(link->isHovered());
  ZEMPlatform::setShellOpenHook(nullptr, nullptr);
}

// The default address and display text both point at a .example domain, the default value is 0.5,
// and a 14 point font is made at construction.
TEST(WebsiteLinkButton, DefaultsNameTheMakersSiteOnAReservedDomain)
{
  ZEMWebsiteLinkButton link({0, 0, 10, 10}, 41);
  EXPECT_NE(std::string(link.getAddress()).find(".example"), std::string::npos);
  EXPECT_NE(std::string(link.getDisplayText()).find(".example"), std::string::npos);
  EXPECT_DOUBLE_EQ(link.getDefaultValue(), 0.5);
  ASSERT_NE(link.getFont(), nullptr);
  EXPECT_DOUBLE_EQ(link.getFont()->getSize(), 14.0);
}
