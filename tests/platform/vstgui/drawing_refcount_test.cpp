// Reference counting: SharedPointer's owning rules, and that the drawing objects take and give
// back references in balance (fonts held by contexts and saved states, bitmaps held by their
// offscreen context and by pixel cursors). Leaks show under the sanitizer build as well.
#include "tests/platform/vstgui/drawing_probe.h"

#include "vstgui/lib/cgradient.h"
#include "vstgui/lib/cgraphicspath.h"

using namespace VSTGUI;
using namespace zemtest;

namespace {

struct Tracked : CBaseObject
{
	explicit Tracked (int& alive) : alive (alive) { ++alive; }
	~Tracked () noexcept override { --alive; }
	int& alive;
};

TEST (KitRefCount, SharedPointerOwnsSharesAndReleases)
{
	int alive = 0;
	{
		auto first = makeOwned<Tracked> (alive);
		EXPECT_EQ (first->getNbReference (), 1);
		{
			SharedPointer<Tracked> copy = first;
			EXPECT_EQ (first->getNbReference (), 2);
			SharedPointer<Tracked> moved = std::move (copy);
			EXPECT_FALSE (copy);
			EXPECT_EQ (first->getNbReference (), 2);
		}
		EXPECT_EQ (first->getNbReference (), 1);
		Tracked* raw = first;
		auto again = shared (raw);
		EXPECT_EQ (raw->getNbReference (), 2);
		again = nullptr;
		EXPECT_EQ (raw->getNbReference (), 1);
		Tracked* released = first.release ();
		EXPECT_EQ (alive, 1);
		released->forget ();
		EXPECT_EQ (alive, 0);
	}
	EXPECT_EQ (alive, 0);
}

TEST (KitRefCount, ContextsHoldFontsOnlyWhileTheyUseThem)
{
	auto font = makeOwned<CFontDesc> ("Arial", 10.);
	{
		auto render = makeRender (10., 10.);
		render->setFont (font);
		EXPECT_EQ (font->getNbReference (), 2);
		render->saveGlobalState ();
		render->setFont (kSystemFont);
		EXPECT_EQ (font->getNbReference (), 2); // still held by the saved state
		render->restoreGlobalState ();
		EXPECT_EQ (render->getFont (), font.get ());
		render->setFont (font, 20.); // a sized copy, not the font itself
		EXPECT_EQ (font->getNbReference (), 1);
		render->setFont (font);
		render->setFont (nullptr); // ignored
		EXPECT_EQ (render->getFont (), font.get ());
	}
	EXPECT_EQ (font->getNbReference (), 1);
	EXPECT_EQ (kSystemFont->getNbReference (), 1);
}

TEST (KitRefCount, OffscreenBitmapOutlivesItsContextWhileRemembered)
{
	CBitmap* bitmap = nullptr;
	{
		auto render = makeRender (4., 4.);
		render->setFillColor (kRedCColor);
		render->drawRect (CRect (0., 0., 4., 4.), kDrawFilled);
		render->endDraw ();
		bitmap = render->getBitmap ();
		EXPECT_EQ (bitmap->getNbReference (), 1);
		bitmap->remember ();
	}
	EXPECT_EQ (bitmap->getNbReference (), 1);
	EXPECT_EQ (pixelAt (bitmap, 3, 3), kRedCColor);
	bitmap->forget ();
}

TEST (KitRefCount, PixelCursorKeepsItsBitmap)
{
	auto bitmap = makeOwned<CBitmap> (2., 2.);
	CBitmap* raw = bitmap;
	auto access = CBitmapPixelAccess::create (raw);
	EXPECT_EQ (raw->getNbReference (), 2);
	bitmap = nullptr;
	access->setColor (kBlueCColor); // the bitmap is still there
	access = nullptr;               // written back, then the bitmap goes
}

TEST (KitRefCount, PathsAndGradientsStartWithOneReference)
{
	auto render = makeRender (4., 4.);
	CGraphicsPath* path = render->createGraphicsPath ();
	EXPECT_EQ (path->getNbReference (), 1);
	path->forget ();
	CGradient* gradient = CGradient::create (0., 1., kRedCColor, kBlueCColor);
	EXPECT_EQ (gradient->getNbReference (), 1);
	gradient->forget ();
}

} // namespace
