// Shapes on an offscreen render, checked by pixel probes: arc direction and pie fill, draw
// styles, line widths under pixel scale and zoom, clip round trip, global alpha and saved
// state, points, clearing, transforms.
#include "tests/platform/vstgui/drawing_probe.h"

#include <cairo.h>

#include <cstdlib>

using namespace VSTGUI;
using namespace zemtest;

namespace {

// The thresholds allow for anti-aliasing and blending but reject other primary colours.
bool isRed (const CColor& c)
{
	return c.alpha > 200 && c.red > 200 && c.green < 60 && c.blue < 60;
}
bool isBlue (const CColor& c)
{
	return c.alpha > 200 && c.blue > 200 && c.red < 60 && c.green < 60;
}
// Anything below alpha 10 counts as unpainted, so faint edge blending does not fail a probe.
bool isEmpty (const CColor& c)
{
	return c.alpha < 10;
}

TEST (KitShapes, FilledArcIsAPieGoingClockwiseFromThreeOClock)
{
	auto render = makeRender (100., 100.);
	render->setFillColor (kRedCColor);
	// Angles are in degrees, clockwise from three o'clock. A filled arc is closed through the
	// centre, which is why (52, 52), right next to the centre, is painted.
	render->drawArc (CRect (0., 0., 100., 100.), 0.f, 90.f, kDrawFilled);
	EXPECT_TRUE (isRed (pixelAt (*render, 75, 75)));   // bottom right: 3 to 6 o'clock
	EXPECT_TRUE (isRed (pixelAt (*render, 52, 52)));   // next to the centre: a pie, not a segment
	EXPECT_TRUE (isEmpty (pixelAt (*render, 25, 75))); // bottom left
	EXPECT_TRUE (isEmpty (pixelAt (*render, 75, 25))); // top right
	EXPECT_TRUE (isEmpty (pixelAt (*render, 97, 97))); // outside the circle

	// From 90 back round to 0 is the other three quarters.
	auto rest = makeRender (100., 100.);
	rest->setFillColor (kRedCColor);
	// Going clockwise from 90 to 0 wraps past 360, so 270 degrees are filled and only the bottom
	// right quarter is left empty.
	rest->drawArc (CRect (0., 0., 100., 100.), 90.f, 0.f, kDrawFilled);
	EXPECT_TRUE (isEmpty (pixelAt (*rest, 75, 75)));
	EXPECT_TRUE (isRed (pixelAt (*rest, 25, 75)));
	EXPECT_TRUE (isRed (pixelAt (*rest, 25, 25)));
	EXPECT_TRUE (isRed (pixelAt (*rest, 75, 25)));
}

TEST (KitShapes, StrokedArcIsOnlyTheCurve)
{
	auto render = makeRender (100., 100.);
	render->setFrameColor (kBlueCColor);
	render->setLineWidth (4.);
	// The circle has centre (50, 50) and radius 40. At 45 degrees, 50 + 40 · cos 45° ≈ 78.3, so
	// (78, 78) is on the stroke, and (21, 78) is the same point mirrored to 135 degrees, outside
	// the swept range.
	render->drawArc (CRect (10., 10., 90., 90.), 0.f, 90.f, kDrawStroked);
	EXPECT_TRUE (isBlue (pixelAt (*render, 78, 78)));  // on the circle at 45 degrees
	EXPECT_TRUE (isEmpty (pixelAt (*render, 55, 55))); // no pie inside
	EXPECT_TRUE (isEmpty (pixelAt (*render, 21, 78))); // not at 135 degrees
}

TEST (KitShapes, DrawStylesStrokeFillBothOrNothing)
{
	struct Case
	{
		int style;
		bool centreFilled;
		bool edgeFramed;
	};
	// Style 3 is not a named CDrawStyle; the table expects it to draw neither fill nor frame.
	const Case cases[] = {{kDrawStroked, false, true}, {kDrawFilled, true, false}, {kDrawFilledAndStroked, true, true},
	                      {3, false, false}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.style);
		auto render = makeRender (40., 40.);
		render->setFillColor (kRedCColor);
		render->setFrameColor (kBlueCColor);
		render->setLineWidth (2.);
		render->drawRect (CRect (10., 10., 30., 30.), static_cast<CDrawStyle> (c.style));
		// A zero-size ellipse has to draw nothing and leave the rectangle's pixels alone.
		render->drawEllipse (CRect (0., 0., 0., 0.), static_cast<CDrawStyle> (c.style)); // degenerate: nothing
		EXPECT_EQ (isRed (pixelAt (*render, 20, 20)), c.centreFilled);
		EXPECT_EQ (isBlue (pixelAt (*render, 10, 20)), c.edgeFramed);
		if (c.style == 3)
		{
			EXPECT_TRUE (inkBounds (*render, anyInk).isEmpty ());
		}
	}
}

