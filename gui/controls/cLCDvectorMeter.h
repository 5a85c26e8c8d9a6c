// A horizontal or vertical bar that shows its value, with a caption above it and optional texts
// at the two ends of the caption strip. It takes no mouse input of its own; the owner sets its
// value. Five styles: fill from the bottom, the top, the left, the right, or from the centre.
#pragma once

#include "gui/controls/cLCDvectorBASE.h"

class cLCDvectorMeter : public cLCDvectorBASE
{
public:
  enum Style
  {
    kFromBottom = 0,
    kFromTop = 1,
    kFromLeft = 2,
    kFromRight = 3,
    kFromCentre = 4
  };

  cLCDvectorMeter(const ZEMRect& rect, int tag);
  ~cLCDvectorMeter() override;

  void draw(ZEMDrawContext* context) override;

  // Styles outside 0..4 select 0.
  virtual void setMeterStyle(int style);
  // Null removes the text; a text is cut to 127 characters.
  virtual void setLeftEndLabel(const char* text);
  virtual void setRightEndLabel(const char* text);
  virtual void reservedMeterOperation();
  virtual void clearMeterState();

  int getMeterStyle() const { return meterStyle; }
  const char* getLeftEndLabel() const { return leftEndText; }
  const char* getRightEndLabel() const { return rightEndText; }

  // The two rectangles the bar is drawn as, for a body rect and value: the rest of the bar and
  // the value part.
  void barRects(ZEMRect& rest, ZEMRect& valuePart) const;

private:
  int meterState = 0;
  int meterStyle = kFromBottom;
  DragRange range;  // set up from the tag like the value controls; the meter never reads it
  char* leftEndText = nullptr;
  char* rightEndText = nullptr;
};
