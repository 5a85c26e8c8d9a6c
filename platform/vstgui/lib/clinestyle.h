// How lines are stroked: cap, join, and an optional dash pattern (lengths in line widths).
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <vector>

namespace VSTGUI {

class CLineStyle
{
public:
	enum LineCap
	{
		kLineCapButt = 0,
		kLineCapRound,
		kLineCapSquare
	};
	enum LineJoin
	{
		kLineJoinMiter = 0,
		kLineJoinRound,
		kLineJoinBevel
	};
	using CoordVector = std::vector<CCoord>;

	CLineStyle (LineCap cap = kLineCapButt, LineJoin join = kLineJoinMiter, CCoord dashPhase = 0.,
	            uint32_t dashCount = 0, const CCoord* dashLengths = nullptr);
	CLineStyle (LineCap cap, LineJoin join, CCoord dashPhase, const CoordVector& dashLengths);

	LineCap getLineCap () const { return cap; }
	LineJoin getLineJoin () const { return join; }
	CCoord getDashPhase () const { return dashPhase; }
	uint32_t getDashCount () const { return static_cast<uint32_t> (dashLengths.size ()); }
	const CoordVector& getDashLengths () const { return dashLengths; }
	CoordVector& getDashLengths () { return dashLengths; }

	void setLineCap (LineCap newCap) { cap = newCap; }
	void setLineJoin (LineJoin newJoin) { join = newJoin; }
	void setDashPhase (CCoord phase) { dashPhase = phase; }

	bool operator== (const CLineStyle& o) const;
	bool operator!= (const CLineStyle& o) const { return !(*this == o); }

private:
	LineCap cap {kLineCapButt};
	LineJoin join {kLineJoinMiter};
	CCoord dashPhase {0.};
	CoordVector dashLengths;
};

// The solid style (butt caps, miter joins, no dashes) and a 1-on 1-off dash.
extern const CLineStyle kLineSolid;
extern const CLineStyle kLineOnOffDash;

} // namespace VSTGUI
