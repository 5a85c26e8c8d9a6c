// X server times: milliseconds of the server's clock, sent in 32 bits, so they wrap after about
// 49.7 days of the server's uptime. Xlib carries them in a Time that may be wider; only the low
// 32 bits count.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdint>

namespace VSTGUI {
namespace X11 {

// True when time is later than other on the server's clock, also across the wrap: a stamp is
// later when it lies less than half the clock's range ahead.
inline bool isLaterServerTime (Time time, Time other)
{
	const auto ahead = static_cast<uint32_t> (time) - static_cast<uint32_t> (other);
	return static_cast<int32_t> (ahead) > 0;
}

// True when stamp may stamp a request that must come after the last press, pressTime: a stamp
// later than the press, or any stamp before the first press (pressTime 0, as X's CurrentTime).
// A press stamped 0 itself, in the wrap's own millisecond, is taken for none.
inline bool isStampAfterPress (Time stamp, Time pressTime)
{
	return pressTime == 0 || isLaterServerTime (stamp, pressTime);
}

// The server's present time: the stamp of an empty append to property on window, a window whose
// PropertyNotify events this connection selects. Appending nothing changes nothing; the event
// has arrived once the server has answered the sync after it. CurrentTime when it has not.
inline Time stampPropertyChange (Display* display, Window window, Atom property)
{
	XChangeProperty (display, window, property, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
	XSync (display, False);
	XEvent event;
	Time time = CurrentTime;
	while (XCheckTypedWindowEvent (display, window, PropertyNotify, &event))
	{
		if (event.xproperty.atom == property)
			time = event.xproperty.time;
	}
	return time;
}

} // namespace X11
} // namespace VSTGUI
