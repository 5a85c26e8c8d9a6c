// The X11 frame: window, events, painting, tooltips, pointer state.
#include "vstgui/lib/platform/x11/x11frame.h"

#include "vstgui/lib/platform/x11/x11errortrap.h"
#include "vstgui/lib/platform/x11/x11servertime.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/cairo/cairocontext.h"
#include "vstgui/lib/platform/platformframefactory.h"
#include "vstgui/lib/timerservice.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <X11/keysym.h>
#include <cairo/cairo-xlib.h>
#include <cairo/cairo.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace VSTGUI {

SharedPointer<IPlatformFrame> createPlatformFrame (CFrame* frame, const CRect& size, void* parent,
                                                   PlatformType platformType, IPlatformFrameConfig* config)
{
	(void)platformType;
	X11::IRunLoop* runLoop = X11::ScopedRunLoop::current ();
	if (auto x11Config = dynamic_cast<X11::FrameConfig*> (config))
	{
		if (x11Config->runLoop)
			runLoop = x11Config->runLoop.get ();
	}
	auto platform = owned (new X11::Frame (frame, size, static_cast<Window> (reinterpret_cast<uintptr_t> (parent)), runLoop));
	if (!platform->open ())
	{
		platform->close ();
		return nullptr;
	}
	return SharedPointer<IPlatformFrame> (platform);
}

