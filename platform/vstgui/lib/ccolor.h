// An 8-bit RGBA colour (alpha 255 is opaque) and the kit's named colours.
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

struct CColor
{
	// The defaults give opaque white, while MakeCColor's give opaque black.
	constexpr CColor (uint8_t red = 255, uint8_t green = 255, uint8_t blue = 255, uint8_t alpha = 255)
	: red (red), green (green), blue (blue), alpha (alpha)
	{
	}

	bool operator== (const CColor& c) const
	{
		// All four components count, so colours that differ only in hidden RGB are unequal:
		// kTransparentCColor is not equal to (0, 0, 0, 0).
		return red == c.red && green == c.green && blue == c.blue && alpha == c.alpha;
	}
	bool operator!= (const CColor& c) const { return !(*this == c); }

	// Components as 0..1, the form the drawing backend works in.
	constexpr double normRed () const { return red / 255.; }
	// For example 127 becomes about 0.498.
	constexpr double normGreen () const { return green / 255.; }
	constexpr double normBlue () const { return blue / 255.; }
	constexpr double normAlpha () const { return alpha / 255.; }

	uint8_t red;
	uint8_t green;
	uint8_t blue;
	uint8_t alpha;
};

// Unlike the constructor, missing components default to black with full alpha.
constexpr CColor MakeCColor (uint8_t red = 0, uint8_t green = 0, uint8_t blue = 0, uint8_t alpha = 255)
{
	return CColor (red, green, blue, alpha);
}

// Fully transparent white: RGB all 255 with alpha 0.
constexpr CColor kTransparentCColor (255, 255, 255, 0);
constexpr CColor kBlackCColor (0, 0, 0, 255);
constexpr CColor kWhiteCColor (255, 255, 255, 255);
// 127 per channel, so normRed gives about 0.498 rather than 0.5.
constexpr CColor kGreyCColor (127, 127, 127, 255);
constexpr CColor kRedCColor (255, 0, 0, 255);
constexpr CColor kGreenCColor (0, 255, 0, 255);
constexpr CColor kBlueCColor (0, 0, 255, 255);
constexpr CColor kYellowCColor (255, 255, 0, 255);
constexpr CColor kCyanCColor (0, 255, 255, 255);
constexpr CColor kMagentaCColor (255, 0, 255, 255);

} // namespace VSTGUI
