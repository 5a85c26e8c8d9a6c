// Small value types of drawing: draw styles, draw-mode bits, text alignment, font face bits.
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

enum CDrawStyle
{
	kDrawStroked = 0,
	kDrawFilled,
	kDrawFilledAndStroked
};

enum CDrawModeFlags : uint32_t
{
	kAliasing = 0,
	kAntiAliasing = 1,
	// Coordinates are used as given instead of being aligned to device pixels.
	kNonIntegralMode = 0xF0000000
};

class CDrawMode
{
public:
	constexpr CDrawMode (uint32_t mode = kAliasing) : mode (mode) {}

	constexpr uint32_t modeIgnoringIntegralMode () const { return mode & ~static_cast<uint32_t> (kNonIntegralMode); }
	constexpr bool antiAliasing () const { return (mode & kAntiAliasing) != 0; }
	constexpr bool integralMode () const { return (mode & kNonIntegralMode) == 0; }
	constexpr uint32_t operator() () const { return mode; }

	constexpr bool operator== (const CDrawMode& m) const { return mode == m.mode; }
	constexpr bool operator!= (const CDrawMode& m) const { return mode != m.mode; }

private:
	uint32_t mode;
};

enum CHoriTxtAlign
{
	kLeftText = 0,
	kCenterText,
	kRightText
};

enum CTxtFace
{
	kNormalFace = 0,
	kBoldFace = 1 << 1,
	kItalicFace = 1 << 2,
	kUnderlineFace = 1 << 3,
	kStrikethroughFace = 1 << 4
};

} // namespace VSTGUI
