// Graphics paths (geometry queries, arc direction, appended paths, draw modes) and gradient
// fills along a line and around a centre.
#include "tests/platform/vstgui/drawing_probe.h"

#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicspath.h"

using namespace VSTGUI;
using namespace zemtest;

namespace {

// The thresholds leave room for anti-aliased and blended pixels while still rejecting black, white
// and blue.
bool isRed (const CColor& c)
{
	return c.alpha > 200 && c.red > 200 && c.green < 60 && c.blue < 60;
}

SharedPointer<CGraphicsPath> newPath (CDrawContext& context)
{
	// owned adopts the single reference that createGraphicsPath returns, so the path is released
	// when the SharedPointer goes and no extra forget is needed.
	return owned (context.createGraphicsPath ());
}

TEST (KitPath, EmptyPathHasNoPositionNoBoundsAndHitsNothing)
{
	CGraphicsPath path;
	EXPECT_EQ (path.getCurrentPosition (), CPoint ());
	EXPECT_EQ (path.getBoundingBox (), CRect ());
	EXPECT_FALSE (path.hitTest (CPoint ()));
}

TEST (KitPath, CurrentPositionFollowsTheLastElement)
{
	CGraphicsPath path;
	path.beginSubpath (CPoint (1., 2.));
	EXPECT_EQ (path.getCurrentPosition (), CPoint (1., 2.));
	path.addLine (CPoint (5., 6.));
	EXPECT_EQ (path.getCurrentPosition (), CPoint (5., 6.));
	path.addBezierCurve (CPoint (7., 0.), CPoint (9., 0.), CPoint (10., 6.));
	EXPECT_EQ (path.getCurrentPosition (), CPoint (10., 6.));
	// Closing a subpath moves the current position back to where the subpath began, (1, 2).
	path.closeSubpath ();
	EXPECT_EQ (path.getCurrentPosition (), CPoint (1., 2.));
}

TEST (KitPath, BoundingBoxOfShapes)
{
	CGraphicsPath path;
	path.addRoundRect (CRect (10., 20., 50., 60.), 5.);
	EXPECT_EQ (path.getBoundingBox (), CRect (10., 20., 50., 60.));
	// An ellipse given with right < left is bounded as 80..100; combined with the round rect
	// (10,20,50,60), the box becomes (10, 0, 100, 60).
	path.addEllipse (CRect (100., 0., 80., 10.)); // given unnormalised
	const CRect box = path.getBoundingBox ();
	EXPECT_NEAR (box.left, 10., 1e-6);
	EXPECT_NEAR (box.top, 0., 1e-6);
	EXPECT_NEAR (box.right, 100., 1e-6);
	EXPECT_NEAR (box.bottom, 60., 1e-6);
}

TEST (KitPath, HitTestWithNonZeroAndEvenOddRules)
{
	CGraphicsPath path;
	// The inner square is added in the same direction as the outer one, so with the non-zero rule
	// the centre is wound twice and counts as inside; even-odd sees two crossings and counts it as
	// outside.
	path.addRect (CRect (0., 0., 100., 100.));
	path.addRect (CRect (25., 25., 75., 75.));
	EXPECT_TRUE (path.hitTest (CPoint (50., 50.), false));
	EXPECT_FALSE (path.hitTest (CPoint (50., 50.), true));
	// (10, 10) lies only in the outer square, so it is inside under both rules.
	EXPECT_TRUE (path.hitTest (CPoint (10., 10.), true));
	EXPECT_FALSE (path.hitTest (CPoint (150., 50.), false));
	// With a transformation the point is taken where the path is moved to.
	CGraphicsTransform shift = CGraphicsTransform ().translate (200., 0.);
	// The path is tested where the shift puts it: (210, 10) matches (10, 10) of the unmoved path,
	// and (10, 10) itself no longer hits anything.
	EXPECT_TRUE (path.hitTest (CPoint (210., 10.), false, &shift));
	EXPECT_FALSE (path.hitTest (CPoint (10., 10.), false, &shift));
}

TEST (KitPath, ArcDirectionChoosesTheSideSwept)
{
	// From three o'clock to six o'clock, closed by the chord.
	CGraphicsPath clockwise;
	// Clockwise from 0 to 90 degrees sweeps the bottom right quarter. The chord from (100, 50) to
	// (50, 100) closes it, so (84, 84), with x + y = 168 > 150, lies inside that segment and (20,
	// 50) does not.
	clockwise.addArc (CRect (0., 0., 100., 100.), 0., 90., true);
	clockwise.closeSubpath ();
	EXPECT_TRUE (clockwise.hitTest (CPoint (84., 84.)));
	EXPECT_FALSE (clockwise.hitTest (CPoint (20., 50.)));

	CGraphicsPath counter;
	// Counter-clockwise from 0 to 90 sweeps the other three quarters, so the same chord now cuts
	// off (84, 84) and encloses (20, 50).
	counter.addArc (CRect (0., 0., 100., 100.), 0., 90., false);
	counter.closeSubpath ();
	EXPECT_FALSE (counter.hitTest (CPoint (84., 84.)));
	EXPECT_TRUE (counter.hitTest (CPoint (20., 50.)));
}

TEST (KitPath, AddPathAppendsWithOrWithoutATransformation)
{
	CGraphicsPath square;
	square.addRect (CRect (0., 0., 10., 10.));
	CGraphicsPath both;
	both.addPath (square);
	CGraphicsTransform shift = CGraphicsTransform ().translate (20., 0.);
	// The shifted copy spans x 20..30, leaving a gap at x 15 that neither square covers.
	both.addPath (square, &shift);
	EXPECT_TRUE (both.hitTest (CPoint (5., 5.)));
	EXPECT_TRUE (both.hitTest (CPoint (25., 5.)));
	EXPECT_FALSE (both.hitTest (CPoint (15., 5.)));
	both.addPath (both); // appending itself doubles it
	// Each addRect is one element, so two elements become four when the path is appended to
	// itself.
	EXPECT_EQ (both.getElements ().size (), 4u);
}

TEST (KitPath, DrawModesFillNonZeroFillEvenOddOrStroke)
{
	struct Case
	{
		// mode is an int, so the table can hold a value that is not a named PathDrawMode; the
		// three bools are the expected results at the probes below.
		int mode;
		bool centre;
		bool ring;
		bool outerEdgeOnly;
	};
	// 7 is not a named draw mode; the table expects it to draw the same as a stroke.
	const Case cases[] = {{CDrawContext::kPathFilled, true, true, false},
	                      {CDrawContext::kPathFilledEvenOdd, false, true, false},
	                      {CDrawContext::kPathStroked, false, false, true},
	                      {7, false, false, true}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.mode);
		auto render = makeRender (100., 100.);
		render->setFillColor (kRedCColor);
		render->setFrameColor (kRedCColor);
		render->setLineWidth (2.);
		auto path = newPath (*render);
		path->addRect (CRect (10., 10., 90., 90.));
		path->addRect (CRect (30., 30., 70., 70.));
		render->drawGraphicsPath (path, static_cast<CDrawContext::PathDrawMode> (c.mode));
		// (50, 50) is inside the inner square, (20, 50) lies in the ring between the squares, and
		// (10, 50) is on the outer edge, which both a fill and a two point stroke cover.
		EXPECT_EQ (isRed (pixelAt (*render, 50, 50)), c.centre);
		EXPECT_EQ (isRed (pixelAt (*render, 20, 50)), c.ring);
		EXPECT_EQ (isRed (pixelAt (*render, 10, 50)), true);
		if (c.outerEdgeOnly)
		{
			// For strokes the inner square's edge at x 30 is drawn as well.
			EXPECT_TRUE (isRed (pixelAt (*render, 30, 50)));
		}
	}
	auto render = makeRender (10., 10.);
	// A null path is skipped without touching the render, so nothing is drawn.
	render->drawGraphicsPath (nullptr); // ignored
	EXPECT_TRUE (inkBounds (*render, anyInk).isEmpty ());
}

