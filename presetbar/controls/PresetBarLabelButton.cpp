// Preset bar text button: toggling press and a centred label.
#include "presetbar/controls/PresetBarLabelButton.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMTextBuffer.h"
#include "gui/kit/ZEMGuiGlobals.h"

PresetBarLabelButton::PresetBarLabelButton(const ZEMRect& rect, int tag) : PresetBarBasicControl(rect, tag) {}

// Bounded by sizeof label, kLabelSize bytes with the terminator.
void PresetBarLabelButton::setLabel(const char* text) { copyTextBounded(label, sizeof label, text); }

// Adds 0.5 and truncates: 0.4 gives 0, so the value becomes 1; 0.6 gives 1, so it becomes 0.
void PresetBarLabelButton::toggleValue() { value = static_cast<int>(value + 0.5) != 0 ? 0.0 : 1.0; }

MouseResult PresetBarLabelButton::onMouseDown(ZEMPoint& where, int& buttons)
{
  if (buttons & kButtonLeft)
    toggleValue();
  // The base handler runs for every button, after any toggle.
  return PresetBarBasicControl::onMouseDown(where, buttons);
}

void PresetBarLabelButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  // The text rect is raised by one point, which sets the label a point above the middle.
  const ZEMRect textRect{viewRect.left, viewRect.top - 1.0, viewRect.right, viewRect.bottom - 1.0};
  drawHoverBackground(context);
  context->setFont(font);
  // Pressed outranks hovered, which outranks the plain grey.
  context->setFontColor(pressed ? globalGrey250 : (hovered ? globalGrey219 : globalGrey184));
  context->drawStringInRect(label, textRect, kZEMAlignCentre);
}
