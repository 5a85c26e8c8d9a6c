// Kit-backed resources: image bitmaps decoded on first use, blank bitmaps, counting, pixel
// cursors and fonts.
#include <gtest/gtest.h>

#include <cstdint>

#include "gui/kit/CZEMBitmap.h"
#include "gui/interfaces/ColourRecord.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"
#include "gui/interfaces/ZEMResourceFactory.h"

using Corvelind::CZEMBitmapWrapper;
using Corvelind::CZEMFontWrapper;

// Load state is checked before any size query, so this shows the bitmap starts undecoded; the
// expected platform scale factor of 2 means its pixels are twice the 405 by 560 point size.
TEST(CZEMBitmap, PanelBackgroundMeasures405By560Points)
{
  CZEMBitmap* bitmap = new CZEMBitmap(12100);
  EXPECT_FALSE(bitmap->isPlatformBitmapLoaded());
  EXPECT_DOUBLE_EQ(bitmap->getWidth(), 405.0);
  EXPECT_DOUBLE_EQ(bitmap->getHeight(), 560.0);
  ASSERT_TRUE(bitmap->getPlatformBitmap());
  EXPECT_DOUBLE_EQ(bitmap->getPlatformBitmap()->getScaleFactor(), 2.0);
  // The bitmap is reference counted, so the single reference from new is dropped with forget
  // rather than delete.
  bitmap->forget();
}

// An id with no image still yields a blank 200 by 175 point bitmap, already loaded after the first
// size query.
TEST(CZEMBitmap, MissingImageIsABlank200By175PointBitmapLookedUpOnce)
{
  CZEMBitmap* bitmap = new CZEMBitmap(12200);
  EXPECT_DOUBLE_EQ(bitmap->getWidth(), 200.0);
  EXPECT_TRUE(bitmap->isPlatformBitmapLoaded());
  VSTGUI::IPlatformBitmap* first = bitmap->getPlatformBitmap().get();
  EXPECT_DOUBLE_EQ(bitmap->getHeight(), 175.0);
  EXPECT_DOUBLE_EQ(bitmap->getWidth(), 200.0);
  // Comparing raw pointers across calls shows the platform bitmap is kept and handed back, not
  // rebuilt on each query or scale-factor lookup.
  EXPECT_EQ(bitmap->getPlatformBitmap().get(), first);
  EXPECT_EQ(bitmap->getBestPlatformBitmapForScaleFactor(1.0).get(), first);  // the only one
  bitmap->forget();
}

// Blank bitmaps are sized in points but hold two pixels per point, so 100 by 50 points gives 200
// by 100 pixels: (199, 99) is the last valid position, and x 200 or y 100 is refused.
TEST(CreateEmptyBitmap, HasTwicePointSizeInPixelsAndRunningIds)
{
  ZEMBitmap* a = createEmptyBitmap(100, 50);
  ZEMBitmap* b = createEmptyBitmap(3, 2);
  EXPECT_DOUBLE_EQ(a->getWidth(), 100.0);
  EXPECT_DOUBLE_EQ(a->getHeight(), 50.0);
  ZEMBitmapPixelAcces* pixels = a->createPixelAccess(true);
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(pixels->setPosition(199, 99));
  EXPECT_FALSE(pixels->setPosition(200, 0));
  EXPECT_FALSE(pixels->setPosition(0, 100));
  pixels->forget();

  // The two downcasts assume createEmptyBitmap returns a CZEMBitmapWrapper whose kit bitmap is a
  // CZEMBitmap; only that class exposes the image id.
  auto* kitA = static_cast<CZEMBitmap*>(static_cast<CZEMBitmapWrapper*>(a)->getKitBitmap());
  auto* kitB = static_cast<CZEMBitmap*>(static_cast<CZEMBitmapWrapper*>(b)->getKitBitmap());
  // Blank bitmaps take ids from kFirstBlankBitmapId upward, one more for each new blank, so b,
  // created right after a, gets a's id plus one.
  EXPECT_GE(kitA->getImageId(), CZEMBitmap::kFirstBlankBitmapId);
  EXPECT_EQ(kitB->getImageId(), kitA->getImageId() + 1);
  // forget frees the wrapper and its pixels: the goniometer's history must not leak.
  a->forget();
  b->forget();
}

