// The configuration page's hints row: the caption "Hints:" and a two-way switch on the row's
// right half, "Hide" (value 0) on its left and "Show" (value 1) on its right. A press on an
// option selects it and reports.
#pragma once

#include <cstddef>

#include "presetbar/controls/PresetBarBasicControl.h"

class ZEMConfigMenu2waySwitch : public PresetBarBasicControl
{
public:
  static constexpr size_t kTextSize = 64;  // 63 characters and the terminator

  ZEMConfigMenu2waySwitch(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;

  void computeGeometry();

  // Texts are cut to 63 characters.
  void setTexts(const char* newCaption, const char* optionA, const char* optionB);
  const char* getCaption() const { return caption; }
  const char* getOptionAText() const { return optionAText; }
  const char* getOptionBText() const { return optionBText; }
  const ZEMRect& getSwitchRect() const { return switchRect; }
  const ZEMRect& getOptionARect() const { return optionARect; }
  const ZEMRect& getOptionBRect() const { return optionBRect; }
  // -1 before the first move; then 0 none, 1 option A, 2 option B.
  int getHoveredPart() const { return hoveredPart; }

private:
  ZEMRect captionRect;
  ZEMRect switchRect;
  ZEMRect optionARect;
  ZEMRect optionBRect;
  char caption[kTextSize] = {};
  char optionAText[kTextSize] = {};
  char optionBText[kTextSize] = {};
  int hoveredPart = -1;
};
