// Bitmaps: PNG bytes in memory, blank bitmaps, scale factors and point sizes, drawing with
// destination, offset and alpha, pixel access stepping and its write-back, offscreen images
// copied into other contexts and saved as PNG files.
#include "tests/platform/vstgui/drawing_probe.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/cairo/cairobitmap.h"
#include "vstgui/lib/platform/iplatformfactory.h"

#include <cairo.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

using namespace VSTGUI;
using namespace zemtest;

namespace {

// A 4 × 4 pixel PNG: red, green, blue and white 2 × 2 quadrants (top-left, top-right,
// bottom-left, bottom-right).
PNGBitmapBuffer quadrantPNG ()
{
	// A blank 4 × 4 platform bitmap, wrapped in a CBitmap so that pixel access can fill it.
	auto pixels = getPlatformFactory ().createBitmap (CPoint (4., 4.));
	auto bitmap = makeOwned<CBitmap> (pixels);
	{
		// Not premultiplied, so opaque colours go in as they are; the scope ends before encoding
		// so that the access has written the pixels back.
		auto access = CBitmapPixelAccess::create (bitmap, false);
		const CColor colours[4] = {kRedCColor, kGreenCColor, kBlueCColor, kWhiteCColor};
		for (uint32_t y = 0; y < 4; ++y)
			for (uint32_t x = 0; x < 4; ++x)
			{
				access->setPosition (x, y);
				// Quadrant index (y / 2) * 2 + x / 2: x 3, y 0 gives 1 (green); x 0, y 3 gives 2
				// (blue).
				access->setColor (colours[(y / 2) * 2 + x / 2]);
			}
	}
	return getPlatformFactory ().createMemoryPNGRepresentation (bitmap->getPlatformBitmap ());
}

SharedPointer<CBitmap> bitmapFromPNG (const PNGBitmapBuffer& png, double scale)
{
	// Null when the bytes do not decode; the scale factor goes on the platform bitmap before
	// wrapping, so the CBitmap's sizes are in points.
	auto pixels = getPlatformFactory ().createBitmapFromMemory (png.data (), static_cast<uint32_t> (png.size ()));
	if (!pixels)
		return nullptr;
	pixels->setScaleFactor (scale);
	return makeOwned<CBitmap> (pixels);
}

TEST (KitBitmap, PNGAtScaleTwoIsHalfItsPixelsInPointsAndDrawsPixelForPixel)
{
	const auto png = quadrantPNG ();
	// More than the 8-byte PNG signature alone.
	ASSERT_GT (png.size (), 8u);
	auto bitmap = bitmapFromPNG (png, 2.);
	ASSERT_TRUE (bitmap);
	// 4 pixels at scale 2 are 2 points each way.
	EXPECT_EQ (bitmap->getWidth (), 2.);
	EXPECT_EQ (bitmap->getHeight (), 2.);
	EXPECT_EQ (bitmap->getPlatformBitmap ()->getSize (), CPoint (4., 4.));

	auto render = makeRender (20., 20., 2.);
	bitmap->draw (render, CRect (5., 5., 15., 15.)); // a larger destination does not stretch
	// Device pixels: the destination origin of 5 points × 2 gives 10, and the 4-pixel image covers
	// 10 to 14, not the 20 pixels of the destination.
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (10., 10., 14., 14.));
	EXPECT_EQ (pixelAt (*render, 10, 10), kRedCColor);
	EXPECT_EQ (pixelAt (*render, 13, 10), kGreenCColor);
	EXPECT_EQ (pixelAt (*render, 10, 13), kBlueCColor);
	EXPECT_EQ (pixelAt (*render, 13, 13), kWhiteCColor);
}

TEST (KitBitmap, DestinationClipsAndOffsetShiftsTheImage)
{
	auto bitmap = bitmapFromPNG (quadrantPNG (), 1.);
	ASSERT_TRUE (bitmap);
	auto render = makeRender (20., 20.);
	// Only the bottom-right 2 × 2 of the image, from its offset, inside a 2 × 2 destination.
	render->drawBitmap (bitmap, CRect (10., 10., 12., 12.), CPoint (2., 2.));
	// At scale 1 the ink is exactly the destination, 10 to 12.
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (10., 10., 12., 12.));
	EXPECT_EQ (pixelAt (*render, 10, 10), kWhiteCColor);

	auto cut = makeRender (20., 20.);
	// With no offset, a 3 × 1 destination shows only the first three pixels of the top row.
	cut->drawBitmap (bitmap, CRect (0., 0., 3., 1.));
	EXPECT_EQ (inkBounds (*cut, anyInk), CRect (0., 0., 3., 1.));
}

