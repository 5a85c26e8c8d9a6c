// Offscreen contexts for a frame. Kept apart: it is the drawing code's only use of the frame,
// so the drawing library links without the views when this file is not needed.
#include "vstgui/lib/coffscreencontext.h"

#include "vstgui/lib/platform/cairo/cairocontext.h"

#if __has_include("vstgui/lib/cframe.h")
#include "vstgui/lib/cframe.h"
#define ZEM_KIT_HAS_FRAME 1
#endif

namespace VSTGUI {

SharedPointer<COffscreenContext> COffscreenContext::create (CFrame* frame, CCoord width, CCoord height,
                                                            double scaleFactor)
{
#ifdef ZEM_KIT_HAS_FRAME
	if (!frame || !frame->isOpen ())
		return nullptr;
	return Cairo::createOffscreenContext (width, height, scaleFactor);
#else
	(void)frame;
	(void)width;
	(void)height;
	(void)scaleFactor;
	return nullptr;
#endif
}

} // namespace VSTGUI
