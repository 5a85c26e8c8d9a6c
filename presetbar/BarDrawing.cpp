// Rounded-rectangle polygon, glyph width table and "..." shortening.
#include "presetbar/BarDrawing.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "gui/interfaces/ZEMDrawContext.h"

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Arc points centre + (r cos a, -r sin a) for a = k * pi / 16, k = first..first + 7.
int addArc(ZEMPoint* out, int at, double cx, double cy, double r, int first)
{
  for (int k = first; k < first + 8; ++k)
  {
    const double a = k * kPi / 16.0;
    out[at++] = ZEMPoint{cx + r * std::cos(a), cy - r * std::sin(a)};
  }
  return at;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

constexpr size_t kFittedBytes = 63;
constexpr uint64_t kPointWidth = 4;  // the width of a "." in the table below
}  // namespace

void roundedRectPoints(const ZEMRect& rect, double r, ZEMPoint (&p)[kRoundedRectPointCount])
{
  const double L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
  int n = 0;
  p[n++] = ZEMPoint{L + r, T};
  n = addArc(p, n, L + r, T + r, r, 9);
  p[n++] = ZEMPoint{L, T + r};
  p[n++] = ZEMPoint{L, B - r};
  n = addArc(p, n, L + r, B - r, r, 17);
  p[n++] = ZEMPoint{L + r, B};
  p[n++] = ZEMPoint{R - r, B};
  n = addArc(p, n, R - r, B - r, r, 25);
  p[n++] = ZEMPoint{R, B - r};
  p[n++] = ZEMPoint{R, T + r};
  n = addArc(p, n, R - r, T + r, r, 1);
  p[n++] = ZEMPoint{R - r, T};
  p[n++] = ZEMPoint{L + r, T};
}

void addRoundedRectPath(const ZEMRect& rect, int style, ZEMDrawContext* dc, double radius)
{
  if (!dc)
    return;
  ZEMPoint points[kRoundedRectPointCount];
  roundedRectPoints(rect, radius, points);
  dc->drawPolygon(points, kRoundedRectPointCount, style);
}

unsigned glyphWidth(char c)
{
  switch (c)
  {
    case '\0':
      return 0;
    case 'i': case 'l':
      return 3;
    case ' ': case '.': case 'I': case 'f': case 'j':
      return 4;
    case '!': case '(': case ')': case '-': case '[': case ']': case 'r': case 't':
      return 5;
    case '*':
      return 6;
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
    case '<': case '>': case '?': case '_': case 'b': case 'g': case 'h': case 'o': case 'p': case 'u': case 'z':
      return 8;
    case 'B': case 'C': case 'E': case 'F': case 'N': case 'S': case 'T': case 'X': case 'Z': case 'a':
      return 9;
    case 'A': case 'D': case 'H': case 'K': case 'O': case 'P': case 'Q': case 'R': case 'U': case 'V': case 'Y':
      return 10;
    case 'G': case 'm': case 'w':
      return 11;
    case 'M':
      return 12;
    case 'W':
      return 14;
    case '@':
      return 15;
    default:
      return 7;  // every other character, and every byte from 128 up
  }
}

void fitTextToWidth(char* text, double width)
{
  if (!text)
    return;
  uint64_t w = static_cast<uint64_t>(width + 0.5);
  const size_t length = std::strlen(text);
  size_t n = length > kFittedBytes ? kFittedBytes : length;
  // The fitted part ends on a character boundary.
  while (n > 0 && n < length && isContinuationByte(text[n]))
    --n;
  if (14u * n <= w)
    return;  // even a text of W's fits

  // The kept tail starts on a character boundary: a character cut by the byte count is left
  // out whole.
  size_t tail = n - (n > 9 ? 9 : n / 2);
  while (tail < n && isContinuationByte(text[tail]))
    ++tail;
  if (n > 1)
  {
    for (size_t j = tail; j < n; ++j)
      w -= glyphWidth(text[j]);  // wraps below zero, which keeps the text as it is
  }
  const uint64_t budget = w + kPointWidth;

  uint64_t sum = 0;
  size_t cut = tail;
  for (size_t i = 0; i < tail; ++i)
  {
    sum += glyphWidth(text[i]);
    if (sum >= budget)
    {
      cut = i;
      break;
    }
  }
  if (cut == tail)
    return;
  // Cut before the character the position falls in.
  while (cut > 0 && isContinuationByte(text[cut]))
    --cut;
  size_t end = cut;
  if (cut > 3)
  {
    // The three bytes before the cut become "..."; a character they start inside goes whole.
    size_t dots = cut - 3;
    while (dots > 0 && isContinuationByte(text[dots]))
      --dots;
    std::memcpy(text + dots, "...", 3);
    end = dots + 3;
  }
  // Source and destination may overlap.
  std::memmove(text + end, text + tail, n - tail);
  text[end + (n - tail)] = '\0';
}
