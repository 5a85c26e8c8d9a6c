// Geometry and value types: the rules other code builds on (rotation direction, order of
// transform steps, inverse, rectangle normalising and intersection, gradient stop clamping).
#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/clinestyle.h"
#include "vstgui/lib/cdrawdefs.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace {

// Compares each coordinate within 1e-9 rather than exactly, because rotations go through sine and
// cosine and leave rounding in the last bits; both checks are non-fatal so a wrong x and a wrong y
// are reported together.
void expectPoint (const CPoint& p, double x, double y)
{
	EXPECT_NEAR (p.x, x, 1e-9);
	EXPECT_NEAR (p.y, y, 1e-9);
}

TEST (KitGeometry, PositiveRotationTurnsClockwiseOnScreen)
{
	// Three o'clock goes to six o'clock (y grows downwards).
	expectPoint (CGraphicsTransform ().rotate (90.).transform (CPoint (1., 0.)), 0., 1.);
	// Six o'clock (0, 1) goes on to nine o'clock (-1, 0), so the same direction holds for a second
	// quarter turn and not just the first.
	expectPoint (CGraphicsTransform ().rotate (90.).transform (CPoint (0., 1.)), -1., 0.);
}

TEST (KitGeometry, RotationAboutACentreKeepsTheCentre)
{
	const CPoint centre (10., 20.);
	// Rotating about a centre keeps that centre fixed: (15, 20) lies 5 right of (10, 20) and after
	// a clockwise quarter turn it lies 5 below it, at (10, 25).
	const auto t = CGraphicsTransform ().rotate (90., centre);
	expectPoint (t.transform (centre), 10., 20.);
	expectPoint (t.transform (CPoint (15., 20.)), 10., 25.);
}

TEST (KitGeometry, StepsApplyInTheOrderTheyAreAdded)
{
	// Translate then scale: (1, 1) moves to (11, 1), then doubles to (22, 2); swapping the steps
	// on the next line gives (2, 2) then (12, 2).
	expectPoint (CGraphicsTransform ().translate (10., 0.).scale (2., 2.).transform (CPoint (1., 1.)), 22., 2.);
	expectPoint (CGraphicsTransform ().scale (2., 2.).translate (10., 0.).transform (CPoint (1., 1.)), 12., 2.);
	// a * b applies b first.
	const auto a = CGraphicsTransform ().scale (2., 2.);
	const auto b = CGraphicsTransform ().translate (10., 0.);
	// a * b runs the translation b before the scale a, so it matches the translate-then-scale
	// chain above: (22, 2).
	expectPoint ((a * b).transform (CPoint (1., 1.)), 22., 2.);
}

TEST (KitGeometry, InverseUndoesAndSingularInverseIsIdentity)
{
	// Mixing an uneven scale, a rotation and a translation means the inverse has to undo every
	// step in reverse order to return (3, 4).
	const auto t = CGraphicsTransform ().scale (2., 3.).rotate (30.).translate (5., -7.);
	expectPoint (t.inverse ().transform (t.transform (CPoint (3., 4.))), 3., 4.);
	EXPECT_FALSE (t.isInvariant ());
	// Applying the inverse and then t must also give the identity, so the product works in both
	// orders.
	expectPoint ((t * t.inverse ()).transform (CPoint (7., -2.)), 7., -2.);
	// A zero x scale has no inverse; inverse() returns the identity instead of a matrix full of
	// infinities.
	EXPECT_TRUE (CGraphicsTransform ().scale (0., 1.).inverse ().isInvariant ());
	EXPECT_TRUE (CGraphicsTransform ().isInvariant ());
}

TEST (KitGeometry, TransformedRectIsNormalisedBounds)
{
	CRect r (0., 0., 10., 20.);
	// Corners (0,0), (10,0), (0,20) and (10,20) rotate to (0,0), (0,10), (-20,0) and (-20,10); the
	// rectangle becomes their bounds, left -20, top 0, right 0, bottom 10.
	CGraphicsTransform ().rotate (90.).transform (r);
	EXPECT_NEAR (r.left, -20., 1e-9);
	EXPECT_NEAR (r.top, 0., 1e-9);
	EXPECT_NEAR (r.right, 0., 1e-9);
	EXPECT_NEAR (r.bottom, 10., 1e-9);
}

