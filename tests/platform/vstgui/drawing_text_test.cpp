// Text: fonts resolved to installed Debian faces, string widths in points, strings at a
// baseline and inside a rectangle with alignment, and texts that are not valid UTF-8.
#include "tests/platform/vstgui/drawing_probe.h"

#include "vstgui/lib/platform/cairo/cairoutf8.h"

using namespace VSTGUI;
using namespace zemtest;

namespace {

// Counts a pixel as ink only when its alpha is above 60, so faint antialiased edge pixels do not
// widen the ink bounds. The clipping test instead counts any nonzero alpha, because there a single
// stray pixel outside the box must fail.
bool isInk (const CColor& c)
{
	return c.alpha > 60;
}

TEST (KitText, WindowsFamiliesResolveToInstalledStandIns)
{
	struct Case
	{
		const char* asked;
		const char* installed;
	};
	// Each requested family must resolve to the named installed family; the resolved name is read
	// back from the platform font, so a mismatch shows which face the lookup chose.
	const Case cases[] = {{"Arial", "Liberation Sans"}, {"Verdana", "DejaVu Sans"}, {"Comic Sans MS", "Comic Neue"}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.asked);
		auto font = makeOwned<CFontDesc> (c.asked, 12.);
		auto platformFont = font->getPlatformFont ();
		ASSERT_TRUE (platformFont);
		EXPECT_STREQ (platformFont->getResolvedFamily ().data (), c.installed);
		// Positive ascent and cap height show that real metrics were loaded, not just a name.
		EXPECT_GT (platformFont->getAscent (), 0.);
		EXPECT_GT (platformFont->getCapHeight (), 0.);
	}
	// An unknown family still gets a usable face.
	auto unknown = makeOwned<CFontDesc> ("No Such Family", 12.);
	ASSERT_TRUE (unknown->getPlatformFont ());
	EXPECT_FALSE (unknown->getPlatformFont ()->getResolvedFamily ().empty ());
	// A size of zero has no face: nothing is drawn or measured.
	EXPECT_FALSE (makeOwned<CFontDesc> ("Arial", 0.)->getPlatformFont ());
}

TEST (KitText, StringWidthIsInPointsWhateverThePixelScale)
{
	auto small = makeOwned<CFontDesc> ("Arial", 12.);
	auto large = makeOwned<CFontDesc> ("Arial", 24.);
	auto render1 = makeRender (100., 50., 1.);
	// This render has pixel scale 2, so its bitmap holds twice as many pixels per point; widths
	// must still come back in points and equal render1's exactly.
	auto render2 = makeRender (100., 50., 2.);
	render1->setFont (small);
	render2->setFont (small);
	const CCoord w1 = render1->getStringWidth ("Preset 12");
	EXPECT_GT (w1, 30.);
	EXPECT_LT (w1, 80.);
	EXPECT_DOUBLE_EQ (render2->getStringWidth ("Preset 12"), w1);
	render1->setFont (large);
	// Doubling the size from 12 to 24 must double the width, within 1 percent for rounding.
	EXPECT_NEAR (render1->getStringWidth ("Preset 12"), 2. * w1, 0.01 * w1);
	// Empty and null strings both measure zero rather than failing.
	EXPECT_EQ (render1->getStringWidth (""), 0.);
	EXPECT_EQ (render1->getStringWidth (nullptr), 0.);
	// setFont with a size uses a copy of that size; the font itself is unchanged.
	render1->setFont (small, 24.);
	EXPECT_NEAR (render1->getStringWidth ("Preset 12"), 2. * w1, 0.01 * w1);
	EXPECT_EQ (small->getSize (), 12.);
}

TEST (KitText, StringAtAPointSitsOnItsBaseline)
{
	auto render = makeRender (200., 60., 2.);
	auto font = makeOwned<CFontDesc> ("Arial", 20.);
	render->setFont (font);
	render->setFontColor (kBlackCColor);
	render->drawString ("HELLO", CPoint (10., 40.));
	const CRect ink = inkBounds (*render, isInk);
	const double capHeight = font->getPlatformFont ()->getCapHeight ();
	// The render has pixel scale 2, so ink bounds are in pixels and are halved to get points.
	// HELLO is all capitals with no descenders, so its ink bottom sits on baseline y 40 and its
	// top lies one cap height above.
	EXPECT_NEAR (ink.bottom / 2., 40., 0.75);
	EXPECT_NEAR (ink.top / 2., 40. - capHeight, 0.75);
	// Horizontal tolerances are wider, 2.5 points, because glyph side bearings put the ink a
	// little inside the advance width.
	EXPECT_NEAR (ink.left / 2., 10., 2.5);
	EXPECT_NEAR (ink.right / 2., 10. + render->getStringWidth ("HELLO"), 2.5);
}

