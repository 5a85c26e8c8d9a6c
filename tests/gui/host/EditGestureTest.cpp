// The kit's begin and end of edit gestures as the host's edit controller hears of them: only
// parameters the user edits, every begin ended exactly once, edit boxes included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/controls/ZEMBaseControl.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "tests/gui/host/TestEditorHost.h"
#include "vstgui/lib/controls/ccontrol.h"

using VSTGUI::CPoint;

namespace
{
// Stands in for the host's edit controller and keeps only the order of begin and end calls, as
// strings such as "begin 3".
class RecordingController : public Steinberg::Vst::EditController
{
public:
  Steinberg::tresult beginEdit(Steinberg::Vst::ParamID tag) override
  {
    log.push_back("begin " + std::to_string(tag));
    return Steinberg::kResultTrue;
  }
  Steinberg::tresult endEdit(Steinberg::Vst::ParamID tag) override
  {
    log.push_back("end " + std::to_string(tag));
    return Steinberg::kResultTrue;
  }
  std::vector<std::string> log;
};

class EditGesture : public ::testing::Test
{
public:
  void SetUp() override
  {
    controller = new RecordingController();
    host = new zemtest::TestEditorHost(controller);
    ASSERT_TRUE(host->open(nullptr));
  }
  void TearDown() override
  {
    // The editor is closed first, so the host can still end gestures left open on the controller
    // before either object is released.
    host->close();
    host->release();
    controller->release();
  }

  VSTGUI::CControl* kitControl(ZEMBaseControl* control)
  {
    // Looks up the kit view behind a product control's peer; the result is null if that view is
    // not a kit control, which tests assert against.
    return dynamic_cast<VSTGUI::CControl*>(Corvelind::CZEMViewContainerWrapper::kitViewOfPeer(control));
  }
  ZEMEngineTextEdit* editPeer() { return dynamic_cast<ZEMEngineTextEdit*>(host->product()->editBox->getPeer()); }
  void pressKey(unsigned char virt)
  {
    // Zero-initialised, so only virt is set and character stays zero.
    VSTGUI::VstKeyCode key{};
    key.virt = virt;
    host->getZEMFrame()->platformOnKeyDown(key);
  }

  RecordingController* controller = nullptr;
  zemtest::TestEditorHost* host = nullptr;
};

using Log = std::vector<std::string>;
}  // namespace

TEST_F(EditGesture, ParameterGesturesReachTheHostOnceAndPaired)
{
  VSTGUI::CControl* band = kitControl(host->product()->hinted);
  VSTGUI::CControl* other = kitControl(host->product()->plain);
  ASSERT_TRUE(band && other);
  // hinted already sits on tag 3, as the close test below shows, so retagging other gives two
  // controls on one parameter.
  other->setTag(3);  // two controls of one parameter, as the goniometer's areas are
  band->beginEdit();
  other->beginEdit();
  band->endEdit();
  // Only the first begin reaches the host, and band's end is held back because other's begin is
  // still open.
  EXPECT_EQ(controller->log, (Log{"begin 3"}));
  other->endEdit();
  EXPECT_EQ(controller->log, (Log{"begin 3", "end 3"}));
  other->endEdit();  // an end without a begin
  EXPECT_EQ(controller->log, (Log{"begin 3", "end 3"}));
}

TEST_F(EditGesture, TagsThatAreNoParametersNeverReachTheHost)
{
  VSTGUI::CControl* control = kitControl(host->product()->plain);
  // None of these tags is a parameter, so each begin and end pair stays away from the controller.
  for (int tag : {8, 9, 10, 20, 24, 25, 31, 34, 40, 44, 45, 76, 109, -1})
  {
    control->setTag(tag);
    control->beginEdit();
    control->endEdit();
  }
  EXPECT_TRUE(controller->log.empty());
  // Tags 0, 1 and 7 are parameters and pass through paired, in order.
  for (int tag : {0, 1, 7})
  {
    control->setTag(tag);
    control->beginEdit();
    control->endEdit();
  }
  EXPECT_EQ(controller->log, (Log{"begin 0", "end 0", "begin 1", "end 1", "begin 7", "end 7"}));
}

TEST_F(EditGesture, TheKitsSecondRouteDoesNothing)
{
  // Begin and end called on the host object itself are not forwarded to the controller.
  host->beginEdit(3);
  host->endEdit(3);
  EXPECT_TRUE(controller->log.empty());
}

TEST_F(EditGesture, ClosingEndsEveryGestureStillOpen)
{
  kitControl(host->product()->hinted)->beginEdit();
  host->close();
  // Closing sends the end the open gesture on tag 3 still lacked and leaves no open count behind.
  EXPECT_EQ(controller->log, (Log{"begin 3", "end 3"}));
  EXPECT_EQ(host->getOpenHostEdits(3), 0);
}

// Every way an edit session ends closes its gesture, so the next session is heard again.
TEST_F(EditGesture, EditBoxSessionsBeginAndEndEachTime)
{
  host->product()->editBox->setTag(5);
  ZEMEngineTextEdit* peer = editPeer();
  ASSERT_NE(peer, nullptr);

  peer->beginEditing();
  pressKey(VSTGUI::VKEY_RETURN);  // commit
  peer->beginEditing();
  pressKey(VSTGUI::VKEY_ESCAPE);  // cancel
  peer->beginEditing();
  CPoint elsewhere(380, 580);  // a click away from the box takes its focus
  host->getZEMFrame()->platformOnMouseDown(elsewhere, VSTGUI::kLButton);
  host->getZEMFrame()->platformOnMouseUp(elsewhere, VSTGUI::kLButton);
  EXPECT_EQ(controller->log, (Log{"begin 5", "end 5", "begin 5", "end 5", "begin 5", "end 5"}));

  peer->beginEditing();
  host->close();  // the box leaves the frame while editing
  // Four sessions of begin and end make eight entries; the last end came from the close.
  EXPECT_EQ(controller->log.size(), 8u);
  EXPECT_EQ(controller->log.back(), "end 5");
}

TEST_F(EditGesture, EditBoxesOfNoParameterReachNoHostButStillPair)
{
  ZEMEngineTextEdit* peer = editPeer();  // tag 31
  peer->beginEditing();
  pressKey(VSTGUI::VKEY_RETURN);
  peer->beginEditing();
  pressKey(VSTGUI::VKEY_RETURN);
  EXPECT_TRUE(controller->log.empty());
  // After two commits in a row the kit control is not editing, so each begin was ended even though
  // nothing was logged.
  EXPECT_FALSE(static_cast<VSTGUI::CControl*>(dynamic_cast<VSTGUI::CControl*>(peer))->isEditing());
}
