// The view container: children in z-order, their coordinates, drawing and input dispatch.
#include "vstgui/lib/cviewcontainer.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"

#include <algorithm>

namespace VSTGUI {

CViewContainer::CViewContainer (const CRect& size) : CView (size) {}

// The click capture is released first, before the children list is taken apart.
CViewContainer::~CViewContainer () noexcept
{
	mouseDownView = nullptr;
	// Children may still point at this container; cut the links before they go.
	auto old = std::move (children);
	// The moved-from vector is cleared so the container is left with no children whatever state
	// the move left it in; each former child then loses its parent link and the container's
	// reference.
	children.clear ();
	for (auto child : old)
	{
		child->setParentView (nullptr);
		child->forget ();
	}
}

bool CViewContainer::addView (CView* pView, CView* pBefore)
{
	// Refuses null, the container itself and any view that already has a parent. A pBefore that is
	// not a child makes the call fail without inserting anything.
	if (!pView || pView == this || pView->getParentView ())
		return false;
	auto pos = children.end ();
	if (pBefore)
	{
		pos = std::find (children.begin (), children.end (), pBefore);
		if (pos == children.end ())
			return false;
	}
	// Inserting before pBefore puts the new view directly below it, since later entries draw on
	// top.
	children.insert (pos, pView);
	pView->setParentView (this);
	// Attaches and repaints only when this container is itself attached; otherwise the child is
	// attached later by attached().
	if (isAttached ())
	{
		pView->attached (this);
		pView->invalid ();
	}
	return true;
}

// Used by removeView and removeAll once the child is already out of the list. The frame hears of
// the removal first, a click capture on the child is dropped, and the child repaints and is told
// of its removal while its parent link still points here. The link is cut last.
void CViewContainer::detachChild (CView* child)
{
	if (auto frame = getFrame ())
		frame->onViewRemoved (child);
	if (mouseDownView == child)
		mouseDownView = nullptr;
	if (child->isAttached ())
	{
		child->invalid ();
		child->removed (this);
	}
	child->setParentView (nullptr);
}

bool CViewContainer::removeView (CView* pView, bool withForget)
{
	auto it = std::find (children.begin (), children.end (), pView);
	if (it == children.end ())
		return false;
	// Erased before detachChild, so the child is no longer listed while the frame and the child
	// react to its removal.
	children.erase (it);
	detachChild (pView);
	if (withForget)
		pView->forget ();
	return true;
}

// Takes children from the top down (back of the list first), detaching each as removeView does.
// Returns true even when there were none.
bool CViewContainer::removeAll (bool withForget)
{
	mouseDownView = nullptr;
	while (!children.empty ())
	{
		CView* child = children.back ();
		children.pop_back ();
		detachChild (child);
		if (withForget)
			child->forget ();
	}
	return true;
}

bool CViewContainer::changeViewZOrder (CView* pView, uint32_t newIndex)
{
	auto it = std::find (children.begin (), children.end (), pView);
	// newIndex is a list position, 0 being the bottom, and must be below the current count.
	// Example with [A, B, C]: moving A to 2 erases it to give [B, C], then inserts at 2 for [B, C,
	// A], so A ends on top.
	if (it == children.end () || newIndex >= children.size ())
		return false;
	children.erase (it);
	children.insert (children.begin () + newIndex, pView);
	// Only the moved view's area is repainted, which is where its stacking against siblings
	// changed.
	pView->invalid ();
	return true;
}

// With deep, searches depth-first through nested containers in list order and stops at the first
// match.
bool CViewContainer::isChild (CView* pView, bool deep) const
{
	for (auto child : children)
	{
		if (child == pView)
			return true;
		if (deep)
		{
			if (auto container = child->asViewContainer ())
			{
				if (container->isChild (pView, true))
					return true;
			}
		}
	}
	return false;
}

CView* CViewContainer::getView (uint32_t index) const
{
	// An index out of range gives null.
	return index < children.size () ? children[index] : nullptr;
}

std::vector<CView*> CViewContainer::getViewsAt (const CPoint& where, const GetViewOptions& options) const
{
	std::vector<CView*> result;
	CPoint p (where);
	// where is in this container's parent coordinates; the children's view sizes are compared in
	// the children's coordinates.
	toChildCoordinates (p);
	// Walks from the top of the z-order down, so the first hit is the one drawn on top.
	for (auto it = children.rbegin (); it != children.rend (); ++it)
	{
		CView* child = *it;
		if (!options.getIncludeInvisible () && !child->isVisible ())
			continue;
		if (options.getMouseEnabled () && !child->getMouseEnabled ())
			continue;
		if (!child->getViewSize ().pointInside (p))
			continue;
		auto container = child->asViewContainer ();
		// A plain view ends the search at once as the innermost answer for this point.
		if (!container)
		{
			result.push_back (child);
			return result;
		}
		if (options.getIncludeViewContainer ())
			result.push_back (child);
		// Deep: the nested container's results follow it, outermost first. If the nested search
		// found nothing and containers are not wanted, the loop goes on to the views below.
		if (options.getDeep ())
		{
			auto inner = container->getViewsAt (p, options);
			result.insert (result.end (), inner.begin (), inner.end ());
			if (!inner.empty () || options.getIncludeViewContainer ())
				return result;
		}
		else if (options.getIncludeViewContainer ())
			return result;
	}
	return result;
}

CView* CViewContainer::getViewAt (const CPoint& where, const GetViewOptions& options) const
{
	// The last entry is the innermost view found. Example: deep with includeViewContainer over a
	// container holding a button gives [container, button] and answers the button; over an empty
	// spot it gives [container] and answers the container.
	auto views = getViewsAt (where, options);
	return views.empty () ? nullptr : views.back ();
}

void CViewContainer::setBackgroundColor (const CColor& color)
{
	// An equal colour changes nothing, so no redraw is asked for.
	if (color == backgroundColor)
		return;
	backgroundColor = color;
	setDirty (true);
}

void CViewContainer::setTransform (const CGraphicsTransform& t)
{
	if (t == transform)
		return;
	transform = t;
	invalid ();
}

CGraphicsTransform CViewContainer::childToParentTransform () const
{
	// Combines the container's transform with its top-left offset. The coordinate helpers and
	// getAreaInChildCoordinates use this same transform or its inverse, so both directions agree.
	return CGraphicsTransform (transform).translate (getViewSize ().left, getViewSize ().top);
}

CPoint& CViewContainer::toChildCoordinates (CPoint& point) const
{
	return childToParentTransform ().inverse ().transform (point);
}

CPoint& CViewContainer::fromChildCoordinates (CPoint& point) const
{
	return childToParentTransform ().transform (point);
}

CRect& CViewContainer::fromChildCoordinates (CRect& rect) const
{
	return childToParentTransform ().transform (rect);
}

CRect CViewContainer::getAreaInChildCoordinates () const
{
	CRect area (getAreaInParent ());
	return childToParentTransform ().inverse ().transform (area);
}

void CViewContainer::drawBackgroundRect (CDrawContext* context, const CRect& updateRect)
{
	// Mapped into the children's coordinates because drawRect has already set up the transform
	// into that space.
	const CRect area (getAreaInChildCoordinates ());
	// A fully transparent colour draws nothing. The fill is limited to the update; the bitmap
	// covers the whole area and is left to the clip.
	if (backgroundColor.alpha > 0)
	{
		CRect r (area);
		r.bound (updateRect);
		context->setFillColor (backgroundColor);
		context->drawRect (r, kDrawFilled);
	}
	if (auto bitmap = getBackground ())
		bitmap->draw (context, area, getBackgroundOffset ());
}

void CViewContainer::drawRect (CDrawContext* context, const CRect& updateRect)
{
	// Without a context nothing is drawn and the dirty flag stays set.
	if (!context)
		return;
	const CGraphicsTransform toParent = childToParentTransform ();
	const CRect ownArea (getAreaInChildCoordinates ());
	CRect visibleInParent (getAreaInParent ());
	visibleInParent.bound (updateRect);
	// The update misses the container entirely, so there is nothing to draw, but the container
	// still counts as drawn.
	if (visibleInParent.isEmpty ())
	{
		setDirty (false);
		return;
	}

	context->saveGlobalState ();
	{
		// From here on drawing happens in the children's coordinates; the update is mapped the
		// same way and cut to the container's own area.
		CDrawContext::Transform childSpace (*context, toParent);
		CRect update (visibleInParent);
		toParent.inverse ().transform (update);
		update.bound (ownArea);
		ConcatClip clip (*context, update);
		if (!clip.isEmpty ())
		{
			drawBackgroundRect (context, update);
			// A child may change the tree while drawing; hold the ones being drawn.
			std::vector<SharedPointer<CView>> drawList (children.begin (), children.end ());
			// Each child's alpha scales the inherited alpha: 0.5 inherited and a child alpha of
			// 0.5 draw that child at 0.25.
			const float baseAlpha = context->getGlobalAlpha ();
			for (auto& child : drawList)
			{
				// Skips hidden children and those taken out of this container by an earlier
				// child's drawing; the shared pointers keep them alive until the loop ends.
				if (!child->isVisible () || child->getParentView () != this)
					continue;
				CRect childUpdate (child->getViewSize ());
				childUpdate.bound (update);
				if (childUpdate.isEmpty ())
					continue;
				// Saved and restored per child so its alpha and clip do not carry over to the next
				// sibling.
				context->saveGlobalState ();
				context->setGlobalAlpha (baseAlpha * child->getAlphaValue ());
				{
					ConcatClip childClip (*context, childUpdate);
					if (!childClip.isEmpty ())
						child->drawRect (context, childUpdate);
				}
				context->restoreGlobalState ();
			}
		}
	}
	context->restoreGlobalState ();
	setDirty (false);
}

void CViewContainer::invalidRect (const CRect& rect)
{
	// rect is in the children's coordinates. It is dropped while the container is detached,
	// parentless or hidden.
	if (!isAttached () || !getParentView () || !isVisible ())
		return;
	CRect r (rect);
	// Mapped into parent coordinates and cut to the container's area, so a child reaching outside
	// the container asks for no repaint beyond it.
	fromChildCoordinates (r);
	r.bound (getAreaInParent ());
	if (!r.isEmpty ())
		getParentView ()->invalidRect (r);
}

void CViewContainer::invalid ()
{
	// The view size is already in the parent's coordinates, which is what the parent's invalidRect
	// takes for its children.
	if (isAttached () && getParentView () && isVisible ())
		getParentView ()->invalidRect (getViewSize ());
}

CView* CViewContainer::mouseTargetAt (const CPoint& where, const CButtonState& buttons) const
{
	// Topmost first; hitTest gets the point in the children's coordinates, the same space as the
	// child's view size.
	for (auto it = children.rbegin (); it != children.rend (); ++it)
	{
		CView* child = *it;
		if (child->isVisible () && child->getMouseEnabled () && child->hitTest (where, buttons))
			return child;
	}
	return nullptr;
}

CMouseEventResult CViewContainer::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	// An earlier capture is dropped first, so a click with no target leaves no child receiving
	// moves and ups.
	mouseDownView = nullptr;
	CPoint p (where);
	toChildCoordinates (p);
	CView* target = mouseTargetAt (p, buttons);
	if (!target)
		return kMouseEventNotHandled;
	// Keeps the target alive through the focus change and its own handler, either of which may
	// remove it from the tree.
	SharedPointer<CView> guard (target);
	if (target->wantsFocus ())
	{
		if (auto frame = getFrame ())
			frame->setFocusView (target);
		// Whoever lost the focus may have taken the target out of the tree.
		if (target->getParentView () != this)
			return kMouseEventNotHandled;
	}
	// The handler gets its own copy of the point, so where stays as the caller passed it.
	CPoint childWhere (p);
	auto result = target->onMouseDown (childWhere, buttons);
	// Only a handled click on a child still in this container captures the following moved and up
	// events.
	if (result == kMouseEventHandled && target->getParentView () == this)
		mouseDownView = guard;
	return result;
}