TEST (KitShapes, EllipseAndPolygonStyles)
{
	auto render = makeRender (60., 60.);
	render->setFillColor (kRedCColor);
	// The 60 × 40 ellipse is centred at (30, 20). (2, 2) lies outside the curve in its corner, and
	// y 45 is below its bottom.
	render->drawEllipse (CRect (0., 0., 60., 40.), kDrawFilled);
	EXPECT_TRUE (isRed (pixelAt (*render, 30, 20)));
	EXPECT_TRUE (isEmpty (pixelAt (*render, 2, 2)));
	EXPECT_TRUE (isEmpty (pixelAt (*render, 30, 45)));

	auto polygon = makeRender (60., 60.);
	polygon->setFillColor (kRedCColor);
	// An empty point list draws nothing.
	polygon->drawPolygon ({}, kDrawFilled);
	EXPECT_TRUE (inkBounds (*polygon, anyInk).isEmpty ());
	// The triangle's long side is the line x + y = 60, so (10, 10) is inside and (50, 50) is
	// outside.
	polygon->drawPolygon ({CPoint (0., 0.), CPoint (60., 0.), CPoint (0., 60.)}, kDrawFilled);
	EXPECT_TRUE (isRed (pixelAt (*polygon, 10, 10)));
	EXPECT_TRUE (isEmpty (pixelAt (*polygon, 50, 50)));
}

TEST (KitShapes, LineWidthIsInPointsAndScalesWithPixelScaleAndZoom)
{
	struct Case
	{
		double width;
		double scale;
		double zoom;
	};
	// The expected number of fully inked rows is width × scale × zoom, for example 3 × 2 × 2 = 12
	// and 1.5 × 2 × 1 = 3.
	const Case cases[] = {{1., 1., 1.}, {2., 1., 1.}, {1., 2., 1.}, {1., 1., 2.}, {3., 2., 2.}, {1.5, 2., 1.}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (testing::Message () << "width " << c.width << " scale " << c.scale << " zoom " << c.zoom);
		auto render = makeRender (100., 100., c.scale);
		// The zoom lasts for the whole iteration, so it affects both the line's position and its
		// width.
		CDrawContext::Transform zoom (*render, CGraphicsTransform ().scale (c.zoom, c.zoom));
		render->setFrameColor (kBlueCColor);
		render->setLineWidth (c.width);
		render->drawLine (CPoint (5., 10.), CPoint (40., 10.));
		// Integral mode puts the line on whole device pixels: full rows, no blurred ones.
		const auto column = static_cast<uint32_t> (20. * c.scale * c.zoom);
		int full = 0, partial = 0;
		render->endDraw ();
		auto access = CBitmapPixelAccess::create (render->getBitmap (), false);
		ASSERT_TRUE (access);
		// setPosition fails once y passes the bottom of the bitmap, and that ends the loop.
		for (uint32_t y = 0; access->setPosition (column, y); ++y)
		{
			CColor pixel;
			access->getColor (pixel);
			full += pixel.alpha > 240;
			// Any row between 15 and 240 alpha would mean the line straddles a device pixel
			// boundary.
			partial += pixel.alpha > 15 && pixel.alpha <= 240;
		}
		EXPECT_EQ (full, static_cast<int> (c.width * c.scale * c.zoom));
		EXPECT_EQ (partial, 0);
	}
}

