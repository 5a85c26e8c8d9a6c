// The base of everything shown in a frame: a rectangle in its parent container's coordinates
// that draws itself, takes mouse, wheel and key input, carries attributes (the tooltip text
// among them) and knows whether it is part of an open frame.
#pragma once

#include "vstgui/lib/cbuttonstate.h"
#include "vstgui/lib/crect.h"
#include "vstgui/lib/vstkeycode.h"

#include <map>
#include <vector>

namespace VSTGUI {

class CBitmap;
class CDrawContext;
class CFrame;
class CViewContainer;

// Attribute keys are four-character codes.
using CViewAttributeID = uint32_t;
// The tooltip text of a view: UTF-8, stored with its terminating NUL.
constexpr CViewAttributeID kCViewTooltipAttribute = 0x63767474; // 'cvtt'

class CView : public CBaseObject
{
public:
	explicit CView (const CRect& size);
	CView (const CView&) = delete;
	CView& operator= (const CView&) = delete;
	~CView () noexcept override;

	// ---- drawing
	// Draws the view in its parent's coordinates (the view occupies getViewSize ()). The default
	// draws the background bitmap, when there is one, and marks the view clean.
	virtual void draw (CDrawContext* context);
	// Draws the part of the view inside updateRect (parent coordinates); the default calls draw.
	virtual void drawRect (CDrawContext* context, const CRect& updateRect);

	// ---- dirty flag and invalidation
	// Process-wide switch. True: marking a view dirty invalidates its area at once, so the
	// platform repaints it. False (the default): the mark is only recorded, and the frame's
	// idle invalidates every view marked dirty.
	static bool kDirtyCallAlwaysOnMainThread;
	virtual void setDirty (bool state = true);
	bool isDirty () const { return dirty; }
	// Asks for a repaint of rect (parent coordinates), when the view is part of an open frame.
	virtual void invalidRect (const CRect& rect);
	// Asks for a repaint of the whole view.
	virtual void invalid () { invalidRect (getViewSize ()); }

	// ---- size (parent coordinates)
	const CRect& getViewSize () const { return size; }
	CCoord getWidth () const { return size.getWidth (); }
	CCoord getHeight () const { return size.getHeight (); }
	// The old and the new area are invalidated when `invalid` is true. Does not move the
	// mouseable area.
	virtual void setViewSize (const CRect& rect, bool invalid = true);
	// The area that takes mouse input (parent coordinates); the view size at construction.
	virtual void setMouseableArea (const CRect& rect) { mouseableArea = rect; }
	const CRect& getMouseableArea () const { return mouseableArea; }
	CRect& getMouseableArea (CRect& rect) const { return rect = mouseableArea; }
	// Whether a mouse event at `where` (parent coordinates) is for this view.
	virtual bool hitTest (const CPoint& where, const CButtonState& buttons = -1);

	// ---- mouse, wheel and keys. Points are in the parent's coordinates.
	virtual CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons);
	// The click in progress ends without an up event (the view holding it leaves the frame).
	virtual CMouseEventResult onMouseCancel ();
	virtual CMouseEventResult onMouseEntered (CPoint& where, const CButtonState& buttons);
	virtual CMouseEventResult onMouseExited (CPoint& where, const CButtonState& buttons);
	// Wheel without an axis: not handled (false) by default.
	virtual bool onWheel (const CPoint& where, const float& distance, const CButtonState& buttons);
	// Wheel with an axis: by default the variant without an axis, for either axis.
	virtual bool onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
	                      const CButtonState& buttons);
	// Keys reach the focused view; -1 means not handled, 1 handled.
	virtual int32_t onKeyDown (VstKeyCode& keyCode);
	virtual int32_t onKeyUp (VstKeyCode& keyCode);

	virtual void setMouseEnabled (bool state = true) { mouseEnabled = state; }
	bool getMouseEnabled () const { return mouseEnabled; }

	// ---- focus
	// Whether a click gives this view the keyboard focus before its mouse-down. The frame's
	// setFocusView itself does not ask.
	virtual bool wantsFocus () const { return wantsFocusFlag; }
	void setWantsFocus (bool state) { wantsFocusFlag = state; }
	// Called by the frame when the view becomes or stops being its focus view.
	virtual void takeFocus () {}
	virtual void looseFocus () {}

	// ---- attributes
	bool setAttribute (CViewAttributeID id, uint32_t inSize, const void* inData);
	bool getAttributeSize (CViewAttributeID id, uint32_t& outSize) const;
	// Copies the attribute into outData when inSize is large enough; false otherwise.
	bool getAttribute (CViewAttributeID id, uint32_t inSize, void* outData, uint32_t& outSize) const;
	bool removeAttribute (CViewAttributeID id);
	// The tooltip attribute as a text; empty when there is none.
	UTF8StringPtr getTooltipText () const;
	// Sets the tooltip attribute from a text (with its NUL); null removes it.
	void setTooltipText (UTF8StringPtr text);

	// ---- look
	// Opacity 0..1 of the view and everything it holds.
	virtual void setAlphaValue (float alpha);
	float getAlphaValue () const { return alphaValue; }
	virtual void setVisible (bool state);
	bool isVisible () const { return visible; }
	// The background bitmap (the view takes its own reference); null removes it.
	virtual void setBackground (CBitmap* background);
	CBitmap* getBackground () const { return background.get (); }
	void setBackgroundOffset (const CPoint& offset) { backgroundOffset = offset; }
	const CPoint& getBackgroundOffset () const { return backgroundOffset; }

	// ---- place in the view tree
	// True while the view is part of the tree of an open frame.
	bool isAttached () const { return attachedFlag; }
	CView* getParentView () const { return parentView; }
	CFrame* getFrame () const;
	virtual CViewContainer* asViewContainer () { return nullptr; }
	// Called when the view joins or leaves an open frame's tree; subclasses call the base.
	virtual bool attached (CView* parent);
	virtual bool removed (CView* parent);
	// Maps a point between this view's parent coordinates and the frame window's coordinates.
	CPoint& localToFrame (CPoint& point) const;
	CPoint& frameToLocal (CPoint& point) const;

private:
	friend class CViewContainer;
	void setParentView (CView* parent) { parentView = parent; }

	CRect size;
	CRect mouseableArea;
	CView* parentView {nullptr};
	SharedPointer<CBitmap> background;
	CPoint backgroundOffset;
	std::map<CViewAttributeID, std::vector<uint8_t>> attributes;
	float alphaValue {1.f};
	bool dirty {false};
	bool mouseEnabled {true};
	bool wantsFocusFlag {false};
	bool visible {true};
	bool attachedFlag {false};
};

} // namespace VSTGUI
