// The preset browser's group switch across the top of the page: "Application" (value 0),
// "Designer" (0.5) and "My presets" (1.0); the selected segment is the integer part of
// value x 2 + 0.5. A press on a segment selects it and reports.
#pragma once

#include "gui/controls/ZEMHorizontalSwitch.h"

class ZEMPresetMenuGroupSwitch : public ZEMHorizontalSwitch
{
public:
  static constexpr int kSegmentCount = 3;

  ZEMPresetMenuGroupSwitch(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  void layoutSegments();

  int getSelectedSegment() const;
  int getHoveredSegment() const { return hoveredSegment; }
  const ZEMRect& getSegmentRect(int index) const;

private:
  int hoveredSegment = -1;
  ZEMRect segments[kSegmentCount];
};