TEST (KitText, StringInARectKeepsItsInkInsideAndFollowsTheAlignment)
{
	const CRect box (20., 10., 180., 40.);
	struct Case
	{
		int align;
		const char* name;
	};
	// The value 5 is none of the three alignments. It is checked last so that the bounds saved in
	// the centre case are available to compare with.
	const Case cases[] = {{kLeftText, "left"}, {kCenterText, "centre"}, {kRightText, "right"}, {5, "other"}};
	CRect centred;
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.name);
		auto render = makeRender (200., 50.);
		render->setFont (kSystemFont);
		render->drawString ("Mid Gain", box, static_cast<CHoriTxtAlign> (c.align));
		const CRect ink = inkBounds (*render, isInk);
		ASSERT_FALSE (ink.isEmpty ());
		EXPECT_GE (ink.left, box.left);
		EXPECT_LE (ink.right, box.right);
		EXPECT_GE (ink.top, box.top);
		EXPECT_LE (ink.bottom, box.bottom);
		// Vertically centred.
		EXPECT_NEAR ((ink.top + ink.bottom) / 2., box.getCenter ().y, 3.);
		if (c.align == kLeftText)
		{
			EXPECT_LT (ink.left - box.left, 3.);
		}
		else if (c.align == kRightText)
		{
			EXPECT_LT (box.right - ink.right, 3.);
		}
		else if (c.align == kCenterText)
		{
			EXPECT_NEAR ((ink.left + ink.right) / 2., box.getCenter ().x, 2.);
			// Saved for the final case, which must give identical bounds.
			centred = ink;
		}
		else
		{
			EXPECT_EQ (ink, centred); // an unknown alignment centres
		}
	}
}

TEST (KitText, TextWiderThanItsRectIsClippedToIt)
{
	auto render = makeRender (200., 50.);
	render->setFont (kSystemFont);
	const CRect box (50., 10., 70., 30.);
	render->drawString ("A much longer text than the box", box, kLeftText);
	// Any nonzero alpha counts here, so even a faint antialiased pixel past the box edge would
	// fail the test.
	const CRect ink = inkBounds (*render, [] (const CColor& c) { return c.alpha > 0; });
	EXPECT_GE (ink.left, box.left);
	EXPECT_LE (ink.right, box.right);
}

TEST (KitText, InvalidUTF8IsDrawnAsLatin1AndDoesNotStopDrawing)
{
	// validUTF8 passes well-formed UTF-8 through unchanged and rewrites ill-formed input byte by
	// byte. The truncated and surrogate cases expect one two-byte output sequence for each input
	// byte.
	EXPECT_EQ (Cairo::validUTF8 ("Caf\xe9"), "Caf\xc3\xa9");
	EXPECT_EQ (Cairo::validUTF8 ("ok \xc3\xa9 \xe2\x82\xac"), "ok \xc3\xa9 \xe2\x82\xac");
	EXPECT_EQ (Cairo::validUTF8 ("\xc3"), "\xc3\x83");           // truncated sequence
	EXPECT_EQ (Cairo::validUTF8 ("\xed\xa0\x80"), "\xc3\xad\xc2\xa0\xc2\x80"); // surrogate

	auto render = makeRender (100., 40.);
	render->setFont (kSystemFont);
	// Measuring the invalid text gives the same width as measuring its converted form, so the
	// width is taken from the converted text.
	EXPECT_DOUBLE_EQ (render->getStringWidth ("Caf\xe9"), render->getStringWidth ("Caf\xc3\xa9"));
	render->drawString ("Caf\xe9", CPoint (5., 20.));
	EXPECT_FALSE (inkBounds (*render, isInk).isEmpty ());
	// A red square drawn after the bad string shows the context still draws; pixel (95,35) lies
	// inside it.
	render->setFillColor (kRedCColor);
	render->drawRect (CRect (90., 30., 100., 40.), kDrawFilled);
	EXPECT_EQ (pixelAt (*render, 95, 35).red, 255);
}

TEST (KitText, NoFontDrawsAndMeasuresNothing)
{
	auto render = makeRender (50., 20.);
	// A zero-size font has no platform font, as the first test checks, so the width is zero and
	// neither drawString overload may mark the bitmap.
	auto zeroSize = makeOwned<CFontDesc> ("Arial", 0.);
	render->setFont (zeroSize);
	EXPECT_EQ (render->getStringWidth ("abc"), 0.);
	render->drawString ("abc", CPoint (2., 15.));
	render->drawString ("abc", CRect (0., 0., 50., 20.));
	EXPECT_TRUE (inkBounds (*render, anyInk).isEmpty ());
}

} // namespace
