// A recording draw context whose paths remember the rounded rectangles added to them, so a
// test can read each drawn path's rectangle and radius with the mode it was drawn in.
#pragma once

#include <vector>

#include "tests/gui/support/RecordingDrawContext.h"

namespace zemtest
{

struct DrawnRoundRect
{
  ZEMRect rect;
  double radius;
  int mode;
  ColourRecord fill;
  ColourRecord frame;
  double lineWidth;
};

class ShapeRecordingContext : public RecordingDrawContext
{
public:
  class Path : public RecordingPath
  {
  public:
    void addRoundRect(const ZEMRect& r, double radius_) override
    {
      RecordingPath::addRoundRect(r, radius_);
      rect = r;
      radius = radius_;
    }
    ZEMRect rect;
    double radius = -1.0;
  };

  ZEMGraphicsPath* createGraphicsPath() override
  {
    return refusePaths ? nullptr : new Path;
  }
  void drawGraphicsPath(ZEMGraphicsPath* path, int mode) override
  {
    RecordingDrawContext::drawGraphicsPath(path, mode);
    if (Path* p = dynamic_cast<Path*>(path))
      roundRects.push_back(DrawnRoundRect{p->rect, p->radius, mode, fillColour, frameColour, lineWidth});
  }

  std::vector<DrawnRoundRect> roundRects;
  bool refusePaths = false;  // createGraphicsPath answers null, as a context without surface does
};

}  // namespace zemtest
