// The GUI object of one host instance.
#include "tools/aaxhost/HostGUI.h"

#include "platform/aax/AAX_IEffectGUI.h"
#include "tools/aaxhost/HostDisplay.h"
#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/common/WindowPng.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cmath>

namespace aaxhost {

namespace {
using CreateGUI = AAX_IEffectGUI* (*) ();

// Returns a window side in whole pixels, and 1 when the size is NaN, infinite, below 1 or at least
// 16384. For example, 300.7 gives 300, while 0.5 and 20000 both give 1.
int wholeSize (float size)
{
	return std::isfinite (size) && size >= 1.0f && size < 16384.0f ? static_cast<int> (size) : 1;
}
} // namespace

HostGUI::HostGUI (HostInstance& instance, AAX_IEffectGUI* object) : owner (instance), gui (object) {}

std::unique_ptr<HostGUI> HostGUI::create (HostInstance& instance, std::string& error)
{
	auto create = reinterpret_cast<CreateGUI> (instance.module ().effect ()->procPtr (kAAX_ProcPtrID_Create_EffectGUI));
	if (!create)
	{
		error = "no GUI object registered";
		return nullptr;
	}
	AAX_IEffectGUI* object = create ();
	if (!object)
	{
		error = "the GUI object's create function gave nothing";
		return nullptr;
	}
	// From here on, a failed return destroys host, and its destructor uninitialises and deletes
	// the object.
	std::unique_ptr<HostGUI> host (new HostGUI (instance, object));
	if (object->Initialize (&instance, instance.parameters ()) != AAX_SUCCESS)
	{
		error = "the GUI object's Initialize failed";
		return nullptr;
	}
	HostGUI* self = host.get ();
	// Every update the automation applies is forwarded to this GUI object. The destructor clears
	// the listener, so the captured pointer is never used once this object is gone.
	instance.automation ().setUpdateListener ([self] (AAX_CParamID id) { self->gui->ParameterUpdated (id); });
	return host;
}

HostGUI::~HostGUI ()
{
	// The listener is removed first, so no update reaches the object while it is torn down.
	owner.automation ().setUpdateListener (nullptr);
	close ();
	gui->Uninitialize ();
	delete gui;
}

HostGUI::WindowKind HostGUI::preferredKind ()
{
	return hostDisplay () ? WindowKind::X11 : WindowKind::Offscreen;
}

bool HostGUI::open (WindowKind kind, std::string& error)
{
	// Opening again closes any earlier view first, so at most one window exists per object.
	close ();
	windowKind = kind;
	if (kind == WindowKind::X11)
	{
		Display* display = hostDisplay ();
		if (!display)
		{
			error = "no X display";
			return false;
		}
		// Side by side: a window is read back from the screen, where another must not cover it.
		static int placed = 0;
		// One counter is shared by all objects and fills a 3 by 2 grid. For example, the fifth
		// window (placed 4) goes to x 420, y 480, and the seventh (placed 6) wraps back to 0, 0.
		const int x = (placed % 3) * 420, y = ((placed / 3) % 2) * 480;
		++placed;
		const AAX_Point size = viewSize ();
		window = XCreateSimpleWindow (display, DefaultRootWindow (display), x, y,
		                              static_cast<unsigned> (wholeSize (size.horz)),
		                              static_cast<unsigned> (wholeSize (size.vert)), 0, 0, 0x404040);
		XMapWindow (display, window);
		// The sync makes the window exist on the server before its ID is handed to the plug-in as
		// the view container.
		XSync (display, False);
	}
	opened = true;
	// The container is handed over after the window exists, so GetPtr already returns it.
	gui->SetViewContainer (this);
	return true;
}

void HostGUI::close ()
{
	if (!opened)
		return;
	// The object lets go of the container before its parent window is destroyed.
	gui->SetViewContainer (nullptr);
	opened = false;
	if (window)
	{
		Display* display = hostDisplay ();
		XDestroyWindow (display, window);
		XSync (display, False);
		window = 0;
	}
}

AAX_Result HostGUI::wake ()
{
	return gui->TimerWakeup ();
}

AAX_Point HostGUI::viewSize () const
{
	AAX_Point size;
	gui->GetViewSize (&size);
	return size;
}

void* HostGUI::GetPtr ()
{
	// The X window ID is passed as a pointer, and it is null when the editor is offscreen.
	return reinterpret_cast<void*> (static_cast<uintptr_t> (window));
}

AAX_Result HostGUI::SetViewSize (AAX_Point& inSize)
{
	++sizeRequests;
	// The request is recorded even offscreen; only an X11 window is resized.
	requestedSize = inSize;
	if (window)
	{
		XResizeWindow (hostDisplay (), window, static_cast<unsigned> (wholeSize (inSize.horz)),
		               static_cast<unsigned> (wholeSize (inSize.vert)));
		XSync (hostDisplay (), False);
	}
	return AAX_SUCCESS;
}

AAX_Result HostGUI::HandleParameterMouseDown (AAX_CParamID, uint32_t)
{
	++mouseDownRequests;
	return AAX_SUCCESS;
}

bool HostGUI::capture (std::vector<uint32_t>& pixels, int& width, int& height) const
{
	Display* display = hostDisplay ();
	if (!window || !display)
		return false;
	XWindowAttributes attributes {};
	if (!XGetWindowAttributes (display, window, &attributes))
		return false;
	width = attributes.width;
	height = attributes.height;
	// The plug-in's child window is part of what the screen shows inside ours.
	XImage* image = XGetImage (display, window, 0, 0, static_cast<unsigned> (width), static_cast<unsigned> (height),
	                           AllPlanes, ZPixmap);
	if (!image)
		return false;
	pixels.resize (static_cast<size_t> (width) * static_cast<size_t> (height));
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			pixels[static_cast<size_t> (y) * static_cast<size_t> (width) + static_cast<size_t> (x)] =
				static_cast<uint32_t> (XGetPixel (image, x, y)) & 0xFFFFFFu;
	XDestroyImage (image);
	return true;
}

bool HostGUI::writePng (const std::string& path, std::string& error) const
{
	Display* display = hostDisplay ();
	XWindowAttributes attributes {};
	if (!window || !display || !XGetWindowAttributes (display, window, &attributes))
	{
		// Offscreen editors have no window, so they fail here.
		error = "the window cannot be read (a PNG needs the editor in an X11 window)";
		return false;
	}
	return zemtools::writeWindowPng (display, window, attributes.width, attributes.height, path, error);
}

} // namespace aaxhost
