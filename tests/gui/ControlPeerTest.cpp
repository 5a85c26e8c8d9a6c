// The control peer: button masking, mouse results, wheel, tag and value flow to the listener,
// the host's mouse-down report, neutral answers outside a draw, and no copies.
#include <gtest/gtest.h>

#include <type_traits>

#include "gui/kit/CZEMBaseControlWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/interfaces/ZEMGradient.h"
#include "gui/controls/ZEMKickButton.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/gui/support/TestControls.h"

using Corvelind::CZEMBaseControlWrapper;
using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using zemtest::FakeEngine;
using zemtest::MouseRecordingControl;

// Checked at compile time, so adding a copy constructor or copy assignment to the peer stops this
// file from building.
static_assert(!std::is_copy_constructible<CZEMBaseControlWrapper>::value, "a peer copy would delete its control twice");
static_assert(!std::is_copy_assignable<CZEMBaseControlWrapper>::value, "a peer copy would delete its control twice");

namespace
{
// An open editor-like frame with one engine-made container holding the control.
struct PeerFixture : ::testing::Test
{
  FakeEngine engine;
  CZEMViewContainerWrapper* container = nullptr;

  // The kit container is placed in the frame before it is wrapped, so controls added later get
  // attached peers.
  void SetUp() override
  {
    VSTGUI::CFrame* frame = engine.openFrame(200, 200);
    CZEMViewContainer* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, 200, 200));
    frame->addView(kit);
    container = new CZEMViewContainerWrapper(&engine, kit, &engine);
  }
  // The frame closes before the container wrapper is deleted, the same order ContainerTest's
  // fixture keeps.
  void TearDown() override
  {
    engine.closeFrame();
    delete container;
  }
  // Returns null when the control's kind gets no peer, or when its peer is not a
  // CZEMBaseControlWrapper.
  CZEMBaseControlWrapper* add(ZEMBaseControl* control)
  {
    container->addControl(control);
    return dynamic_cast<CZEMBaseControlWrapper*>(control->getPeer());
  }
};
}  // namespace

// Buttons are masked with 0x7fe before they reach the control. 0x801 & 0x7fe gives 0, 0x402 passes
// unchanged, and 0xFFFF gives 0x7fe.
TEST_F(PeerFixture, ButtonsReachTheControlMaskedToTheBitsControlsKnow)
{
  MouseRecordingControl* control = new MouseRecordingControl({10, 10, 50, 50});
  CZEMBaseControlWrapper* peer = add(control);
  ASSERT_NE(peer, nullptr);
  VSTGUI::CPoint where(20, 20);
  peer->onMouseDown(where, VSTGUI::CButtonState(0x801));
  peer->onMouseDown(where, VSTGUI::CButtonState(0x402));
  peer->onMouseMoved(where, VSTGUI::CButtonState(0xFFFF));
  ASSERT_EQ(control->buttonsSeen.size(), 3u);
  EXPECT_EQ(control->buttonsSeen[0], 0);
  EXPECT_EQ(control->buttonsSeen[1], 0x402);
  EXPECT_EQ(control->buttonsSeen[2], 0x7fe);
}

// Answer 1 means handled for every event. Answer 3 means handled-without-tracking on a press and
// not handled for the other events. Answers 2, 0 and the out-of-range 4 all map to not handled.
TEST_F(PeerFixture, MouseResultsMapToTheKitsAnswers)
{
  MouseRecordingControl* control = new MouseRecordingControl({10, 10, 50, 50});
  CZEMBaseControlWrapper* peer = add(control);
  VSTGUI::CPoint where(20, 20);
  const VSTGUI::CButtonState left(VSTGUI::kLButton);
  struct Case { int answer; VSTGUI::CMouseEventResult down; VSTGUI::CMouseEventResult other; };
  const Case cases[] = {
    {1, VSTGUI::kMouseEventHandled, VSTGUI::kMouseEventHandled},
    {2, VSTGUI::kMouseEventNotHandled, VSTGUI::kMouseEventNotHandled},
    {3, VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents, VSTGUI::kMouseEventNotHandled},
    {0, VSTGUI::kMouseEventNotHandled, VSTGUI::kMouseEventNotHandled},
    {4, VSTGUI::kMouseEventNotHandled, VSTGUI::kMouseEventNotHandled},
  };
  for (const Case& c : cases)
  {
    control->answer = static_cast<MouseResult>(c.answer);
    EXPECT_EQ(peer->onMouseDown(where, left), c.down) << c.answer;
    EXPECT_EQ(peer->onMouseUp(where, left), c.other) << c.answer;
    EXPECT_EQ(peer->onMouseMoved(where, left), c.other) << c.answer;
    EXPECT_EQ(peer->onMouseEntered(where, left), c.other) << c.answer;
    EXPECT_EQ(peer->onMouseExited(where, left), c.other) << c.answer;
  }
}

