// Faded bitmap copy through the neutral pixel cursors: row by row through the pixels' memory
// when both bitmaps offer it in the same layout, else pixel by pixel.
#include "gui/controls/copyBitmapFaded.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"

namespace
{
// Pixels along one side: the bitmaps are held at two pixels a point.
int64_t pixelCount(double points)
{
  if (!(points > 0.0))
    return 0;
  return static_cast<int64_t>(points) * 2;
}

// Every byte of a pixel scales alike, so the channel order does not matter as long as source
// and destination share it; premultiplied colours stay within their alpha.
bool copyMemoryFaded(const ZEMPixelMemory& from, const ZEMPixelMemory& to, int64_t width, int64_t height,
                     uint32_t scale)
{
  if (!from.rows || !to.rows || !to.writable || from.order != to.order ||
      from.alphaPremultiplied != to.alphaPremultiplied)
    return false;
  width = width < from.width ? width : from.width;
  width = width < to.width ? width : to.width;
  height = height < from.height ? height : from.height;
  height = height < to.height ? height : to.height;
  for (int64_t y = 0; y < height; ++y)
  {
    const uint8_t* in = from.rows + static_cast<size_t>(y) * from.bytesPerRow;
    uint8_t* out = to.rows + static_cast<size_t>(y) * to.bytesPerRow;
    const size_t bytes = static_cast<size_t>(width) * 4;
    size_t i = 0;
    // Eight bytes at a time: every other byte in a 16-bit lane of a 64-bit word, where
    // 255 x 256 still fits, multiplied at once.
    constexpr uint64_t kLowBytes = 0x00ff00ff00ff00ffull;
    for (; i + 8 <= bytes; i += 8)
    {
      uint64_t word;
      std::memcpy(&word, in + i, 8);
      const uint64_t even = (((word & kLowBytes) * scale) >> 8) & kLowBytes;
      const uint64_t odd = (((word >> 8) & kLowBytes) * scale) & ~kLowBytes;
      word = even | odd;
      std::memcpy(out + i, &word, 8);
    }
    for (; i < bytes; ++i)
      out[i] = static_cast<uint8_t>((in[i] * scale) >> 8);
  }
  return true;
}
}  // namespace

void copyBitmapFaded(ZEMBitmap* source, ZEMBitmap* destination, double fade)
{
  if (!source || !destination)
    return;
  ZEMBitmapPixelAcces* from = source->createReadOnlyPixelAccess(true);
  ZEMBitmapPixelAcces* to = destination->createPixelAccess(true);
  if (!from || !to)
  {
    if (from)
      from->forget();
    if (to)
      to->forget();
    return;
  }

  int64_t width = pixelCount(source->getWidth());
  int64_t height = pixelCount(source->getHeight());
  const int64_t destWidth = pixelCount(destination->getWidth());
  const int64_t destHeight = pixelCount(destination->getHeight());
  if (destWidth < width)
    width = destWidth;
  if (destHeight < height)
    height = destHeight;

  // The fade in 256ths: a channel byte c becomes (c x scale) >> 8, the same rule on both
  // paths; 1.0 (256) keeps every byte.
  const double f = !(fade > 0.0) ? 0.0 : (fade < 1.0 ? fade : 1.0);
  const uint32_t scale = static_cast<uint32_t>(f * 256.0);
  uint8_t table[256];
  for (uint32_t i = 0; i < 256; ++i)
    table[i] = static_cast<uint8_t>((i * scale) >> 8);

  ZEMPixelMemory fromMemory;
  ZEMPixelMemory toMemory;
  if (from->getPixelMemory(fromMemory) && to->getPixelMemory(toMemory) &&
      copyMemoryFaded(fromMemory, toMemory, width, height, scale))
  {
    from->forget();
    to->forget();
    return;
  }

  ColourRecord c;
  for (int64_t y = 0; y < height; ++y)
  {
    if (!from->setPosition(0, static_cast<uint32_t>(y)) || !to->setPosition(0, static_cast<uint32_t>(y)))
      break;
    for (int64_t x = 0; x < width; ++x)
    {
      from->getColor(c);
      c.red = table[c.red];
      c.green = table[c.green];
      c.blue = table[c.blue];
      c.alpha = table[c.alpha];
      to->setColor(c);
      if (x + 1 < width && (!from->nextPixel() || !to->nextPixel()))
        break;
    }
  }
  from->forget();
  to->forget();
}
