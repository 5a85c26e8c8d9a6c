// The view tree: ownership and reference counts, attached flag, lookups, attributes, the dirty
// switch with the frame's idle, and offscreen rendering of a frame at any zoom and scale.
#include "views_recorder.h"

#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <unistd.h>

namespace ViewsTest {
namespace {

// Counts the views of this kind that exist.
struct CountedView : CView
{
	// Views of this kind constructed but not yet destroyed. It is reset in SetUp and must be back
	// to zero in TearDown, so each test has to release every CountedView it makes.
	static int alive;
	explicit CountedView (const CRect& r = CRect (0, 0, 10, 10)) : CView (r) { ++alive; }
	~CountedView () noexcept override { --alive; }
};
int CountedView::alive = 0;

struct Tree : ::testing::Test
{
	void SetUp () override { CountedView::alive = 0; }
	void TearDown () override { EXPECT_EQ (CountedView::alive, 0) << "every view was released"; }
};

TEST_F (Tree, ContainerOwnsWhatItHoldsAndGivesItBackOnRemovalWithoutRelease)
{
	auto container = new CViewContainer (CRect (0, 0, 100, 100));
	auto a = new CountedView;
	auto b = new CountedView;
	auto c = new CountedView;
	ASSERT_TRUE (container->addView (a));
	ASSERT_TRUE (container->addView (b));
	// The second argument places c before b, so the order becomes a, c, b and index 1 is c.
	ASSERT_TRUE (container->addView (c, b)) << "inserted below b";
	EXPECT_EQ (container->getView (1), c);
	// The container holds the single reference from new and adds none of its own.
	EXPECT_EQ (a->getNbReference (), 1) << "adding takes over the creator's reference";

	// b leaves the tree but stays alive, and the test must forget it at the end.
	ASSERT_TRUE (container->removeView (b, false));
	EXPECT_EQ (CountedView::alive, 3) << "removed without release: the caller owns it";
	EXPECT_EQ (b->getParentView (), nullptr);
	EXPECT_FALSE (container->removeView (b, false)) << "no longer a child";

	// Removing with release destroys a at once.
	ASSERT_TRUE (container->removeView (a, true));
	EXPECT_EQ (CountedView::alive, 2);

	// Destroying the container releases its last child, c, which leaves only b alive.
	container->forget (); // releases c
	EXPECT_EQ (CountedView::alive, 1);
	b->forget ();
}

TEST_F (Tree, RemoveAllReleasesOrHandsBackEveryChild)
{
	auto container = new CViewContainer (CRect (0, 0, 100, 100));
	auto kept = new CountedView;
	// The extra reference makes removeAll(true) drop kept to a count of 1 instead of destroying
	// it. The other view dies, so one view stays alive.
	kept->remember ();
	container->addView (kept);
	container->addView (new CountedView);
	container->removeAll (true);
	EXPECT_EQ (CountedView::alive, 1);
	EXPECT_EQ (kept->getNbReference (), 1);

	container->addView (kept); // our reference goes to the container
	// Without release, the container's reference goes back to the test, and the forget that
	// follows destroys kept.
	container->removeAll (false);
	EXPECT_EQ (kept->getParentView (), nullptr);
	kept->forget ();
	container->forget ();
}

TEST_F (Tree, ViewWithAParentCannotBeAddedElsewhere)
{
	auto first = new CViewContainer (CRect (0, 0, 50, 50));
	auto second = new CViewContainer (CRect (0, 0, 50, 50));
	auto view = new CountedView;
	ASSERT_TRUE (first->addView (view));
	// Refused because the view already has a parent. It stays owned by first and dies with it.
	EXPECT_FALSE (second->addView (view));
	EXPECT_FALSE (first->addView (first)) << "not into itself";
	EXPECT_TRUE (first->isChild (view));
	EXPECT_FALSE (second->isChild (view));
	first->forget ();
	second->forget ();
}

TEST_F (Tree, AttachedWhileInTheTreeOfAnOpenFrame)
{
	auto frame = new CFrame (CRect (0, 0, 100, 100), nullptr);
	auto container = new CViewContainer (CRect (0, 0, 50, 50));
	auto view = new CountedView;
	container->addView (view);
	frame->addView (container);
	// Views are attached only once their frame is open, and opening attaches the whole tree at
	// once.
	EXPECT_FALSE (view->isAttached ()) << "the frame is not open";
	ASSERT_TRUE (frame->openOffscreen ());
	EXPECT_TRUE (frame->isOpen ());
	EXPECT_TRUE (view->isAttached ());
	EXPECT_EQ (view->getFrame (), frame);

	container->removeView (view, false);
	// Removal detaches the view, and adding it back while the frame is open attaches it again.
	EXPECT_FALSE (view->isAttached ());
	container->addView (view);
	EXPECT_TRUE (view->isAttached ());

	// close drops the creator's reference. Without this extra one the frame would be destroyed
	// inside close, and the isOpen and getNbReference calls below would run on freed memory.
	frame->remember ();
	frame->close (); // releases every view and the creator's reference
	EXPECT_EQ (CountedView::alive, 0);
	EXPECT_FALSE (frame->isOpen ());
	EXPECT_EQ (frame->getNbReference (), 1);
	frame->forget ();
}

TEST_F (Tree, ViewAtAPointSkipsContainersUnlessAsked)
{
	OpenFrame frame;
	auto outer = new CViewContainer (CRect (10, 10, 90, 90));
	auto leaf = new CountedView (CRect (5, 5, 15, 15));
	auto inner = new CViewContainer (CRect (20, 20, 60, 60));
	auto deepLeaf = new CountedView (CRect (0, 0, 10, 10));
	frame->addView (outer);
	outer->addView (leaf);
	outer->addView (inner);
	inner->addView (deepLeaf);

	// outer starts at (10,10), so leaf spans 15 to 25 and (17,17) hits it. inner spans 30 to 70
	// and deepLeaf 30 to 40, so (35,35) hits deepLeaf.
	EXPECT_EQ (frame->getViewAt (CPoint (17, 17), GetViewOptions ().deep ()), leaf);
	EXPECT_EQ (frame->getViewAt (CPoint (35, 35), GetViewOptions ().deep ()), deepLeaf);
	// Without deep only the frame's direct children are checked, and outer is skipped because it
	// is a container.
	EXPECT_EQ (frame->getViewAt (CPoint (35, 35)), nullptr) << "shallow: only containers there";
	EXPECT_EQ (frame->getViewAt (CPoint (35, 35), GetViewOptions ().includeViewContainer ()), outer);
	// At (65,65) the point lies inside inner (30 to 70) but past deepLeaf (30 to 40).
	EXPECT_EQ (frame->getViewAt (CPoint (65, 65), GetViewOptions ().deep ().includeViewContainer ()), inner)
	    << "inside inner but over none of its children";
	EXPECT_EQ (frame->getViewAt (CPoint (65, 65), GetViewOptions ().deep ()), nullptr);

	deepLeaf->setMouseEnabled (false);
	// The mouseEnabled option skips deepLeaf and nothing else is under (35,35), so nothing is
	// found.
	EXPECT_EQ (frame->getViewAt (CPoint (35, 35), GetViewOptions ().deep ().mouseEnabled ()), nullptr);
	// With the deep flag the search covers descendants, while without it only direct children
	// count.
	EXPECT_TRUE (frame->isChild (deepLeaf, true));
	EXPECT_FALSE (frame->isChild (deepLeaf, false));
}

TEST (ViewAttributes, TooltipTextIsStoredWithItsTerminatorAndCanBeRemoved)
{
	auto view = new CView (CRect (0, 0, 10, 10));
	// With no tooltip set, an empty string comes back rather than a null pointer.
	EXPECT_STREQ (view->getTooltipText (), "");
	view->setTooltipText ("Zoom");
	uint32_t size = 0;
	ASSERT_TRUE (view->getAttributeSize (kCViewTooltipAttribute, size));
	// The four letters plus the terminator make 5 bytes.
	EXPECT_EQ (size, 5u);
	char buffer[8] {};
	uint32_t got = 0;
	// Four bytes cannot hold the 5 that are stored, so the read fails.
	EXPECT_FALSE (view->getAttribute (kCViewTooltipAttribute, 4, buffer, got)) << "buffer too small";
	ASSERT_TRUE (view->getAttribute (kCViewTooltipAttribute, sizeof (buffer), buffer, got));
	EXPECT_STREQ (buffer, "Zoom");
	view->setTooltipText (nullptr);
	// A null text removes the attribute entirely rather than storing an empty one.
	EXPECT_FALSE (view->getAttributeSize (kCViewTooltipAttribute, size));
	view->forget ();
}

struct DirtySwitch : ::testing::TestWithParam<bool>
{
	// The flag is a static shared by all views. TearDown restores false so the setting does not
	// leak into later tests.
	void SetUp () override { CView::kDirtyCallAlwaysOnMainThread = GetParam (); }
	void TearDown () override { CView::kDirtyCallAlwaysOnMainThread = false; }
};

TEST_P (DirtySwitch, MarkedViewIsInvalidatedAtOnceOrAtTheNextIdle)
{
	OpenFrame frame;
	auto container = new CViewContainer (CRect (10, 10, 110, 110));
	auto view = new CView (CRect (5, 5, 25, 15));
	frame->addView (container);
	container->addView (view);
	frame->setZoom (2.);
	auto platform = static_cast<OffscreenPlatformFrame*> (frame->getPlatformFrame ());
	// Flushes whatever the setup invalidated, so the check below sees only what setDirty causes.
	frame->idle ();
	ASSERT_TRUE (platform->getInvalidRects ().empty ());

	view->setDirty (true);
	const CRect expected (30, 30, 70, 50); // (10 + 5) * 2 … (10 + 25) * 2
	// With the flag set, setDirty invalidates the zoomed frame rectangle at once and clears the
	// mark. Otherwise it only marks the view, and the next idle invalidates and paints it.
	if (GetParam ())
	{
		EXPECT_THAT (platform->getInvalidRects (), ::testing::ElementsAre (expected));
		EXPECT_FALSE (view->isDirty ());
	}
	else
	{
		EXPECT_TRUE (platform->getInvalidRects ().empty ()) << "only collected";
		EXPECT_TRUE (view->isDirty ());
		const auto flushes = platform->getFlushCount ();
		frame->idle ();
		EXPECT_EQ (platform->getFlushCount (), flushes + 1) << "the idle invalidated and painted it";
		EXPECT_FALSE (view->isDirty ());
	}
}

INSTANTIATE_TEST_SUITE_P (ImmediateOrAtIdle, DirtySwitch, ::testing::Values (true, false));

TEST (Render, FrameRendersAtZoomAndScaleWithBackgroundsAndAlpha)
{
	auto frame = new CFrame (CRect (0, 0, 40, 30), nullptr);
	frame->setBackgroundColor (CColor (30, 30, 30, 255));
	auto container = new CViewContainer (CRect (10, 0, 40, 30));
	container->setBackgroundColor (CColor (0, 0, 255, 255));
	frame->addView (container);
	container->addView (new FilledView (CRect (0, 0, 10, 10), CColor (255, 0, 0, 255)));
	auto faded = new FilledView (CRect (10, 10, 20, 20), CColor (0, 255, 0, 255));
	faded->setAlphaValue (0.5f);
	container->addView (faded);
	frame->setZoom (2.); // 80 x 60 points

	for (double scale : {1., 2.})
	{
		auto image = frame->render (scale);
		ASSERT_TRUE (image);
		CBitmap* bitmap = image->getBitmap ();
		// The zoomed frame is 80 by 60, so scale 2 gives a 160 by 120 bitmap.
		ASSERT_EQ (bitmap->getPlatformBitmap ()->getSize (), CPoint (80 * scale, 60 * scale));
		const double k = 2 * scale; // pixels per child point
		// Maps a point in unzoomed frame coordinates to a pixel: at scale 2, (15,5) becomes pixel
		// (60,20).
		auto at = [&] (double x, double y) {
			return pixel (bitmap, static_cast<uint32_t> (x * k), static_cast<uint32_t> (y * k));
		};
		EXPECT_EQ (at (5, 5), CColor (30, 30, 30, 255)) << "frame background left of the container";
		// The container starts at x 10, so frame x 15 is container x 5, inside the red view's 0 to
		// 10.
		EXPECT_EQ (at (15, 5), CColor (255, 0, 0, 255)) << "red view at container (0,0)";
		// Frame x 25 is container x 15, past the red view, and y 5 is above the faded view's 10 to
		// 20.
		EXPECT_EQ (at (25, 5), CColor (0, 0, 255, 255)) << "container background";
		const CColor half = at (25, 15);
		// Green at half alpha over opaque blue gives about half of each channel. The tolerance of
		// 2 absorbs rounding.
		EXPECT_NEAR (half.green, 128, 2) << "green view at half alpha over blue";
		EXPECT_NEAR (half.blue, 127, 2);
	}
	frame->forget ();
}

// A size or zoom that no window can take (not finite, not positive, beyond a window's 16-bit
// extent) is refused and leaves the frame, its transform and its platform window as they were.
TEST (FrameSize, UnusableSizesAndZoomsAreRefusedAndChangeNothing)
{
	OpenFrame frame (CRect (0, 0, 200, 150));
	auto platform = dynamic_cast<OffscreenPlatformFrame*> (frame->getPlatformFrame ());
	ASSERT_TRUE (platform);
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	const double inf = std::numeric_limits<double>::infinity ();
	// 40000 exceeds the 16-bit extent, as does a zoom of 1000 on a width of 200, which gives
	// 200000.
	const CPoint sizes[] = {{nan, 100}, {100, inf}, {0, 100}, {100, -5}, {40000, 100}, {100, 1e12}};
	for (const CPoint& size : sizes)
		EXPECT_FALSE (frame->setSize (size.x, size.y)) << size.x << " x " << size.y;
	const double zooms[] = {nan, inf, -inf, 0., -2., 1000.};
	for (double zoom : zooms)
		EXPECT_FALSE (frame->setZoom (zoom)) << zoom;
	// After every refusal the frame, its transform and the window must still be as they were.
	EXPECT_EQ (frame->getViewSize (), CRect (0, 0, 200, 150));
	EXPECT_TRUE (frame->getTransform ().isInvariant ());
	EXPECT_EQ (frame->getZoom (), 1.);
	CRect windowSize;
	ASSERT_TRUE (platform->getSize (windowSize));
	EXPECT_EQ (windowSize, CRect (0, 0, 200, 150));

	EXPECT_TRUE (frame->setZoom (2.)) << "a usable zoom still works";
	// A zoom of 2 doubles 200 by 150 to 400 by 300.
	EXPECT_EQ (frame->getViewSize (), CRect (0, 0, 400, 300));
}

TEST (Render, PNGFileOfTheFrame)
{
	auto frame = new CFrame (CRect (0, 0, 20, 10), nullptr);
	frame->addView (new FilledView (CRect (0, 0, 20, 10), kRedCColor));
	char path[] = "/tmp/zem-views-XXXXXX.png";
	// mkstemps replaces the six X's, keeps the 4-character suffix ".png" and creates the file,
	// giving renderToPNG a unique path.
	const int fd = mkstemps (path, 4);
	ASSERT_GE (fd, 0);
	close (fd);
	ASSERT_TRUE (frame->renderToPNG (path, 2.));
	std::ifstream file (path, std::ios::binary);
	char signature[8] {};
	file.read (signature, 8);
	// In the PNG signature, bytes 1 to 3 spell PNG.
	EXPECT_EQ (std::string (signature + 1, 3), "PNG");
	std::remove (path);
	EXPECT_FALSE (frame->renderToPNG ("/nonexistent-dir/x.png")) << "an unwritable path is a failure";
	frame->forget ();
}

} // namespace
} // namespace ViewsTest