TEST (KitBitmap, IntegralModePutsTheImageOnWholePixels)
{
	auto bitmap = bitmapFromPNG (quadrantPNG (), 1.);
	auto render = makeRender (10., 10.);
	// The origin 2.3, 3.4 goes down to 2, 3, and the larger destination does not stretch the 4 × 4
	// image: ink 2 to 6 and 3 to 7.
	render->drawBitmap (bitmap, CRect (2.3, 3.4, 9., 9.));
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (2., 3., 6., 7.));
	EXPECT_EQ (pixelAt (*render, 2, 3), kRedCColor);
	EXPECT_EQ (pixelAt (*render, 5, 6), kWhiteCColor);
}

TEST (KitBitmap, AlphaAndGlobalAlphaMultiply)
{
	auto bitmap = bitmapFromPNG (quadrantPNG (), 1.);
	auto render = makeRender (10., 10.);
	render->setGlobalAlpha (0.5f);
	// Bitmap alpha 0.5 times global alpha 0.5 on the opaque red pixel gives 255 × 0.25 ≈ 64,
	// within 2.
	render->drawBitmap (bitmap, CRect (0., 0., 4., 4.), CPoint (), 0.5f);
	EXPECT_NEAR (pixelAt (*render, 0, 0).alpha, 64, 2);
}

TEST (KitBitmap, BytesThatAreNoPNGMakeNoBitmap)
{
	const auto png = quadrantPNG ();
	const char text[] = "not an image at all";
	// Text, a null pointer, the first 20 bytes of a valid PNG, and a PNG with every byte from
	// offset 40 on altered all yield no bitmap.
	EXPECT_FALSE (getPlatformFactory ().createBitmapFromMemory (text, sizeof (text)));
	EXPECT_FALSE (getPlatformFactory ().createBitmapFromMemory (nullptr, 100));
	EXPECT_FALSE (getPlatformFactory ().createBitmapFromMemory (png.data (), 20)); // truncated
	PNGBitmapBuffer corrupt (png);
	for (size_t i = 40; i < corrupt.size (); ++i)
		corrupt[i] ^= 0x5a;
	EXPECT_FALSE (getPlatformFactory ().createBitmapFromMemory (corrupt.data (), static_cast<uint32_t> (corrupt.size ())));
}

TEST (KitBitmap, BlankBitmapsOfAPixelSizeOrAPointSizeAtAScale)
{
	// Two numbers give a size in pixels at scale 1.
	CBitmap pixels (200., 100.);
	EXPECT_EQ (pixels.getWidth (), 200.);
	EXPECT_EQ (pixels.getHeight (), 100.);
	EXPECT_EQ (pixels.getPlatformBitmap ()->getScaleFactor (), 1.);

	// A point size with a scale: 100 × 50 points at 2 allocate 200 × 100 pixels, and a new bitmap
	// is transparent even at its last pixel.
	CBitmap points (CPoint (100., 50.), 2.);
	EXPECT_EQ (points.getPlatformBitmap ()->getSize (), CPoint (200., 100.));
	EXPECT_EQ (points.getSize (), CPoint (100., 50.));
	EXPECT_EQ (pixelAt (&points, 199, 99).alpha, 0);

	// A zero width makes no bitmap: nothing is loaded, the width reads 0 and no pixel access can
	// be made.
	CBitmap none (CPoint (0., 10.), 1.);
	EXPECT_FALSE (none.isLoaded ());
	EXPECT_EQ (none.getWidth (), 0.);
	EXPECT_FALSE (CBitmapPixelAccess::create (&none));
	// Built from a resource description alone, the bitmap is not loaded here but keeps its
	// description.
	CBitmap described (CResourceDescription (12100));
	EXPECT_FALSE (described.isLoaded ());
	EXPECT_EQ (described.getResourceDescription ().u.id, 12100);
	described.draw (nullptr, CRect (0., 0., 1., 1.)); // nothing to draw into: no effect
}

