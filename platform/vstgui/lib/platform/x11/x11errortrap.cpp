// Counting the X errors of the kit's connections; forwarding the others.
#include "vstgui/lib/platform/x11/x11errortrap.h"

#include <algorithm>
#include <vector>

namespace VSTGUI {
namespace X11 {

namespace {

struct Watched
{
	Display* display;
	unsigned long errors;
};

// One entry per watch call; a display watched twice has two entries, and only the first is
// counted.
std::vector<Watched> watched;
XErrorHandler previousHandler = nullptr;

// Returning 0 after counting lets Xlib carry on instead of ending the process.
int handleError (Display* display, XErrorEvent* event)
{
	for (auto& w : watched)
	{
		if (w.display == display)
		{
			++w.errors;
			return 0;
		}
	}
	return previousHandler ? previousHandler (display, event) : 0;
}

unsigned long errorsOf (Display* display)
{
	for (auto& w : watched)
	{
		if (w.display == display)
			return w.errors;
	}
	return 0;
}

} // namespace

void ErrorTrap::watch (Display* display)
{
	// The handler is installed only for the first watched connection, and previousHandler never
	// becomes handleError itself, so forwarding cannot loop back.
	if (watched.empty ())
	{
		XErrorHandler current = XSetErrorHandler (handleError);
		if (current != handleError)
			previousHandler = current;
	}
	watched.push_back ({display, 0});
}

void ErrorTrap::unwatch (Display* display)
{
	// Every entry of the display is removed, also when it was watched more than once.
	watched.erase (std::remove_if (watched.begin (), watched.end (), [display] (const Watched& w) { return w.display == display; }),
	               watched.end ());
	if (watched.empty ())
	{
		// Hand the handler back unless someone has installed another since.
		XErrorHandler current = XSetErrorHandler (previousHandler);
		// Someone else's handler was current: it is put back in place.
		if (current != handleError)
			XSetErrorHandler (current);
		previousHandler = nullptr;
	}
}

// An unwatched display counts 0 errors, so its trap never reports a failure.
ErrorTrap::ErrorTrap (Display* display) : display (display), errorsBefore (errorsOf (display)) {}

bool ErrorTrap::failed ()
{
	// XSync sends all requests and waits for their replies, so their errors have reached
	// handleError before the counts are compared.
	XSync (display, False);
	return errorsOf (display) > errorsBefore;
}

} // namespace X11
} // namespace VSTGUI
