// Mouse, wheel and key dispatch of the kit's frame: z-order, capture, enter/exit, focus,
// removal of views during their own handlers, and coordinates under the frame's zoom.
#include "views_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ViewsTest {
namespace {

using ::testing::ElementsAre;

// Frame 200 x 150; container at (10, 20, 110, 120); inside it `bottom` (0,0,60,60) and `top`
// (40,40,100,100), overlapping in (40,40,60,60) of the container.
struct TwoViews : ::testing::Test
{
	OpenFrame frame;
	EventLog log;
	// The container's origin (10,20) is the offset that win() adds to turn its children's
	// coordinates into window coordinates.
	CViewContainer* container = new CViewContainer (CRect (10, 20, 110, 120));
	RecordingView* bottom = new RecordingView ("bottom", CRect (0, 0, 60, 60), log);
	RecordingView* top = new RecordingView ("top", CRect (40, 40, 100, 100), log);

	void SetUp () override
	{
		frame->addView (container);
		container->addView (bottom);
		// top is added after bottom, so it lies above bottom and takes clicks in their overlap,
		// 40..60 on both axes.
		container->addView (top);
	}
	// Window coordinates of a point in the container's children's coordinates.
	static CPoint win (double x, double y) { return CPoint (x + 10, y + 20); }
	CMouseEventResult down (CPoint p, int32_t buttons = kLButton) { return frame->platformOnMouseDown (p, buttons); }
	CMouseEventResult move (CPoint p, int32_t buttons = 0) { return frame->platformOnMouseMoved (p, buttons); }
	CMouseEventResult up (CPoint p, int32_t buttons = kLButton) { return frame->platformOnMouseUp (p, buttons); }
	// Keeps only the log entries of one event kind by matching ":event@". Entries without "@",
	// such as key events, are never returned.
	std::vector<std::string> only (const char* event) const
	{
		std::vector<std::string> out;
		for (auto& entry : log)
			if (entry.find (std::string (":") + event + "@") != std::string::npos)
				out.push_back (entry);
		return out;
	}
};

TEST_F (TwoViews, TopmostMouseEnabledChildTakesTheClickInItsOwnCoordinates)
{
	// (50,50) is in the overlap, so the topmost mouse-enabled child answers. The logged point is
	// in the container's children's coordinates, not the window point.
	EXPECT_EQ (down (win (50, 50)), kMouseEventHandled);
	EXPECT_THAT (only ("down"), ElementsAre ("top:down@50,50"));
	// The release ends the capture, so the next press is dispatched afresh.
	up (win (50, 50));

	top->setMouseEnabled (false);
	log.clear ();
	down (win (50, 50));
	EXPECT_THAT (only ("down"), ElementsAre ("bottom:down@50,50"));
}

TEST_F (TwoViews, MouseableAreaDecidesWhereAViewTakesClicks)
{
	// The mouseable area limits top to its corner 80..100, so (50,50) falls through to bottom even
	// though it is inside top's rectangle.
	top->setMouseableArea (CRect (80, 80, 100, 100));
	down (win (50, 50));
	EXPECT_THAT (only ("down"), ElementsAre ("bottom:down@50,50"));
	up (win (50, 50));
	log.clear ();
	// (105,105) is inside the 100 by 100 container but under none of its children, and the press
	// is reported as not handled.
	EXPECT_EQ (down (win (105, 105)), kMouseEventNotHandled) << "outside every child of the container";
	EXPECT_TRUE (only ("down").empty ());
}

TEST_F (TwoViews, CapturedViewGetsMovedAndUpUntilReleaseThenHoverMovesGoUnderThePointer)
{
	down (win (10, 10));
	move (win (90, 90), kLButton);
	up (win (90, 90));
	move (win (90, 90));
	// The press makes bottom entered and captured. During the drag, enter and exit already follow
	// the pointer (bottom exited, top entered) before the captured bottom gets the move. After the
	// release, the hover move goes to top.
	EXPECT_THAT (log, ElementsAre ("bottom:entered@10,10", "bottom:down@10,10", "bottom:exited@90,90",
	                               "top:entered@90,90", "bottom:moved@90,90", "bottom:up@90,90", "top:moved@90,90"));
}

TEST_F (TwoViews, ClickAnsweredWithoutMovesGetsNoMovedOrUpEvents)
{
	// This result claims the press without capturing, so the drag and the release reach no view.
	// Only the later hover move reaches bottom again.
	bottom->downResult = kMouseEventHandledDontNeedMovedOrUpEvents;
	EXPECT_EQ (down (win (10, 10)), kMouseEventHandledDontNeedMovedOrUpEvents);
	move (win (12, 12), kLButton);
	up (win (12, 12));
	EXPECT_TRUE (only ("moved").empty ());
	EXPECT_TRUE (only ("up").empty ());
	move (win (14, 14));
	EXPECT_THAT (only ("moved"), ElementsAre ("bottom:moved@14,14")) << "moves return after the release";
}

TEST_F (TwoViews, NotHandledClickCapturesNothing)
{
	// With the press not handled, nothing is captured: the drag goes as a hover move to top under
	// the pointer, and the release reaches no view.
	bottom->downResult = kMouseEventNotHandled;
	down (win (10, 10));
	move (win (90, 90), kLButton);
	up (win (90, 90));
	EXPECT_THAT (only ("moved"), ElementsAre ("top:moved@90,90"));
	EXPECT_TRUE (only ("up").empty ());
}

TEST_F (TwoViews, EnteredAndExitedFollowThePointerAcrossNestedViews)
{
	EventLog containerLog;
	// inner sits at (0,70) in the container's children's space, so win(10,80) becomes (10,10) in
	// inner's children's space, inside deep at (5,5,25,25).
	auto inner = new CViewContainer (CRect (0, 70, 30, 100));
	container->addView (inner);
	auto deep = new RecordingView ("deep", CRect (5, 5, 25, 25), log);
	inner->addView (deep);

	move (win (10, 80)); // into deep: inner (0,70) offsets it
	move (win (50, 50)); // into top (over bottom)
	move (CPoint (190, 140)); // frame only
	move (win (10, 10));
	CPoint outside (-1, -1);
	frame->platformOnMouseExited (outside, 0);
	// Each exit point is in the leaving view's parent coordinates: win(50,50) becomes (50,-20)
	// under inner's offset (0,70), (190,140) becomes (180,120) for top, and the frame's exit at
	// (-1,-1) becomes (-11,-21) for bottom.
	EXPECT_THAT (log, ElementsAre ("deep:entered@10,10", "deep:moved@10,10", "deep:exited@50,-20",
	                               "top:entered@50,50", "top:moved@50,50", "top:exited@180,120",
	                               "bottom:entered@10,10", "bottom:moved@10,10", "bottom:exited@-11,-21"));
}

TEST_F (TwoViews, WheelGoesToTheViewUnderThePointerWithItsAxis)
{
	struct Case
	{
		CPoint where;
		CMouseWheelAxis axis;
		float distance;
		const char* expected;
	};
	const Case cases[] = {{win (50, 50), kMouseWheelAxisY, 1.f, "top:wheel@50,50"},
	                      {win (10, 10), kMouseWheelAxisX, -2.f, "bottom:wheel@10,10"}};
	for (auto& c : cases)
	{
		log.clear ();
		// The view must receive the axis, the distance (including a negative one) and kShift as
		// its button state, all unchanged.
		EXPECT_TRUE (frame->platformOnMouseWheel (c.where, c.axis, c.distance, kShift));
		ASSERT_THAT (only ("wheel"), ElementsAre (c.expected));
		// Picks the view to check from the prefix of the expected entry.
		auto view = std::string (c.expected).rfind ("top", 0) == 0 ? top : bottom;
		EXPECT_EQ (view->lastAxis, c.axis);
		EXPECT_EQ (view->lastDistance, c.distance);
		EXPECT_EQ (view->lastButtons (), kShift);
	}
	// (190,140) is outside the container, so no view takes the wheel and the frame returns false.
	EXPECT_FALSE (frame->platformOnMouseWheel (CPoint (190, 140), kMouseWheelAxisY, 1.f, 0));
}

TEST_F (TwoViews, ViewThatWantsFocusHasItBeforeItsMouseDownAndTakesTheKeys)
{
	top->setWantsFocus (true);
	int focusAtDown = -1;
	// focusTaken is read inside the down handler, which shows the focus arrived before the press
	// was delivered.
	top->onDown = [&] () { focusAtDown = top->focusTaken; };
	down (win (50, 50));
	up (win (50, 50));
	EXPECT_EQ (focusAtDown, 1);
	EXPECT_EQ (frame->getFocusView (), top);

	VstKeyCode key = makeCharKey ('a');
	EXPECT_EQ (frame->platformOnKeyDown (key), 1);
	// 97 is the character code of 'a' as the view logs it.
	EXPECT_EQ (log.back (), "top:key 97");

	// A press on a view that does not want focus clears the focus and tells top that it lost it.
	down (win (10, 10)); // on bottom, which does not want the focus
	EXPECT_EQ (top->focusLost, 1);
	EXPECT_EQ (frame->getFocusView (), nullptr);
	EXPECT_EQ (frame->platformOnKeyDown (key), -1) << "no focus view: keys are not handled";
}

TEST_F (TwoViews, ViewMayRemoveItselfInsideItsMouseDown)
{
	// remember adds a reference so that top outlives removeView(top, true). The count of 1
	// afterwards is that reference, and forget at the end releases it.
	top->remember (); // watch it outlive the container's reference
	top->onDown = [&] () { container->removeView (top, true); };
	EXPECT_EQ (down (win (50, 50)), kMouseEventHandled);
	EXPECT_EQ (top->getNbReference (), 1) << "the container's reference is gone, only ours is left";
	// The capture is cleared even though the handler returned handled, so the following drag and
	// release reach no view.
	EXPECT_EQ (container->getMouseDownView (), nullptr) << "a removed view holds no capture";
	move (win (55, 55), kLButton);
	up (win (55, 55));
	EXPECT_THAT (only ("up"), ElementsAre ());
	EXPECT_TRUE (frame->getMouseOverViews ().size () == 2u) << "container and bottom, not the removed view";
	top->forget ();
}

TEST_F (TwoViews, ViewMayDestroyItsAncestorContainerInsideItsMouseDown)
{
	// Removing the container from inside a child's handler takes the whole subtree away. The
	// dispatch that is still running must then find no capture, and the later move and release
	// must be reported as not handled.
	top->onDown = [&] () { frame->removeView (container, true); };
	EXPECT_EQ (down (win (50, 50)), kMouseEventHandled);
	EXPECT_EQ (frame->getNbViews (), 0u);
	EXPECT_EQ (frame->getMouseDownView (), nullptr);
	CPoint p = win (55, 55);
	EXPECT_EQ (frame->platformOnMouseMoved (p, kLButton), kMouseEventNotHandled);
	EXPECT_EQ (frame->platformOnMouseUp (p, kLButton), kMouseEventNotHandled);
	EXPECT_TRUE (frame->getMouseOverViews ().empty ());
}

TEST_F (TwoViews, RemovingTheCapturedViewEndsTheCaptureAndHandsBackTheReference)
{
	down (win (10, 10));
	ASSERT_EQ (container->getMouseDownView (), bottom);
	// With false, removeView hands the container's reference back to the caller instead of
	// releasing it, which gives the count of 1 and makes the forget at the end necessary.
	ASSERT_TRUE (container->removeView (bottom, false));
	EXPECT_EQ (container->getMouseDownView (), nullptr);
	EXPECT_EQ (bottom->getNbReference (), 1);
	EXPECT_FALSE (bottom->isAttached ());
	move (win (12, 12), kLButton);
	up (win (12, 12));
	EXPECT_TRUE (only ("up").empty ());
	bottom->forget ();
}

TEST_F (TwoViews, RemovingTheFocusViewDropsTheFocusWithoutTellingIt)
{
	frame->setFocusView (bottom);
	ASSERT_EQ (bottom->focusTaken, 1);
	// The focus is dropped without a focus-lost call to bottom; forget balances the reference that
	// removeView handed back.
	container->removeView (bottom, false);
	EXPECT_EQ (frame->getFocusView (), nullptr);
	EXPECT_EQ (bottom->focusLost, 0);
	bottom->forget ();
}

TEST_F (TwoViews, ZoomMapsWindowPointsIntoChildCoordinates)
{
	ASSERT_TRUE (frame->setZoom (2.));
	EXPECT_EQ (frame->getViewSize (), CRect (0, 0, 400, 300)) << "the frame grows with the zoom";
	// Under zoom 2 the window point (120,140) is twice (60,70), which is win(50,50), so the press
	// lands on top at (50,50).
	CPoint p (2 * (10 + 50), 2 * (20 + 50));
	frame->platformOnMouseDown (p, kLButton);
	EXPECT_THAT (only ("down"), ElementsAre ("top:down@50,50"));

	CPoint mouse;
	ASSERT_TRUE (frame->getCurrentMouseLocation (mouse));
	EXPECT_EQ (frame->getTransform ().inverse ().transform (mouse), p)
	    << "mapped back through the transform, the location is the window point";
	EXPECT_EQ (frame->getCurrentMouseButtons () (), kLButton);

	// The refused zoom leaves the earlier value of 2 in place.
	EXPECT_FALSE (frame->setZoom (0.)) << "a zoom of 0 is refused";
	EXPECT_EQ (frame->getZoom (), 2.);
}

TEST_F (TwoViews, ContainerTransformAppliesToItsChildrenOnly)
{
	// The scale applies only inside the container. localToFrame from top reverses both the scale
	// and the container's offset, so it gives back the same window point.
	container->setTransform (CGraphicsTransform ().scale (0.5, 0.5));
	down (win (30, 30)); // (30,30) / 0.5 = (60,60) in children's coordinates: top only
	EXPECT_THAT (only ("down"), ElementsAre ("top:down@60,60"));
	CPoint viewPoint (60, 60);
	top->localToFrame (viewPoint);
	EXPECT_EQ (viewPoint, win (30, 30));
}

// A frame that records what its own handlers see, answering "handled" where it can.
class HookFrame : public CFrame
{
public:
	// Each override logs the event with its point and answers handled. The test shows the child
	// view still receives every event, so these frame handlers do not end the dispatch.
	HookFrame () : CFrame (CRect (0, 0, 100, 100), nullptr) {}
	std::vector<std::string> seen;
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState&) override
	{
		seen.push_back (at ("frame", "down", where));
		return kMouseEventHandled;
	}
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState&) override
	{
		seen.push_back (at ("frame", "up", where));
		return kMouseEventHandled;
	}
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState&) override
	{
		seen.push_back (at ("frame", "moved", where));
		return kMouseEventHandled;
	}
	CMouseEventResult onMouseExited (CPoint& where, const CButtonState&) override
	{
		seen.push_back (at ("frame", "exited", where));
		return kMouseEventHandled;
	}
	bool onWheel (const CPoint& where, const float&, const CButtonState&) override
	{
		seen.push_back (at ("frame", "wheel", where));
		return true;
	}
	int32_t onKeyDown (VstKeyCode&) override
	{
		seen.push_back ("frame:key");
		return 1;
	}
};

