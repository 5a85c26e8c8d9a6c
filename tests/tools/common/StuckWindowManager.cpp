// A window manager that is stuck, for tests of what waits for one: it ignores SIGTERM and sleeps
// until it is killed, after one of
//   grab   holding the whole X server ($DISPLAY), so no other client's request is answered;
//   claim  taking the screen as a manager does (it owns WM_S0, names its EWMH check window and
//          takes the root's map requests), but framing and mapping no window.
// Once stuck so, it creates the file $ZEM_STUCK_MARK names, for the test to see it got there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <string>
#include <unistd.h>

int main (int argc, char** argv)
{
	std::signal (SIGTERM, SIG_IGN);
	if (argc != 2)
		return 2;
	Display* display = XOpenDisplay (nullptr);
	if (!display)
		return 1;
	const Window root = DefaultRootWindow (display);
	if (std::strcmp (argv[1], "grab") == 0)
		XGrabServer (display);
	else if (std::strcmp (argv[1], "claim") == 0)
	{
		XSelectInput (display, root, SubstructureRedirectMask);
		const Window check = XCreateSimpleWindow (display, root, -1, -1, 1, 1, 0, 0, 0);
		const std::string selection = "WM_S" + std::to_string (DefaultScreen (display));
		XSetSelectionOwner (display, XInternAtom (display, selection.c_str (), False), check, CurrentTime);
		XChangeProperty (display, root, XInternAtom (display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 32,
		                 PropModeReplace, reinterpret_cast<const unsigned char*> (&check), 1);
	}
	else
		return 2;
	XSync (display, False);
	if (const char* mark = std::getenv ("ZEM_STUCK_MARK"))
		std::ofstream {mark};
	for (;;)
		pause ();
}
