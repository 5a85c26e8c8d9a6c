// Controls for peer tests: one whose drawing is a function, one that records its mouse input
// and answers what the test says, and one that tells when it is deleted.
#pragma once

#include <functional>
#include <vector>

#include "gui/controls/ZEMBaseControl.h"

namespace zemtest
{

class DrawingControl : public ZEMBaseControl
{
public:
  DrawingControl(const ZEMRect& rect, int tag, std::function<void(ZEMDrawContext*)> painter,
                 ControlKind kind = kControlKindCustom)
    : ZEMBaseControl(rect, tag, nullptr, kind), paint(std::move(painter))
  {
  }
  void draw(ZEMDrawContext* context) override
  {
    if (paint)
      paint(context);
  }
  std::function<void(ZEMDrawContext*)> paint;
};

class MouseRecordingControl : public ZEMBaseControl
{
public:
  explicit MouseRecordingControl(const ZEMRect& rect, int tag = 5, ControlKind kind = kControlKindCustom)
    : ZEMBaseControl(rect, tag, nullptr, kind)
  {
  }
  MouseResult answer = kMouseHandled;
  bool wheelAnswer = true;
  int clearButtonsTo = -1;  // when >= 0, a mouse-down rewrites the buttons it was given
  std::vector<int> buttonsSeen;
  std::vector<float> wheelDistances;

  MouseResult onMouseDown(ZEMPoint&, int& b) override { return record(b, true); }
  MouseResult onMouseUp(ZEMPoint&, int& b) override { return record(b, false); }
  MouseResult onMouseMoved(ZEMPoint&, int& b) override { return record(b, false); }
  MouseResult onMouseEntered(ZEMPoint&, int& b) override { return record(b, false); }
  MouseResult onMouseExited(ZEMPoint&, int& b) override { return record(b, false); }
  bool onWheel(ZEMPoint&, const float& distance, int& b) override
  {
    buttonsSeen.push_back(b);
    wheelDistances.push_back(distance);
    return wheelAnswer;
  }

private:
  MouseResult record(int& b, bool down)
  {
    buttonsSeen.push_back(b);
    if (down && clearButtonsTo >= 0)
      b = clearButtonsTo;
    return answer;
  }
};

// Sets *gone when deleted.
class WatchedControl : public ZEMBaseControl
{
public:
  WatchedControl(const ZEMRect& rect, int tag, ControlKind kind, bool* goneFlag)
    : ZEMBaseControl(rect, tag, nullptr, kind), gone(goneFlag)
  {
  }
  ~WatchedControl() override { *gone = true; }
  bool* gone;
};

}  // namespace zemtest