TEST (KitShapes, IntegralOnePixelFrameStaysInsideItsRect)
{
	auto render = makeRender (20., 20.);
	render->setFrameColor (kBlueCColor);
	// A one-point frame in integral mode is drawn inside its rectangle, so the right edge is
	// column 9 and no ink appears at column 10.
	render->drawRect (CRect (0., 0., 10., 10.), kDrawStroked);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (0., 0., 10., 10.));
	EXPECT_TRUE (isBlue (pixelAt (*render, 9, 5)));
	EXPECT_TRUE (isEmpty (pixelAt (*render, 5, 5)));
}

TEST (KitShapes, ClipIsReadBackAsSetAndLimitsDrawing)
{
	auto render = makeRender (100., 80.);
	CRect clip;
	EXPECT_EQ (render->getClipRect (clip), CRect (0., 0., 100., 80.));

	// A clip given with right < left and bottom < top is stored normalised.
	render->setClipRect (CRect (50., 40., 10., 5.));
	EXPECT_EQ (render->getClipRect (clip), CRect (10., 5., 50., 40.));
	EXPECT_EQ (clip, CRect (10., 5., 50., 40.));

	render->setFillColor (kRedCColor);
	render->drawRect (CRect (0., 0., 100., 80.), kDrawFilled);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (10., 5., 50., 40.));

	{
		// A clip set under a 2× zoom is read back in the zoomed coordinates while the zoom lasts;
		// once the zoom ends, the same area reads (20, 20, 40, 40).
		CDrawContext::Transform zoom (*render, CGraphicsTransform ().scale (2., 2.));
		render->setClipRect (CRect (10., 10., 20., 20.));
		EXPECT_EQ (render->getClipRect (clip), CRect (10., 10., 20., 20.));
	}
	EXPECT_EQ (render->getClipRect (clip), CRect (20., 20., 40., 40.));

	{
		// ConcatClip intersects with the current clip: (20,20,40,40) with (30,30,90,90) leaves
		// (30,30,40,40).
		ConcatClip narrow (*render, CRect (30., 30., 90., 90.));
		EXPECT_EQ (render->getClipRect (clip), CRect (30., 30., 40., 40.));
		// A rectangle that does not overlap the current clip leaves an empty clip; at the end of
		// the scope the clip from before comes back.
		ConcatClip apart (*render, CRect (0., 0., 5., 5.));
		EXPECT_TRUE (apart.isEmpty ());
	}
	EXPECT_EQ (render->getClipRect (clip), CRect (20., 20., 40., 40.));

	render->resetClipRect ();
	EXPECT_EQ (render->getClipRect (clip), CRect (0., 0., 100., 80.));
}

// A frame's zoom snapped to whole pixels (813 / 612) and a view's offset are no exact binary
// scale, yet a clip set under them reads back as the very rectangle set, and a narrowed clip
// comes back unchanged when its scope ends.
TEST (KitShapes, ClipReadsBackExactlyUnderAnyTransform)
{
	auto render = makeRender (600., 800.);
	// 813 / 612 and an offset of 7.3 have no exact binary form, so mapping a clip to device space
	// and back would not land on the same values; the read-back has to match the rectangle set
	// anyway.
	const double zoom = 813. / 612.;
	CDrawContext::Transform frameZoom (*render, CGraphicsTransform ().scale (zoom, zoom));
	CDrawContext::Transform viewOffset (*render, CGraphicsTransform ().translate (7.3, 52.));
	// The cases include an edge at 1/3 and a rectangle given with right < left.
	const CRect cases[] = {{0.1, 1. / 3., 50.8, 33.4}, {5.58, 1.86, 56.28, 38.88}, {0., 0., 50., 50.},
	                       {280.8, 12.7, 10.2, 300.9}};
	for (const CRect& set : cases)
	{
		CRect expected (set);
		expected.normalize ();
		CRect clip;
		render->setClipRect (set);
		EXPECT_EQ (render->getClipRect (clip), expected);
		{
			// The narrowed clip starts one point in from the top left and lasts only for this
			// block.
			ConcatClip narrow (*render, CRect (expected.left + 1., expected.top + 1., expected.right, expected.bottom));
		}
		EXPECT_EQ (render->getClipRect (clip), expected) << "restored by the narrowed clip's end";
	}
}

