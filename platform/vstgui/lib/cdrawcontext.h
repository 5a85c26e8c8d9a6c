// The drawing surface: state (colours, line, font, alpha, draw mode, clip, transform) kept here,
// shapes, text, bitmaps, paths and gradients drawn by the backend that implements the pure
// virtual operations (the cairo backend in platform/cairo/).
//
// Coordinates are points. The current transform (CDrawContext::Transform) maps them to the
// surface; line widths and font sizes are in the same user space, so a zoom transform scales
// them too and the drawing code never does. Angles are degrees, 0 at three o'clock, growing
// clockwise on the screen.
#pragma once

#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/cdrawdefs.h"
#include "vstgui/lib/cfont.h"
#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/clinestyle.h"
#include "vstgui/lib/crect.h"

#include <stack>
#include <utility>
#include <vector>

namespace VSTGUI {

class CBitmap;
class CGradient;
class CGraphicsPath;

class CDrawContext : public CBaseObject
{
public:
	using PointList = std::vector<CPoint>;
	using LinePair = std::pair<CPoint, CPoint>;
	using LineList = std::vector<LinePair>;

	enum PathDrawMode
	{
		kPathFilled = 0,
		kPathFilledEvenOdd,
		kPathStroked
	};

	// ---- shapes (in frame colour and line style when stroked, fill colour when filled)
	virtual void drawLine (const LinePair& line) = 0;
	void drawLine (const CPoint& start, const CPoint& end) { drawLine (LinePair (start, end)); }
	virtual void drawLines (const LineList& lines);
	virtual void drawPolygon (const PointList& polygonPointList, const CDrawStyle drawStyle = kDrawStroked) = 0;
	virtual void drawRect (const CRect& rect, const CDrawStyle drawStyle = kDrawStroked) = 0;
	// Arc of the ellipse inscribed in rect, from startAngle1 clockwise to endAngle2; filled it is
	// a pie (the centre is part of the shape).
	virtual void drawArc (const CRect& rect, const float startAngle1, const float endAngle2,
	                      const CDrawStyle drawStyle = kDrawStroked) = 0;
	virtual void drawEllipse (const CRect& rect, const CDrawStyle drawStyle = kDrawStroked) = 0;
	// A filled square one point wide centred on the point, in the colour, as drawRect would fill
	// it (clip, draw mode and global alpha respected); changes no state.
	virtual void drawPoint (const CPoint& point, const CColor& color) = 0;
	// Draws the bitmap's image at its point size (never stretched), its top-left at dest's
	// top-left minus offset, clipped to dest, with the opacity alpha (0..1). CBitmap::draw, the
	// overridable way to draw a bitmap, ends here.
	virtual void drawBitmap (CBitmap* bitmap, const CRect& dest, const CPoint& offset = CPoint (0, 0),
	                         float alpha = 1.f) = 0;
	// Makes the rectangle transparent (clip respected).
	virtual void clearRect (const CRect& rect) = 0;

	// ---- text in the current font and font colour
	// At a point on the baseline where the text starts.
	virtual void drawString (UTF8StringPtr string, const CPoint& position, bool antialias = true) = 0;
	// Inside the rectangle, centred vertically, aligned horizontally; clipped to the rectangle.
	virtual void drawString (UTF8StringPtr string, const CRect& rect, const CHoriTxtAlign hAlign = kCenterText,
	                         bool antialias = true) = 0;
	// Width of the text in the current font, in points; 0 without font or text.
	virtual CCoord getStringWidth (UTF8StringPtr string) = 0;

	// ---- paths and gradients
	// A new empty path (count 1, the caller forgets it).
	virtual CGraphicsPath* createGraphicsPath () = 0;
	virtual void drawGraphicsPath (CGraphicsPath* path, PathDrawMode mode = kPathFilled,
	                               CGraphicsTransform* transformation = nullptr) = 0;
	virtual void fillLinearGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& startPoint,
	                                 const CPoint& endPoint, bool evenOdd = false,
	                                 CGraphicsTransform* transformation = nullptr) = 0;
	virtual void fillRadialGradient (CGraphicsPath* path, const CGradient& gradient, const CPoint& center,
	                                 CCoord radius, const CPoint& originOffset = CPoint (0, 0),
	                                 bool evenOdd = false, CGraphicsTransform* transformation = nullptr) = 0;