TEST (KitPath, TransformationAppliesToThePathDrawnOnly)
{
	auto render = makeRender (100., 100.);
	render->setFillColor (kRedCColor);
	auto path = newPath (*render);
	path->addRect (CRect (0., 0., 10., 10.));
	CGraphicsTransform shift = CGraphicsTransform ().translate (50., 50.);
	render->drawGraphicsPath (path, CDrawContext::kPathFilled, &shift);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (50., 50., 60., 60.));
	// The transform passed to drawGraphicsPath is used for that path only and is not left on the
	// context.
	EXPECT_TRUE (render->getCurrentTransform ().isInvariant ());
}

TEST (KitGradient, LinearGradientRunsFromStartToEndThroughItsStops)
{
	auto render = makeRender (100., 10.);
	auto path = newPath (*render);
	path->addRect (CRect (0., 0., 100., 10.));
	auto gradient = owned (CGradient::create (0., 1., kBlackCColor, kWhiteCColor));
	render->fillLinearGradient (path, *gradient, CPoint (0., 0.), CPoint (100., 0.));
	int previous = -1;
	// Samples are taken at x = 5, 15, ..., 95. Red has to rise at every step and stay within 4 of
	// x * 255 / 100; for example x = 55 expects about 140.
	for (uint32_t x = 5; x < 100; x += 10)
	{
		const CColor c = pixelAt (*render, x, 5);
		EXPECT_EQ (c.alpha, 255);
		EXPECT_GT (int (c.red), previous);
		EXPECT_NEAR (c.red, x * 255 / 100., 4.);
		previous = c.red;
	}

	// A red stop at 0.5 takes over the middle of the line, where the plain black-to-white gradient
	// had grey.
	gradient->addColorStop (0.5, kRedCColor);
	render->fillLinearGradient (path, *gradient, CPoint (0., 0.), CPoint (100., 0.));
	EXPECT_TRUE (isRed (pixelAt (*render, 50, 5)));
}

