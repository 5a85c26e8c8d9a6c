// The small integers shared by all drawing code.
#pragma once

#include <cstdint>

// Draw style of the shape operations; any other value draws nothing.
enum ZEMDrawStyle : int32_t
{
  kZEMDrawStroked = 0,          // frame colour, line width, line style
  kZEMDrawFilled = 1,           // fill colour
  kZEMDrawFilledAndStroked = 2
};

// Path draw mode: 0 non-zero fill, 1 even-odd fill, any other value stroked.
enum ZEMPathDrawMode : int32_t
{
  kZEMPathFilled = 0,
  kZEMPathFilledEvenOdd = 1,
  kZEMPathStroked = 2
};

// Horizontal text alignment; any other value centres.
enum ZEMTextAlign : int32_t
{
  kZEMAlignLeft = 0,
  kZEMAlignCentre = 1,
  kZEMAlignRight = 2
};

// Draw mode bits as the kit takes them.
enum ZEMDrawModeBits : uint32_t
{
  kZEMDrawAntiAliased = 0x1,
  kZEMDrawNonIntegral = 0xF0000000u
};
