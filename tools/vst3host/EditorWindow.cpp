// A plug-in's editor in a top-level X11 window of the host.
#include "tools/vst3host/EditorWindow.h"

#include "tools/common/WindowPng.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <string>

namespace vst3host {

using namespace Steinberg;

namespace {
// Beyond this a window is no editor a host would show.
constexpr int kLargestSide = 16384;

bool sizeAcceptable (int width, int height)
{
	return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// The server maps a window at once, or a window manager does once it has framed it; a manager
// that hangs or never maps it must not hold the host for ever.
constexpr std::chrono::seconds kMapLimit {30};

// Whether the window's MapNotify came within kMapLimit. The window's structure events up to it
// are the manager's framing of a window not yet shown, and are taken with it.
bool waitForMap (Display* display, Window window)
{
	const auto limit = std::chrono::steady_clock::now () + kMapLimit;
	XEvent event;
	const auto mapped = [&] {
		while (XCheckWindowEvent (display, window, StructureNotifyMask, &event))
			if (event.type == MapNotify)
				return true;
		return false;
	};
	while (!mapped ())
	{
		const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (limit - std::chrono::steady_clock::now ());
		if (left.count () <= 0)
			return false;
		// The check read all the connection held: wait for more, a short while at a time.
		pollfd connection {ConnectionNumber (display), POLLIN, 0};
		poll (&connection, 1, static_cast<int> (std::min<long long> (left.count (), 10)));
	}
	return true;
}
} // namespace

// The host's own X connection, watched by the host's run loop like the plug-in's.
class EditorWindow::XEvents : public Linux::IEventHandler
{
public:
	explicit XEvents (EditorWindow& owner) : owner (owner) {}
	void PLUGIN_API onFDIsSet (Linux::FileDescriptor) SMTG_OVERRIDE { owner.drainEvents (); }
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) SMTG_OVERRIDE
	{
		if (FUnknownPrivate::iidEqual (iid, Linux::IEventHandler::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
		{
			addRef ();
			*obj = static_cast<Linux::IEventHandler*> (this);
			return kResultTrue;
		}
		*obj = nullptr;
		return kNoInterface;
	}
	VST3HOST_REFCOUNT

private:
	EditorWindow& owner;
};

EditorWindow::EditorWindow (HostRunLoop& loop) : loop (loop) {}

std::unique_ptr<EditorWindow> EditorWindow::create (HostRunLoop& loop, std::string& error)
{
	std::unique_ptr<EditorWindow> window (new EditorWindow (loop));
	window->xDisplay = XOpenDisplay (nullptr);
	if (!window->xDisplay)
	{
		error = "no X display (set DISPLAY, or run under Xvfb)";
		return nullptr;
	}
	window->deleteAtom = XInternAtom (window->xDisplay, "WM_DELETE_WINDOW", False);
	window->events.reset (new XEvents (*window));
	loop.registerEventHandler (window->events.get (), ConnectionNumber (window->xDisplay));
	return window;
}

EditorWindow::~EditorWindow ()
{
	close ();
	if (events)
		loop.unregisterEventHandler (events.get ());
	if (xDisplay)
		XCloseDisplay (xDisplay);
}

bool EditorWindow::open (IPlugView* plugView, const std::string& title, std::string& error)
{
	close ();
	if (!plugView)
	{
		error = "the plug-in made no editor view";
		return false;
	}
	if (plugView->isPlatformTypeSupported (kPlatformTypeX11EmbedWindowID) != kResultTrue)
	{
		plugView->release ();
		error = "the editor does not support X11EmbedWindowID";
		return false;
	}
	view = plugView;
	view->setFrame (this);
	ViewRect size;
	if (view->getSize (&size) != kResultTrue || !sizeAcceptable (size.getWidth (), size.getHeight ()))
	{
		error = "the editor reports no usable size";
		close ();
		return false;
	}
	windowWidth = size.getWidth ();
	windowHeight = size.getHeight ();
	const int screen = DefaultScreen (xDisplay);
	xWindow = XCreateSimpleWindow (xDisplay, RootWindow (xDisplay, screen), placeX, placeY, static_cast<unsigned> (windowWidth),
	                               static_cast<unsigned> (windowHeight), 0, BlackPixel (xDisplay, screen),
	                               BlackPixel (xDisplay, screen));
	XStoreName (xDisplay, xWindow, title.c_str ());
	XSetWMProtocols (xDisplay, xWindow, reinterpret_cast<Atom*> (&deleteAtom), 1);
	XSelectInput (xDisplay, xWindow, StructureNotifyMask);
	XMapWindow (xDisplay, xWindow);
	// Mapped before the plug-in embeds its window, as hosts do.
	if (!waitForMap (xDisplay, xWindow))
	{
		error = "the window was not mapped within " + std::to_string (kMapLimit.count ()) +
		        " s (a window manager that does not map it?)";
		close ();
		return false;
	}
	XSync (xDisplay, False);
	deleteRequested = false;
	if (view->attached (reinterpret_cast<void*> (static_cast<uintptr_t> (xWindow)), kPlatformTypeX11EmbedWindowID) !=
	    kResultTrue)
	{
		error = "the editor refused to attach to the window";
		close ();
		return false;
	}
	return true;
}

void EditorWindow::close ()
{
	if (view)
	{
		IPlugView* closing = view;
		view = nullptr;
		closing->removed ();
		closing->setFrame (nullptr);
		closing->release ();
	}
	if (xWindow)
	{
		XDestroyWindow (xDisplay, xWindow);
		XSync (xDisplay, False);
		xWindow = 0;
	}
}

bool EditorWindow::resizeWindow (int width, int height)
{
	if (!xWindow || !sizeAcceptable (width, height))
		return false;
	XResizeWindow (xDisplay, xWindow, static_cast<unsigned> (width), static_cast<unsigned> (height));
	XSync (xDisplay, False);
	windowWidth = width;
	windowHeight = height;
	return true;
}

tresult PLUGIN_API EditorWindow::resizeView (IPlugView* requester, ViewRect* newSize)
{
	if (!requester || !newSize)
		return kInvalidArgument;
	requests.push_back (*newSize);
	if (echo)
		std::printf ("  [frame] resizeView %d x %d\n", newSize->getWidth (), newSize->getHeight ());
	// Only the view shown here, and only to a size a window can take; then the view is told.
	if (requester != view && view)
		return kResultFalse;
	ViewRect wanted = *newSize;
	if (!sizeAcceptable (wanted.getWidth (), wanted.getHeight ()))
		return kResultFalse;
	if (xWindow && !resizeWindow (wanted.getWidth (), wanted.getHeight ()))
		return kResultFalse;
	requester->onSize (&wanted);
	return kResultTrue;
}

tresult PLUGIN_API EditorWindow::queryInterface (const TUID iid, void** obj)
{
	if (FUnknownPrivate::iidEqual (iid, IPlugFrame::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
	{
		addRef ();
		*obj = static_cast<IPlugFrame*> (this);
		return kResultTrue;
	}
	if (FUnknownPrivate::iidEqual (iid, Linux::IRunLoop::iid))
		return loop.queryInterface (iid, obj);
	*obj = nullptr;
	return kNoInterface;
}

void EditorWindow::drainEvents ()
{
	while (XPending (xDisplay) > 0)
	{
		XEvent event;
		XNextEvent (xDisplay, &event);
		if (event.type == ClientMessage && static_cast<unsigned long> (event.xclient.data.l[0]) == deleteAtom)
			deleteRequested = true;
	}
}

bool EditorWindow::screenPosition (int& x, int& y) const
{
	if (!xWindow)
		return false;
	Window child = 0;
	return XTranslateCoordinates (xDisplay, xWindow, DefaultRootWindow (xDisplay), 0, 0, &x, &y, &child) != 0;
}

bool EditorWindow::writePng (const std::string& path, std::string& error) const
{
	if (!xWindow)
	{
		error = "no window is open";
		return false;
	}
	// On top, so no other window hides part of it.
	XRaiseWindow (xDisplay, xWindow);
	return zemtools::writeWindowPng (xDisplay, xWindow, windowWidth, windowHeight, path, error);
}

} // namespace vst3host
