// X errors on the kit's own display connections. Xlib's default handler ends the process on any
// error, and a host's window may vanish before the plug-in's child window, or a host may pass a
// window id that is not valid: errors on a watched connection are counted instead, errors on
// any other connection go to the handler that was installed before.
#pragma once

#include <X11/Xlib.h>

namespace VSTGUI {
namespace X11 {

class ErrorTrap
{
public:
	// A connection's errors are counted from watch to unwatch (call before XCloseDisplay).
	static void watch (Display* display);
	static void unwatch (Display* display);

	// Notes the errors so far on a watched connection.
	explicit ErrorTrap (Display* display);
	ErrorTrap (const ErrorTrap&) = delete;
	ErrorTrap& operator= (const ErrorTrap&) = delete;

	// Waits for the server to handle every call made so far; true when one of them failed
	// since this trap was made.
	bool failed ();

private:
	Display* display;
	unsigned long errorsBefore;
};

} // namespace X11
} // namespace VSTGUI
