// The cairo draw context: every drawing operation of CDrawContext on a cairo surface. Each
// operation sets up cairo from the kit's state (pixel scale, clip, transform, draw mode),
// draws, and restores cairo, so state changes cost nothing until something is drawn.
#pragma once

#include "vstgui/lib/coffscreencontext.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {
namespace Cairo {

class Font;

class DrawContext : public COffscreenContext
{
public:
	// Draws on surface (which it references for its lifetime); bitmap, when given, is the
	// bitmap that owns the surface (offscreen contexts).
	DrawContext (cairo_surface_t* surface, const CRect& surfaceRect, double scaleFactor, CBitmap* bitmap);

	void drawLine (const LinePair& line) override;
	void drawPolygon (const PointList& polygonPointList, const CDrawStyle drawStyle = kDrawStroked) override;
	void drawRect (const CRect& rect, const CDrawStyle drawStyle = kDrawStroked) override;
	void drawArc (const CRect& rect, const float startAngle1, const float endAngle2,
	              const CDrawStyle drawStyle = kDrawStroked) override;
	void drawEllipse (const CRect& rect, const CDrawStyle drawStyle = kDrawStroked) override;
	void drawPoint (const CPoint& point, const CColor& color) override;
	void drawBitmap (CBitmap* bitmap, const CRect& dest, const CPoint& offset = CPoint (0, 0),
	                 float alpha = 1.f) override;
	void clearRect (const CRect& rect) override;

	void drawString (UTF8StringPtr string, const CPoint& position, bool antialias = true) override;
	void drawString (UTF8StringPtr string, const CRect& rect, const CHoriTxtAlign hAlign = kCenterText,
	                 bool antialias = true) override;
	CCoord getStringWidth (UTF8StringPtr string) override;

	CGraphicsPath* createGraphicsPath () override;
	void drawGraphicsPath (CGraphicsPath* path, PathDrawMode mode = kPathFilled,
	                       CGraphicsTransform* transformation = nullptr) override;
	void fillLinearGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& startPoint,
	                         const CPoint& endPoint, bool evenOdd = false,
	                         CGraphicsTransform* transformation = nullptr) override;
	void fillRadialGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& center, CCoord radius,
	                         const CPoint& originOffset = CPoint (0, 0), bool evenOdd = false,
	                         CGraphicsTransform* transformation = nullptr) override;

	void endDraw () override;

private:
	~DrawContext () noexcept override;

	// Sets cairo up for one operation; false when nothing can show (empty clip, singular
	// transform), and then end () must not be called.
	bool begin ();
	void end ();
	bool applyTransformation (const CGraphicsTransform* transformation);
	void setSourceColor (const CColor& color);
	void applyStroke ();
	bool oddDeviceLineWidth () const;
	// The surface maps cairo's device space one to one on its pixels (no device scale or offset).
	bool onPlainDevice () const;
	CPoint alignToPixels (const CPoint& p, bool centre) const;
	void rectPath (const CRect& rect, bool stroke);
	void finishShape (CDrawStyle style);
	void blendPixel (int x, int y, const CColor& color, double coverage);
	bool fillPathWith (CGraphicsPath* path, bool evenOdd, const CGraphicsTransform* transformation,
	                   const CGradient& gradient, void* pattern);
	Font* currentFont () const;

	cairo_surface_t* surface;
	cairo_t* cr;
};

} // namespace Cairo
} // namespace VSTGUI
