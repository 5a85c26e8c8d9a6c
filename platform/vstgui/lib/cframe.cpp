// The frame: opening and closing, event dispatch with focus and mouse-over tracking, idle,
// invalidation and offscreen rendering.
#include "vstgui/lib/cframe.h"

#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/platform/cairo/cairocontext.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"
#include "vstgui/lib/platform/platformframefactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace VSTGUI {

namespace {

// True when `ancestor` is `view` or holds it at any depth.
bool isSameOrAncestor (const CView* ancestor, const CView* view)
{
	// Walks from view up through its parents; a null view gives false.
	for (; view; view = view->getParentView ())
	{
		if (view == ancestor)
			return true;
	}
	return false;
}

// All mouse-button bits, used to tell held buttons apart from the modifier bits in a CButtonState.
constexpr int32_t kMouseButtonBits = kLButton | kMButton | kRButton | kButton4 | kButton5;

// The largest extent and offset a frame's window can take: X11 carries window sizes and
// positions in 16 bits, and the window is painted through an image of at most 32767 pixels a side.
constexpr CCoord kMaxWindowExtent = 32767.;

bool isUsableWindowRect (const CRect& r)
{
	// Left, top, width and height must each be finite and within ±32767. A width of 40000 fails
	// here.
	const CCoord values[] = {r.left, r.top, r.getWidth (), r.getHeight ()};
	for (CCoord v : values)
	{
		if (!std::isfinite (v) || std::fabs (v) > kMaxWindowExtent)
			return false;
	}
	// A window's pixels (four bytes each) must fit one image with 32-bit offsets, as the
	// display server takes them; a larger back buffer would also cost gigabytes.
	return r.getWidth () > 0. && r.getHeight () > 0. &&
	       std::ceil (r.getWidth ()) * std::ceil (r.getHeight ()) * 4. <= static_cast<double> (std::numeric_limits<int32_t>::max ());
}

} // namespace

CFrame::CFrame (const CRect& size, VSTGUIEditorInterface* editor) : CViewContainer (size), editor (editor) {}

// The focus view and the mouse-over list are dropped before the children are removed, so no
// reference outlives them; the platform window is closed last.
CFrame::~CFrame () noexcept
{
	focusView = nullptr;
	mouseOverViews.clear ();
	removeAll (true);
	if (platformFrame)
	{
		platformFrame->close ();
		platformFrame = nullptr;
	}
}

bool CFrame::open (void* parent, const PlatformType& platformType, IPlatformFrameConfig* config)
{
	// A second open is refused, and so is a size that cannot be a window.
	if (platformFrame || !isUsableWindowRect (getViewSize ()))
		return false;
	auto platform = createPlatformFrame (this, getViewSize (), parent, platformType, config);
	if (!platform)
		return false;
	return finishOpen (std::move (platform));
}

bool CFrame::openOffscreen ()
{
	if (platformFrame)
		return false;
	// The offscreen frame skips the window-size check; it is drawn only through render.
	return finishOpen (owned<IPlatformFrame> (new OffscreenPlatformFrame (getViewSize (), this)));
}

bool CFrame::finishOpen (SharedPointer<IPlatformFrame> platform)
{
	platformFrame = std::move (platform);
	// Attached with no parent view, then fully invalidated so the first paint covers the whole
	// frame.
	attached (nullptr);
	invalid ();
	return true;
}

void CFrame::close ()
{
	focusView = nullptr;
	mouseOverViews.clear ();
	// Cleared so that a click which asked for no moved or up events cannot swallow events after a
	// reopen.
	clickWithoutMoves = false;
	removeAll (true);
	if (isAttached ())
		CViewContainer::removed (nullptr);
	if (platformFrame)
	{
		// The member is emptied before close is called, so anything reached from platform->close
		// sees the frame as already closed.
		auto platform = std::move (platformFrame);
		platformFrame = nullptr;
		platform->close ();
	}
	// Gives up a reference; a caller must hold its own reference to use the frame after close.
	forget ();
}

// Unlike setViewSize, which ignores an unusable size silently, this reports it with false.
bool CFrame::setSize (CCoord width, CCoord height)
{
	CRect r (getViewSize ());
	r.setWidth (width);
	r.setHeight (height);
	if (!isUsableWindowRect (r))
		return false;
	setViewSize (r);
	return true;
}