// After a handled-without-tracking press, the frame sends the control no move or up events, so the
// list of buttons seen stops growing at the press.
TEST_F(PeerFixture, AHandledWithoutTrackingPressGetsNoMovedOrUpEvents)
{
  MouseRecordingControl* control = new MouseRecordingControl({10, 10, 50, 50});
  add(control);
  control->answer = kMouseHandledNoTracking;
  VSTGUI::CFrame* frame = engine.getFrame();
  VSTGUI::CPoint p(20, 20);
  frame->platformOnMouseDown(p, VSTGUI::kLButton);
  const size_t afterDown = control->buttonsSeen.size();
  VSTGUI::CPoint q(22, 22);
  frame->platformOnMouseMoved(q, VSTGUI::kLButton);
  frame->platformOnMouseUp(q, VSTGUI::kLButton);
  EXPECT_EQ(control->buttonsSeen.size(), afterDown);
}

// A peer built with no control handles nothing, and notifying has no one to tell. forget drops the
// only reference taken by new.
TEST(ControlPeer, WithoutControlNothingIsHandled)
{
  CZEMBaseControlWrapper* peer = new CZEMBaseControlWrapper(VSTGUI::CRect(0, 0, 10, 10), nullptr, 3);
  VSTGUI::CPoint where(1, 1);
  EXPECT_EQ(peer->onMouseDown(where, VSTGUI::kLButton), VSTGUI::kMouseEventNotHandled);
  EXPECT_EQ(peer->onMouseUp(where, VSTGUI::kLButton), VSTGUI::kMouseEventNotHandled);
  EXPECT_FALSE(peer->onWheel(where, VSTGUI::kMouseWheelAxisY, 1.0f, 0));
  peer->notifyValueChanged();  // no control, no listener: nothing happens
  peer->forget();
}

// The wheel reaches the control on either axis with its distance unchanged. The control's answer
// comes back as it is, and buttons are masked the same way as for clicks: 0x811 & 0x7fe gives
// 0x10.
TEST_F(PeerFixture, WheelReachesTheControlOnEitherAxis)
{
  MouseRecordingControl* control = new MouseRecordingControl({10, 10, 50, 50});
  CZEMBaseControlWrapper* peer = add(control);
  control->wheelAnswer = false;
  EXPECT_FALSE(peer->onWheel(VSTGUI::CPoint(20, 20), VSTGUI::kMouseWheelAxisX, 2.5f, VSTGUI::CButtonState(0x811)));
  control->wheelAnswer = true;
  EXPECT_TRUE(peer->onWheel(VSTGUI::CPoint(20, 20), VSTGUI::kMouseWheelAxisY, -1.0f, VSTGUI::CButtonState(0)));
  ASSERT_EQ(control->wheelDistances.size(), 2u);
  EXPECT_FLOAT_EQ(control->wheelDistances[0], 2.5f);
  EXPECT_EQ(control->buttonsSeen[0], 0x10);
  EXPECT_FLOAT_EQ(control->wheelDistances[1], -1.0f);
}

