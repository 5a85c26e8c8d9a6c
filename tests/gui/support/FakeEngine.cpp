// Fake graphical engine for peer tests.
#include "tests/gui/support/FakeEngine.h"

#include "vstgui/lib/controls/ccontrol.h"

namespace zemtest
{

// Closing on destruction closes any frame a test left open.
FakeEngine::~FakeEngine() { closeFrame(); }

VSTGUI::CFrame* FakeEngine::openFrame(double width, double height)
{
  // Only one frame exists at a time: a second openFrame closes the first.
  closeFrame();
  frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, width, height), this);
  frame->openOffscreen();
  return frame;
}

void FakeEngine::closeFrame()
{
  if (!frame)
    return;
  // The member is cleared before close, so a call back into closeFrame during close finds no frame
  // and returns.
  VSTGUI::CFrame* closing = frame;
  frame = nullptr;
  closing->close();
}

void FakeEngine::valueChanged(VSTGUI::CControl* control)
{
  // The hook sees the control before its change is recorded, with its tag and value at that
  // moment.
  if (onValueChanged)
    onValueChanged(control, onValueChangedContext);
  changes.push_back({control->getTag(), control->getValue()});
  gestures.push_back("change " + std::to_string(control->getTag()));
}

void FakeEngine::controlBeginEdit(VSTGUI::CControl* control)
{
  gestures.push_back("begin " + std::to_string(control->getTag()));
}

void FakeEngine::controlEndEdit(VSTGUI::CControl* control)
{
  gestures.push_back("end " + std::to_string(control->getTag()));
}

void FakeEngine::controlTagWillChange(VSTGUI::CControl* control)
{
  tagNotices.push_back("will " + std::to_string(control->getTag()));
}

void FakeEngine::controlTagDidChange(VSTGUI::CControl* control)
{
  tagNotices.push_back("did " + std::to_string(control->getTag()));
}

int FakeEngine::onParameterMouseDown(int tag, const int& buttons)
{
  // The button word is kept as a float in a Change, and the answer is always 0.
  mouseDowns.push_back({tag, static_cast<float>(buttons)});
  return 0;
}

}  // namespace zemtest
