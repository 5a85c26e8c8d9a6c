// The X11 side of a frame: a child window of the host's window on a display connection of its
// own, its events turned into the frame's platformOn… calls, painting through cairo (the tree is
// drawn into an image, then copied to the window), tooltips, and the pointer's state. Events come
// through the host's run loop when there is one; otherwise every TimerService::pump drains them.
#pragma once

#include "vstgui/lib/platform/cairo/cairobackbuffer.h"
#include "vstgui/lib/platform/iplatformframe.h"
#include "vstgui/lib/platform/x11/x11runloop.h"
#include "vstgui/lib/platform/x11/x11tooltipwindow.h"

#include <X11/Xlib.h>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {

class CFrame;

namespace X11 {

class Frame : public IPlatformFrame, private IEventHandler, private ITimerHandler
{
public:
	// How often the frame pumps the kit's timers and paints through a host's run loop.
	static constexpr uint64_t kTimerIntervalMilliseconds = 10;
	// Two presses of one button this close in time (ms) and place (pixels) make a double click.
	static constexpr unsigned long kDoubleClickTime = 400;
	static constexpr int kDoubleClickDistance = 4;

	Frame (CFrame* frame, const CRect& size, Window parent, IRunLoop* runLoop);
	~Frame () noexcept override;

	// Makes and maps the window; false when the display or the window cannot be had.
	bool open ();

	void invalidRect (const CRect& rect) override;
	void flushInvalid () override;
	// Refused (false, nothing changes) for a rectangle a window cannot take: not finite, empty,
	// or beyond X11's 16-bit positions and sizes.
	bool setSize (const CRect& newSize) override;
	bool getSize (CRect& size) const override;
	bool getGlobalPosition (CPoint& pos) const override;
	bool getCurrentMousePosition (CPoint& mousePosition) const override;
	bool getCurrentMouseButtons (CButtonState& buttons) const override;
	void showTooltip (const CRect& rect, const char* utf8Text) override;
	void hideTooltip () override;
	void* getPlatformRepresentation () const override;
	void takeKeyboardFocus () override;
	void returnKeyboardFocus () override;
	void close () override;

	// Handles every event waiting on the connection, then paints.
	void processEvents ();
	Display* getDisplay () const { return display; }
	Window getWindow () const { return window; }

private:
	void onEvent () override { processEvents (); }
	void onTimer () override;
	void handleEvent (XEvent& event);
	CButtonState buttonsFromState (unsigned int state) const;
	// The pointer in window coordinates and the button/modifier mask; false without a window.
	bool queryPointer (int& x, int& y, unsigned int& mask) const;
	// The X server's time now (a round trip), or CurrentTime when it cannot be had.
	Time serverTime ();

	CFrame* frame;
	CRect size;
	Window parent;
	SharedPointer<IRunLoop> runLoop;
	Display* display {nullptr};
	Window window {0};
	uint64_t pumpHookId {0};
	std::unique_ptr<TooltipWindow> tooltip;
	std::vector<CRect> invalidRects;
	Cairo::BackBuffer backBuffer;
	cairo_surface_t* windowSurface {nullptr};
	// Copies the painted rectangles of the back buffer straight into the window when its
	// visual stores pixels as the buffer does (24-bit true colour, 32 bits a pixel, same byte
	// order); false, copying nothing, otherwise.
	bool putPainted (const std::vector<CRect>& painted);
	GC copyGC {nullptr};
	bool putVisualChecked {false};
	Visual* putVisual {nullptr};
	// The window that held the keyboard focus when the frame took it; it gets it back.
	Window focusBefore {0};
	// The last press, for double clicks.
	unsigned int lastPressButton {0};
	Time lastPressTime {0};
	// The last press's server time: the focus taken for an edit it opens is stamped later.
	Time pressEventTime {0};
	static constexpr int kServerTimeAttempts = 20;
	int lastPressX {0};
	int lastPressY {0};
	// A button pressed in this window is held: X sends the pointer's every move here until the
	// release, and reports a leave again at the release.
	bool pressHeld {false};
};

} // namespace X11
} // namespace VSTGUI
