// The back buffer of a window backend: invalid areas painted through the frame into an image.
#include "vstgui/lib/platform/cairo/cairobackbuffer.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/platform/cairo/cairocontext.h"

#include <cairo.h>

namespace VSTGUI {
namespace Cairo {

namespace {

// Adds r to rectangles that do not overlap: r swallows every one it overlaps (and grows by it,
// which may make it overlap others), so no point is painted twice in one flush and areas far
// apart (a display here, a meter there) are painted without what lies between them.
void addToRegion (std::vector<CRect>& region, CRect r)
{
	bool grown = true;
	while (grown)
	{
		grown = false;
		for (auto it = region.begin (); it != region.end (); ++it)
		{
			if (it->rectOverlap (r))
			{
				r.unite (*it);
				region.erase (it);
				grown = true;
				break;
			}
		}
	}
	region.push_back (r);
}

} // namespace

BackBuffer::~BackBuffer () noexcept { release (); }

void BackBuffer::release ()
{
	if (surface)
		cairo_surface_destroy (surface);
	surface = nullptr;
	width = height = 0;
}

std::vector<CRect> BackBuffer::paint (CFrame& frame, const std::vector<CRect>& areas, int w, int h)
{
	if (w < 1 || h < 1)
		return {};
	const CRect image (0., 0., w, h);
	std::vector<CRect> painted;
	if (!surface || width != w || height != h)
	{
		release ();
		surface = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, w, h);
		width = w;
		height = h;
		painted.push_back (image);
	}
	else
	{
		for (const CRect& area : areas)
		{
			CRect r (area);
			r.makeIntegral ();
			r.bound (image);
			if (!r.isEmpty ())
				addToRegion (painted, r);
		}
	}
	if (painted.empty ())
		return painted;

	cairo_t* cr = cairo_create (surface);
	for (const CRect& r : painted)
		cairo_rectangle (cr, r.left, r.top, r.getWidth (), r.getHeight ());
	cairo_set_source_rgb (cr, 0., 0., 0.);
	cairo_fill (cr);
	cairo_destroy (cr);
	if (auto context = createDrawContext (surface, image, 1.))
	{
		SharedPointer<CFrame> guard (&frame);
		context->beginDraw ();
		for (const CRect& r : painted)
		{
			context->setClipRect (r);
			frame.platformDrawRect (context.get (), r);
		}
		context->endDraw ();
	}
	cairo_surface_flush (surface);
	return painted;
}

} // namespace Cairo
} // namespace VSTGUI