// Zero and negative sizes in either direction, and INT32_MAX, all give a 0 by 0 bitmap. Its pixel
// access still exists but refuses every move, stays at (0, 0), leaves a passed colour untouched
// and takes writes without failing.
TEST(CreateEmptyBitmap, SizesBelowOnePixelGiveNoPixels)
{
  for (auto size : {std::pair<int, int>{0, 10}, {10, 0}, {-4, 10}, {10, -1}, {INT32_MAX, 1}})
  {
    ZEMBitmap* bitmap = createEmptyBitmap(size.first, size.second);
    EXPECT_DOUBLE_EQ(bitmap->getWidth(), 0.0);
    EXPECT_DOUBLE_EQ(bitmap->getHeight(), 0.0);
    ZEMBitmapPixelAcces* pixels = bitmap->createPixelAccess(true);
    ASSERT_NE(pixels, nullptr);
    EXPECT_FALSE(pixels->setPosition(0, 0));
    EXPECT_FALSE(pixels->nextPixel());
    EXPECT_FALSE(pixels->previousPixel());
    EXPECT_EQ(pixels->getX(), 0u);
    EXPECT_EQ(pixels->getY(), 0u);
    ColourRecord untouched = ColourRecord::make(1, 2, 3, 4);
    pixels->getColor(untouched);
    EXPECT_TRUE(untouched.sameRGBA(ColourRecord::make(1, 2, 3, 4)));
    pixels->setColor(untouched);
    // The count goes up to two and back to zero, so the second forget is the one that releases the
    // accessor.
    pixels->remember();
    pixels->forget();
    pixels->forget();
    bitmap->forget();
  }
}

// A negative image id builds a wrapper with no kit bitmap; every query then gives zero sizes and a
// null pixel accessor.
TEST(CZEMBitmapWrapper, NoImageIdGivesNoKitBitmap)
{
  CZEMBitmapWrapper wrapper(-1);
  EXPECT_EQ(wrapper.getKitBitmap(), nullptr);
  EXPECT_DOUBLE_EQ(wrapper.getWidth(), 0.0);
  EXPECT_DOUBLE_EQ(wrapper.getHeight(), 0.0);
  EXPECT_EQ(wrapper.createPixelAccess(false), nullptr);
}

// A wrapper built with false does not count: remember and forget leave its count at 1 and never
// delete it, so it can live on the stack. It also takes no reference on the kit bitmap it wraps.
TEST(CZEMBitmapWrapper, UncountedWrapperIgnoresRememberAndForget)
{
  VSTGUI::CBitmap* kit = new CZEMBitmap(90001);
  {
    CZEMBitmapWrapper wrapper(kit, false);
    wrapper.remember();
    wrapper.forget();
    wrapper.forget();
    EXPECT_EQ(wrapper.getCount(), 1);
    EXPECT_DOUBLE_EQ(wrapper.getWidth(), 120.0);
  }
  EXPECT_EQ(kit->getNbReference(), 1);  // never took or dropped a kit reference
  kit->forget();
}

// A counted wrapper from createBitmapFromId starts with one reference, so remember plus forget
// leaves it alive and the final forget deletes it.
TEST(CZEMBitmapWrapper, CountedWrapperGoesWithItsLastForget)
{
  ZEMBitmap* bitmap = createBitmapFromId(90068);
  bitmap->remember();
  bitmap->forget();
  EXPECT_DOUBLE_EQ(bitmap->getWidth(), 120.0);  // still alive after remember + forget
  bitmap->forget();                            // deleted here (LSan sees any leak)
}