TEST (KitGradient, RadialGradientGoesOutFromTheCentre)
{
	auto render = makeRender (100., 100.);
	auto path = newPath (*render);
	path->addRect (CRect (0., 0., 100., 100.));
	auto gradient = owned (CGradient::create (0., 1., kWhiteCColor, kBlackCColor));
	render->fillRadialGradient (path, *gradient, CPoint (50., 50.), 50.);
	// White at the centre fades to black at the radius: (75, 50) is 25 out of 50 from the centre,
	// so about 127; (99, 50) is almost at the radius.
	EXPECT_GT (pixelAt (*render, 50, 50).red, 245);
	EXPECT_NEAR (pixelAt (*render, 75, 50).red, 127, 6);
	EXPECT_LT (pixelAt (*render, 99, 50).red, 8);
	EXPECT_LT (pixelAt (*render, 2, 2).red, 8); // beyond the radius: the last stop

	// A moved origin moves the brightest point.
	auto moved = makeRender (100., 100.);
	// The origin offset (20, 0) moves where the gradient starts to (70, 50), while the centre of
	// the circle stays at (50, 50).
	moved->fillRadialGradient (path, *gradient, CPoint (50., 50.), 50., CPoint (20., 0.));
	EXPECT_GT (pixelAt (*moved, 70, 50).red, 245);
	EXPECT_LT (pixelAt (*moved, 50, 50).red, 245);

	// No radius: nothing.
	auto flat = makeRender (10., 10.);
	// A zero radius makes the radial fill draw nothing.
	flat->fillRadialGradient (path, *gradient, CPoint (5., 5.), 0.);
	EXPECT_TRUE (inkBounds (*flat, anyInk).isEmpty ());
}

TEST (KitGradient, EvenOddTransformationAndGlobalAlphaApplyToGradientFills)
{
	auto render = makeRender (100., 100.);
	render->setGlobalAlpha (0.5f);
	auto path = newPath (*render);
	path->addRect (CRect (0., 0., 40., 40.));
	path->addRect (CRect (10., 10., 30., 30.));
	// Both stops are red, so only alpha carries information: global alpha 0.5 gives about 128.
	auto gradient = owned (CGradient::create (0., 1., kRedCColor, kRedCColor));
	CGraphicsTransform shift = CGraphicsTransform ().translate (50., 50.);
	// Passing true selects even-odd, so the inner square becomes a hole; after the shift of 50 the
	// hole is at (60..80, 60..80) and the ink spans (50, 50, 90, 90).
	render->fillLinearGradient (path, *gradient, CPoint (0., 0.), CPoint (40., 0.), true, &shift);
	EXPECT_EQ (inkBounds (*render, anyInk), CRect (50., 50., 90., 90.));
	EXPECT_NEAR (pixelAt (*render, 55, 55).alpha, 128, 2);
	EXPECT_EQ (pixelAt (*render, 70, 70).alpha, 0); // the even-odd hole
	// A null path is ignored and nothing is drawn.
	render->fillLinearGradient (nullptr, *gradient, CPoint (), CPoint (1., 0.)); // ignored
}

} // namespace
