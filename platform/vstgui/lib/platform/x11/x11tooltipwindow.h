// A tooltip on X11: a small override-redirect window (no window-manager decoration) near the
// pointer, showing the text one line per line break. It takes no pointer input: presses and motion
// over it belong to the window beneath. No window manager keeps such a window on the screen, so
// it places itself there.
#pragma once

#include "vstgui/lib/crect.h"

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

	// Shows the text for an area of the screen (in pixels): below the area, its left edges
	// aligned, moved left to stay on the screen, and above the area when there is no room below.
	void show (const CRect& area, const std::string& text);
	// The same for the point (x, y): the window's top-left there unless the screen ends first.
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
	static constexpr int kBorder = 1;
};

} // namespace X11
} // namespace VSTGUI
