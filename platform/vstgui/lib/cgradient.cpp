// Colour stops of a gradient; positions are kept within 0..1.
#include "vstgui/lib/cgradient.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

// A NaN position becomes 0, because std::clamp would pass NaN through unchanged; any other value
// is clamped, so 1.5 gives 1 and -0.2 gives 0.
static double clampStop (double position)
{
	if (std::isnan (position))
		return 0.;
	return std::clamp (position, 0., 1.);
}

CGradient* CGradient::create (double color1Start, double color2Start, const CColor& color1, const CColor& color2)
{
	// A multimap keeps stops that land on the same position, in insertion order: starts of 1.2 and
	// 3 both clamp to 1 and stay two stops.
	ColorStopMap map;
	map.emplace (clampStop (color1Start), color1);
	map.emplace (clampStop (color2Start), color2);
	return new CGradient (map);
}

CGradient* CGradient::create (const ColorStopMap& colorStopMap)
{
	ColorStopMap map;
	for (const auto& stop : colorStopMap)
		map.emplace (clampStop (stop.first), stop.second);
	return new CGradient (map);
}

void CGradient::addColorStop (double start, const CColor& color)
{
	colorStops.emplace (clampStop (start), color);
}

} // namespace VSTGUI
