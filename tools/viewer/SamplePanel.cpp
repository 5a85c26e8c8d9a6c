// The sample panel: every primitive of the kit's draw context once, and the kit's controls.
#include "tools/viewer/SamplePanel.h"

#include "tools/viewer/SampleSlider.h"
#include "tools/viewer/SampleView.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicspath.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "vstgui/lib/controls/ctextedit.h"

namespace ZemViewer {

using namespace VSTGUI;

namespace {

// Each cell is 120 x 100 points, in a grid of 4 columns.
constexpr CCoord kCell = 120.;
constexpr CCoord kCellHeight = 100.;
constexpr int kColumns = 4;
const CColor kInk (235, 235, 235, 255);
const CColor kAccent (54, 151, 207, 255);
const CColor kWarm (230, 120, 40, 255);

// Sets width, colour, solid style and anti-aliased, non-integral drawing together, so a painter's
// lines do not depend on earlier settings.
void strokeWith (CDrawContext* c, CCoord width, const CColor& color)
{
	c->setLineWidth (width);
	c->setFrameColor (color);
	c->setLineStyle (kLineSolid);
	c->setDrawMode (kAntiAliasing | kNonIntegralMode);
}

SharedPointer<CBitmap> makeCheckerBitmap ()
{
	// 20 x 20 points at 2 pixels per point: a 4-pixel checker shows the doubled density.
	auto bitmap = makeOwned<CBitmap> (CPoint (20., 20.), 2.);
	// Without pixel access, the bitmap is returned unfilled.
	if (auto access = CBitmapPixelAccess::create (bitmap.get (), false))
	{
		// setPosition starts each row and ++ steps one pixel. (x/4 + y/4) % 2 alternates every 4
		// pixels: pixel (5,2) is warm, pixel (5,5) is ink.
		for (uint32_t y = 0; y < access->getBitmapHeight (); ++y)
		{
			access->setPosition (0, y);
			for (uint32_t x = 0; x < access->getBitmapWidth (); ++x, ++*access)
				access->setColor (((x / 4 + y / 4) % 2) ? kWarm : kInk);
		}
	}
	return bitmap;
}

// Each entry pairs a label with the painter its cell calls with its bounds; the order fixes each
// cell's place in the grid.
std::vector<std::pair<const char*, SampleView::Painter>> painters ()
{
	std::vector<std::pair<const char*, SampleView::Painter>> list;
	list.emplace_back ("lines 1 / 2 / 3", [] (CDrawContext* c, const CRect& b) {
		for (int i = 0; i < 3; ++i)
		{
			strokeWith (c, i + 1., kInk);
			const CCoord y = b.top + 12. + i * 18.;
			c->drawLine (CPoint (b.left, y), CPoint (b.right, y));
		}
		strokeWith (c, 2., kAccent);
		c->drawLine (CPoint (b.left, b.bottom), CPoint (b.right, b.top + 60.));
	});
	list.emplace_back ("dashed, round cap", [] (CDrawContext* c, const CRect& b) {
		strokeWith (c, 3., kInk);
		const CCoord dashes[] = {2., 1.};
		// Set after strokeWith, which would otherwise reset the line style to solid.
		c->setLineStyle (CLineStyle (CLineStyle::kLineCapRound, CLineStyle::kLineJoinRound, 0., 2, dashes));
		c->drawLine (CPoint (b.left + 4., b.top + 20.), CPoint (b.right - 4., b.top + 20.));
		c->drawLine (CPoint (b.left + 4., b.top + 50.), CPoint (b.right - 4., b.bottom - 4.));
	});
	list.emplace_back ("rect styles", [] (CDrawContext* c, const CRect& b) {
		strokeWith (c, 2., kInk);
		c->setFillColor (kAccent);
		// Three rects with 8-point gaps: w = (width - 16) / 3, so 116-point bounds give rects of
		// 33.3 points.
		const CCoord w = (b.getWidth () - 16.) / 3.;
		for (int i = 0; i < 3; ++i)
		{
			CRect r (b.left + i * (w + 8.), b.top + 15., b.left + i * (w + 8.) + w, b.bottom - 15.);
			// The index 0, 1, 2 taken as a CDrawStyle gives stroked, filled, and filled and
			// stroked.
			c->drawRect (r, static_cast<CDrawStyle> (i));
		}
	});
	list.emplace_back ("ellipse", [] (CDrawContext* c, const CRect& b) {
		strokeWith (c, 3., kInk);
		c->setFillColor (kAccent);
		CRect r (b);
		r.inset (10., 8.);
		c->drawEllipse (r, kDrawFilledAndStroked);
	});
	list.emplace_back ("arc 0 to 90 cw", [] (CDrawContext* c, const CRect& b) {
		// A 60-point square around the centre. The thin grey circle shows the whole ellipse the 0
		// to 90 degree arc lies on.
		CRect r (b.getCenter ().x - 30., b.getCenter ().y - 30., b.getCenter ().x + 30., b.getCenter ().y + 30.);
		strokeWith (c, 1., CColor (120, 120, 120, 255));
		c->drawEllipse (r, kDrawStroked);
		strokeWith (c, 4., kWarm);
		c->drawArc (r, 0.f, 90.f, kDrawStroked);
	});
	list.emplace_back ("pie 0 to 90", [] (CDrawContext* c, const CRect& b) {
		CRect r (b.getCenter ().x - 30., b.getCenter ().y - 30., b.getCenter ().x + 30., b.getCenter ().y + 30.);
		c->setFillColor (kWarm);
		// The pie is filled first and outlined after, so the outline lies on top.
		c->drawArc (r, 0.f, 90.f, kDrawFilled);
		strokeWith (c, 1., CColor (120, 120, 120, 255));
		c->drawEllipse (r, kDrawStroked);
	});
	list.emplace_back ("polygon", [] (CDrawContext* c, const CRect& b) {
		strokeWith (c, 2., kInk);
		c->setFillColor (kAccent);
		// A triangle with its apex at the top centre and its base 4 above the bottom, 8 in from
		// each side.
		CDrawContext::PointList points {CPoint (b.getCenter ().x, b.top + 4.), CPoint (b.right - 8., b.bottom - 4.),
		                                CPoint (b.left + 8., b.bottom - 4.)};
		c->drawPolygon (points, kDrawFilledAndStroked);
	});
	list.emplace_back ("points", [] (CDrawContext* c, const CRect& b) {
		// A point every 6 points, starting 4 inside the top-left: 116 x 96 bounds get 19 x 16
		// points.
		for (CCoord y = b.top + 4.; y < b.bottom; y += 6.)
			for (CCoord x = b.left + 4.; x < b.right; x += 6.)
				c->drawPoint (CPoint (x, y), kInk);
	});
	list.emplace_back ("text alignment", [] (CDrawContext* c, const CRect& b) {
		c->setFont (kNormalFont);
		c->setFontColor (kInk);
		const CHoriTxtAlign aligns[] = {kLeftText, kCenterText, kRightText};
		const char* words[] = {"left", "centre", "right"};
		for (int i = 0; i < 3; ++i)
		{
			// Three 20-point rows, 22 points apart, each outlined so the alignment shows against
			// its edges.
			CRect r (b.left, b.top + i * 22., b.right, b.top + i * 22. + 20.);
			strokeWith (c, 1., CColor (90, 90, 90, 255));
			c->drawRect (r, kDrawStroked);
			c->drawString (words[i], r, aligns[i], true);
		}
	});
	list.emplace_back ("text on a baseline", [] (CDrawContext* c, const CRect& b) {
		// The orange line marks the baseline the string starts on, so the descenders of "gy" show
		// below it.
		const CPoint origin (b.left + 6., b.getCenter ().y);
		strokeWith (c, 1., kWarm);
		c->drawLine (CPoint (b.left, origin.y), CPoint (b.right, origin.y));
		c->setFont (kNormalFont);
		c->setFontColor (kInk);
		c->drawString ("Baseline gy", origin, true);
	});
	list.emplace_back ("linear gradient", [] (CDrawContext* c, const CRect& b) {
		auto path = owned (c->createGraphicsPath ());
		auto gradient = owned (CGradient::create (0., 1., kAccent, kWarm));
		// Either creation can fail; the cell then stays empty.
		if (!path || !gradient)
			return;
		path->addRoundRect (b, 8.);
		// From the top-left to the top-right, so the colour runs left to right across the rounded
		// rect.
		c->fillLinearGradient (path.get (), *gradient, b.getTopLeft (), b.getTopRight ());
	});
	list.emplace_back ("radial gradient", [] (CDrawContext* c, const CRect& b) {
		auto path = owned (c->createGraphicsPath ());
		auto gradient = owned (CGradient::create (0., 1., kInk, CColor (20, 20, 60, 255)));
		if (!path || !gradient)
			return;
		path->addEllipse (b);
		// The radius is half the height, so the gradient ends at the ellipse's top and bottom.
		c->fillRadialGradient (path.get (), *gradient, b.getCenter (), b.getHeight () / 2.);
	});
	list.emplace_back ("path, even-odd", [] (CDrawContext* c, const CRect& b) {
		auto path = owned (c->createGraphicsPath ());
		if (!path)
			return;
		// The inner ellipse overlaps the outer rect, so the even-odd rule leaves it as a hole.
		path->addRect (b);
		CRect inner (b);
		inner.inset (15., 12.);
		path->addEllipse (inner);
		c->setFillColor (kAccent);
		c->drawGraphicsPath (path.get (), CDrawContext::kPathFilledEvenOdd);
		auto curve = owned (c->createGraphicsPath ());
		curve->beginSubpath (b.getBottomLeft ());
		// The control points lie above the top and below the bottom, which gives the stroked curve
		// its S shape.
		curve->addBezierCurve (CPoint (b.left + 30., b.top - 20.), CPoint (b.right - 30., b.bottom + 20.), b.getTopRight ());
		strokeWith (c, 2., kWarm);
		c->drawGraphicsPath (curve.get (), CDrawContext::kPathStroked);
	});
	list.emplace_back ("bitmap at scale 2", [] (CDrawContext* c, const CRect& b) {
		// Built on first use and kept static, so every redraw reuses the same bitmap.
		static SharedPointer<CBitmap> bitmap = makeCheckerBitmap ();
		CRect dest (b.getCenter ().x - 10., b.getCenter ().y - 10., b.getCenter ().x + 10., b.getCenter ().y + 10.);
		// A 20 x 20-point destination shows the 40 pixels at full density; the copy 30 points to
		// the right draws at alpha 0.5.
		bitmap->draw (c, dest);
		CRect half (dest);
		half.offset (30., 0.);
		bitmap->draw (c, half, CPoint (0., 0.), 0.5f);
	});
	list.emplace_back ("clip to a rect", [] (CDrawContext* c, const CRect& b) {
		CRect clip (b);
		clip.inset (20., 15.);
		strokeWith (c, 1., CColor (120, 120, 120, 255));
		c->drawRect (clip, kDrawStroked);
		// ConcatClip narrows the clip to clip until the lambda ends, so the ellipse over the whole
		// cell shows only inside the outline.
		ConcatClip narrowed (*c, clip);
		c->setFillColor (kWarm);
		c->drawEllipse (b, kDrawFilled);
	});
	list.emplace_back ("global alpha 0.5", [] (CDrawContext* c, const CRect& b) {
		c->setFillColor (kAccent);
		c->drawRect (CRect (b.left + 10., b.top + 5., b.getCenter ().x + 15., b.bottom - 15.), kDrawFilled);
		// The alpha applies to the drawing after it, so the warm rect is half-transparent over the
		// blue one.
		c->setGlobalAlpha (0.5f);
		c->setFillColor (kWarm);
		c->drawRect (CRect (b.getCenter ().x - 15., b.top + 15., b.right - 10., b.bottom - 5.), kDrawFilled);
	});
	return list;
}

} // namespace

CFrame* makeSampleFrame (IControlListener* listener)
{
	auto all = painters ();
	// Rounded up: the 16 painters give 4 rows, while 17 would give 5.
	const int rows = static_cast<int> ((all.size () + kColumns - 1) / kColumns);
	const CCoord width = kColumns * kCell + 10.;
	// A 5-point margin on each side, plus 40 points at the bottom for the controls: 4 rows give
	// 490 x 450.
	const CCoord height = rows * kCellHeight + 10. + 40.;
	auto frame = new CFrame (CRect (0., 0., width, height), nullptr);
	frame->setBackgroundColor (CColor (30, 30, 30, 255));

	auto grid = new CViewContainer (CRect (5., 5., width - 5., 5. + rows * kCellHeight));
	frame->addView (grid);
	for (size_t i = 0; i < all.size (); ++i)
	{
		// Cell i sits at column i % 4 and row i / 4, inset by 2 points: cell 5 spans x 122..238
		// and y 102..198 in the grid.
		const CCoord x = (i % kColumns) * kCell;
		const CCoord y = (i / kColumns) * kCellHeight;
		grid->addView (new SampleView (CRect (x + 2., y + 2., x + kCell - 2., y + kCellHeight - 2.), all[i].first,
		                               std::move (all[i].second)));
	}

	// The controls strip fills the bottom 40 points, less a 5-point margin.
	auto controls = new CViewContainer (CRect (5., height - 40., width - 5., height - 5.));
	controls->setBackgroundColor (CColor (44, 46, 52, 255));
	frame->addView (controls);
	// Tags 1, 2 and 3 tell the listener which of the slider, the text edit and the menu changed.
	controls->addView (new SampleSlider (CRect (5., 8., 125., 27.), listener, 1));
	auto label = new CTextLabel (CRect (135., 8., 235., 27.), "A text label");
	label->setBackColor (CColor (0, 0, 0, 0));
	label->setFrameColor (CColor (0, 0, 0, 0));
	controls->addView (label);
	auto edit = new CTextEdit (CRect (245., 8., 345., 27.), listener, 2, "Edit me");
	edit->setBackColor (CColor (20, 20, 24, 255));
	edit->setFrameColor (kAccent);
	edit->setTooltipText ("Click, type, Enter");
	controls->addView (edit);
	auto menu = new COptionMenu (CRect (355., 8., 475., 27.), listener, 3);
	for (auto title : {"70%", "100%", "150%", "200%"})
		menu->addEntry (title);
	// Index 1 selects the second entry, "100%".
	menu->setCurrent (1);
	menu->setBackColor (CColor (20, 20, 24, 255));
	menu->setFrameColor (kAccent);
	controls->addView (menu);
	return frame;
}

} // namespace ZemViewer
