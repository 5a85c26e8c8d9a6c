// Control base: start values by tag, clamping, editing, rectangles, tooltips, peer forwarding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gui/controls/ZEMBaseControl.h"
#include "gui/controls/ZEMCustomControl.h"
#include "tests/gui/support/FakePeer.h"
#include "tests/gui/support/FakeResources.h"

using zemtest::FakePeer;

namespace
{
// The creation rectangle: 100 wide and 50 tall at 10,20. Scaling is measured from this size.
const ZEMRect kRect{10, 20, 110, 70};

// Made with new because a FakePeer takes the control and deletes it, as
// DestroyingThePeerDeletesTheControlAndClearsItsPeer shows.
ZEMBaseControl* makeControl(int tag) { return new ZEMBaseControl(kRect, tag, nullptr, kControlKindCustom); }
}  // namespace

// The start value depends on the tag: tags 0 and 6 start at 1, tag 2 at 0.5, and the rest,
// including -1 and 23, start at 0. The default always equals the start value.
TEST(ControlBase, StartValueAndDefaultFollowTheTag)
{
  struct Case { int tag; double value; double defaultValue; };
  const Case cases[] = {
    {0, 1.0, 1.0}, {1, 0.0, 0.0}, {2, 0.5, 0.5}, {3, 0.0, 0.0}, {5, 0.0, 0.0},
    {6, 1.0, 1.0}, {7, 0.0, 0.0}, {9, 0.0, 0.0}, {-1, 0.0, 0.0}, {23, 0.0, 0.0},
  };
  for (const Case& c : cases)
  {
    ZEMBaseControl control(kRect, c.tag, nullptr, kControlKindCustom);
    EXPECT_DOUBLE_EQ(control.getValue(), c.value) << "tag " << c.tag;
    EXPECT_DOUBLE_EQ(control.getDefaultValue(), c.defaultValue) << "tag " << c.tag;
    EXPECT_EQ(control.getTag(), c.tag);
  }
}