TEST (KitShapes, GlobalAlphaIsReadableAndAppliesToDrawing)
{
	auto render = makeRender (20., 20.);
	EXPECT_EQ (render->getGlobalAlpha (), 1.f);
	render->setGlobalAlpha (0.5f);
	EXPECT_EQ (render->getGlobalAlpha (), 0.5f);
	render->setFillColor (kRedCColor);
	render->drawRect (CRect (0., 0., 10., 10.), kDrawFilled);
	const CColor c = pixelAt (*render, 5, 5);
	// 0.5 × 255 = 127.5, so alpha is about 128; red stays above 250 because pixelAt returns
	// colours that are not premultiplied.
	EXPECT_NEAR (c.alpha, 128, 2);
	EXPECT_GT (c.red, 250);
}

TEST (KitShapes, SavedStateComesBackOnRestore)
{
	auto render = makeRender (20., 20.);
	render->setFillColor (kRedCColor);
	render->setLineWidth (3.);
	render->setGlobalAlpha (0.75f);
	render->setClipRect (CRect (1., 2., 3., 4.));
	render->saveGlobalState ();
	render->setFillColor (kBlueCColor);
	render->setLineWidth (7.);
	render->setGlobalAlpha (0.25f);
	render->setClipRect (CRect (5., 5., 6., 6.));
	render->setDrawMode (kAliasing);
	render->restoreGlobalState ();
	// The second restore has no saved state to pop, so it is ignored.
	render->restoreGlobalState (); // one more than saved: ignored
	CRect clip;
	EXPECT_EQ (render->getFillColor (), kRedCColor);
	EXPECT_EQ (render->getLineWidth (), 3.);
	EXPECT_EQ (render->getGlobalAlpha (), 0.75f);
	EXPECT_EQ (render->getClipRect (clip), CRect (1., 2., 3., 4.));
	// The draw mode returns to the anti-aliasing that makeRender set.
	EXPECT_EQ (render->getDrawMode (), CDrawMode (kAntiAliasing));
}

TEST (KitShapes, PointFillsASquareOnePointWideAndKeepsTheFillColour)
{
	// At two pixels a point the square (9.75, 19.5)-(10.75, 20.5) lands on whole pixels
	// (integral mode): two by two of them.
	auto render = makeRender (50., 50., 2.);
	render->setFillColor (kBlueCColor);
	render->drawPoint (CPoint (10.25, 20.), kRedCColor);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (20., 39., 22., 41.));
	// (9.75, 19.5)-(10.75, 20.5) at two pixels per point is (19.5, 39)-(21.5, 41), which lands on
	// columns 20..21 and rows 39..40.
	for (uint32_t y : {39u, 40u})
		for (uint32_t x : {20u, 21u})
			EXPECT_TRUE (isRed (pixelAt (*render, x, y))) << x << ", " << y;
	// drawPoint takes its own colour and leaves the fill colour set before it.
	EXPECT_EQ (render->getFillColor (), kBlueCColor);
}