namespace X11 {

namespace {

// The buttons a press can hold (the wheel's are released at once).
constexpr unsigned int kPointerButtonMask = Button1Mask | Button2Mask | Button3Mask;

// A key event as the kit delivers it.
VstKeyCode translateKey (XKeyEvent& event)
{
	char buffer[16] {};
	KeySym keysym = 0;
	XLookupString (&event, buffer, sizeof (buffer) - 1, &keysym, nullptr);
	VstKeyCode key;
	if (event.state & ShiftMask)
		key.modifier |= MODIFIER_SHIFT;
	if (event.state & ControlMask)
		key.modifier |= MODIFIER_CONTROL;
	if (event.state & Mod1Mask)
		key.modifier |= MODIFIER_ALTERNATE;
	if (event.state & Mod4Mask)
		key.modifier |= MODIFIER_COMMAND;
	switch (keysym)
	{
		case XK_BackSpace: key.virt = VKEY_BACK; return key;
		case XK_Tab: key.virt = VKEY_TAB; return key;
		case XK_Return: key.virt = VKEY_RETURN; return key;
		case XK_KP_Enter: key.virt = VKEY_ENTER; return key;
		case XK_Escape: key.virt = VKEY_ESCAPE; return key;
		case XK_Delete: key.virt = VKEY_DELETE; return key;
		case XK_Left: key.virt = VKEY_LEFT; return key;
		case XK_Right: key.virt = VKEY_RIGHT; return key;
		case XK_Up: key.virt = VKEY_UP; return key;
		case XK_Down: key.virt = VKEY_DOWN; return key;
		case XK_Home: key.virt = VKEY_HOME; return key;
		case XK_End: key.virt = VKEY_END; return key;
		case XK_Page_Up: key.virt = VKEY_PAGEUP; return key;
		case XK_Page_Down: key.virt = VKEY_PAGEDOWN; return key;
		case XK_Insert: key.virt = VKEY_INSERT; return key;
		case XK_space:
			key.virt = VKEY_SPACE;
			key.character = ' ';
			return key;
		default: break;
	}
	if (keysym >= 0x20 && keysym <= 0xFF)
		key.character = static_cast<int32_t> (keysym);
	else if ((keysym & 0xFF000000) == 0x01000000)
		key.character = static_cast<int32_t> (keysym & 0x00FFFFFF);
	else if (buffer[0] && !buffer[1])
		key.character = static_cast<unsigned char> (buffer[0]);
	return key;
}

} // namespace

Frame::Frame (CFrame* frame, const CRect& size, Window parent, IRunLoop* runLoop)
: frame (frame), size (size), parent (parent), runLoop (runLoop)
{
}

Frame::~Frame () noexcept { close (); }

bool Frame::open ()
{
	display = XOpenDisplay (nullptr);
	if (!display)
		return false;
	ErrorTrap::watch (display);
	const int screen = DefaultScreen (display);
	Window parentWindow = parent ? parent : RootWindow (display, screen);
	XSetWindowAttributes attributes {};
	// Keys are selected only while the frame holds the keyboard (takeKeyboardFocus).
	attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
	                        EnterWindowMask | LeaveWindowMask | StructureNotifyMask | FocusChangeMask;
	attributes.background_pixel = BlackPixel (display, screen);
	const auto w = static_cast<unsigned> (std::max (1., std::ceil (size.getWidth ())));
	const auto h = static_cast<unsigned> (std::max (1., std::ceil (size.getHeight ())));
	{
		// A parent id that names no window is refused.
		ErrorTrap trap (display);
		window = XCreateWindow (display, parentWindow, static_cast<int> (size.left), static_cast<int> (size.top), w,
		                        h, 0, CopyFromParent, InputOutput, CopyFromParent, CWEventMask | CWBackPixel,
		                        &attributes);
		if (window)
			XMapWindow (display, window);
		// The window exists for every other client (the host) once open returns.
		if (trap.failed ())
			window = 0;
	}
	if (!window)
		return false;
	tooltip = std::make_unique<TooltipWindow> (display);
	if (runLoop)
	{
		runLoop->registerEventHandler (ConnectionNumber (display), this);
		runLoop->registerTimer (kTimerIntervalMilliseconds, this);
	}
	else
		pumpHookId = TimerService::get ().addPumpHook ([this] () { processEvents (); });
	return true;
}

void Frame::close ()
{
	if (runLoop)
	{
		runLoop->unregisterEventHandler (this);
		runLoop->unregisterTimer (this);
		runLoop = nullptr;
	}
	if (pumpHookId)
	{
		TimerService::get ().removePumpHook (pumpHookId);
		pumpHookId = 0;
	}
	tooltip.reset ();
	backBuffer.release ();
	if (windowSurface)
	{
		// cairo keeps per-display state; it must be finished before the display goes.
		cairo_device_t* device = cairo_device_reference (cairo_surface_get_device (windowSurface));
		cairo_surface_destroy (windowSurface);
		windowSurface = nullptr;
		if (device)
		{
			cairo_device_finish (device);
			cairo_device_destroy (device);
		}
	}
	if (display)
	{
		if (copyGC)
			XFreeGC (display, copyGC);
		copyGC = nullptr;
		// The host may have destroyed its window, and ours with it, already: such errors are
		// only counted.
		if (window)
			XDestroyWindow (display, window);
		XSync (display, False);
		ErrorTrap::unwatch (display);
		XCloseDisplay (display);
	}
	window = 0;
	display = nullptr;
	frame = nullptr;
}

void Frame::onTimer ()
{
	SharedPointer<Frame> guard (this);
	TimerService::get ().pump ();
	processEvents ();
}

void Frame::processEvents ()
{
	SharedPointer<Frame> guard (this);
	while (display && XPending (display))
	{
		XEvent event;
		XNextEvent (display, &event);
		handleEvent (event);
	}
	flushInvalid ();
}

CButtonState Frame::buttonsFromState (unsigned int state) const
{
	int32_t buttons = 0;
	if (state & Button1Mask)
		buttons |= kLButton;
	if (state & Button2Mask)
		buttons |= kMButton;
	if (state & Button3Mask)
		buttons |= kRButton;
	if (state & ShiftMask)
		buttons |= kShift;
	if (state & ControlMask)
		buttons |= kControl;
	if (state & Mod1Mask)
		buttons |= kAlt;
	if (state & Mod4Mask)
		buttons |= kApple;
	return buttons;
}

void Frame::handleEvent (XEvent& event)
{
	if (tooltip && event.xany.window == tooltip->getWindow ())
	{
		if (event.type == Expose)
			tooltip->redraw ();
		return;
	}
	if (!frame || event.xany.window != window)
		return;
	switch (event.type)
	{
		case DestroyNotify:
			// The host destroyed its window, and ours with it: nothing is left to draw into.
			window = 0;
			break;
		case Expose:
			invalidRect (CRect (event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
			                    event.xexpose.y + event.xexpose.height));
			break;
		case ButtonPress:
		{
			// A press means the user acts on what lies under the pointer: a tooltip that may
			// cover it goes first, and the press goes on to the frame.
			if (tooltip)
				tooltip->hide ();
			const auto& e = event.xbutton;
			CPoint where (e.x, e.y);
			CButtonState buttons = buttonsFromState (e.state);
			if (e.button >= 4 && e.button <= 7)
			{
				const CMouseWheelAxis axis = e.button <= 5 ? kMouseWheelAxisY : kMouseWheelAxisX;
				const float distance = (e.button == 4 || e.button == 6) ? 1.f : -1.f;
				frame->platformOnMouseWheel (where, axis, distance, buttons);
				break;
			}
			buttons |= e.button == 1 ? kLButton : e.button == 2 ? kMButton : e.button == 3 ? kRButton : 0;
			pressHeld = pressHeld || e.button <= 3;
			pressEventTime = e.time;
			if (e.button == lastPressButton && e.time - lastPressTime <= kDoubleClickTime &&
			    std::abs (e.x - lastPressX) <= kDoubleClickDistance && std::abs (e.y - lastPressY) <= kDoubleClickDistance)
			{
				buttons |= kDoubleClick;
				lastPressButton = 0;
			}
			else
			{
				lastPressButton = e.button;
				lastPressTime = e.time;
				lastPressX = e.x;
				lastPressY = e.y;
			}
			frame->platformOnMouseDown (where, buttons);
			break;
		}
		case ButtonRelease:
		{
			const auto& e = event.xbutton;
			if (e.button >= 4)
				break;
			// The state is the one before the release: other buttons may still be held.
			pressHeld = (e.state & kPointerButtonMask & ~(Button1Mask << (e.button - 1))) != 0;
			CPoint where (e.x, e.y);
			CButtonState buttons = buttonsFromState (e.state);
			frame->platformOnMouseUp (where, buttons);
			break;
		}
		case MotionNotify:
		{
			CPoint where (event.xmotion.x, event.xmotion.y);
			frame->platformOnMouseMoved (where, buttonsFromState (event.xmotion.state));
			break;
		}
		case EnterNotify:
		{
			// A window manager that focuses on click grabs the press and replays it: the pointer
			// comes back from the grab with the button already down, just before the press. Taken
			// as a move, it would drag the control under the pointer before its press set the drag
			// up. The crossing of a grab moves nothing while a button is held.
			const auto& e = event.xcrossing;
			if (e.mode != NotifyNormal && (e.state & kPointerButtonMask))
				break;
			CPoint where (e.x, e.y);
			frame->platformOnMouseMoved (where, buttonsFromState (e.state));
			break;
		}
		case LeaveNotify:
		{
			// While a button pressed here is held, the press keeps the pointer (every move still
			// comes here, as a drag needs, also when the window shrinks away from under it); X
			// reports the leave again at the release. Leaving because another client grabbed the
			// pointer (a host, a window manager) is leaving too: no other crossing may follow, and
			// the hover would stay drawn.
			const auto& e = event.xcrossing;
			if (e.mode == NotifyNormal && pressHeld && (e.state & kPointerButtonMask))
				break;
			CPoint where (e.x, e.y);
			frame->platformOnMouseExited (where, buttonsFromState (e.state));
			break;
		}
		case KeyPress:
		{
			VstKeyCode key = translateKey (event.xkey);
			frame->platformOnKeyDown (key);
			break;
		}
		case KeyRelease:
		{
			VstKeyCode key = translateKey (event.xkey);
			frame->platformOnKeyUp (key);
			break;
		}
		default: break;
	}
}

void Frame::invalidRect (const CRect& rect)
{
	CRect r (rect);
	r.makeIntegral ();
	r.bound (CRect (0., 0., size.getWidth (), size.getHeight ()));
	if (r.isEmpty ())
		return;
	invalidRects.push_back (r);
}

void Frame::flushInvalid ()
{
	if (!display || !window || !frame || invalidRects.empty ())
		return;
	std::vector<CRect> areas;
	areas.swap (invalidRects);
	const int w = static_cast<int> (std::ceil (size.getWidth ()));
	const int h = static_cast<int> (std::ceil (size.getHeight ()));
	const std::vector<CRect> painted = backBuffer.paint (*frame, areas, w, h);
	if (painted.empty () || !display)
		return;
	// Straight pixel copies where the visual allows: cairo's Xlib uploads keep allocations of
	// their last transfers beyond the device's finish.
	if (putPainted (painted))
	{
		XFlush (display);
		return;
	}
	if (!windowSurface)
	{
		const int screen = DefaultScreen (display);
		XWindowAttributes attributes;
		Visual* visual = DefaultVisual (display, screen);
		if (XGetWindowAttributes (display, window, &attributes))
			visual = attributes.visual;
		windowSurface = cairo_xlib_surface_create (display, window, visual, w, h);
	}
	else
		cairo_xlib_surface_set_size (windowSurface, w, h);
	cairo_t* cr = cairo_create (windowSurface);
	cairo_set_operator (cr, CAIRO_OPERATOR_SOURCE);
	cairo_set_source_surface (cr, backBuffer.getSurface (), 0., 0.);
	for (const CRect& r : painted)
		cairo_rectangle (cr, r.left, r.top, r.getWidth (), r.getHeight ());
	cairo_fill (cr);
	cairo_destroy (cr);
	cairo_surface_flush (windowSurface);
	XFlush (display);
}

bool Frame::putPainted (const std::vector<CRect>& painted)
{
	if (!putVisualChecked)
	{
		// The window's visual never changes: asked once.
		putVisualChecked = true;
		XWindowAttributes attributes;
		const bool littleEndianHost = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
		if (XGetWindowAttributes (display, window, &attributes) && attributes.visual && attributes.depth == 24 &&
		    attributes.visual->c_class == TrueColor && attributes.visual->red_mask == 0xff0000 &&
		    attributes.visual->green_mask == 0xff00 && attributes.visual->blue_mask == 0xff &&
		    (ImageByteOrder (display) == LSBFirst) == littleEndianHost)
			putVisual = attributes.visual;
	}
	if (!putVisual)
		return false;
	cairo_surface_t* buffer = backBuffer.getSurface ();
	if (!buffer)
		return false;
	cairo_surface_flush (buffer);
	XImage* image = XCreateImage (display, putVisual, 24, ZPixmap, 0,
	                              reinterpret_cast<char*> (cairo_image_surface_get_data (buffer)),
	                              static_cast<unsigned> (backBuffer.getWidth ()),
	                              static_cast<unsigned> (backBuffer.getHeight ()), 32,
	                              cairo_image_surface_get_stride (buffer));
	if (!image)
		return false;
	if (image->bits_per_pixel != 32)
	{
		image->data = nullptr; // the buffer's, not the image's
		XDestroyImage (image);
		return false;
	}
	if (!copyGC)
		copyGC = XCreateGC (display, window, 0, nullptr);
	for (const CRect& r : painted)
	{
		const int x = static_cast<int> (r.left), y = static_cast<int> (r.top);
		XPutImage (display, window, copyGC, image, x, y, x, y, static_cast<unsigned> (r.getWidth ()),
		           static_cast<unsigned> (r.getHeight ()));
	}
	image->data = nullptr; // the buffer's, not the image's
	XDestroyImage (image);
	return true;
}

bool Frame::setSize (const CRect& newSize)
{
	// X11 carries window positions and sizes in 16 bits: anything beyond would wrap.
	const CCoord values[] = {newSize.left, newSize.top, newSize.getWidth (), newSize.getHeight ()};
	for (CCoord v : values)
	{
		if (!std::isfinite (v) || std::fabs (v) > 32767.)
			return false;
	}
	if (!(newSize.getWidth () > 0.) || !(newSize.getHeight () > 0.))
		return false;
	size = newSize;
	if (!display || !window)
		return false;
	XMoveResizeWindow (display, window, static_cast<int> (newSize.left), static_cast<int> (newSize.top),
	                   static_cast<unsigned> (std::max (1., std::ceil (newSize.getWidth ()))),
	                   static_cast<unsigned> (std::max (1., std::ceil (newSize.getHeight ()))));
	XFlush (display);
	invalidRect (CRect (0., 0., newSize.getWidth (), newSize.getHeight ()));
	return true;
}

bool Frame::getSize (CRect& outSize) const
{
	outSize = size;
	return true;
}

bool Frame::getGlobalPosition (CPoint& pos) const
{
	if (!display || !window)
		return false;
	int x = 0, y = 0;
	Window child = 0;
	if (!XTranslateCoordinates (display, window, DefaultRootWindow (display), 0, 0, &x, &y, &child))
		return false;
	pos = CPoint (x, y);
	return true;
}

bool Frame::queryPointer (int& x, int& y, unsigned int& mask) const
{
	if (!display || !window)
		return false;
	Window root = 0, child = 0;
	int rootX = 0, rootY = 0;
	return XQueryPointer (display, window, &root, &child, &rootX, &rootY, &x, &y, &mask);
}

bool Frame::getCurrentMousePosition (CPoint& mousePosition) const
{
	int x = 0, y = 0;
	unsigned int mask = 0;
	if (!queryPointer (x, y, mask))
		return false;
	mousePosition = CPoint (x, y);
	return true;
}

bool Frame::getCurrentMouseButtons (CButtonState& buttons) const
{
	int x = 0, y = 0;
	unsigned int mask = 0;
	if (!queryPointer (x, y, mask))
		return false;
	buttons = buttonsFromState (mask);
	return true;
}

void Frame::showTooltip (const CRect& rect, const char* utf8Text)
{
	CPoint origin;
	if (!tooltip || !utf8Text || !getGlobalPosition (origin))
		return;
	tooltip->show (CRect (rect).offset (origin.x, origin.y), utf8Text);
}

void Frame::hideTooltip ()
{
	if (tooltip)
		tooltip->hide ();
}

void* Frame::getPlatformRepresentation () const
{
	return reinterpret_cast<void*> (static_cast<uintptr_t> (window));
}

void Frame::takeKeyboardFocus ()
{
	if (!display || !window)
		return;
	// Focusing a window that is not viewable is an X error; ask first.
	XWindowAttributes attributes;
	if (!XGetWindowAttributes (display, window, &attributes) || attributes.map_state != IsViewable)
		return;
	// The host reads its keys in a window of its own choosing (often its top-level window, not
	// the one it gave the frame): that window is remembered to get the focus back. Taking the
	// focus again while holding it keeps the first one.
	Window focused = 0;
	int revert = 0;
	XGetInputFocus (display, &focused, &revert);
	if (focused != window)
		focusBefore = focused;
	XSelectInput (display, window, attributes.your_event_mask | KeyPressMask | KeyReleaseMask | PropertyChangeMask);
	XSetInputFocus (display, window, RevertToParent, serverTime ());
}

Time Frame::serverTime ()
{
	// CurrentTime would be the time of the last input event, the press that opened the editor:
	// a host that hands the focus to a window of its own for that same press (a window
	// manager's WM_TAKE_FOCUS carries its time) would then take it back whenever its request
	// comes second. A property change is stamped with the server's own clock; one stamped in the
	// press's own millisecond is stamped again, so the focus is the later request by its time.
	const Atom stamp = XInternAtom (display, "_ZEM_FOCUS_TIME", False);
	for (int attempt = 0; attempt < kServerTimeAttempts; ++attempt)
	{
		const Time time = stampPropertyChange (display, window, stamp);
		if (time == CurrentTime)
			return CurrentTime;
		if (isStampAfterPress (time, pressEventTime))
			return time;
		std::this_thread::sleep_for (std::chrono::milliseconds (1));
	}
	return CurrentTime;
}

void Frame::returnKeyboardFocus ()
{
	const Window before = focusBefore;
	focusBefore = 0;
	if (!display || !window)
		return;
	// The frame reads keys only while it holds the keyboard: a key typed with the pointer over
	// it while the focus is on one of the host's windows that contains it (its top-level window,
	// say) goes on to the host's windows then, as if the frame were not there.
	XWindowAttributes own;
	if (XGetWindowAttributes (display, window, &own))
		XSelectInput (display, window, own.your_event_mask & ~(KeyPressMask | KeyReleaseMask));
	// Only a frame that holds the focus gives it away.
	Window focused = 0;
	int revert = 0;
	XGetInputFocus (display, &focused, &revert);
	if (focused != window)
		return;
	// Back to the window that held it; to the parent when there was none (no focus, or the
	// pointer's window) or it is gone or hidden by now. The window must be viewable to take it.
	auto giveTo = [this] (Window target) {
		if (target == None || target == PointerRoot)
			return false;
		ErrorTrap trap (display);
		XWindowAttributes attributes;
		if (!XGetWindowAttributes (display, target, &attributes) || attributes.map_state != IsViewable)
			return false;
		XSetInputFocus (display, target, RevertToParent, CurrentTime);
		return !trap.failed ();
	};
	if (!giveTo (before))
		giveTo (parent);
}

} // namespace X11
} // namespace VSTGUI
