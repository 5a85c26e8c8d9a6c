// The level meter beside the goniometer: a left and a right bar, each the decaying peak level
// as a solid bar and the RMS level as a translucent one, a peak-hold mark and an over mark, on
// a square-root scale from "0dB" down to "-oo" printed on both sides. Passive: the panel writes
// its eight readings and redraws it; it takes no mouse input.
#pragma once

#include "gui/controls/ZEMCustomControl.h"

class StereoMeter : public ZEMCustomControl
{
public:
  static constexpr int kMeterTag = 23;

  enum Reading
  {
    kLevelL = 0,
    kLevelR,
    kRmsL,
    kRmsR,
    kPeakL,
    kPeakR,
    kOverL,
    kOverR,
    kReadingCount
  };

  explicit StereoMeter(const ZEMRect& rect);
  ~StereoMeter() override;

  // A reading is the square root of the level parameter (linear amplitude, 1.0 full scale).
  // Non-finite or negative readings are taken as 0; an index outside the table is ignored.
  void setReading(int index, double reading);
  double getReading(int index) const;
  // The reading for a linear level parameter value: its square root, 0 for values that are not
  // a positive finite number.
  static double readingFromLevel(double level);

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

private:
  // Position of a reading on the scale, kept inside the control's rectangle.
  double positionOf(double reading) const;
  void drawBar(ZEMDrawContext* context, double x, double level, double rms) const;

  double readings[kReadingCount] = {};
};
