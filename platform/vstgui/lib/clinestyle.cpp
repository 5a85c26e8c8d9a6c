// Line cap, join and dash pattern.
#include "vstgui/lib/clinestyle.h"

namespace VSTGUI {

CLineStyle::CLineStyle (LineCap cap, LineJoin join, CCoord dashPhase, uint32_t dashCount, const CCoord* dashLengths)
: cap (cap), join (join), dashPhase (dashPhase)
{
	// A null array or a zero count leaves the pattern empty, which is a solid line; otherwise the
	// array must hold dashCount lengths, which are copied.
	if (dashLengths && dashCount > 0)
		this->dashLengths.assign (dashLengths, dashLengths + dashCount);
}

CLineStyle::CLineStyle (LineCap cap, LineJoin join, CCoord dashPhase, const CoordVector& dashLengths)
: cap (cap), join (join), dashPhase (dashPhase), dashLengths (dashLengths)
{
}

bool CLineStyle::operator== (const CLineStyle& o) const
{
	// Every field takes part, including each dash length, so styles that differ only in dash phase
	// are unequal.
	return cap == o.cap && join == o.join && dashPhase == o.dashPhase && dashLengths == o.dashLengths;
}

// One line width on, then one line width off.
static const CCoord kOnOff[] = {1., 1.};
const CLineStyle kLineSolid;
const CLineStyle kLineOnOffDash (CLineStyle::kLineCapButt, CLineStyle::kLineJoinMiter, 0., 2, kOnOff);

} // namespace VSTGUI