TEST (KitGeometry, RectNormaliseBoundUniteAndHitTest)
{
	// left > right and top > bottom, so the rectangle counts as empty until normalize swaps the
	// edges.
	CRect r (50., 40., 10., 5.);
	EXPECT_TRUE (r.isEmpty ());
	r.normalize ();
	EXPECT_EQ (r, CRect (10., 5., 50., 40.));

	CRect overlap (r);
	// bound intersects the two: (10,5,50,40) with (30,30,100,100) leaves (30,30,50,40).
	overlap.bound (CRect (30., 30., 100., 100.));
	EXPECT_EQ (overlap, CRect (30., 30., 50., 40.));
	CRect apart (r);
	// Rectangles that do not overlap at all intersect to an empty rectangle.
	apart.bound (CRect (60., 60., 70., 70.));
	EXPECT_TRUE (apart.isEmpty ());

	CRect both (0., 0., 1., 1.);
	both.unite (CRect (5., 5., 6., 7.));
	EXPECT_EQ (both, CRect (0., 0., 6., 7.));
	CRect withEmpty (0., 0., 1., 1.);
	// An empty rectangle adds nothing to a union.
	withEmpty.unite (CRect ());
	EXPECT_EQ (withEmpty, CRect (0., 0., 1., 1.));

	// Left and top edges are inside, right and bottom edges are not.
	EXPECT_TRUE (r.pointInside (CPoint (10., 5.)));
	// x = 50 is the right edge and y = 40 on the next line is the bottom edge; both count as
	// outside.
	EXPECT_FALSE (r.pointInside (CPoint (50., 20.)));
	EXPECT_FALSE (r.pointInside (CPoint (20., 40.)));

	CRect moved (r);
	// moveTo keeps the 40 × 35 size and only moves the top left corner.
	moved.moveTo (0., 0.);
	EXPECT_EQ (moved, CRect (0., 0., 40., 35.));
}

TEST (KitGeometry, GradientStopsAreClampedToTheUnitRange)
{
	// create already places black at 0 and white at 1.
	auto* gradient = CGradient::create (0., 1., kBlackCColor, kWhiteCColor);
	gradient->addColorStop (1.5, kRedCColor);
	gradient->addColorStop (-0.2, kBlueCColor);
	gradient->addColorStop (0.25, kGreenCColor);
	// The minimum starts at 1 and the maximum at 0, so any stop outside 0..1 would push them past
	// those limits; clamping keeps them at exactly 0 and 1.
	double minStop = 1., maxStop = 0.;
	for (const auto& stop : gradient->getColorStops ())
	{
		minStop = std::min (minStop, stop.first);
		maxStop = std::max (maxStop, stop.first);
	}
	// Two initial stops plus three added ones make five: the stops clamped to 1 and 0 sit beside
	// white and black rather than replacing them.
	EXPECT_EQ (gradient->getColorStops ().size (), 5u);
	EXPECT_EQ (minStop, 0.);
	EXPECT_EQ (maxStop, 1.);
	EXPECT_EQ (gradient->getColorStops ().find (0.25)->second, kGreenCColor);
	// create hands over one reference, and forget releases it.
	gradient->forget ();
}

TEST (KitGeometry, LineStyleCopiesTheDashArray)
{
	double dashes[] = {3., 1.};
	CLineStyle style (CLineStyle::kLineCapRound, CLineStyle::kLineJoinBevel, 0.5, 2, dashes);
	// Changing the caller's array after construction must not reach the style, which still reports
	// 3.
	dashes[0] = 99.;
	ASSERT_EQ (style.getDashCount (), 2u);
	EXPECT_EQ (style.getDashLengths ()[0], 3.);
	EXPECT_EQ (style.getDashPhase (), 0.5);
	EXPECT_NE (style, kLineSolid);
	EXPECT_EQ (kLineSolid.getDashCount (), 0u);
	// Butt caps, miter joins, phase 0 and a dash count with no array compare equal to kLineSolid.
	EXPECT_EQ (CLineStyle (CLineStyle::kLineCapButt, CLineStyle::kLineJoinMiter, 0., 2, nullptr), kLineSolid);
}

TEST (KitGeometry, DrawModeBits)
{
	// Combining the two flags gives a raw value whose low bit is anti-aliasing; masking out the
	// integral-mode bits leaves 1.
	const CDrawMode peerMode (kAntiAliasing | kNonIntegralMode);
	EXPECT_EQ (peerMode (), 0xF0000001u);
	EXPECT_TRUE (peerMode.antiAliasing ());
	EXPECT_FALSE (peerMode.integralMode ());
	EXPECT_EQ (peerMode.modeIgnoringIntegralMode (), 1u);
	// Integral mode is on unless kNonIntegralMode is set.
	EXPECT_TRUE (CDrawMode (kAntiAliasing).integralMode ());
	EXPECT_FALSE (CDrawMode (kAliasing).antiAliasing ());
}

} // namespace
