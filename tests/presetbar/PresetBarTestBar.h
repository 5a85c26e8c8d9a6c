// A preset bar on an editor-less graphical engine, for behaviour tests: its editor-host
// operations record what they are asked, the save dialog answers a scripted path when the test
// lets it (answerFileDialog, as a later tick would), and every
// control the bar adds reports its changes back to the bar as the editor host's listener does.
#pragma once

#include <string>
#include <vector>

#include "gui/host/ZEMPresetBarEditor.h"
#include "tests/gui/support/FakeGraphicalEngine.h"

namespace zemtest
{

class TestPresetBar : public ZEMPresetBarEditor
{
public:
  struct DialogCall
  {
    std::string title, folder, defaultName, filter, extension;
    size_t capacity;
  };

  explicit TestPresetBar(FakeGraphicalEngine* engine) : ZEMPresetBarEditor(engine), fake(engine) {}
  ~TestPresetBar() override;

  bool setHintsShown(bool shown) override
  {
    hintsCalls.push_back(shown);
    return shown;
  }
  bool startOpenFileDialog(const char*, const char*, const char*, const char*, size_t, FileDialogDone) override
  {
    return false;
  }
  bool startSaveFileDialog(const char* title, const char* folder, const char* defaultName, const char* filter,
                           const char* extension, size_t capacity, FileDialogDone done) override;
  // The dialog that is up answers: the scripted path when it confirms, else cancelled.
  void answerFileDialog();
  // Clamps and snaps like the editor host does for a frame 612 points high.
  void setZoomFactor(double factor) override;
  ZEMViewContainer* createFrameContainer(const ZEMRect& rect) override;
  // The window the editor host would name as its top-level one.
  uint64_t getDialogOwnerWindow() override { return ownerWindow; }
  // Records the dialog processes the bar asks to bring back into sight.
  void bringDialogIntoSight(long processId) override { broughtIntoSight.push_back(processId); }

  // Opens the 405 x 560 bar and routes every bar control's reports to controlValueChanged.
  void openRouted(int width = 405, int height = 560);
  // The peer the bar's container made for one of its controls.
  FakePeer* peerOf(ZEMBaseControl* control) const;

  FakeGraphicalEngine* fake;
  std::vector<bool> hintsCalls;
  std::vector<double> zoomRequests;
  std::vector<DialogCall> dialogCalls;
  bool dialogConfirms = false;
  std::string dialogAnswer;
  FileDialogDone dialogUp;
  uint64_t ownerWindow = 0;
  std::vector<long> broughtIntoSight;
};

}  // namespace zemtest
