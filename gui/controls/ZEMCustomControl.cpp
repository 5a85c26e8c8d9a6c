// Self-drawn control base: own default value, mouse declined.
#include "gui/controls/ZEMCustomControl.h"

// The kind is fixed to kControlKindCustom. The reserved pointer is only passed on.
ZEMCustomControl::ZEMCustomControl(const ZEMRect& rect, int tag, void* reserved)
  : ZEMBaseControl(rect, tag, reserved, kControlKindCustom)
{
}

ZEMCustomControl::~ZEMCustomControl() {}

// This is kept apart from the base defaultValue. The base field keeps its tag-based value, but
// getDefaultValue returns this one.
void ZEMCustomControl::setDefaultValue(double v) { customDefaultValue = v; }

double ZEMCustomControl::getDefaultValue() { return customDefaultValue; }

// Each mouse handler of this class returns kMouseNotHandled, unlike the base class, which answers
// kMouseHandled.
MouseResult ZEMCustomControl::onMouseDown(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMCustomControl::onMouseMoved(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMCustomControl::onMouseUp(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMCustomControl::onMouseEntered(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMCustomControl::onMouseExited(ZEMPoint&, int&) { return kMouseNotHandled; }