TEST (KitBitmap, PixelAccessStepsWithRowWrap)
{
	CBitmap bitmap (2., 2.);
	auto access = CBitmapPixelAccess::create (&bitmap);
	ASSERT_TRUE (access);
	EXPECT_EQ (access->getBitmapWidth (), 2u);
	EXPECT_EQ (access->getBitmapHeight (), 2u);
	// Stepping runs in row order: ++ from the last column (1, 0) wraps to (0, 1), and -- wraps
	// back.
	ASSERT_TRUE (access->setPosition (1, 0));
	ASSERT_TRUE (++*access);
	EXPECT_EQ (access->getX (), 0u);
	EXPECT_EQ (access->getY (), 1u);
	ASSERT_TRUE (--*access);
	EXPECT_EQ (access->getX (), 1u);
	EXPECT_EQ (access->getY (), 0u);
	ASSERT_TRUE (access->setPosition (1, 1));
	// At the last pixel ++ fails and the position stays; at the first, -- fails the same way.
	EXPECT_FALSE (++*access);
	EXPECT_EQ (access->getX (), 1u);
	EXPECT_EQ (access->getY (), 1u);
	ASSERT_TRUE (access->setPosition (0, 0));
	EXPECT_FALSE (--*access);
	// A column or row equal to the width or height is out of range; it is refused and leaves the
	// cursor where it was.
	EXPECT_FALSE (access->setPosition (2, 0));
	EXPECT_FALSE (access->setPosition (0, 2));
	EXPECT_EQ (access->getX (), 0u);
	EXPECT_EQ (access->getY (), 0u);
}

TEST (KitBitmap, PixelAccessWritesBackWhenReleased)
{
	CBitmap bitmap (3., 2.);
	{
		// Writes through this non-premultiplied cursor reach the bitmap only when the cursor is
		// destroyed at the end of the scope.
		auto writer = CBitmapPixelAccess::create (&bitmap, false);
		writer->setPosition (2, 1);
		writer->setColor (CColor (200, 100, 50, 128));
		writer->setPosition (0, 0);
		writer->setColor (kRedCColor);
		// Not yet in the bitmap while the cursor lives.
		EXPECT_EQ (pixelAt (&bitmap, 0, 0).alpha, 0);
	}
	// The straight colour reads back within 1 after passing through premultiplied storage.
	const CColor straight = pixelAt (&bitmap, 2, 1);
	EXPECT_NEAR (straight.red, 200, 1);
	EXPECT_NEAR (straight.green, 100, 1);
	EXPECT_NEAR (straight.blue, 50, 1);
	EXPECT_EQ (straight.alpha, 128);

	auto premultiplied = CBitmapPixelAccess::create (&bitmap, true);
	premultiplied->setPosition (2, 1);
	CColor c;
	premultiplied->getColor (c);
	// Premultiplied by 128 / 255: 200 becomes about 100, 100 becomes 50 and 50 becomes 25.
	EXPECT_NEAR (c.red, 100, 1);
	EXPECT_NEAR (c.green, 50, 1);
	EXPECT_NEAR (c.blue, 25, 1);
	EXPECT_EQ (c.alpha, 128);
	// A premultiplied colour brighter than its alpha is cut to the alpha when written back.
	premultiplied->setPosition (1, 1);
	premultiplied->setColor (CColor (255, 0, 0, 128));
	// Dropping the cursor ends its access before the new reader is made.
	premultiplied = nullptr;
	auto reader = CBitmapPixelAccess::create (&bitmap, true);
	reader->setPosition (1, 1);
	CColor cut;
	reader->getColor (cut);
	EXPECT_EQ (cut, CColor (128, 0, 0, 128));

	// What was written is what gets drawn.
	auto render = makeRender (3., 2.);
	render->drawBitmap (&bitmap, CRect (0., 0., 3., 2.));
	// Pixel (0, 0) was written opaque red by the first cursor.
	EXPECT_EQ (pixelAt (*render, 0, 0), kRedCColor);
}

TEST (KitBitmap, OffscreenImageCopiesIntoAnotherContext)
{
	// 10 × 10 points at scale 2: the bitmap reports the point size.
	auto offscreen = makeRender (10., 10., 2.);
	ASSERT_TRUE (offscreen);
	EXPECT_EQ (offscreen->getWidth (), 10.);
	EXPECT_EQ (offscreen->getBitmap ()->getSize (), CPoint (10., 10.));
	offscreen->setFillColor (kBlueCColor);
	offscreen->drawRect (CRect (0., 0., 5., 5.), kDrawFilled);
	offscreen->endDraw ();

	auto target = makeRender (30., 30., 2.);
	// The blue 5-point square lands at 10 points in a scale-2 target, so device pixels 20 to 30.
	offscreen->copyFrom (target, CRect (10., 10., 30., 30.));
	EXPECT_EQ (inkBounds (*target, anyInk), CRect (20., 20., 30., 30.));
	EXPECT_EQ (pixelAt (*target, 25, 25), kBlueCColor);
}

