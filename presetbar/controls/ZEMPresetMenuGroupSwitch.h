// The preset browser's group switch across the top of the page: "Application" (value 0),
// "Designer" (0.5) and "My presets" (1.0); the selected segment is the integer part of
// value x 2 + 0.5. A press on a segment selects it and reports.
#pragma once

#include "presetbar/controls/PresetBarGroupSwitch.h"

class ZEMPresetMenuGroupSwitch : public PresetBarGroupSwitch
{
public:
  static constexpr int kSegmentCount = 3;

  ZEMPresetMenuGroupSwitch(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  void layoutSegments();

  int getSelectedSegment() const;
  int getHoveredSegment() const { return hovered; }
  const ZEMRect& getSegmentRect(int index) const;

protected:
  void layout() override { layoutSegments(); }
  int segmentAt(const ZEMPoint& where) const override;

private:
  ZEMRect segments[kSegmentCount];
};
