// A cursor over the device pixels of a bitmap (twice the point size for embedded images).
// Colours are the first four bytes of a ColourRecord. Reference counted like a resource.
// A read-only cursor never changes its bitmap: setColor does nothing.
#pragma once

#include <cstdint>

struct ColourRecord;

// The order of a pixel's four bytes in memory.
enum ZEMPixelByteOrder : int32_t
{
  kPixelOrderRGBA = 0,
  kPixelOrderBGRA = 1,
  kPixelOrderARGB = 2,
  kPixelOrderABGR = 3
};

// A cursor's pixels as memory, for passes over a whole bitmap: width x height pixels of four
// bytes in the given order, rows bytesPerRow apart from rows[0]. Writing through it is allowed
// only when writable; a change counts once the cursor is released.
struct ZEMPixelMemory
{
  uint8_t* rows = nullptr;
  uint32_t bytesPerRow = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  ZEMPixelByteOrder order = kPixelOrderRGBA;
  bool alphaPremultiplied = true;
  bool writable = false;
};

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
  // Fills out and answers true when the pixels can be reached as memory; a cursor without
  // such access answers false, and its callers step pixel by pixel.
  virtual bool getPixelMemory(ZEMPixelMemory& out)
  {
    out = ZEMPixelMemory();
    return false;
  }
};
