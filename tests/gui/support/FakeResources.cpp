// Kit-free font and bitmap for control tests.
#include "tests/gui/support/FakeResources.h"

namespace zemtest
{
namespace
{
// A cursor over a MemoryBitmap's pixels that holds a reference to the bitmap, so the bitmap must
// outlive it. It starts at (0, 0).
class MemoryPixelAccess : public ZEMBitmapPixelAcces
{
public:
  MemoryPixelAccess(MemoryBitmap& b, bool onlyReads) : bitmap(b), readOnly(onlyReads) {}
  void remember() override { ++count; }
  void forget() override
  {
    // The cursor starts with one reference and deletes itself when the last one is forgotten.
    if (--count == 0)
      delete this;
  }
  bool setPosition(uint32_t px, uint32_t py) override
  {
    // The zero-size check comes first because width - 1 would wrap for a width of 0. A position
    // off the bitmap is refused, and the cursor keeps its place.
    if (bitmap.width == 0 || bitmap.height == 0 || px > bitmap.width - 1 || py > bitmap.height - 1)
      return false;
    x = px;
    y = py;
    return true;
  }
  bool nextPixel() override
  {
    if (bitmap.width == 0 || bitmap.height == 0)
      return false;
    // Steps row by row: on a 4 x 3 bitmap, (3, 0) moves to (0, 1), and (3, 2) answers false and
    // stays put.
    if (x < bitmap.width - 1) { ++x; return true; }
    if (y < bitmap.height - 1) { x = 0; ++y; return true; }
    return false;
  }
  bool previousPixel() override
  {
    if (bitmap.width == 0 || bitmap.height == 0)
      return false;
    if (x > 0) { --x; return true; }
    // The reverse of nextPixel: on a 4-wide bitmap, (0, 1) goes back to (3, 0), and (0, 0) answers
    // false.
    if (y > 0) { x = bitmap.width - 1; --y; return true; }
    return false;
  }
  uint32_t getX() override { return x; }
  uint32_t getY() override { return y; }
  void getColor(ColourRecord& out) override
  {
    ColourRecord c = bitmap.pixel(x, y);
    out.red = c.red; out.green = c.green; out.blue = c.blue; out.alpha = c.alpha;
  }
  void setColor(const ColourRecord& c) override
  {
    // A read-only cursor drops writes silently.
    if (!readOnly)
      bitmap.setPixel(x, y, c);
  }
  bool getPixelMemory(ZEMPixelMemory& out) override
  {
    out = ZEMPixelMemory();
    if (!bitmap.offerMemory || bitmap.data.empty())
      return false;
    out.rows = bitmap.data.data();
    // Rows are packed with no padding, so a bitmap 10 pixels wide gives 40 bytes a row.
    out.bytesPerRow = bitmap.width * 4;
    out.width = bitmap.width;
    out.height = bitmap.height;
    out.order = bitmap.memoryOrder;
    out.writable = !readOnly;
    return true;
  }

private:
  MemoryBitmap& bitmap;
  bool readOnly;
  uint32_t x = 0;
  uint32_t y = 0;
  int count = 1;
};
}  // namespace

// The size is computed in size_t so width times height times 4 does not wrap at 32 bits. Pixels
// start all zero.
MemoryBitmap::MemoryBitmap(uint32_t pixelWidth, uint32_t pixelHeight)
  : width(pixelWidth), height(pixelHeight), data(size_t(pixelWidth) * pixelHeight * 4, 0)
{
}

// The premultiplied flag is ignored. A refused access makes no cursor and counts nothing.
ZEMBitmapPixelAcces* MemoryBitmap::createPixelAccess(bool)
{
  if (refuseAccess)
    return nullptr;
  ++accessesMade;
  return new MemoryPixelAccess(*this, false);
}

ZEMBitmapPixelAcces* MemoryBitmap::createReadOnlyPixelAccess(bool)
{
  if (refuseAccess)
    return nullptr;
  ++readOnlyAccessesMade;
  return new MemoryPixelAccess(*this, true);
}

ColourRecord MemoryBitmap::pixel(uint32_t x, uint32_t y) const
{
  // There is no bounds check here: callers keep x below width and y below height. Pixel (1, 2) of
  // a 4-wide bitmap starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &data[(size_t(y) * width + x) * 4];
  return ColourRecord::make(p[0], p[1], p[2], p[3]);
}

void MemoryBitmap::setPixel(uint32_t x, uint32_t y, const ColourRecord& c)
{
  uint8_t* p = &data[(size_t(y) * width + x) * 4];
  p[0] = c.red; p[1] = c.green; p[2] = c.blue; p[3] = c.alpha;
}

void MemoryBitmap::fill(const ColourRecord& c)
{
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      setPixel(x, y, c);
}

}  // namespace zemtest