TEST (KitShapes, PointIsTheFilledSquareAroundItInEveryDrawMode)
{
	struct Case
	{
		CDrawMode mode;
		double scale;
		CPoint at;
		CColor colour;
		float alpha;
	};
	// The cases vary the draw mode, the scale, a translucent colour and global alpha; each point
	// is compared with a filled one-point square centred on the same spot.
	const Case cases[] = {
		{kAntiAliasing, 2., CPoint (3.3, 4.7), CColor (210, 200, 190, 191), 1.f},
		{CDrawMode (kAntiAliasing | kNonIntegralMode), 2., CPoint (3.3, 4.7), CColor (210, 200, 190, 191), 1.f},
		{CDrawMode (kAntiAliasing | kNonIntegralMode), 1., CPoint (2.25, 5.6), kBlueCColor, 0.5f},
		{CDrawMode (kAliasing | kNonIntegralMode), 2., CPoint (3.3, 4.7), kRedCColor, 1.f},
		{kAliasing, 1., CPoint (6.5, 1.5), kGreenCColor, 1.f},
	};
	for (const Case& c : cases)
	{
		auto viaPoint = makeRender (10., 10., c.scale);
		auto viaFill = makeRender (10., 10., c.scale);
		for (auto* render : {viaPoint.get (), viaFill.get ()})
		{
			render->setDrawMode (c.mode);
			render->setGlobalAlpha (c.alpha);
		}
		viaPoint->drawPoint (c.at, c.colour);
		viaFill->setFillColor (c.colour);
		viaFill->drawRect (CRect (c.at.x - 0.5, c.at.y - 0.5, c.at.x + 0.5, c.at.y + 0.5), kDrawFilled);
		viaPoint->endDraw ();
		viaFill->endDraw ();
		auto a = CBitmapPixelAccess::create (viaPoint->getBitmap (), true, true);
		auto b = CBitmapPixelAccess::create (viaFill->getBitmap (), true, true);
		int differing = 0;
		uint32_t inked = 0;
		for (uint32_t y = 0; y < a->getBitmapHeight (); ++y)
			for (uint32_t x = 0; x < a->getBitmapWidth (); ++x)
			{
				a->setPosition (x, y);
				b->setPosition (x, y);
				CColor got, want;
				a->getColor (got);
				b->getColor (want);
				// Counting inked reference pixels stops the comparison from passing when both
				// renders are blank.
				inked += want.alpha > 0;
				// A pixel counts as differing only if a channel is off by more than 2, which
				// leaves room for rounding in the blend.
				if (std::abs (got.red - want.red) > 2 || std::abs (got.green - want.green) > 2 ||
				    std::abs (got.blue - want.blue) > 2 || std::abs (got.alpha - want.alpha) > 2)
					++differing;
			}
		EXPECT_GT (inked, 0u) << c.at.x << ", " << c.at.y;
		EXPECT_EQ (differing, 0) << "point at " << c.at.x << ", " << c.at.y << " scale " << c.scale;
	}
}

TEST (KitShapes, IsolatedPointAtTwoPixelsAPointShowsAtFullStrengthCopiedAtOne)
{
	// Drawn at twice the density and copied down, a point still covers one whole pixel.
	auto offscreen = makeRender (10., 10., 2.);
	offscreen->drawPoint (CPoint (4.5, 3.5), kRedCColor);
	offscreen->endDraw ();
	auto target = makeRender (10., 10., 1.);
	offscreen->copyFrom (target, CRect (0., 0., 10., 10.));
	const CColor c = pixelAt (*target, 4, 3);
	EXPECT_EQ (c.alpha, 255);
	EXPECT_TRUE (isRed (c));
	EXPECT_EQ (inkBounds (*target, anyInk), CRect (4., 3., 5., 4.));
}