// Negative tags are refused on both the control side and the peer side, without notices. A valid
// tag sends one notice before the change, carrying the old tag 5, and one after it, carrying the
// new tag 7.
TEST_F(PeerFixture, NegativeTagChangesNothingAndSendsNoNotice)
{
  ZEMBaseControl* control = new MouseRecordingControl({10, 10, 50, 50}, 5);
  CZEMBaseControlWrapper* peer = add(control);
  control->setTag(-5);
  peer->setTag(-1);
  EXPECT_EQ(peer->getTag(), 5);
  EXPECT_TRUE(engine.tagNotices.empty());
  control->setTag(7);
  EXPECT_EQ(peer->getTag(), 7);
  ASSERT_EQ(engine.tagNotices.size(), 2u);
  EXPECT_EQ(engine.tagNotices[0], "will 5");
  EXPECT_EQ(engine.tagNotices[1], "did 7");
}

// setValueAndNotify reaches the listener once, as a float together with the tag. A plain setValue
// updates the peer and marks it dirty without a listener call.
TEST_F(PeerFixture, ValueChangeReachesTheListenerAsAFloatWithTheTag)
{
  ZEMBaseControl* control = new MouseRecordingControl({10, 10, 50, 50}, 2);
  CZEMBaseControlWrapper* peer = add(control);
  control->setValueAndNotify(0.3);
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 2);
  EXPECT_FLOAT_EQ(engine.changes[0].value, 0.3f);
  control->setValue(0.75);
  EXPECT_FLOAT_EQ(peer->getValue(), 0.75f);
  EXPECT_TRUE(peer->isDirty());
  EXPECT_EQ(engine.changes.size(), 1u);
}

// A resize from either side moves the mouse area. The cast selects the engine-view setViewSize
// rather than the kit one. After a render the peer is clean, and invalidate marks it dirty again.
TEST_F(PeerFixture, ResizingMovesTheMouseAreaAndInvalidatingAsksForARedraw)
{
  ZEMBaseControl* control = new MouseRecordingControl({10, 10, 50, 50});
  CZEMBaseControlWrapper* peer = add(control);
  control->setViewSize({20, 30, 80, 60});
  EXPECT_EQ(peer->getViewSize(), VSTGUI::CRect(20, 30, 80, 60));
  EXPECT_EQ(peer->getMouseableArea(), VSTGUI::CRect(20, 30, 80, 60));
  static_cast<ZEMEngineView*>(peer)->setViewSize({0, 0, 40, 40});
  EXPECT_EQ(peer->getMouseableArea(), VSTGUI::CRect(0, 0, 40, 40));

  engine.getFrame()->render(1.0);
  ASSERT_FALSE(peer->isDirty());
  control->invalidate();
  EXPECT_TRUE(peer->isDirty());
}

TEST_F(PeerFixture, AControlThatSetsItsOwnValueReportsThatValue)
{
  // The kick button sets its value itself, reports, and drops it again without reporting.
  ZEMKickButton* button = new ZEMKickButton({10, 10, 50, 30}, 40);
  CZEMBaseControlWrapper* peer = add(button);
  VSTGUI::CPoint where(20, 20);
  // The kick button answers handled-without-tracking and reports a single change, to 1.0, under
  // its tag 40.
  EXPECT_EQ(peer->onMouseDown(where, VSTGUI::CButtonState(VSTGUI::kLButton)),
            VSTGUI::kMouseEventHandledDontNeedMovedOrUpEvents);
  ASSERT_EQ(engine.changes.size(), 1u);
  EXPECT_EQ(engine.changes[0].tag, 40);
  EXPECT_FLOAT_EQ(engine.changes[0].value, 1.0f);
}

