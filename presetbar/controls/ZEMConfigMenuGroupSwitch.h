// The configuration page's tab strip: "Global settings" (value 0) and "Plugin settings"
// (value 1). The tab is the integer part of value + 0.5. A press on a tab selects it and
// reports; each tab answers presses down to 4 points below the strip.
#pragma once

#include "presetbar/controls/PresetBarGroupSwitch.h"

class ZEMConfigMenuGroupSwitch : public PresetBarGroupSwitch
{
public:
  static constexpr int kTabCount = 2;

  ZEMConfigMenuGroupSwitch(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  void computeGeometry();

  int getSelectedTab() const;
  int getHoveredTab() const { return hovered; }
  const ZEMRect& getTabRect(int index) const { return tabRects[index == 1 ? 1 : 0]; }
  const ZEMRect& getTabHitRect(int index) const { return hitRects[index == 1 ? 1 : 0]; }

protected:
  void layout() override { computeGeometry(); }
  int segmentAt(const ZEMPoint& where) const override;

private:
  ZEMRect tabRects[kTabCount];
  ZEMRect hitRects[kTabCount];
};