// nextPixel moves right and wraps to the start of the next row, returning false at the last pixel
// without moving. previousPixel wraps back to the end of the row above. A refused setPosition
// keeps the old position.
TEST(PixelAccess, StepsWrapAcrossRowsOfA2By2Bitmap)
{
  ZEMBitmap* bitmap = createEmptyBitmap(1, 1);  // 2 x 2 pixels
  ZEMBitmapPixelAcces* p = bitmap->createPixelAccess(false);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->setPosition(1, 0));
  EXPECT_TRUE(p->nextPixel());
  EXPECT_EQ(p->getX(), 0u);
  EXPECT_EQ(p->getY(), 1u);
  EXPECT_TRUE(p->nextPixel());
  EXPECT_FALSE(p->nextPixel());  // (1, 1) is the last pixel
  EXPECT_EQ(p->getX(), 1u);
  EXPECT_TRUE(p->setPosition(0, 1));
  EXPECT_TRUE(p->previousPixel());
  EXPECT_EQ(p->getX(), 1u);
  EXPECT_EQ(p->getY(), 0u);
  EXPECT_FALSE(p->setPosition(2, 0));
  EXPECT_EQ(p->getX(), 1u);
  EXPECT_TRUE(p->setPosition(0, 0));
  EXPECT_FALSE(p->previousPixel());
  p->forget();
  bitmap->forget();
}

// Reading pixels from an image bitmap that was never drawn has to decode it first; its 120 point
// width gives 240 pixel bounds.
TEST(PixelAccess, AnImageNotYetDrawnIsDecodedForItsPixels)
{
  ZEMBitmap* emblem = createBitmapFromId(90001);
  ZEMBitmapPixelAcces* pixels = emblem->createPixelAccess(false);
  ASSERT_NE(pixels, nullptr);
  EXPECT_TRUE(pixels->setPosition(239, 239));
  EXPECT_FALSE(pixels->setPosition(240, 0));
  ColourRecord c;
  pixels->getColor(c);
  EXPECT_EQ(c.alpha, 255);  // the emblem is opaque
  pixels->forget();
  emblem->forget();
}

// A colour written through one accessor must be visible through a second one. The writer is
// remembered once and forgotten twice, so it is fully released before the reader is made.
TEST(PixelAccess, WrittenColoursReachTheBitmap)
{
  ZEMBitmap* bitmap = createEmptyBitmap(1, 1);
  ZEMBitmapPixelAcces* writer = bitmap->createPixelAccess(false);
  writer->remember();
  writer->setPosition(1, 1);
  writer->setColor(ColourRecord::make(10, 20, 30, 255));
  writer->forget();
  writer->forget();
  ZEMBitmapPixelAcces* reader = bitmap->createPixelAccess(false);
  reader->setPosition(1, 1);
  ColourRecord c = ColourRecord::make(1, 1, 1, 1);
  reader->getColor(c);
  EXPECT_TRUE(c.sameRGBA(ColourRecord::make(10, 20, 30, 255)));
  EXPECT_EQ(c.red2, 1);  // the trailing copy is not written
  reader->forget();
  bitmap->forget();
}

// The wrapper holds one reference on its kit font and mirrors each remember and forget onto it, so
// both counts move from 1 to 2 and back together, and the last forget frees both.
TEST(CZEMFontWrapper, KitFontCountFollowsTheWrapper)
{
  CZEMFontWrapper* font = new CZEMFontWrapper("Arial", 12.0, 0);
  EXPECT_STREQ(font->getName(), "Arial");
  EXPECT_DOUBLE_EQ(font->getSize(), 12.0);
  font->remember();
  EXPECT_EQ(font->getCount(), 2);
  EXPECT_EQ(font->getKitFont()->getNbReference(), 2);
  font->forget();
  EXPECT_EQ(font->getKitFont()->getNbReference(), 1);
  font->forget();  // deletes wrapper and kit font
}

// A null name gives a wrapper with no kit font, so the name reads null and the size reads 0 even
// though 12 was asked for.
TEST(CZEMFontWrapper, NullNameGivesNoKitFont)
{
  ZEMFont* font = createFont(nullptr, 12.0, 0);
  EXPECT_EQ(font->getName(), nullptr);
  EXPECT_DOUBLE_EQ(font->getSize(), 0.0);
  font->forget();
}