// The peer copies the control's settings when it is built: a mouse area wider than the view, the
// 1.0 default that tag 6 gives, a 0 to 1 range, and the pen at the view's top-left corner. Later
// tooltip changes still reach it.
TEST_F(PeerFixture, PeerTakesTheControlsSettingsWhenBuilt)
{
  ZEMBaseControl* control = new MouseRecordingControl({10, 20, 60, 40}, 6);
  control->setTooltipText("Low-pass");
  control->setMouseableArea({0, 0, 70, 50});
  CZEMBaseControlWrapper* peer = add(control);
  EXPECT_STREQ(peer->getTooltipText(), "Low-pass");
  EXPECT_FLOAT_EQ(peer->getDefaultValue(), 1.0f);
  EXPECT_FLOAT_EQ(peer->getMin(), 0.0f);
  EXPECT_FLOAT_EQ(peer->getMax(), 1.0f);
  EXPECT_EQ(peer->getMouseableArea(), VSTGUI::CRect(0, 0, 70, 50));
  EXPECT_EQ(peer->getViewSize(), VSTGUI::CRect(10, 20, 60, 40));
  EXPECT_EQ(peer->getPen().x, 10.0);
  EXPECT_EQ(peer->getPen().y, 20.0);
  EXPECT_TRUE(peer->isAttached());
  control->setTooltipText(nullptr);
  EXPECT_STREQ(peer->getTooltipText(), "");
}

// Reporting to the host is off by default and is switched on through the class. With it on, a
// press is reported only while the control asks for reports, so three presses give one report.
// That report carries the buttons as the control left them: 0x2, not the 0x422 sent in.
TEST_F(PeerFixture, HostHearsOfMouseDownsOnlyWhereTheDeliverableAsks)
{
  MouseRecordingControl* control = new MouseRecordingControl({10, 10, 50, 50}, 4);
  CZEMBaseControlWrapper* peer = add(control);
  control->answer = kMouseNotHandled;
  control->clearButtonsTo = 0x2;
  VSTGUI::CPoint where(20, 20);
  peer->onMouseDown(where, VSTGUI::CButtonState(0x422));
  EXPECT_TRUE(engine.mouseDowns.empty());

  CZEMBaseControlWrapper::setReportsParameterMouseDown(true);
  peer->onMouseDown(where, VSTGUI::CButtonState(0x422));
  control->setReportMouseDown(false);
  peer->onMouseDown(where, VSTGUI::CButtonState(0x422));
  // Switched off again because the setting belongs to the class and would carry into later tests.
  CZEMBaseControlWrapper::setReportsParameterMouseDown(false);
  ASSERT_EQ(engine.mouseDowns.size(), 1u);
  EXPECT_EQ(engine.mouseDowns[0].tag, 4);
  EXPECT_EQ(static_cast<int>(engine.mouseDowns[0].value), 0x2);  // the buttons as the control left them
}

// Once a draw has ended, the peer answers neutral values: alpha 1, zero text width, an empty clip
// that is also written back, and no path. Drawing shows nothing, but the pen is still tracked and
// gradients can still be made and released.
TEST_F(PeerFixture, OutsideItsDrawThePeerAnswersNeutralValues)
{
  ZEMBaseControl* control = new MouseRecordingControl({10, 10, 50, 50});
  CZEMBaseControlWrapper* peer = add(control);
  engine.getFrame()->render(1.0);  // a draw has come and gone: its kit context is not kept
  ZEMDrawContext* ctx = peer;
  EXPECT_DOUBLE_EQ(ctx->getGlobalAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(ctx->getStringWidth("text"), 0.0);
  ZEMRect clip{1, 2, 3, 4};
  EXPECT_EQ(ctx->getClipRect(clip), ZEMRect{});
  EXPECT_EQ(clip, ZEMRect{});
  EXPECT_EQ(ctx->createGraphicsPath(), nullptr);
  ctx->setFillColor(ColourRecord::make(255, 0, 0));
  ctx->drawRect({10, 10, 50, 50}, kZEMDrawFilled);  // from a mouse handler, say: nothing shows
  auto image = engine.getFrame()->render(1.0);
  image->endDraw();
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isRed), VSTGUI::CRect());
  ctx->moveTo({3, 4});
  ctx->lineTo({6, 8});
  EXPECT_EQ(peer->getPen(), (ZEMPoint{6, 8}));
  ZEMGradient* gradient = ctx->createGradient(0.0, 1.0, ColourRecord::make(0, 0, 0), ColourRecord::make(255, 255, 255));
  ASSERT_NE(gradient, nullptr);
  gradient->addColorStop(1.5, ColourRecord::make(1, 2, 3));
  gradient->release();
}
