// Faded bitmap copy: channel scaling, clamping of the fade, and copying only shared pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "gui/controls/copyBitmapFaded.h"
#include "tests/gui/support/FakeResources.h"

using zemtest::MemoryBitmap;

// The fade is clamped to 0..1 before it scales the channels. Fades above 1 act as 1. Zero,
// negative fades and NaN all give transparent black (0, 0, 0, 0). With fade 0.5, alpha 255 becomes
// 127 and not 128, so the scaled value is not rounded up.
TEST(CopyBitmapFaded, ScalesEveryChannelByTheClampedFade)
{
  struct Case { double fade; ColourRecord expected; };
  const Case cases[] = {
    {0.5, ColourRecord::make(100, 50, 25, 127)},
    {1.0, ColourRecord::make(200, 100, 50, 255)},
    {2.0, ColourRecord::make(200, 100, 50, 255)},
    {0.0, ColourRecord::make(0, 0, 0, 0)},
    {-1.0, ColourRecord::make(0, 0, 0, 0)},
    {std::numeric_limits<double>::quiet_NaN(), ColourRecord::make(0, 0, 0, 0)},
  };
  for (const Case& c : cases)
  {
    MemoryBitmap source(4, 2), destination(4, 2);
    source.fill(ColourRecord::make(200, 100, 50, 255));
    // Each pixel starts as 9s, so a pixel the copy skips would fail the check below. Every case
    // expects the whole 4 x 2 destination to be rewritten.
    destination.fill(ColourRecord::make(9, 9, 9, 9));
    copyBitmapFaded(&source, &destination, c.fade);
    for (uint32_t y = 0; y < 2; ++y)
      for (uint32_t x = 0; x < 4; ++x)
        EXPECT_TRUE(destination.pixel(x, y).sameRGBA(c.expected)) << "fade " << c.fade << " at " << x << "," << y;
  }
}

// At fade 1.0 the copy must match byte for byte. Red grows with x and green with y, so a wrong row
// stride or offset shows up as a mismatch in the raw data vector.
TEST(CopyBitmapFaded, CopiesPixelForPixelAcrossRows)
{
  MemoryBitmap source(6, 4), destination(6, 4);
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 6; ++x)
      source.setPixel(x, y, ColourRecord::make(uint8_t(10 * x), uint8_t(10 * y), 0, 255));
  // Source and destination are the same size, so every pixel is shared and the whole data vector
  // must match.
  copyBitmapFaded(&source, &destination, 1.0);
  EXPECT_EQ(destination.data, source.data);
}

// Three size mismatches: larger source, smaller source, and a source that is wider but lower than
// the destination. Each time only the top-left region covered by both bitmaps changes.
TEST(CopyBitmapFaded, OnlyTheSharedPixelsAreCopied)
{
  MemoryBitmap big(8, 6), small(4, 2);
  for (uint32_t y = 0; y < 6; ++y)
    for (uint32_t x = 0; x < 8; ++x)
      big.setPixel(x, y, ColourRecord::make(uint8_t(20 * x), uint8_t(20 * y), 200, 200));
  small.fill(ColourRecord::make(1, 1, 1, 1));

  // The whole 4 x 2 destination lies inside the source. At fade 0.5 pixel (x, y) turns red 20x
  // into 10x, green 20y into 10y, blue 200 into 100 and alpha 200 into 100.
  copyBitmapFaded(&big, &small, 0.5);  // destination smaller than the source: pixel for pixel
  for (uint32_t y = 0; y < 2; ++y)
    for (uint32_t x = 0; x < 4; ++x)
      EXPECT_TRUE(small.pixel(x, y).sameRGBA(ColourRecord::make(uint8_t(10 * x), uint8_t(10 * y), 100, 100)))
          << x << "," << y;

  // Both bitmaps are refilled so the second copy starts from known values.
  big.fill(ColourRecord::make(200, 200, 200, 200));
  small.fill(ColourRecord::make(100, 100, 100, 100));

  // Only big's pixels with x < 4 and y < 2 take small's 100s. Every other pixel of big keeps its
  // 200s.
  copyBitmapFaded(&small, &big, 1.0);  // source smaller than the destination
  for (uint32_t y = 0; y < 6; ++y)
    for (uint32_t x = 0; x < 8; ++x)
    {
      const bool shared = x < 4 && y < 2;
      const ColourRecord expected = ColourRecord::make(shared ? 100 : 200, shared ? 100 : 200, shared ? 100 : 200,
                                                       shared ? 100 : 200);
      EXPECT_TRUE(big.pixel(x, y).sameRGBA(expected)) << x << "," << y;
    }

  // The shared region here is 4 pixels wide and 2 high. Rows 2 and 3 of tall must keep red 1. The
  // check below would fail if the copy ran on through the source's 8-pixel rows into later
  // destination rows.
  MemoryBitmap wide(8, 2), tall(4, 4);  // wider but lower than the destination
  wide.fill(ColourRecord::make(200, 200, 200, 200));
  tall.fill(ColourRecord::make(1, 1, 1, 1));
  copyBitmapFaded(&wide, &tall, 1.0);
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 4; ++x)
      EXPECT_EQ(tall.pixel(x, y).red, y < 2 ? 200 : 1) << x << "," << y;  // no row spills over
}