CMouseEventResult CViewContainer::onMouseUp (CPoint& where, const CButtonState& buttons)
{
	if (!mouseDownView)
		return kMouseEventNotHandled;
	// The capture is cleared before the child runs, so events raised inside its handler are not
	// sent back to it; the local pointer keeps the child alive meanwhile.
	SharedPointer<CView> target = std::move (mouseDownView);
	mouseDownView = nullptr;
	CPoint p (where);
	toChildCoordinates (p);
	return target->onMouseUp (p, buttons);
}

CMouseEventResult CViewContainer::onMouseMoved (CPoint& where, const CButtonState& buttons)
{
	CPoint p (where);
	toChildCoordinates (p);
	// During a click every move goes to the capturing child, even outside its area; otherwise
	// moves go to the child under the point.
	if (mouseDownView)
	{
		SharedPointer<CView> target = mouseDownView;
		return target->onMouseMoved (p, buttons);
	}
	CView* target = mouseTargetAt (p, buttons);
	if (!target)
		return kMouseEventNotHandled;
	SharedPointer<CView> guard (target);
	return target->onMouseMoved (p, buttons);
}

CMouseEventResult CViewContainer::onMouseCancel ()
{
	if (!mouseDownView)
		return kMouseEventNotHandled;
	SharedPointer<CView> target = std::move (mouseDownView);
	mouseDownView = nullptr;
	return target->onMouseCancel ();
}