TEST (KitBitmap, OffscreenRenderSavesToAPNGFileThatReadsBack)
{
	auto render = makeRender (8., 6., 2.);
	render->setFillColor (kRedCColor);
	render->drawRect (CRect (0., 0., 4., 6.), kDrawFilled);
	render->endDraw ();
	// The process id keeps test runs that overlap from sharing the file.
	const std::string path = testing::TempDir () + "kit_drawing_" + std::to_string (getpid ()) + ".png";
	ASSERT_TRUE (Cairo::writePNGFile (render->getBitmap (), path));
	// Read back at scale 2, the 16 × 12 pixel file is 8 × 6 points again.
	auto back = Cairo::readPNGFile (path, 2.);
	std::remove (path.c_str ());
	ASSERT_TRUE (back);
	EXPECT_EQ (back->getPlatformBitmap ()->getSize (), CPoint (16., 12.));
	EXPECT_EQ (back->getSize (), CPoint (8., 6.));
	// Red filled points 0 to 4, that is pixels 0 to 7; pixel 8 lies past it and stays transparent.
	EXPECT_EQ (pixelAt (back, 7, 11), kRedCColor);
	EXPECT_EQ (pixelAt (back, 8, 0).alpha, 0);

	// Writing fails into a folder that does not exist or with no bitmap; reading fails for a
	// removed file or one that is not PNG.
	EXPECT_FALSE (Cairo::writePNGFile (render->getBitmap (), "/nonexistent-folder/x.png"));
	EXPECT_FALSE (Cairo::writePNGFile (nullptr, path));
	EXPECT_FALSE (Cairo::readPNGFile (path)); // removed
	const std::string notPNG = testing::TempDir () + "kit_drawing_" + std::to_string (getpid ()) + ".txt";
	std::ofstream (notPNG) << "plain text";
	EXPECT_FALSE (Cairo::readPNGFile (notPNG));
	std::remove (notPNG.c_str ());
}

TEST (KitBitmap, OffscreenContextsNeedOnePointAndAnOpenFrame)
{
	auto* frame = new CFrame (CRect (0., 0., 100., 100.), nullptr);
	// Before openOffscreen the frame gives no offscreen context.
	EXPECT_FALSE (COffscreenContext::create (frame, 50., 40., 2.));
	ASSERT_TRUE (frame->openOffscreen ());
	auto forFrame = COffscreenContext::create (frame, 50., 40., 2.);
	ASSERT_TRUE (forFrame);
	// 50 × 40 points at scale 2 give 100 × 80 pixels.
	EXPECT_EQ (forFrame->getBitmap ()->getPlatformBitmap ()->getSize (), CPoint (100., 80.));
	// A width below one point is refused.
	EXPECT_FALSE (COffscreenContext::create (frame, 0.5, 40., 2.));
	frame->close ();

	// Each side must reach one point and the scale must be above 0; 1 × 1 at scale 1 is accepted.
	EXPECT_FALSE (Cairo::createOffscreenContext (0.5, 10., 1.));
	EXPECT_FALSE (Cairo::createOffscreenContext (10., 0.99, 2.));
	EXPECT_FALSE (Cairo::createOffscreenContext (10., 10., 0.));
	EXPECT_TRUE (Cairo::createOffscreenContext (1., 1., 1.));
	EXPECT_FALSE (Cairo::createOffscreenContext (40000., 10., 1.)); // beyond what cairo can hold
	// A width of 1e9 pixels leaves the blank bitmap unloaded.
	EXPECT_FALSE (CBitmap (1e9, 1.).isLoaded ());
	// Without a frame, creation is refused.
	EXPECT_FALSE (COffscreenContext::create (nullptr, 100., 100., 2.));
	// 481.6 points at scale 2 need 964 pixels.
	auto odd = Cairo::createOffscreenContext (481.6, 10., 2.);
	ASSERT_TRUE (odd);
	// Rounded up, not to nearest: 963.2 becomes 964 rather than 963.
	EXPECT_EQ (odd->getBitmap ()->getPlatformBitmap ()->getSize ().x, 964.);
}

} // namespace

