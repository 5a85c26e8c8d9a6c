// An offscreen frame that paints as a window does: at a flush it paints the invalid areas into
// its back buffer — areas far apart each on its own, overlapping ones as one rectangle around
// them — and what it does not repaint keeps the earlier picture. Without painting switched on,
// a flush only forgets the areas.
#include "views_recorder.h"

#include "vstgui/lib/platform/offscreenplatformframe.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace ViewsTest {
namespace {

// The picture's pixel as 0xRRGGBB (the frame paints opaque colours only).
uint32_t pictureAt (OffscreenPlatformFrame& window, int x, int y)
{
	cairo_surface_t* picture = window.getPicture ();
	if (!picture)
		return 0xdeadbeef;
	cairo_surface_flush (picture);
	const unsigned char* row =
	    cairo_image_surface_get_data (picture) + size_t (y) * cairo_image_surface_get_stride (picture);
	return reinterpret_cast<const uint32_t*> (row)[x] & 0xffffffu;
}

struct Painting : ::testing::Test
{
	OpenFrame frame {CRect (0, 0, 200, 100)};
	OffscreenPlatformFrame* window = dynamic_cast<OffscreenPlatformFrame*> (frame->getPlatformFrame ());
	FilledView* left = new FilledView (CRect (10, 10, 40, 40), kRedCColor);
	FilledView* right = new FilledView (CRect (150, 10, 190, 40), kGreenCColor);
	FilledView* middle = new FilledView (CRect (80, 60, 120, 90), kBlueCColor);

	void SetUp () override
	{
		ASSERT_NE (window, nullptr);
		frame->setBackgroundColor (kWhiteCColor);
		frame->addView (left);
		frame->addView (right);
		frame->addView (middle);
		window->setPaintsOnFlush (true);
		frame->idle ();
	}
};

TEST_F (Painting, TheFirstFlushPaintsTheWholeWindow)
{
	ASSERT_EQ (window->getLastPaintedRects ().size (), 1u);
	EXPECT_EQ (window->getLastPaintedRects ().front (), CRect (0, 0, 200, 100));
	EXPECT_EQ (pictureAt (*window, 20, 20), 0xff0000u);
	EXPECT_EQ (pictureAt (*window, 160, 20), 0x00ff00u);
	EXPECT_EQ (pictureAt (*window, 100, 70), 0x0000ffu);
	EXPECT_EQ (pictureAt (*window, 100, 5), 0xffffffu);
}

TEST_F (Painting, AreasFarApartArePaintedEachOnItsOwnAndTheRestKeepsItsPicture)
{
	// Changed colours show only where the frame repaints.
	left->color = kBlackCColor;
	right->color = kBlackCColor;
	middle->color = kBlackCColor;
	left->setDirty (true);
	right->setDirty (true);
	frame->idle ();
	const auto& painted = window->getLastPaintedRects ();
	ASSERT_EQ (painted.size (), 2u);
	EXPECT_EQ (painted[0], CRect (10, 10, 40, 40));
	EXPECT_EQ (painted[1], CRect (150, 10, 190, 40));
	EXPECT_EQ (pictureAt (*window, 20, 20), 0u);
	EXPECT_EQ (pictureAt (*window, 160, 20), 0u);
	EXPECT_EQ (pictureAt (*window, 100, 70), 0x0000ffu) << "the middle view was not repainted";
	EXPECT_EQ (pictureAt (*window, 100, 20), 0xffffffu);
	EXPECT_EQ (window->getPaintedPixels (), 200u * 100u + 30u * 30u + 40u * 30u);
}

TEST_F (Painting, OverlappingAreasArePaintedOnceAsOneRectangleAroundThem)
{
	frame->invalidRect (CRect (10, 10, 60, 50));
	frame->invalidRect (CRect (50, 40, 90, 70));  // overlaps the first
	frame->invalidRect (CRect (85, 5, 95, 45));   // overlaps only what the two make together
	frame->invalidRect (CRect (150.5, 80.2, 160.1, 90));  // on its own, widened to whole pixels
	frame->idle ();
	const auto& painted = window->getLastPaintedRects ();
	ASSERT_EQ (painted.size (), 2u);
	EXPECT_EQ (painted[0], CRect (10, 5, 95, 70));
	EXPECT_EQ (painted[1], CRect (150, 80, 161, 90));
}

TEST (PaintingOff, AFlushForgetsTheAreasAndPaintsNothing)
{
	OpenFrame frame {CRect (0, 0, 50, 50)};
	auto* window = dynamic_cast<OffscreenPlatformFrame*> (frame->getPlatformFrame ());
	ASSERT_NE (window, nullptr);
	frame->invalid ();
	frame->idle ();
	EXPECT_TRUE (window->getInvalidRects ().empty ());
	EXPECT_EQ (window->getPicture (), nullptr);
	EXPECT_TRUE (window->getLastPaintedRects ().empty ());
	EXPECT_EQ (window->getPaintedPixels (), 0u);
}

} // namespace
} // namespace ViewsTest
