// The root of a view tree: a container shown in a window (an X11 child window of the host's
// window) or opened for offscreen rendering. It turns the window system's events into the kit's
// mouse, wheel and key dispatch, keeps the focus view and the views under the mouse, collects
// invalidations and paints, and renders itself to memory or to a PNG file at any scale.
//
// Coordinates: the frame's own coordinates are those of its window (origin at the window's
// top-left, whatever the frame's view size says); its transform (the zoom) maps its children's
// coordinates into them.
#pragma once

#include "vstgui/lib/cviewcontainer.h"
#include "vstgui/lib/platform/iplatformframe.h"
#include "vstgui/lib/vstguieditorinterface.h"

#include <string>
#include <vector>

namespace VSTGUI {

class COffscreenContext;

class CFrame : public CViewContainer
{
public:
	CFrame (const CRect& size, VSTGUIEditorInterface* editor);
	~CFrame () noexcept override;

	// ---- life
	// Opens a child window of `parent` (an X11 Window id on this platform, whatever the type
	// says). A config of type X11::FrameConfig hands over the host's run loop; without one the
	// frame uses the run loop in scope (X11::ScopedRunLoop), or else is pumped by the timer
	// service (TimerService::pump). False when the window cannot be made, the frame is open or its
	// size is none a window can take (see setSize).
	bool open (void* parent, const PlatformType& platformType = kDefaultNative,
	           IPlatformFrameConfig* config = nullptr);
	// Opens the frame without a window: views become attached, events can be injected through
	// the platformOn… operations and the frame renders to memory.
	bool openOffscreen ();
	// Removes and releases every view, closes the window and drops the creator's reference (the
	// frame is deleted unless someone else remembers it).
	void close ();
	// True while open on a window or for offscreen rendering.
	bool isOpen () const { return platformFrame != nullptr; }
	IPlatformFrame* getPlatformFrame () const { return platformFrame.get (); }
	VSTGUIEditorInterface* getEditor () const { return editor; }

	// ---- size and zoom
	// The frame's (window's) size in points; the platform window follows. A size that is not
	// finite, not positive or beyond 32767 points (a window's limit) is refused (false) and a
	// view size of that kind ignored; the frame stays as it was.
	virtual bool setSize (CCoord width, CCoord height);
	void setViewSize (const CRect& rect, bool invalid = true) override;
	// Scales the children by the factor (the frame's transform) and the frame's size by the
	// change of factor. False, changing nothing, for a factor that is not finite and above 0 or
	// whose size the frame cannot take.
	virtual bool setZoom (double zoomFactor);
	double getZoom () const { return zoom; }

	// ---- idle: invalidates every view marked dirty and paints what is invalid.
	void idle ();

	// ---- focus
	// The view that receives keys. The old focus view is told with looseFocus, the new one with
	// takeFocus. A view leaving the frame stops being the focus view without being told.
	void setFocusView (CView* pView);
	CView* getFocusView () const { return focusView.get (); }

	// ---- mouse state
	// The pointer's position: the platform's window position mapped through the frame's
	// transform (map it back with getTransform ().inverse () for window coordinates). Offscreen:
	// the position of the last injected event.
	bool getCurrentMouseLocation (CPoint& where) const;
	// Buttons and modifiers held now (offscreen: those of the last injected event).
	CButtonState getCurrentMouseButtons () const;

	// ---- hooks: the frame's own mouse, wheel and key handlers see every event that reaches the
	// frame before it is dispatched to the views; their answers do not affect the dispatch.
	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseExited (CPoint& where, const CButtonState& buttons) override;
	bool onWheel (const CPoint& where, const float& distance, const CButtonState& buttons) override;
	bool onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
	              const CButtonState& buttons) override;
	int32_t onKeyDown (VstKeyCode& keyCode) override;
	int32_t onKeyUp (VstKeyCode& keyCode) override;

	// ---- events from the window system, and injected by tests and tools (window coordinates)
	CMouseEventResult platformOnMouseDown (CPoint& where, const CButtonState& buttons);
	CMouseEventResult platformOnMouseMoved (CPoint& where, const CButtonState& buttons);
	CMouseEventResult platformOnMouseUp (CPoint& where, const CButtonState& buttons);
	CMouseEventResult platformOnMouseExited (CPoint& where, const CButtonState& buttons);
	bool platformOnMouseWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
	                           const CButtonState& buttons);
	int32_t platformOnKeyDown (VstKeyCode& keyCode);
	int32_t platformOnKeyUp (VstKeyCode& keyCode);
	// Draws updateRect (window coordinates) of the whole tree into the context.
	void platformDrawRect (CDrawContext* context, const CRect& updateRect);

	// ---- offscreen rendering, open or not: the window's area at scaleFactor pixels per point
	// (the zoom is the frame's transform). Null when the size is below 1 point.
	SharedPointer<COffscreenContext> render (double scaleFactor = 1.);
	bool renderToPNG (const std::string& path, double scaleFactor = 1.);

	// ---- invalidation (rect in the children's coordinates, as for every container)
	void invalidRect (const CRect& rect) override;
	void invalid () override;
	CRect getAreaInParent () const override { return CRect (0., 0., getWidth (), getHeight ()); }

	// The views the pointer is over, outermost first.
	const std::vector<SharedPointer<CView>>& getMouseOverViews () const { return mouseOverViews; }

protected:
	CGraphicsTransform childToParentTransform () const override { return getTransform (); }

private:
	friend class CViewContainer;
	// A view (and what it holds) is leaving the tree: it stops being focus or mouse-over view,
	// and a mouse-over view hears that the pointer left it.
	void onViewRemoved (CView* pView);
	void updateMouseOverViews (const CPoint& where, const CButtonState& buttons);
	bool finishOpen (SharedPointer<IPlatformFrame> platform);
	void recordMouse (const CPoint& where, const CButtonState& buttons);
	void collectDirtyViews (CView* view);

	VSTGUIEditorInterface* editor;
	SharedPointer<IPlatformFrame> platformFrame;
	SharedPointer<CView> focusView;
	std::vector<SharedPointer<CView>> mouseOverViews;
	CPoint lastMousePosition {-1., -1.};
	CButtonState lastMouseButtons;
	double zoom {1.};
	// A click answered "handled, no moved or up events" is in progress: the views get no moved
	// event until its button is released, and no up event.
	bool clickWithoutMoves {false};
};

} // namespace VSTGUI