// Values are clamped to 0 to 1, so 1.7 becomes 1 and -0.2 becomes 0. NaN and infinity are dropped
// before they reach the peer, which is why the peer sees exactly three values.
TEST(ControlBase, SetValueClampsAndIgnoresNonFiniteValues)
{
  FakePeer peer(makeControl(9));
  ZEMBaseControl* control = peer.getControl();
  control->setValue(1.7);
  EXPECT_DOUBLE_EQ(control->getValue(), 1.0);
  control->setValue(-0.2);
  EXPECT_DOUBLE_EQ(control->getValue(), 0.0);
  control->setValue(0.25);
  control->setValue(std::numeric_limits<double>::quiet_NaN());
  control->setValue(std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(control->getValue(), 0.25);
  ASSERT_EQ(peer.values.size(), 3u);
  EXPECT_DOUBLE_EQ(peer.values[0], 1.0);
  EXPECT_DOUBLE_EQ(peer.values[1], 0.0);
  EXPECT_DOUBLE_EQ(peer.values[2], 0.25);
}

// While an edit is open, setValue changes nothing and the peer is not told. The base onMouseUp
// closes the edit, after which values take effect again.
TEST(ControlBase, SetValueDoesNothingWhileEditing)
{
  FakePeer peer(makeControl(9));
  ZEMBaseControl* control = peer.getControl();
  control->setValue(0.3);
  control->beginEdit();
  EXPECT_TRUE(control->isEditing());
  control->setValue(0.9);
  EXPECT_DOUBLE_EQ(control->getValue(), 0.3);
  EXPECT_EQ(peer.values.size(), 1u);
  ZEMPoint where{0, 0};
  int buttons = 0;
  EXPECT_EQ(control->onMouseUp(where, buttons), kMouseHandled);  // the base mouse-up ends the edit
  EXPECT_FALSE(control->isEditing());
  control->setValue(0.9);
  EXPECT_DOUBLE_EQ(control->getValue(), 0.9);
}

// A negative tag leaves the old tag in place and never reaches the peer. A valid one is stored and
// passed on once.
TEST(ControlBase, NegativeTagIsIgnored)
{
  FakePeer peer(makeControl(4));
  ZEMBaseControl* control = peer.getControl();
  control->setTag(-5);
  EXPECT_EQ(control->getTag(), 4);
  EXPECT_TRUE(peer.tags.empty());  // the peer is not even asked
  control->setTag(12);
  EXPECT_EQ(control->getTag(), 12);
  ASSERT_EQ(peer.tags.size(), 1u);
  EXPECT_EQ(peer.tags[0], 12);
}

// The control is moved to 30,40 and then scaled from its 100 by 50 creation size. At 2.0 it
// becomes 200 by 100, giving 30,40,230,140. At 0.5 it becomes 50 by 25, giving 30,40,80,65. The
// mouse area and the peer follow each change.
TEST(ControlBase, ScaleResizesFromTheCreationRectAtTheCurrentCorner)
{
  FakePeer peer(makeControl(9));
  ZEMBaseControl* control = peer.getControl();
  control->setViewSize({30, 40, 130, 90});
  control->setScale(2.0);
  EXPECT_EQ(control->getViewSize(), (ZEMRect{30, 40, 230, 140}));
  ZEMRect mouse;
  EXPECT_EQ(control->getMouseableArea(mouse), (ZEMRect{30, 40, 230, 140}));
  ASSERT_FALSE(peer.viewSizes.empty());
  EXPECT_EQ(peer.viewSizes.back(), (ZEMRect{30, 40, 230, 140}));
  ASSERT_FALSE(peer.mouseableAreas.empty());
  EXPECT_EQ(peer.mouseableAreas.back(), (ZEMRect{30, 40, 230, 140}));
  control->setScale(0.5);  // never compounds: always from the creation size
  EXPECT_EQ(control->getViewSize(), (ZEMRect{30, 40, 80, 65}));
}

// Text set before the peer exists is still kept, cut from 600 to 511 characters. A null text
// becomes an empty string, not a null pointer, and the peer hears only of calls made after it
// exists.
TEST(ControlBase, TooltipIsCutTo511CharactersAndNullClearsIt)
{
  ZEMBaseControl* control = makeControl(9);
  control->setTooltipText(std::string(600, 'x').c_str());  // before the peer exists
  EXPECT_EQ(std::string(control->getTooltipText()), std::string(511, 'x'));
  FakePeer peer(control);
  control->setTooltipText(nullptr);
  ASSERT_NE(control->getTooltipText(), nullptr);
  EXPECT_STREQ(control->getTooltipText(), "");
  ASSERT_EQ(peer.tooltips.size(), 1u);
  EXPECT_EQ(peer.tooltips[0], "");

  control->setTooltipText("Zoom");
  control->setTooltipText(control->getTooltipText());  // its own text again: kept as it is
  EXPECT_STREQ(control->getTooltipText(), "Zoom");
}

// setBackColour copies red, green and blue into the second triple. Setting red2 on the argument
// shows that this copy is built from the first triple, not taken from the argument.
TEST(ControlBase, BackColourFillsBothTriplesAndReachesThePeer)
{
  FakePeer peer(makeControl(9));
  ColourRecord c = ColourRecord::make(10, 20, 30, 40);
  c.red2 = 99;  // the trailing copy of the argument is not read
  peer.getControl()->setBackColour(c);
  const ColourRecord& stored = peer.getControl()->getBackColour();
  EXPECT_TRUE(stored.sameRGBA(ColourRecord::make(10, 20, 30, 40)));
  EXPECT_EQ(stored.red2, 10);
  EXPECT_EQ(stored.green2, 20);
  EXPECT_EQ(stored.blue2, 30);
  ASSERT_EQ(peer.backColours.size(), 1u);
  EXPECT_TRUE(peer.backColours[0].sameRGBA(c));
}

// MemoryBitmap counts references. The control holds one reference to its background, a null
// background is ignored, and replacing the background releases the old one. Destroying the peer,
// and with it the control, releases the last reference.
TEST(ControlBase, ReplacedAndFinalBackgroundsAreReleased)
{
  zemtest::MemoryBitmap first(4, 4);
  zemtest::MemoryBitmap second(4, 4);
  {
    FakePeer peer(makeControl(9));
    ZEMBaseControl* control = peer.getControl();
    control->setBackground(&first);
    control->setBackground(nullptr);  // ignored
    EXPECT_EQ(control->getBackground(), &first);
    EXPECT_EQ(first.count, 1);
    control->setBackground(&second);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
    EXPECT_GE(peer.invalidations, 2);
  }
  EXPECT_EQ(second.count, 0);
}

// The flag is set only if the peer was cleared before the control's destructor body runs.
TEST(ControlBase, DestroyingThePeerDeletesTheControlAndClearsItsPeer)
{
  // A control that reports its own destruction.
  struct Watched : ZEMBaseControl
  {
    bool* gone;
    explicit Watched(bool* flag) : ZEMBaseControl(kRect, 9, nullptr, kControlKindCustom), gone(flag) {}
    ~Watched() override { *gone = getPeer() == nullptr; }
  };
  bool goneWithoutPeer = false;
  {
    FakePeer peer(new Watched(&goneWithoutPeer));
  }
  EXPECT_TRUE(goneWithoutPeer);
}

// The value notified is the stored one, so 3.0 arrives clamped to 1.0.
TEST(ControlBase, ValueAndNotifyReportsTheStoredValue)
{
  FakePeer peer(makeControl(9));
  peer.getControl()->setValueAndNotify(3.0);
  ASSERT_EQ(peer.notifiedValues.size(), 1u);
  EXPECT_DOUBLE_EQ(peer.notifiedValues[0], 1.0);
}

// Without a peer, the setters still store their values, and valueChanged and invalidate have
// nothing to forward to.
TEST(ControlBase, WithoutPeerTheControlStillKeepsItsSettings)
{
  ZEMBaseControl control(kRect, 9, nullptr, kControlKindCustom);
  control.setValue(0.4);
  control.setTag(11);
  control.setViewSize({0, 0, 5, 5});
  control.valueChanged();
  control.invalidate();
  EXPECT_DOUBLE_EQ(control.getValue(), 0.4);
  EXPECT_EQ(control.getTag(), 11);
  EXPECT_EQ(control.getViewSize(), (ZEMRect{0, 0, 5, 5}));
}

// The base handlers answer handled to every event. Entering and leaving each toggle hover and
// invalidate once, so the count rises by exactly two.
TEST(ControlBase, BaseMouseHandlingTakesEveryEventAndTracksHover)
{
  FakePeer peer(makeControl(9));
  ZEMBaseControl* control = peer.getControl();
  ZEMPoint where{15, 25};
  int buttons = kButtonLeft;
  EXPECT_EQ(control->onMouseDown(where, buttons), kMouseHandled);
  EXPECT_EQ(control->onMouseMoved(where, buttons), kMouseHandled);
  const float distance = 1.0f;
  EXPECT_TRUE(control->onWheel(where, distance, buttons));
  EXPECT_DOUBLE_EQ(control->getValue(), 0.0);  // the wheel changes nothing

  const int before = peer.invalidations;
  EXPECT_EQ(control->onMouseEntered(where, buttons), kMouseHandled);
  EXPECT_TRUE(control->isHovered());
  EXPECT_EQ(control->onMouseExited(where, buttons), kMouseHandled);
  EXPECT_FALSE(control->isHovered());
  EXPECT_EQ(peer.invalidations, before + 2);
}

// A custom control with tag 2 starts with the 0.5 default from the tag table, and its default can
// be changed. It declines every mouse event, so hover is never set.
TEST(CustomControl, DeclinesTheMouseAndKeepsItsOwnDefault)
{
  ZEMCustomControl control(kRect, 2);
  EXPECT_EQ(control.getKind(), kControlKindCustom);
  EXPECT_DOUBLE_EQ(control.getDefaultValue(), 0.5);
  control.setDefaultValue(0.8);
  EXPECT_DOUBLE_EQ(control.getDefaultValue(), 0.8);
  ZEMPoint where{15, 25};
  int buttons = kButtonLeft;
  EXPECT_EQ(control.onMouseDown(where, buttons), kMouseNotHandled);
  EXPECT_EQ(control.onMouseMoved(where, buttons), kMouseNotHandled);
  EXPECT_EQ(control.onMouseUp(where, buttons), kMouseNotHandled);
  EXPECT_EQ(control.onMouseEntered(where, buttons), kMouseNotHandled);
  EXPECT_FALSE(control.isHovered());
  EXPECT_EQ(control.onMouseExited(where, buttons), kMouseNotHandled);
  EXPECT_FALSE(control.isHovered());
}
