// A draw context that owns the bitmap it draws into.
#include "vstgui/lib/coffscreencontext.h"

namespace VSTGUI {

COffscreenContext::COffscreenContext (const CRect& surfaceRect, double scaleFactor, CBitmap* bitmap)
: CDrawContext (surfaceRect, scaleFactor), bitmap (bitmap)
{
}

COffscreenContext::~COffscreenContext () noexcept = default;

void COffscreenContext::copyFrom (CDrawContext* pContext, CRect destRect, CPoint srcOffset)
{
	if (pContext && bitmap)
		bitmap->draw (pContext, destRect, srcOffset, 1.f);
}

} // namespace VSTGUI
