// A colour gradient: colour stops at positions 0..1, filled into a path by a CDrawContext
// along a line or around a centre. Made without a draw context.
#pragma once

#include "vstgui/lib/ccolor.h"

#include <map>

namespace VSTGUI {

class CGradient : public CBaseObject
{
public:
	using ColorStopMap = std::multimap<double, CColor>;

	// A new gradient (count 1, the caller forgets it) with two stops.
	static CGradient* create (double color1Start, double color2Start, const CColor& color1, const CColor& color2);
	static CGradient* create (const ColorStopMap& colorStopMap);

	// Adds a stop; the position is clamped to 0..1.
	void addColorStop (double start, const CColor& color);
	void addColorStop (const std::pair<double, CColor>& colorStop) { addColorStop (colorStop.first, colorStop.second); }
	const ColorStopMap& getColorStops () const { return colorStops; }

protected:
	explicit CGradient (const ColorStopMap& map) : colorStops (map) {}

private:
	ColorStopMap colorStops;
};

} // namespace VSTGUI