TEST (KitShapes, PointBlendsLikeAFilledPixelAndRespectsTheClip)
{
	// The backgrounds are transparent, opaque and half translucent, and one colour has alpha 1, so
	// the blend of point and fill is compared across a wide range of cases.
	const CColor backgrounds[] = {kTransparentCColor, kRedCColor, CColor (20, 200, 90, 128)};
	const CColor colours[] = {CColor (210, 200, 190, 191), kBlueCColor, CColor (255, 255, 255, 1)};
	for (const auto& background : backgrounds)
		for (const auto& colour : colours)
			for (float alpha : {1.f, 0.4f})
			{
				auto viaPoint = makeRender (4., 4.);
				auto viaFill = makeRender (4., 4.);
				for (auto* render : {viaPoint.get (), viaFill.get ()})
				{
					render->setFillColor (background);
					render->drawRect (CRect (0., 0., 4., 4.), kDrawFilled);
					render->setGlobalAlpha (alpha);
				}
				// The point's square (1, 1.7)-(2, 2.7) and the reference rectangle are compared
				// only at pixel (1, 2).
				viaPoint->drawPoint (CPoint (1.5, 2.2), colour);
				viaFill->setFillColor (colour);
				viaFill->drawRect (CRect (1., 2., 2., 3.), kDrawFilled);
				viaPoint->endDraw ();
				viaFill->endDraw ();
				auto a = CBitmapPixelAccess::create (viaPoint->getBitmap ());
				auto b = CBitmapPixelAccess::create (viaFill->getBitmap ());
				a->setPosition (1, 2);
				b->setPosition (1, 2);
				CColor got, want;
				a->getColor (got);
				b->getColor (want);
				EXPECT_NEAR (got.red, want.red, 1);
				EXPECT_NEAR (got.green, want.green, 1);
				EXPECT_NEAR (got.blue, want.blue, 1);
				EXPECT_NEAR (got.alpha, want.alpha, 1);
			}

	auto render = makeRender (20., 20.);
	// Only the point at (5, 5) lies inside the clip. (10, 7) falls on the clip's right edge, which
	// is excluded, (2, 7) is outside, and after the reset (-1, 3) and (20, 3) are off the surface.
	render->setClipRect (CRect (5., 5., 10., 10.));
	render->drawPoint (CPoint (5., 5.), kRedCColor);
	render->drawPoint (CPoint (10., 7.), kRedCColor);
	render->drawPoint (CPoint (2., 7.), kRedCColor);
	render->resetClipRect ();
	render->drawPoint (CPoint (-1., 3.), kRedCColor);
	render->drawPoint (CPoint (20., 3.), kRedCColor);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (5., 5., 6., 6.));
}

TEST (KitShapes, ContextOverACallersSurfaceDrawsAtItsPixelScale)
{
	// An opaque surface (as a window's back buffer is), 2 pixels per point.
	cairo_surface_t* surface = cairo_image_surface_create (CAIRO_FORMAT_RGB24, 20, 20);
	{
		auto context = Cairo::createDrawContext (surface, CRect (0., 0., 10., 10.), 2.);
		ASSERT_TRUE (context);
		CRect clip;
		EXPECT_EQ (context->getClipRect (clip), CRect (0., 0., 10., 10.));
		EXPECT_EQ (context->getScaleFactor (), 2.);
		context->setFillColor (kRedCColor);
		context->drawRect (CRect (0., 0., 5., 10.), kDrawFilled);
		context->drawPoint (CPoint (7.2, 3.9), kGreenCColor);
		context->endDraw ();
	}
	// RGB24 leaves the top byte of each 32-bit pixel unused, so it is masked off before the colour
	// is compared.
	auto pixel = [&] (int x, int y) {
		const auto* row = cairo_image_surface_get_data (surface) + y * cairo_image_surface_get_stride (surface);
		return reinterpret_cast<const uint32_t*> (row)[x] & 0xffffff;
	};
	// The red rectangle, 0..5 points wide, covers device columns 0..9, so column 9 is red and
	// column 10 is not.
	EXPECT_EQ (pixel (9, 19), 0xff0000u);
	EXPECT_EQ (pixel (10, 0), 0u);
	// The point's square at scale 2 is snapped to whole pixels, which inks column 14 and leaves
	// column 15 empty.
	EXPECT_EQ (pixel (14, 7), 0x00ff00u);
	EXPECT_EQ (pixel (15, 7), 0u);
	cairo_surface_destroy (surface);

	// Without a surface, createDrawContext returns no context.
	EXPECT_FALSE (Cairo::createDrawContext (nullptr, CRect (0., 0., 1., 1.), 1.));
}

