// The preset name field of the preset bar: the name centred on a light rounded field, reddish
// while the setup is modified, with a small triangle at the right that points down while the
// browser is closed (value below 0.5) and up while it is open. A left press toggles the value
// and reports it; other buttons do nothing.
#pragma once

#include "presetbar/controls/PresetBarBasicControl.h"

class PresetBarNameControl : public PresetBarBasicControl
{
public:
  static constexpr int kEntryLabelSize = 8;  // 7 characters and the terminator
  static constexpr int kNameSize = 32;       // 31 characters and the terminator
  static constexpr int kTrianglePointCount = 4;
  // A view this wide or narrower draws no name.
  static constexpr double kMinimumNameWidth = 50.0;
  static constexpr const char* kTooltip =
      "Click to see the pop-up menu of all the presets in the currently loaded bank / "
      "Right-Click to edit the current preset name";

  PresetBarNameControl(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  // Shortens the stored name to the text rect's width (it stays so until the name is written
  // again), then draws it.
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;

  void computeGeometry();

  // Bounded copies; null empties. The entry label is kept for the bar but not drawn.
  void setEntryLabel(const char* text);
  void setName(const char* text);
  void setModified(bool on) { modified = on; }
  const char* getEntryLabel() const { return entryLabel; }
  const char* getName() const { return name; }
  bool isModified() const { return modified; }
  const ZEMRect& getTextRect() const { return textRect; }
  const ZEMPoint* getDownTriangle() const { return downTriangle; }
  const ZEMPoint* getUpTriangle() const { return upTriangle; }

protected:
  char entryLabel[kEntryLabelSize] = {};
  char name[kNameSize] = {};
  bool modified = false;
  ZEMRect textRect;
  ZEMPoint downTriangle[kTrianglePointCount];
  ZEMPoint upTriangle[kTrianglePointCount];
};
