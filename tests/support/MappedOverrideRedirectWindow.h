#pragma once
// Where a tooltip shows on the X server: a tooltip is a mapped override-redirect window of the
// root, made on the kit's own connection; tests look for it from theirs.

#include <X11/Xlib.h>

namespace zemtest {

// Windows of other connections may vanish between listing and asking; such errors are expected.
inline int ignoreVanishedWindowErrors (Display*, XErrorEvent*) { return 0; }

// The place on the screen of a mapped override-redirect window, border included: false when
// there is none.
inline bool findMappedOverrideRedirectWindow (Display* display, XRectangle& place)
{
	XSync (display, False);
	auto previous = XSetErrorHandler (ignoreVanishedWindowErrors);
	Window root, parentOut, *children = nullptr;
	unsigned int count = 0;
	bool found = false;
	if (XQueryTree (display, DefaultRootWindow (display), &root, &parentOut, &children, &count))
	{
		for (unsigned int i = 0; i < count; ++i)
		{
			XWindowAttributes a;
			if (XGetWindowAttributes (display, children[i], &a) && a.override_redirect && a.map_state == IsViewable)
			{
				found = true;
				place = {static_cast<short> (a.x), static_cast<short> (a.y),
				         static_cast<unsigned short> (a.width + 2 * a.border_width),
				         static_cast<unsigned short> (a.height + 2 * a.border_width)};
			}
		}
		XFree (children);
	}
	XSync (display, False);
	XSetErrorHandler (previous);
	return found;
}

} // namespace zemtest