TEST (KitShapes, ClearRectMakesTransparent)
{
	auto render = makeRender (20., 20.);
	render->setFillColor (kRedCColor);
	render->drawRect (CRect (0., 0., 20., 20.), kDrawFilled);
	// clearRect sets pixels to transparent instead of painting them with the fill colour.
	render->clearRect (CRect (5., 5., 10., 10.));
	EXPECT_TRUE (isEmpty (pixelAt (*render, 7, 7)));
	EXPECT_TRUE (isRed (pixelAt (*render, 12, 12)));
}

TEST (KitShapes, ScopedTransformMovesDrawingOnlyWhileItLives)
{
	auto render = makeRender (40., 40.);
	render->setFillColor (kRedCColor);
	{
		CDrawContext::Transform shift (*render, CGraphicsTransform ().translate (20., 0.));
		{
			CDrawContext::Transform zoom (*render, CGraphicsTransform ().scale (2., 2.));
			// The rectangle (0, 0, 5, 5) is doubled to (0, 0, 10, 10) and then shifted to (20, 0,
			// 30, 10).
			render->drawRect (CRect (0., 0., 5., 5.), kDrawFilled); // local zoom first, then the shift
		}
		// Ending the inner scope removes only the zoom; the shift is still in effect.
		EXPECT_TRUE (render->getCurrentTransform () == CGraphicsTransform ().translate (20., 0.));
	}
	EXPECT_TRUE (render->getCurrentTransform ().isInvariant ());
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (20., 0., 30., 10.));
}

TEST (KitShapes, ASingularTransformDrawsNothingAndBreaksNothing)
{
	auto render = makeRender (20., 20.);
	render->setFillColor (kRedCColor);
	{
		// A zero scale has no inverse; drawing under it leaves no ink, and the context keeps
		// working after the scope ends.
		CDrawContext::Transform flat (*render, CGraphicsTransform ().scale (0., 0.));
		render->drawRect (CRect (0., 0., 20., 20.), kDrawFilled);
	}
	EXPECT_TRUE (inkBounds (*render, anyInk).isEmpty ());
	render->drawRect (CRect (0., 0., 5., 5.), kDrawFilled);
	EXPECT_TRUE (isRed (pixelAt (*render, 2, 2)));
}

TEST (KitShapes, DashedLinesLeaveGaps)
{
	auto render = makeRender (100., 10.);
	render->setFrameColor (kBlueCColor);
	render->setLineWidth (2.);
	// With a line width of 2, the line is on for x 0..4, off for 4..8 and on again for 8..12,
	// which is what the probes at 2, 6 and 10 check.
	const double dashes[] = {2., 2.}; // in line widths: 4 points on, 4 off
	render->setLineStyle (CLineStyle (CLineStyle::kLineCapButt, CLineStyle::kLineJoinMiter, 0., 2, dashes));
	render->drawLine (CPoint (0., 5.), CPoint (100., 5.));
	EXPECT_TRUE (isBlue (pixelAt (*render, 2, 5)));
	EXPECT_TRUE (isEmpty (pixelAt (*render, 6, 5)));
	EXPECT_TRUE (isBlue (pixelAt (*render, 10, 5)));
	// A pattern cairo would refuse draws solid instead of breaking the context.
	const double bad[] = {-1., 0.};
	render->setLineStyle (CLineStyle (CLineStyle::kLineCapButt, CLineStyle::kLineJoinMiter, 0., 2, bad));
	render->drawLine (CPoint (0., 1.), CPoint (100., 1.));
	EXPECT_TRUE (isBlue (pixelAt (*render, 6, 1)));
}

} // namespace
