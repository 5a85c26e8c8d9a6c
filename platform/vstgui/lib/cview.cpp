// The view base: dirty flag and invalidation, size, attributes, default input handlers.
#include "vstgui/lib/cview.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"

#include <cstring>

namespace VSTGUI {

// Off by default: setDirty only records the mark.
bool CView::kDirtyCallAlwaysOnMainThread = false;

CView::CView (const CRect& rect) : size (rect), mouseableArea (rect) {}

CView::~CView () noexcept = default;

void CView::draw (CDrawContext* context)
{
	if (context && background)
		background->draw (context, size, backgroundOffset);
	setDirty (false);
}

void CView::drawRect (CDrawContext* context, const CRect& updateRect)
{
	(void)updateRect;
	draw (context);
}

// When the switch is on, marking dirty leaves the flag false and invalidates the area at once.
// Clearing always just resets the flag.
void CView::setDirty (bool state)
{
	if (state && kDirtyCallAlwaysOnMainThread)
	{
		// Repainted by the platform now; nothing is left for the frame's idle to collect.
		dirty = false;
		invalid ();
		return;
	}
	dirty = state;
}

// The rect goes to the parent unchanged. Nothing happens while the view is detached, hidden or
// without a parent.
void CView::invalidRect (const CRect& rect)
{
	if (attachedFlag && parentView && isVisible ())
		parentView->invalidRect (rect);
}

// An unchanged rect returns without invalidating anything. Otherwise the old area is invalidated
// before the change and the new area after it, so both repaint. The mouseable area is not moved.
void CView::setViewSize (const CRect& rect, bool doInvalid)
{
	if (rect == size)
		return;
	if (doInvalid)
		invalid ();
	size = rect;
	if (doInvalid)
		invalid ();
}

// The test uses the mouseable area rather than the view size; the buttons do not matter.
bool CView::hitTest (const CPoint& where, const CButtonState& buttons)
{
	(void)buttons;
	return mouseableArea.pointInside (where);
}

// By default no mouse event is handled.
CMouseEventResult CView::onMouseDown (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseUp (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseMoved (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseCancel () { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseEntered (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseExited (CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }

bool CView::onWheel (const CPoint&, const float&, const CButtonState&) { return false; }

// The axis is dropped, so vertical and horizontal wheel events reach the same handler.
bool CView::onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                     const CButtonState& buttons)
{
	(void)axis;
	return onWheel (where, distance, buttons);
}

// -1 tells the caller the key was not handled.
int32_t CView::onKeyDown (VstKeyCode&) { return -1; }
int32_t CView::onKeyUp (VstKeyCode&) { return -1; }

// Copies the bytes and replaces any earlier value. A zero size with null data stores an empty
// attribute; a non-zero size with null data fails.
bool CView::setAttribute (CViewAttributeID id, uint32_t inSize, const void* inData)
{
	if (inSize > 0 && !inData)
		return false;
	auto& stored = attributes[id];
	stored.assign (static_cast<const uint8_t*> (inData), static_cast<const uint8_t*> (inData) + inSize);
	return true;
}

bool CView::getAttributeSize (CViewAttributeID id, uint32_t& outSize) const
{
	auto it = attributes.find (id);
	if (it == attributes.end ())
		return false;
	outSize = static_cast<uint32_t> (it->second.size ());
	return true;
}

// Fails when the attribute is missing, the buffer is smaller than the value, or outData is null
// for a non-empty value. An empty attribute succeeds with outSize 0 and outData untouched.
bool CView::getAttribute (CViewAttributeID id, uint32_t inSize, void* outData, uint32_t& outSize) const
{
	auto it = attributes.find (id);
	if (it == attributes.end () || inSize < it->second.size () || (!outData && !it->second.empty ()))
		return false;
	outSize = static_cast<uint32_t> (it->second.size ());
	if (outSize)
		std::memcpy (outData, it->second.data (), outSize);
	return true;
}

bool CView::removeAttribute (CViewAttributeID id) { return attributes.erase (id) > 0; }

// The empty text is returned unless the stored bytes end in a NUL. The pointer points into the
// attribute's storage.
UTF8StringPtr CView::getTooltipText () const
{
	auto it = attributes.find (kCViewTooltipAttribute);
	if (it == attributes.end () || it->second.empty () || it->second.back () != 0)
		return "";
	return reinterpret_cast<const char*> (it->second.data ());
}

void CView::setTooltipText (UTF8StringPtr text)
{
	if (!text)
	{
		removeAttribute (kCViewTooltipAttribute);
		return;
	}
	// The size counts the terminating NUL, so "Gain" is stored as 5 bytes.
	setAttribute (kCViewTooltipAttribute, static_cast<uint32_t> (std::strlen (text) + 1), text);
}

// Setting the same value does not repaint.
void CView::setAlphaValue (float alpha)
{
	if (alpha == alphaValue)
		return;
	alphaValue = alpha;
	invalid ();
}

// When hiding, the area is invalidated while the view is still visible, because invalidRect
// ignores hidden views. When showing, it is invalidated after the view becomes visible.
void CView::setVisible (bool state)
{
	if (state == visible)
		return;
	if (!state)
		invalid ();
	visible = state;
	if (state)
		invalid ();
}

// The view is marked dirty even when the same bitmap is set again.
void CView::setBackground (CBitmap* bitmap)
{
	background = shared (bitmap);
	setDirty (true);
}

// Walks up to the root view. The result is null when the root is not a CFrame.
CFrame* CView::getFrame () const
{
	const CView* view = this;
	while (view->parentView)
		view = view->parentView;
	return dynamic_cast<CFrame*> (const_cast<CView*> (view));
}

bool CView::attached (CView* parent)
{
	(void)parent;
	attachedFlag = true;
	return true;
}

bool CView::removed (CView* parent)
{
	(void)parent;
	attachedFlag = false;
	return true;
}

// Applies fromChildCoordinates of each container ancestor, from the nearest parent outwards.
// Ancestors that are not containers are skipped.
CPoint& CView::localToFrame (CPoint& point) const
{
	for (CView* parent = parentView; parent; parent = parent->parentView)
	{
		if (auto container = parent->asViewContainer ())
			container->fromChildCoordinates (point);
	}
	return point;
}

// Containers are collected nearest first and applied from the outermost inwards, the reverse of
// localToFrame's order.
CPoint& CView::frameToLocal (CPoint& point) const
{
	std::vector<CViewContainer*> chain;
	for (CView* parent = parentView; parent; parent = parent->parentView)
	{
		if (auto container = parent->asViewContainer ())
			chain.push_back (container);
	}
	for (auto it = chain.rbegin (); it != chain.rend (); ++it)
		(*it)->toChildCoordinates (point);
	return point;
}

} // namespace VSTGUI
