// A gradient made by a draw context; not counted: its one owner calls release once.
#pragma once

struct ColourRecord;

class ZEMGradient
{
public:
  virtual ~ZEMGradient() {}
  // The position is clamped to 0..1.
  virtual void addColorStop(double position, const ColourRecord& colour) = 0;
  virtual void release() = 0;
  // Replaces every stop by c1 at start1 and c2 at start2.
  virtual void resetColors(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2) = 0;
};