bool CViewContainer::onWheel (const CPoint& where, const float& distance, const CButtonState& buttons)
{
	// The short form is the vertical wheel.
	return onWheel (where, kMouseWheelAxisY, distance, buttons);
}

bool CViewContainer::onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                              const CButtonState& buttons)
{
	CPoint p (where);
	toChildCoordinates (p);
	CView* target = mouseTargetAt (p, buttons);
	if (!target)
		return false;
	SharedPointer<CView> guard (target);
	return target->onWheel (p, axis, distance, buttons);
}

bool CViewContainer::attached (CView* parent)
{
	// The container attaches itself before its children, so they find an attached parent. The
	// children are attached from a copy, skipping any removed or already attached along the way.
	CView::attached (parent);
	std::vector<SharedPointer<CView>> list (children.begin (), children.end ());
	for (auto& child : list)
	{
		if (child->getParentView () == this && !child->isAttached ())
			child->attached (this);
	}
	return true;
}

bool CViewContainer::removed (CView* parent)
{
	// The capture is dropped and the children are removed before the container's own removal, the
	// reverse of attached().
	mouseDownView = nullptr;
	std::vector<SharedPointer<CView>> list (children.begin (), children.end ());
	for (auto& child : list)
	{
		if (child->isAttached ())
			child->removed (this);
	}
	return CView::removed (parent);
}

} // namespace VSTGUI
