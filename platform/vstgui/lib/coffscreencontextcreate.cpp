// Offscreen contexts for a frame. Kept apart: it is the drawing code's only use of the frame,
// so programs that draw without views do not pull the views in.
#include "vstgui/lib/coffscreencontext.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/cairo/cairocontext.h"

namespace VSTGUI {

SharedPointer<COffscreenContext> COffscreenContext::create (CFrame* frame, CCoord width, CCoord height,
                                                            double scaleFactor)
{
	if (!frame || !frame->isOpen ())
		return nullptr;
	return Cairo::createOffscreenContext (width, height, scaleFactor);
}

} // namespace VSTGUI
