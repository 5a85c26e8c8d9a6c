// The window-less platform frame: records invalidations and tooltips instead of showing them.
#include "vstgui/lib/platform/offscreenplatformframe.h"

namespace VSTGUI {

void OffscreenPlatformFrame::invalidRect (const CRect& rect) { invalidRects.push_back (rect); }

void OffscreenPlatformFrame::flushInvalid ()
{
	if (invalidRects.empty ())
		return;
	invalidRects.clear ();
	++flushCount;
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
	pos = size.getTopLeft ();
	return true;
}

bool OffscreenPlatformFrame::getCurrentMousePosition (CPoint&) const { return false; }
bool OffscreenPlatformFrame::getCurrentMouseButtons (CButtonState&) const { return false; }

void OffscreenPlatformFrame::showTooltip (const CRect& rect, const char* utf8Text)
{
	tooltipRect = rect;
	tooltipText = utf8Text ? utf8Text : "";
	tooltipShown = true;
}

void OffscreenPlatformFrame::hideTooltip () { tooltipShown = false; }

void OffscreenPlatformFrame::close ()
{
	invalidRects.clear ();
	tooltipShown = false;
}

} // namespace VSTGUI