TEST(CopyBitmapFaded, SidesAreWholePointsOfTwoPixels)
{
  // 3 x 3 pixels are 1.5 points a side; one whole point is two pixels, so 2 x 2 are copied.
  MemoryBitmap source(3, 3), destination(3, 3);
  source.fill(ColourRecord::make(200, 200, 200, 200));
  destination.fill(ColourRecord::make(1, 1, 1, 1));
  // Fade 1.0 makes copied pixels read exactly 200, so any pixel outside the 2 x 2 block that reads
  // 200 was copied wrongly.
  copyBitmapFaded(&source, &destination, 1.0);
  for (uint32_t y = 0; y < 3; ++y)
    for (uint32_t x = 0; x < 3; ++x)
      EXPECT_EQ(destination.pixel(x, y).red, (x < 2 && y < 2) ? 200 : 1) << x << "," << y;
}

// A null source or a null destination must leave everything as it was. A destination that refuses
// access must also leave the destination alone and release the source's read-only cursor.
TEST(CopyBitmapFaded, NullOrInaccessibleBitmapsChangeNothing)
{
  MemoryBitmap source(2, 2), destination(2, 2);
  source.fill(ColourRecord::make(50, 50, 50, 50));
  copyBitmapFaded(nullptr, &destination, 1.0);
  copyBitmapFaded(&source, nullptr, 1.0);
  destination.refuseAccess = true;
  copyBitmapFaded(&source, &destination, 1.0);  // the source's cursor is released again
  // Over the three calls the source is opened read-only exactly once and never for writing.
  EXPECT_EQ(source.readOnlyAccessesMade, 1);
  EXPECT_EQ(source.accessesMade, 0);
  // The destination was never filled, so an untouched pixel still reads (0, 0, 0, 0).
  EXPECT_TRUE(destination.pixel(0, 0).sameRGBA(ColourRecord::make(0, 0, 0, 0)));
}

// Each case copies twice into identical destinations, once through per-pixel cursors and once with
// both bitmaps offering raw memory. The two results must agree byte for byte. The cases cover
// equal sizes, 10 x 6 into 6 x 8, a 6 x 4 source into a larger destination, odd sizes, fade 0, and
// mismatched byte orders.
TEST(CopyBitmapFaded, TheSourceIsOnlyReadAndMemoryGivesWhatTheCursorsGive)
{
  struct Case
  {
    uint32_t sourceW, sourceH, destW, destH;
    double fade;
    ZEMPixelByteOrder sourceOrder, destOrder;  // different orders: the cursors step instead
  };
  const Case cases[] = {
    {8, 6, 8, 6, 0.825, kPixelOrderBGRA, kPixelOrderBGRA},  {10, 6, 6, 8, 0.5, kPixelOrderRGBA, kPixelOrderRGBA},
    {6, 4, 12, 10, 0.3, kPixelOrderARGB, kPixelOrderARGB},  {7, 5, 6, 4, 1.0, kPixelOrderRGBA, kPixelOrderRGBA},
    {8, 6, 8, 6, 0.0, kPixelOrderRGBA, kPixelOrderRGBA},    {8, 6, 8, 6, 0.7, kPixelOrderRGBA, kPixelOrderBGRA},
  };
  for (const Case& c : cases)
  {
    // viaMemory and viaCursors are filled alike below, so any difference after the copies comes
    // only from the path taken.
    MemoryBitmap source(c.sourceW, c.sourceH), viaMemory(c.destW, c.destH), viaCursors(c.destW, c.destH);
    for (uint32_t y = 0; y < c.sourceH; ++y)
      for (uint32_t x = 0; x < c.sourceW; ++x)
        source.setPixel(x, y, ColourRecord::make(uint8_t(9 * x + y), uint8_t(7 * y), uint8_t(x * y), uint8_t(200 + x)));
    viaMemory.fill(ColourRecord::make(3, 2, 1, 5));
    viaCursors.fill(ColourRecord::make(3, 2, 1, 5));
    // A snapshot of the source bytes, used to prove that neither copy writes to the source.
    const std::vector<uint8_t> before = source.data;

    // offerMemory is still unset here, so this first copy steps through the cursors.
    copyBitmapFaded(&source, &viaCursors, c.fade);
    // The chained assignment turns on raw memory for the source and for viaMemory only; viaCursors
    // keeps its cursor-only setting.
    source.offerMemory = viaMemory.offerMemory = true;
    source.memoryOrder = c.sourceOrder;
    viaMemory.memoryOrder = c.destOrder;
    copyBitmapFaded(&source, &viaMemory, c.fade);

    EXPECT_EQ(viaMemory.data, viaCursors.data) << c.sourceW << "x" << c.sourceH << " into " << c.destW << "x"
                                               << c.destH << " at " << c.fade;
    EXPECT_EQ(source.data, before);
    EXPECT_EQ(source.accessesMade, 0);
    // Both copies open the source, once each, read-only; neither ever opens it for writing.
    EXPECT_EQ(source.readOnlyAccessesMade, 2);
  }
}
