// The base of the preset bar's self-drawn controls: a press highlight that the bar's idle tick
// clears after 30 ticks, a hover highlight of its own, and a rounded hover background drawn
// inside the view rectangle inset by the corner radius. The controls only report: a press
// reports the tag and value through valueChanged; the bar acts on it and writes back what the
// control shows.
#pragma once

#include "gui/controls/ZEMCustomControl.h"

class PresetBarBasicControl : public ZEMCustomControl
{
public:
  static constexpr int kHighlightTicks = 30;

  PresetBarBasicControl(const ZEMRect& rect, int tag);
  ~PresetBarBasicControl() override;

  // Stores the rectangle, passes it to the peer and the mouseable area, then the inner rect
  // (the corner radius stays as it was made).
  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  // The view rectangle inset by the corner radius on every side, kept normalised.
  void computeInnerRect();
  // Line width 1; while hovered, the inner rect as a filled rounded rectangle of radius 4.
  void drawHoverBackground(ZEMDrawContext* context);

  // A press that reports: the press highlight, a redraw, valueChanged and a redraw; with
  // releaseAfterReport the pressed look is gone again for that last redraw.
  void reportPress(bool releaseAfterReport = false);

  // One idle tick of the bar: a running countdown that reaches its end clears the pressed and
  // hovered highlight and redraws; a running countdown goes down by one.
  void idleTick();

  bool isPressed() const { return pressed; }
  bool isHighlightHovered() const { return hovered; }
  int getHighlightCountdown() const { return highlightCountdown; }
  void setHighlightCountdown(int ticks) { highlightCountdown = ticks; }
  double getCornerRadius() const { return cornerRadius; }
  const ZEMRect& getInnerRect() const { return innerRect; }

protected:
  bool pressed = false;
  bool hovered = false;  // its own; the base's hover field is not used by these controls
  int highlightCountdown = 0;
  ZEMRect innerRect;
  double cornerRadius;
};