TEST (KitBitmap, ReadOnlyPixelAccessNeverChangesTheBitmap)
{
	// Both cursor kinds, each on a fresh bitmap holding a half-transparent pixel at (1, 1).
	for (bool premultiplied : {true, false})
	{
		CBitmap bitmap (3., 2.);
		{
			auto writer = CBitmapPixelAccess::create (&bitmap, true);
			writer->setPosition (1, 1);
			writer->setColor (CColor (100, 50, 25, 128));
		}
		{
			// A third argument of true asks for read-only access: setColor then changes nothing,
			// in the cursor or in the bitmap.
			auto reader = CBitmapPixelAccess::create (&bitmap, premultiplied, true);
			ASSERT_TRUE (reader);
			EXPECT_TRUE (reader->isReadOnly ());
			reader->setPosition (1, 1);
			reader->setColor (kRedCColor);
			CColor c;
			reader->getColor (c);
			EXPECT_EQ (c.alpha, 128) << "premultiplied " << premultiplied;
			reader->setPosition (0, 0);
			reader->setColor (kRedCColor);
		}
		EXPECT_EQ (pixelAt (&bitmap, 0, 0).alpha, 0) << "premultiplied " << premultiplied;
		const CColor kept = pixelAt (&bitmap, 1, 1);
		// Premultiplied 100 at alpha 128 reads straight as 100 × 255 / 128 ≈ 199, within 1 of 200.
		EXPECT_NEAR (kept.red, 200, 1);
		EXPECT_EQ (kept.alpha, 128);
	}
}

TEST (KitBitmap, PremultipliedPixelAccessIsTheBitmapsOwnMemoryInItsByteOrder)
{
	CBitmap bitmap (4., 3.);
	auto access = CBitmapPixelAccess::create (&bitmap, true);
	ASSERT_TRUE (access);
	access->setPosition (2, 1);
	access->setColor (CColor (10, 20, 30, 40));
	// Seen at once by another cursor: no copy stands between.
	auto other = CBitmapPixelAccess::create (&bitmap, true, true);
	other->setPosition (2, 1);
	CColor seen;
	other->getColor (seen);
	EXPECT_EQ (seen, CColor (10, 20, 30, 40));

	// Row 1 starts bytesPerRow bytes in, and column 2 lies 2 × 4 bytes further on, at four bytes
	// per pixel.
	const uint8_t* pixel = other->getAddress () + other->getBytesPerRow () * 1 + 2 * 4;
	int red = -1, green = -1, blue = -1, alpha = -1;
	// Channel bytes are picked in the order the reported format names; values written
	// premultiplied are stored as given.
	switch (other->getPixelFormat ())
	{
		case IPlatformBitmapPixelAccess::kARGB: alpha = pixel[0]; red = pixel[1]; green = pixel[2]; blue = pixel[3]; break;
		case IPlatformBitmapPixelAccess::kRGBA: red = pixel[0]; green = pixel[1]; blue = pixel[2]; alpha = pixel[3]; break;
		case IPlatformBitmapPixelAccess::kABGR: alpha = pixel[0]; blue = pixel[1]; green = pixel[2]; red = pixel[3]; break;
		case IPlatformBitmapPixelAccess::kBGRA: blue = pixel[0]; green = pixel[1]; red = pixel[2]; alpha = pixel[3]; break;
	}
	EXPECT_EQ (red, 10);
	EXPECT_EQ (green, 20);
	EXPECT_EQ (blue, 30);
	EXPECT_EQ (alpha, 40);
	// A row may be padded but holds at least 4 pixels of 4 bytes.
	EXPECT_GE (other->getBytesPerRow (), 4u * 4u);
}

