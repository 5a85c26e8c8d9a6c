// The recording preset bar of the bar tests.
#include "tests/presetbar/PresetBarTestBar.h"

#include <utility>

#include "gui/host/ZEMZoomSnapping.h"
#include "gui/controls/ZEMBaseControl.h"

namespace zemtest
{

// Views are released first, while the containers they sit in still exist. The containers and their
// controls are then deleted, and the engine's lists are emptied so that a later bar on the same
// engine finds none of them.
TestPresetBar::~TestPresetBar()
{
  // The containers stand in for the frame's views: they and their controls go with the "frame".
  releaseOpenedViews();
  for (PeeringContainer* container : fake->made)
    delete container;
  fake->made.clear();
  fake->inFrame.clear();
}

bool TestPresetBar::startSaveFileDialog(const char* title, const char* folder, const char* defaultName,
                                        const char* filter, const char* extension, size_t capacity,
                                        FileDialogDone done)
{
  // Only one save dialog can be pending at a time. A second request is refused with false and is
  // not recorded in dialogCalls.
  if (dialogUp)
    return false;
  dialogCalls.push_back(DialogCall{title, folder, defaultName, filter, extension, capacity});
  dialogUp = std::move(done);
  return true;
}

void TestPresetBar::answerFileDialog()
{
  // The callback is moved out before it is called. A callback that starts another save dialog then
  // finds dialogUp empty, and that dialog is accepted.
  FileDialogDone done = std::move(dialogUp);
  dialogUp = nullptr;
  if (!done)
    return;
  // The answer and its terminator must fit the capacity the bar passed. With capacity 8, "a/b.zem"
  // (7 characters + 1) is confirmed, while "a/bc.zem" (9) comes back as nullptr, the same as a
  // cancel.
  const bool fits = dialogAnswer.size() + 1 <= dialogCalls.back().capacity;
  done(dialogConfirms && fits ? dialogAnswer.c_str() : nullptr);
}

void TestPresetBar::setZoomFactor(double factor)
{
  zoomRequests.push_back(factor);
  // zoomRequests keeps the raw factor. requestedZoom and currentZoom take the snapped values for a
  // 405 x 612 frame.
  const ZEMZoomSnap snap = snapZoomToFramePixels(factor, 405, 612);
  requestedZoom = snap.requested;
  currentZoom = snap.current;
}

ZEMViewContainer* TestPresetBar::createFrameContainer(const ZEMRect& rect)
{
  return fake->createViewContainer(rect);
}

void TestPresetBar::openRouted(int width, int height)
{
  open(width, height);
  for (PeeringContainer* container : fake->made) {
    for (ZEMBaseControl* control : container->shown) {
      FakePeer* peer = container->peerOf(control);
      if (peer == nullptr)
        continue;
      // The value is read when the peer notifies, not when the hook is installed, so every later
      // change reaches controlValueChanged with the control's current value. Controls without a
      // peer are skipped.
      peer->onNotify = [this, control]() { controlValueChanged(control->getTag(), control->getValue()); };
    }
  }
}

FakePeer* TestPresetBar::peerOf(ZEMBaseControl* control) const
{
  // Containers are searched in creation order, and the first peer found is returned.
  for (PeeringContainer* container : fake->made) {
    if (FakePeer* peer = container->peerOf(control))
      return peer;
  }
  return nullptr;
}

}  // namespace zemtest
