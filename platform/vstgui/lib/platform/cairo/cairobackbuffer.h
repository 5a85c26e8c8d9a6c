// What a window backend paints into before the window shows it: an image of the window's size
// in pixels (one pixel a point of the frame's window coordinates) that keeps what was painted,
// so each flush repaints only the areas asked for since the last one. The X11 frame copies the
// painted areas to its window; the offscreen frame keeps the image for tests and benchmarks.
#pragma once

#include "vstgui/lib/crect.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {

class CFrame;

namespace Cairo {

class BackBuffer
{
public:
	BackBuffer () = default;
	~BackBuffer () noexcept;
	BackBuffer (const BackBuffer&) = delete;
	BackBuffer& operator= (const BackBuffer&) = delete;

	// Paints the areas (frame window coordinates) of the frame's tree into an image of
	// width x height pixels (made anew, all to be painted, when the size changed). Areas that
	// overlap are painted as one rectangle around them, others each on its own. Opaque black
	// lies under the tree, as a window's own background. Returns the rectangles painted: whole
	// pixels within the image, none overlapping another; none for an image below one pixel.
	std::vector<CRect> paint (CFrame& frame, const std::vector<CRect>& areas, int width, int height);

	// The image (null before the first paint), and its size.
	cairo_surface_t* getSurface () const { return surface; }
	int getWidth () const { return width; }
	int getHeight () const { return height; }
	void release ();

private:
	cairo_surface_t* surface {nullptr};
	int width {0};
	int height {0};
};

} // namespace Cairo
} // namespace VSTGUI
