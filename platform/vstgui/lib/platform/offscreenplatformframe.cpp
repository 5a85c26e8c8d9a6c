// The window-less platform frame: records invalidations and tooltips instead of showing them.
#include "vstgui/lib/platform/offscreenplatformframe.h"

#include <cmath>

namespace VSTGUI {

void OffscreenPlatformFrame::invalidRect (const CRect& rect) { invalidRects.push_back (rect); }

void OffscreenPlatformFrame::flushInvalid ()
{
	// A flush with nothing asked for does not count.
	if (invalidRects.empty ())
		return;
	std::vector<CRect> areas;
	// The list is emptied before painting, so areas invalidated while painting wait for the next
	// flush.
	areas.swap (invalidRects);
	++flushCount;
	// The flush is counted even when nothing is painted.
	if (!paints || !frame)
		return;
	// The frame's size is rounded up to whole pixels: 100.5 points wide paints 101 pixels.
	const int w = static_cast<int> (std::ceil (size.getWidth ()));
	const int h = static_cast<int> (std::ceil (size.getHeight ()));
	lastPainted = backBuffer.paint (*frame, areas, w, h);
	for (const CRect& r : lastPainted)
		paintedPixels += static_cast<uint64_t> (r.getWidth ()) * static_cast<uint64_t> (r.getHeight ());
}

// Switching off releases the back buffer; switching on invalidates the whole frame so the next
// flush paints everything.
void OffscreenPlatformFrame::setPaintsOnFlush (bool on)
{
	paints = on;
	if (!on)
		backBuffer.release ();
	else
		invalidRect (CRect (0., 0., size.getWidth (), size.getHeight ()));
}

bool OffscreenPlatformFrame::setSize (const CRect& newSize)
{
	size = newSize;
	return true;
}

bool OffscreenPlatformFrame::getSize (CRect& outSize) const
{
	outSize = size;
	return true;
}

bool OffscreenPlatformFrame::getGlobalPosition (CPoint& pos) const
{
	// With no screen, the frame's own rect gives its position.
	pos = size.getTopLeft ();
	return true;
}

bool OffscreenPlatformFrame::getCurrentMousePosition (CPoint&) const { return false; }
bool OffscreenPlatformFrame::getCurrentMouseButtons (CButtonState&) const { return false; }

void OffscreenPlatformFrame::showTooltip (const CRect& rect, const char* utf8Text)
{
	tooltipRect = rect;
	// A null text is stored as an empty one.
	tooltipText = utf8Text ? utf8Text : "";
	tooltipShown = true;
}

void OffscreenPlatformFrame::hideTooltip () { tooltipShown = false; }

// Without the frame pointer later flushes paint nothing; pending areas are dropped.
void OffscreenPlatformFrame::close ()
{
	frame = nullptr;
	backBuffer.release ();
	invalidRects.clear ();
	tooltipShown = false;
}

} // namespace VSTGUI