void CFrame::setViewSize (const CRect& rect, bool doInvalid)
{
	if (!isUsableWindowRect (rect))
		return;
	CViewContainer::setViewSize (rect, doInvalid);
	setMouseableArea (rect);
	if (platformFrame)
	{
		CRect current;
		// The window is resized only when its size cannot be read or differs, so a resize reported
		// by the platform itself is not sent back to it.
		if (!platformFrame->getSize (current) || current != rect)
			platformFrame->setSize (rect);
	}
	if (doInvalid)
		invalid ();
}

bool CFrame::setZoom (double zoomFactor)
{
	// The negated test also rejects NaN; zero, negative and infinite factors fail as well.
	if (!(zoomFactor > 0.) || !std::isfinite (zoomFactor))
		return false;
	// The size changes by the ratio of new to old zoom. Going from 1.5 to 2 on a 600-point-wide
	// frame gives 600 × 2 / 1.5 = 800.
	const double change = zoomFactor / zoom;
	CRect zoomed (getViewSize ());
	zoomed.setWidth (getWidth () * change);
	zoomed.setHeight (getHeight () * change);
	// Checked before anything is stored, so a refused zoom leaves the zoom, the transform and the
	// size as they were.
	if (!isUsableWindowRect (zoomed))
		return false;
	zoom = zoomFactor;
	// The frame's transform scales what is drawn, while the view size becomes the zoomed window
	// size.
	setTransform (CGraphicsTransform ().scale (zoomFactor, zoomFactor));
	setSize (zoomed.getWidth (), zoomed.getHeight ());
	invalid ();
	return true;
}

void CFrame::collectDirtyViews (CView* view)
{
	auto container = view->asViewContainer ();
	if (!container)
		return;
	// Children are held as shared pointers in a copy, so an invalid call that changes the
	// container cannot invalidate the walk or free a child during it.
	std::vector<SharedPointer<CView>> list;
	for (uint32_t i = 0; i < container->getNbViews (); ++i)
		list.emplace_back (container->getView (i));
	for (auto& child : list)
	{
		if (child->isDirty ())
		{
			child->invalid ();
			child->setDirty (false);
		}
		collectDirtyViews (child.get ());
	}
}

void CFrame::idle ()
{
	if (!platformFrame)
		return;
	// Keeps the frame alive if something reached from idle lets go of its last other reference.
	SharedPointer<CFrame> guard (this);
	if (isDirty ())
	{
		invalid ();
		setDirty (false);
	}
	collectDirtyViews (this);
	// Checked again because the invalidation above may have closed the frame.
	if (platformFrame)
		platformFrame->flushInvalid ();
}

void CFrame::setFocusView (CView* pView)
{
	if (pView == focusView.get ())
		return;
	// The member already names the new view when the old one hears looseFocus, so the old view no
	// longer sees itself as focused.
	SharedPointer<CView> old = std::move (focusView);
	focusView = shared (pView);
	if (old)
		old->looseFocus ();
	// Losing the focus may have moved it again; only a view that still has it is told.
	if (pView && focusView.get () == pView)
	{
		pView->takeFocus ();
		if (platformFrame)
			platformFrame->takeKeyboardFocus ();
	}
}

bool CFrame::getCurrentMouseLocation (CPoint& where) const
{
	// The last recorded position is used when the platform cannot report one; either way the point
	// is mapped through the frame's transform, and the result is always true.
	CPoint p (lastMousePosition);
	if (platformFrame)
		platformFrame->getCurrentMousePosition (p);
	where = getTransform ().transform (p);
	return true;
}

CButtonState CFrame::getCurrentMouseButtons () const
{
	// Falls back to the last recorded buttons, as the position does above.
	CButtonState buttons (lastMouseButtons);
	if (platformFrame)
		platformFrame->getCurrentMouseButtons (buttons);
	return buttons;
}

void CFrame::recordMouse (const CPoint& where, const CButtonState& buttons)
{
	lastMousePosition = where;
	lastMouseButtons = buttons;
}

