// The colour every drawing call takes: red, green, blue, alpha (255 opaque), then red, green and
// blue again. Drawing reads only the first four bytes; the control library's colour setters keep
// the trailing copy in step, and stored layouts rely on the seven-byte size.
#pragma once

#include <cstdint>

struct ColourRecord
{
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
  uint8_t red2 = 0;
  uint8_t green2 = 0;
  uint8_t blue2 = 0;

  // A colour whose trailing copy matches its first triple.
  static ColourRecord make(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
  {
    ColourRecord c;
    c.red = r; c.green = g; c.blue = b; c.alpha = a;
    c.red2 = r; c.green2 = g; c.blue2 = b;
    return c;
  }

  // Stores red, green, blue and alpha of the given colour and mirrors its triple.
  void setFrom(const ColourRecord& other)
  {
    *this = make(other.red, other.green, other.blue, other.alpha);
  }

  bool sameRGBA(const ColourRecord& o) const
  {
    return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
  }
};

static_assert(sizeof(ColourRecord) == 7, "ColourRecord is seven bytes");
