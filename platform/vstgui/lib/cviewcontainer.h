// A view that holds other views in z-order (the last added is on top), draws a background
// colour and bitmap under them, maps its children's coordinates (its top-left corner is their
// origin, then its transform, e.g. the frame's zoom) and passes mouse and wheel input on.
//
// Ownership: addView takes over the reference the caller holds; removeView gives it back
// (withForget false) or drops it; the container's destruction drops all.
#pragma once

#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/cview.h"

#include <vector>

namespace VSTGUI {

// What getViewAt looks for.
class GetViewOptions
{
public:
	enum
	{
		kNone = 0,
		kDeep = 1 << 0,
		kMouseEnabled = 1 << 1,
		kIncludeViewContainer = 1 << 2,
		kIncludeInvisible = 1 << 3
	};
	constexpr GetViewOptions (uint32_t flags = kNone) : flags (flags) {}

	// Search inside child containers too.
	GetViewOptions& deep (bool state = true) { return set (kDeep, state); }
	// Only views that take mouse input.
	GetViewOptions& mouseEnabled (bool state = true) { return set (kMouseEnabled, state); }
	// A container itself may be the answer (when none of its children is).
	GetViewOptions& includeViewContainer (bool state = true) { return set (kIncludeViewContainer, state); }
	GetViewOptions& includeInvisible (bool state = true) { return set (kIncludeInvisible, state); }

	bool getDeep () const { return flags & kDeep; }
	bool getMouseEnabled () const { return flags & kMouseEnabled; }
	bool getIncludeViewContainer () const { return flags & kIncludeViewContainer; }
	bool getIncludeInvisible () const { return flags & kIncludeInvisible; }

private:
	GetViewOptions& set (uint32_t bit, bool state)
	{
		flags = state ? (flags | bit) : (flags & ~bit);
		return *this;
	}
	uint32_t flags;
};

class CViewContainer : public CView
{
public:
	explicit CViewContainer (const CRect& size);
	~CViewContainer () noexcept override;

	// ---- children
	// Adds on top, or below pBefore when given. A view that already has a parent is refused.
	virtual bool addView (CView* pView, CView* pBefore = nullptr);
	// Takes the view out; withForget drops the container's reference, otherwise the caller gets it.
	virtual bool removeView (CView* pView, bool withForget = true);
	virtual bool removeAll (bool withForget = true);
	// Moves a child to a new z position (0 is the bottom).
	virtual bool changeViewZOrder (CView* pView, uint32_t newIndex);
	bool isChild (CView* pView, bool deep = false) const;
	uint32_t getNbViews () const { return static_cast<uint32_t> (children.size ()); }
	CView* getView (uint32_t index) const;
	// The topmost view at `where` (this container's parent coordinates, as the container's own
	// view size). Containers are not answered unless the options ask for them.
	virtual CView* getViewAt (const CPoint& where, const GetViewOptions& options = GetViewOptions ()) const;
	// Every view under `where`, outermost first (containers included), as getViewAt finds them.
	std::vector<CView*> getViewsAt (const CPoint& where, const GetViewOptions& options) const;

	// ---- look
	virtual void setBackgroundColor (const CColor& color);
	const CColor& getBackgroundColor () const { return backgroundColor; }
	// The children's coordinates: first relative to this container's top-left corner, then
	// mapped by this transform into the container.
	void setTransform (const CGraphicsTransform& t);
	const CGraphicsTransform& getTransform () const { return transform; }
	// This kit never resizes children when their container changes size; the switch is kept
	// for callers that bracket a resize with it.
	void setAutosizingEnabled (bool state) { autosizing = state; }
	bool getAutosizingEnabled () const { return autosizing; }

	// ---- coordinates: parent coordinates (as the view size) <-> children's coordinates
	CPoint& toChildCoordinates (CPoint& point) const;
	CPoint& fromChildCoordinates (CPoint& point) const;
	CRect& fromChildCoordinates (CRect& rect) const;
	// The area the container covers in its parent's coordinates (its view size; a frame's is
	// its window), and the same area in the children's coordinates.
	virtual CRect getAreaInParent () const { return getViewSize (); }
	CRect getAreaInChildCoordinates () const;

	// ---- CView
	void drawRect (CDrawContext* context, const CRect& updateRect) override;
	// Takes rect in the children's coordinates.
	void invalidRect (const CRect& rect) override;
	void invalid () override;
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseCancel () override;
	bool onWheel (const CPoint& where, const float& distance, const CButtonState& buttons) override;
	bool onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
	              const CButtonState& buttons) override;
	CViewContainer* asViewContainer () override { return this; }
	bool attached (CView* parent) override;
	bool removed (CView* parent) override;

	// The child that receives moved and up events of the click in progress, or null.
	CView* getMouseDownView () const { return mouseDownView.get (); }

protected:
	// Draws the background colour and bitmap into the container's area (children's coordinates).
	virtual void drawBackgroundRect (CDrawContext* context, const CRect& updateRect);
	// The child under `where` (children's coordinates) that takes mouse input, or null.
	CView* mouseTargetAt (const CPoint& where, const CButtonState& buttons) const;

	// The transform from the children's coordinates to this container's parent coordinates.
	virtual CGraphicsTransform childToParentTransform () const;

private:
	void detachChild (CView* child);

	std::vector<CView*> children;
	CColor backgroundColor {0, 0, 0, 0};
	CGraphicsTransform transform;
	SharedPointer<CView> mouseDownView;
	bool autosizing {true};
};

} // namespace VSTGUI