// These hooks do nothing here; each platformOn handler calls them with copies of its arguments and
// ignores the result.
CMouseEventResult CFrame::onMouseDown (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CFrame::onMouseUp (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CFrame::onMouseMoved (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CFrame::onMouseExited (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
bool CFrame::onWheel (const CPoint&, const float&, const CButtonState&) { return false; }

bool CFrame::onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                      const CButtonState& buttons)
{
	return CView::onWheel (where, axis, distance, buttons);
}

int32_t CFrame::onKeyDown (VstKeyCode&) { return -1; }
int32_t CFrame::onKeyUp (VstKeyCode&) { return -1; }

void CFrame::updateMouseOverViews (const CPoint& where, const CButtonState& buttons)
{
	// Every mouse-enabled view under the point at any depth, containers included, is compared with
	// the list from the last update.
	auto found = getViewsAt (where, GetViewOptions ().deep ().mouseEnabled ().includeViewContainer ());
	std::vector<SharedPointer<CView>> now (found.begin (), found.end ());
	auto before = std::move (mouseOverViews);
	mouseOverViews = now;
	auto contains = [] (const std::vector<SharedPointer<CView>>& list, const SharedPointer<CView>& v) {
		return std::find (list.begin (), list.end (), v) != list.end ();
	};
	// Views that left are told in reverse list order; views that now belong to another frame or
	// none are skipped.
	for (auto it = before.rbegin (); it != before.rend (); ++it)
	{
		if (contains (now, *it) || (*it)->getFrame () != this)
			continue;
		// Each view gets the frame point converted into its own coordinates.
		CPoint p (where);
		(*it)->frameToLocal (p);
		(*it)->onMouseExited (p, buttons);
	}
	for (auto& view : now)
	{
		if (contains (before, view) || view->getFrame () != this)
			continue;
		CPoint p (where);
		view->frameToLocal (p);
		view->onMouseEntered (p, buttons);
	}
}

void CFrame::onViewRemoved (CView* pView)
{
	// The focus is dropped when the removed view is the focus view or contains it.
	if (focusView && isSameOrAncestor (pView, focusView.get ()))
		focusView = nullptr;
	// stable_partition keeps the remaining views in order and moves the removed view and
	// everything inside it to the end.
	auto leaving = std::stable_partition (mouseOverViews.begin (), mouseOverViews.end (),
	                                      [&] (const SharedPointer<CView>& v) {
		                                      return !isSameOrAncestor (pView, v.get ());
	                                      });
	std::vector<SharedPointer<CView>> left (std::make_move_iterator (leaving),
	                                        std::make_move_iterator (mouseOverViews.end ()));
	mouseOverViews.erase (leaving, mouseOverViews.end ());
	// Off the list, a view would never hear that the pointer left it (a container taken out and
	// put back while the pointer rests, as a resize does): it hears it now, and is entered again
	// when the pointer next moves over it.
	for (auto it = left.rbegin (); it != left.rend (); ++it)
	{
		CPoint p (lastMousePosition);
		(*it)->frameToLocal (p);
		(*it)->onMouseExited (p, lastMouseButtons);
	}
}

CMouseEventResult CFrame::platformOnMouseDown (CPoint& where, const CButtonState& buttons)
{
	SharedPointer<CFrame> guard (this);
	recordMouse (where, buttons);
	CPoint hookWhere (where);
	// The hook gets a copy, so whatever it does to the point cannot change the point that is
	// dispatched.
	onMouseDown (hookWhere, buttons);
	if (focusView)
	{
		// A click anywhere but on the focus view takes the focus away from it.
		CView* hit = getViewAt (where, GetViewOptions ().deep ().mouseEnabled ());
		if (!isSameOrAncestor (focusView.get (), hit))
			setFocusView (nullptr);
	}
	updateMouseOverViews (where, buttons);
	CPoint p (where);
	auto result = CViewContainer::onMouseDown (p, buttons);
	// The view declined further events. Later moves with a button held are swallowed and the
	// matching up event is not dispatched.
	clickWithoutMoves = (result == kMouseEventHandledDontNeedMovedOrUpEvents);
	return result;
}

CMouseEventResult CFrame::platformOnMouseMoved (CPoint& where, const CButtonState& buttons)
{
	SharedPointer<CFrame> guard (this);
	recordMouse (where, buttons);
	CPoint hookWhere (where);
	onMouseMoved (hookWhere, buttons);
	updateMouseOverViews (where, buttons);
	if (clickWithoutMoves)
	{
		// Moves stay swallowed while any button is held; the first move with none held ends this
		// mode.
		if (buttons & kMouseButtonBits)
			return kMouseEventHandled;
		clickWithoutMoves = false;
	}
	CPoint p (where);
	return CViewContainer::onMouseMoved (p, buttons);
}

CMouseEventResult CFrame::platformOnMouseUp (CPoint& where, const CButtonState& buttons)
{
	SharedPointer<CFrame> guard (this);
	// The buttons are recorded without their mouse bits, since none is held after the release; the
	// modifier bits are kept.
	recordMouse (where, CButtonState (buttons () & ~kMouseButtonBits));
	CPoint hookWhere (where);
	onMouseUp (hookWhere, buttons);
	CMouseEventResult result = kMouseEventHandled;
	if (clickWithoutMoves)
		clickWithoutMoves = false;
	else
	{
		CPoint p (where);
		result = CViewContainer::onMouseUp (p, buttons);
	}
	// Updated after the up event is dispatched, with the same button bits cleared, so entered and
	// exited calls see no button held.
	updateMouseOverViews (where, CButtonState (buttons () & ~kMouseButtonBits));
	return result;
}

CMouseEventResult CFrame::platformOnMouseExited (CPoint& where, const CButtonState& buttons)
{
	SharedPointer<CFrame> guard (this);
	recordMouse (where, buttons);
	CPoint hookWhere (where);
	onMouseExited (hookWhere, buttons);
	// The list is emptied before anyone is told, and every view still on this frame hears that the
	// pointer left.
	auto before = std::move (mouseOverViews);
	mouseOverViews.clear ();
	for (auto it = before.rbegin (); it != before.rend (); ++it)
	{
		if ((*it)->getFrame () != this)
			continue;
		CPoint p (where);
		(*it)->frameToLocal (p);
		(*it)->onMouseExited (p, buttons);
	}
	return kMouseEventHandled;
}

bool CFrame::platformOnMouseWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                   const CButtonState& buttons)
{
	SharedPointer<CFrame> guard (this);
	recordMouse (where, buttons);
	onWheel (where, axis, distance, buttons);
	// The hook's result is ignored; the container's answer is returned.
	return CViewContainer::onWheel (where, axis, distance, buttons);
}

int32_t CFrame::platformOnKeyDown (VstKeyCode& keyCode)
{
	SharedPointer<CFrame> guard (this);
	VstKeyCode hookKey (keyCode);
	onKeyDown (hookKey);
	if (!focusView)
		return -1;
	// Holding the target keeps the view alive through its own key handler, even if that handler
	// removes it or moves the focus.
	SharedPointer<CView> target = focusView;
	return target->onKeyDown (keyCode);
}

int32_t CFrame::platformOnKeyUp (VstKeyCode& keyCode)
{
	SharedPointer<CFrame> guard (this);
	VstKeyCode hookKey (keyCode);
	onKeyUp (hookKey);
	if (!focusView)
		return -1;
	SharedPointer<CView> target = focusView;
	return target->onKeyUp (keyCode);
}

void CFrame::platformDrawRect (CDrawContext* context, const CRect& updateRect)
{
	if (!context)
		return;
	SharedPointer<CFrame> guard (this);
	context->saveGlobalState ();
	// The frame's alpha multiplies the alpha already set: 0.8 and 0.5 give 0.4. The save and
	// restore keep this from outlasting the paint.
	context->setGlobalAlpha (context->getGlobalAlpha () * getAlphaValue ());
	drawRect (context, updateRect);
	context->restoreGlobalState ();
}

SharedPointer<COffscreenContext> CFrame::render (double scaleFactor)
{
	auto context = Cairo::createOffscreenContext (getWidth (), getHeight (), scaleFactor);
	// Null when the offscreen context cannot be made; renderToPNG then reports false.
	if (!context)
		return nullptr;
	context->beginDraw ();
	// The whole frame is drawn, through the same path as a platform paint.
	platformDrawRect (context.get (), CRect (0., 0., getWidth (), getHeight ()));
	context->endDraw ();
	return context;
}

bool CFrame::renderToPNG (const std::string& path, double scaleFactor)
{
	auto context = render (scaleFactor);
	return context && Cairo::writePNGFile (context->getBitmap (), path);
}

void CFrame::invalidRect (const CRect& rect)
{
	if (!platformFrame)
		return;
	CRect r (rect);
	// The rectangle is mapped from frame coordinates by the zoom transform, then bounded by
	// getAreaInParent. At zoom 2, (10, 10, 20, 20) becomes (20, 20, 40, 40); one wholly outside
	// the bound becomes empty and is not sent.
	getTransform ().transform (r);
	r.bound (getAreaInParent ());
	if (!r.isEmpty ())
		platformFrame->invalidRect (r);
}

void CFrame::invalid ()
{
	if (platformFrame)
		platformFrame->invalidRect (getAreaInParent ());
}

} // namespace VSTGUI