namespace {

// Every device pixel of a render, not premultiplied.
std::vector<CColor> allPixels (COffscreenContext& context, uint32_t width, uint32_t height)
{
	// Row by row, so index y × width + x; the test compares two renders index for index.
	std::vector<CColor> pixels;
	for (uint32_t y = 0; y < height; ++y)
		for (uint32_t x = 0; x < width; ++x)
			pixels.push_back (pixelAt (context, x, y));
	return pixels;
}

// A PNG bitmap drawn scaled onto whole device pixels is drawn from a copy resampled once: at
// zooms 1.5, 3 and 4 (points to pixels) its pixels equal those of the same PNG drawn the slow
// way (a bitmap once locked for writing is never copied), at origins on whole pixels. Its own
// pixels, blackened behind its back after the first draw, do not show at the second: that one
// comes from the copy.
TEST (KitBitmap, AScaledPNGDrawsTheSamePixelsFromItsScaledCopy)
{
	const auto png = quadrantPNG ();
	for (double zoom : {1.5, 3., 4.})
	{
		auto copied = bitmapFromPNG (png, 1.);
		auto slow = bitmapFromPNG (png, 1.);
		ASSERT_TRUE (copied && slow);
		// The temporary cursor is created and destroyed at once, which marks the bitmap as
		// written.
		CBitmapPixelAccess::create (slow, false); // written (unchanged): no copy is kept for it
		auto first = makeRender (8., 8., zoom);
		auto fast = makeRender (8., 8., zoom);
		auto reference = makeRender (8., 8., zoom);
		copied->draw (first, CRect (2., 2., 6., 6.));
		auto* own = dynamic_cast<Cairo::Bitmap*> (copied->getPlatformBitmap ().get ());
		ASSERT_NE (own, nullptr);
		// Paints the bitmap's own cairo surface black directly; mark_dirty then tells cairo the
		// surface changed outside its drawing calls.
		cairo_t* cr = cairo_create (own->getSurface ());
		cairo_set_source_rgb (cr, 0., 0., 0.);
		cairo_paint (cr);
		cairo_destroy (cr);
		cairo_surface_mark_dirty (own->getSurface ());
		copied->draw (fast, CRect (2., 2., 6., 6.)); // from the copy the first draw made
		slow->draw (reference, CRect (2., 2., 6., 6.));
		// The render is 8 points square, for example 12 pixels at zoom 1.5 and 32 at zoom 4.
		const auto side = static_cast<uint32_t> (8. * zoom);
		const auto got = allPixels (*fast, side, side);
		const auto want = allPixels (*reference, side, side);
		ASSERT_EQ (got.size (), want.size ());
		int differing = 0;
		for (size_t i = 0; i < got.size (); ++i)
		{
			// Channels within 1 of each other count as equal, so rounding in the resampling does
			// not fail the test.
			const auto off = [] (uint8_t a, uint8_t b) { return std::abs (int (a) - int (b)) > 1; };
			if (off (got[i].red, want[i].red) || off (got[i].green, want[i].green) || off (got[i].blue, want[i].blue) ||
			    off (got[i].alpha, want[i].alpha))
				++differing;
		}
		EXPECT_EQ (differing, 0) << "zoom " << zoom;
		// Point 3 lies in the red quadrant (destination 2 to 6, red 2 to 4), so the blackened
		// surface did not reach this draw.
		EXPECT_TRUE (pixelAt (*fast, static_cast<uint32_t> (3. * zoom), static_cast<uint32_t> (3. * zoom)) == kRedCColor)
		    << "zoom " << zoom;
	}
}

// Pixels written after a scaled draw show at the next scaled draw: the copy goes with them.
TEST (KitBitmap, PixelsWrittenAfterAScaledDrawShowAtTheNextOne)
{
	auto bitmap = bitmapFromPNG (quadrantPNG (), 1.);
	ASSERT_TRUE (bitmap);
	// 4 points at scale 4 are 16 pixels; the red quadrant covers pixels 0 to 7.
	auto before = makeRender (4., 4., 4.);
	bitmap->draw (before, CRect (0., 0., 4., 4.));
	EXPECT_TRUE (pixelAt (*before, 2, 2) == kRedCColor);
	{
		// Writing every pixel black must replace any scaled copy that the first draw kept.
		auto access = CBitmapPixelAccess::create (bitmap, false);
		ASSERT_TRUE (access);
		for (uint32_t y = 0; y < 4; ++y)
			for (uint32_t x = 0; x < 4; ++x)
			{
				access->setPosition (x, y);
				access->setColor (kBlackCColor);
			}
	}
	auto after = makeRender (4., 4., 4.);
	bitmap->draw (after, CRect (0., 0., 4., 4.));
	EXPECT_TRUE (pixelAt (*after, 2, 2) == kBlackCColor);
	// Pixel 13 lies in the quadrant that was white, so every quadrant took the new colour.
	EXPECT_TRUE (pixelAt (*after, 13, 13) == kBlackCColor);
}

} // namespace
