// A cursor over the device pixels of a bitmap (twice the point size for embedded images).
// Colours are the first four bytes of a ColourRecord. Reference counted like a resource.
#pragma once

#include <cstdint>

struct ColourRecord;

class ZEMBitmapPixelAcces
{
public:
  virtual ~ZEMBitmapPixelAcces() {}
  virtual void remember() = 0;
  virtual void forget() = 0;
  // False, without moving, when x or y lies beyond the last column or row.
  virtual bool setPosition(uint32_t x, uint32_t y) = 0;
  // One pixel on, wrapping to the next row; false at the last pixel.
  virtual bool nextPixel() = 0;
  // One pixel back, wrapping to the previous row; false at the first pixel.
  virtual bool previousPixel() = 0;
  virtual uint32_t getX() = 0;
  virtual uint32_t getY() = 0;
  virtual void getColor(ColourRecord& out) = 0;
  virtual void setColor(const ColourRecord& colour) = 0;
};
