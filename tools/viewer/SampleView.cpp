// A captioned cell showing one primitive.
#include "tools/viewer/SampleView.h"

#include "vstgui/lib/cdrawcontext.h"

namespace ZemViewer {

using namespace VSTGUI;

SampleView::SampleView (const CRect& size, std::string caption, Painter painter)
: CView (size), caption (std::move (caption)), painter (std::move (painter))
{
}

void SampleView::draw (CDrawContext* context)
{
	const CRect& r = getViewSize ();
	context->setFillColor (CColor (44, 46, 52, 255));
	context->drawRect (r, kDrawFilled);
	// The caption takes the bottom kCaptionHeight (14) points of the cell.
	CRect captionRect (r.left, r.bottom - kCaptionHeight, r.right, r.bottom);
	context->setFont (kNormalFontSmall);
	context->setFontColor (CColor (200, 200, 200, 255));
	context->drawString (caption.c_str (), captionRect, kCenterText, true);
	// A 100 by 80 cell at the origin gives a body from (6, 6) to (94, 64): 6 points in from three
	// sides and 2 above the caption.
	CRect body (r.left + 6., r.top + 6., r.right - 6., r.bottom - kCaptionHeight - 2.);
	context->saveGlobalState ();
	{
		// The clip covers the cell above the caption, so the painter cannot draw over it. The
		// scope ends the clip before the state is restored for later views.
		ConcatClip clip (*context, CRect (r.left, r.top, r.right, r.bottom - kCaptionHeight));
		// The painter is skipped when it is empty or when the clip leaves nothing visible.
		if (painter && !clip.isEmpty ())
			painter (context, body);
	}
	context->restoreGlobalState ();
	setDirty (false);
}

} // namespace ZemViewer
