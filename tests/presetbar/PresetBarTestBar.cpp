// The recording preset bar of the bar tests.
#include "tests/presetbar/PresetBarTestBar.h"

#include <cstring>

#include "gui/host/ZEMZoomSnapping.h"
#include "gui/controls/ZEMBaseControl.h"

namespace zemtest
{

TestPresetBar::~TestPresetBar()
{
  // The containers stand in for the frame's views: they and their controls go with the "frame".
  releaseOpenedViews();
  for (PeeringContainer* container : fake->made)
    delete container;
  fake->made.clear();
  fake->inFrame.clear();
}

bool TestPresetBar::runSaveFileDialog(const char* title, const char* folder, const char* defaultName,
                                      const char* filter, const char* extension, char* outPath, size_t capacity)
{
  dialogCalls.push_back(DialogCall{title, folder, defaultName, filter, extension, capacity});
  if (!dialogConfirms || dialogAnswer.size() + 1 > capacity)
    return false;
  std::memcpy(outPath, dialogAnswer.c_str(), dialogAnswer.size() + 1);
  return true;
}

void TestPresetBar::setZoomFactor(double factor)
{
  zoomRequests.push_back(factor);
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
      peer->onNotify = [this, control]() { controlValueChanged(control->getTag(), control->getValue()); };
    }
  }
}

FakePeer* TestPresetBar::peerOf(ZEMBaseControl* control) const
{
  for (PeeringContainer* container : fake->made) {
    if (FakePeer* peer = container->peerOf(control))
      return peer;
  }
  return nullptr;
}

}  // namespace zemtest