	// ---- state
	virtual void setLineStyle (const CLineStyle& style);
	const CLineStyle& getLineStyle () const { return currentState.lineStyle; }
	virtual void setLineWidth (CCoord width);
	CCoord getLineWidth () const { return currentState.frameWidth; }
	virtual void setDrawMode (CDrawMode mode);
	CDrawMode getDrawMode () const { return currentState.drawMode; }

	// The clip as set (in the coordinates current at the call), kept normalised.
	virtual void setClipRect (const CRect& clip);
	// The clip in the current coordinates, normalised; written into clip and returned. Under the
	// transform it was set under it is the rectangle as set, to the last bit.
	CRect& getClipRect (CRect& clip) const;
	// Clip := the whole surface.
	virtual void resetClipRect ();

	virtual void setFillColor (const CColor& color);
	CColor getFillColor () const { return currentState.fillColor; }
	virtual void setFrameColor (const CColor& color);
	CColor getFrameColor () const { return currentState.frameColor; }
	virtual void setFontColor (const CColor& color);
	CColor getFontColor () const { return currentState.fontColor; }
	// Takes a reference of the font. With size > 0 or style >= 0 a copy with those values is used.
	virtual void setFont (const CFontRef font, const CCoord& size = 0, const int32_t& style = -1);
	CFontRef getFont () const { return currentState.font.get (); }

	// Opacity applied to everything drawn afterwards, 0..1.
	virtual void setGlobalAlpha (float newAlpha);
	float getGlobalAlpha () const { return currentState.globalAlpha; }

	// Saves everything above (colours, line, font, alpha, draw mode, clip); restore brings
	// it back. Unbalanced restores are ignored.
	virtual void saveGlobalState ();
	virtual void restoreGlobalState ();

	virtual void beginDraw () {}
	virtual void endDraw () {}

	// Surface in points (origin 0, 0) and pixels per point.
	const CRect& getSurfaceRect () const { return surfaceRect; }
	double getScaleFactor () const { return scaleFactor; }

	// ---- transform
	const CGraphicsTransform& getCurrentTransform () const;

	// Concatenates a transform for its own lifetime: points given while it lives are first
	// mapped by it, then by the transform that was current before.
	struct Transform
	{
		Transform (CDrawContext& context, const CGraphicsTransform& transformation);
		~Transform () noexcept;
		Transform (const Transform&) = delete;
		Transform& operator= (const Transform&) = delete;

	private:
		CDrawContext& context;
		bool pushed;
	};

protected:
	CDrawContext (const CRect& surfaceRect, double scaleFactor);
	~CDrawContext () noexcept override;

	struct State
	{
		SharedPointer<CFontDesc> font;
		CColor frameColor {kBlackCColor};
		CColor fillColor {kWhiteCColor};
		CColor fontColor {kBlackCColor};
		CCoord frameWidth {1.};
		CLineStyle lineStyle {kLineSolid};
		CDrawMode drawMode {kAliasing};
		float globalAlpha {1.f};
		// In surface points, normalised.
		CRect clipRect;
		// The clip as last set, normalised, and the transform current then: read back as it was
		// set while that transform is current, free of the rounding of a round trip.
		CRect clipAsSet;
		CGraphicsTransform clipTransform;
	};

	const State& getCurrentState () const { return currentState; }
	virtual void pushTransform (const CGraphicsTransform& transformation);
	virtual void popTransform ();

private:
	CRect surfaceRect;
	double scaleFactor;
	State currentState;
	std::stack<State> globalStatesStack;
	std::stack<CGraphicsTransform> transformStack;
};

// Narrows the clip to a rectangle (in the current coordinates) for its own lifetime.
struct ConcatClip
{
	ConcatClip (CDrawContext& context, CRect rect);
	~ConcatClip () noexcept;
	ConcatClip (const ConcatClip&) = delete;
	ConcatClip& operator= (const ConcatClip&) = delete;

	// True when the narrowed clip holds nothing; drawing then shows nothing.
	bool isEmpty () const { return newClip.isEmpty (); }

private:
	CDrawContext& context;
	CRect origClip;
	CRect newClip;
};

} // namespace VSTGUI
