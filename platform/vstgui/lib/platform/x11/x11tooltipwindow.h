// A tooltip on X11: a small override-redirect window (no window-manager decoration) near the
// pointer, showing the text one line per line break. It takes no pointer input: presses and motion
// over it belong to the window beneath.
#pragma once

#include <X11/Xlib.h>
#include <string>
#include <vector>

namespace VSTGUI {
namespace X11 {

class TooltipWindow
{
public:
	explicit TooltipWindow (Display* display) : display (display) {}
	~TooltipWindow () noexcept { hide (); }
	TooltipWindow (const TooltipWindow&) = delete;
	TooltipWindow& operator= (const TooltipWindow&) = delete;

	// Shows the text with the window's top-left at (x, y) on the screen.
	void show (int x, int y, const std::string& text);
	void hide ();
	bool isShown () const { return window != 0; }
	Window getWindow () const { return window; }
	// Repaints after an Expose event of the tooltip's window.
	void redraw ();
	int getWidth () const { return width; }
	int getHeight () const { return height; }

	// The lines a text shows as: split at line breaks, without carriage returns or a final
	// empty line.
	static std::vector<std::string> splitLines (const std::string& text);

private:
	Display* display;
	Window window {0};
	std::vector<std::string> lines;
	int width {0};
	int height {0};
};

} // namespace X11
} // namespace VSTGUI