TEST (FrameHooks, SeeEveryEventWithoutBlockingTheDispatch)
{
	auto frame = new HookFrame;
	frame->openOffscreen ();
	EventLog log;
	auto view = new RecordingView ("v", CRect (0, 0, 50, 50), log);
	frame->addView (view);
	// Focus on v lets the key reach it; v logs 'x' as 120.
	frame->setFocusView (view);

	CPoint p (10, 10);
	frame->platformOnMouseDown (p, kLButton);
	frame->platformOnMouseMoved (p, kLButton);
	frame->platformOnMouseUp (p, kLButton);
	frame->platformOnMouseWheel (p, kMouseWheelAxisX, 1.f, 0);
	VstKeyCode key = makeCharKey ('x');
	frame->platformOnKeyDown (key);
	CPoint out (120, 10);
	// (120,10) lies outside the 100 by 100 frame.
	frame->platformOnMouseExited (out, 0);

	EXPECT_THAT (frame->seen, ElementsAre ("frame:down@10,10", "frame:moved@10,10", "frame:up@10,10",
	                                       "frame:wheel@10,10", "frame:key", "frame:exited@120,10"));
	// v sees the same six events in the same order, preceded by the entered that the first press
	// produces.
	EXPECT_THAT (log, ElementsAre ("v:entered@10,10", "v:down@10,10", "v:moved@10,10", "v:up@10,10",
	                               "v:wheel@10,10", "v:key 120", "v:exited@120,10"));
	frame->close ();
}

} // namespace
} // namespace ViewsTest
