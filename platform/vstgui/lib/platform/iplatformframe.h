// What a frame needs from the window system it is shown on: a window (or none, for offscreen
// frames) to repaint, mouse state, tooltips and placement. The backend calls the frame back
// through CFrame's platformOn… operations.
#pragma once

#include "vstgui/lib/cbuttonstate.h"
#include "vstgui/lib/crect.h"

namespace VSTGUI {

class CDrawContext;

// Where a frame is opened. On this platform every parent is an X11 window id.
enum PlatformType
{
	kHWND = 0,
	kWindowRef,
	kNSView,
	kUIView,
	kHWNDTopLevel,
	kX11EmbedWindowID,
	kDefaultNative = -1
};

// Extra settings a backend may take when a frame opens (the X11 backend's run loop).
class IPlatformFrameConfig
{
public:
	virtual ~IPlatformFrameConfig () noexcept = default;
};

class IPlatformFrame : public NonAtomicReferenceCounted
{
public:
	// Asks for a repaint of rect (frame window coordinates).
	virtual void invalidRect (const CRect& rect) = 0;
	// Paints the areas asked for so far (a window backend draws them now; offscreen does nothing).
	virtual void flushInvalid () = 0;
	// Moves and sizes the window within its parent; false when the platform refuses.
	virtual bool setSize (const CRect& newSize) = 0;
	virtual bool getSize (CRect& size) const = 0;
	// The window's top-left corner on the screen.
	virtual bool getGlobalPosition (CPoint& pos) const = 0;
	// The pointer in the window's coordinates, and the buttons and modifiers held now.
	virtual bool getCurrentMousePosition (CPoint& mousePosition) const = 0;
	virtual bool getCurrentMouseButtons (CButtonState& buttons) const = 0;
	// A small tooltip window near rect (frame window coordinates) showing the UTF-8 text.
	virtual void showTooltip (const CRect& rect, const char* utf8Text) = 0;
	virtual void hideTooltip () = 0;
	// The native window (an X11 Window id), 0 for offscreen frames.
	virtual void* getPlatformRepresentation () const = 0;
	// Keyboard focus of the window system, so keys reach the frame.
	virtual void takeKeyboardFocus () = 0;
	// Gives the keyboard focus back to the parent (the host's) window, so the host's shortcuts
	// work again once the frame needs no keys.
	virtual void returnKeyboardFocus () = 0;
	// The frame is closing: the window goes, callbacks stop.
	virtual void close () = 0;
};

} // namespace VSTGUI
