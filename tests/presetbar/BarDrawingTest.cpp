// The bar's drawing functions: the rounded rectangle's polygon, the glyph width table and the
// "..." shortening, with multi-byte UTF-8 texts cut only between characters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "presetbar/BarDrawing.h"
#include "tests/gui/support/RecordingDrawContext.h"

using zemtest::RecordingDrawContext;

namespace
{
std::string fitted(const std::string& text, double width)
{
  char buffer[128] = {};
  std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
  fitTextToWidth(buffer, width);
  return buffer;
}

// True when the bytes form whole UTF-8 characters.
bool wholeUtf8(const std::string& s)
{
  size_t i = 0;
  while (i < s.size())
  {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size())
      return false;
    for (size_t j = 1; j < length; ++j)
    {
      if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80)
        return false;
    }
    i += length;
  }
  return true;
}
}  // namespace

TEST(RoundedRectPath, IsOneClosedPolygonOfFortyOnePointsAroundTheCorners)
{
  RecordingDrawContext dc;
  const ZEMRect rect{0, 25, 60, 53};
  const double r = 4.0;
  addRoundedRectPath(rect, kZEMDrawFilledAndStroked, &dc, r);
  ASSERT_EQ(dc.count("drawPolygon"), 1);
  const auto call = dc.calls("drawPolygon")[0];
  EXPECT_EQ(call.style, kZEMDrawFilledAndStroked);
  ASSERT_EQ(call.points.size(), 41u);
  EXPECT_EQ(call.points.front(), (ZEMPoint{4, 25}));
  EXPECT_EQ(call.points.back(), (ZEMPoint{4, 25}));

  // The straight edges' end points, in order.
  const struct { size_t index; ZEMPoint p; } edges[] = {
    {9, {0, 29}}, {10, {0, 49}}, {19, {4, 53}}, {20, {56, 53}}, {29, {60, 49}}, {30, {60, 29}}, {39, {56, 25}}};
  for (const auto& e : edges)
  {
    EXPECT_NEAR(call.points[e.index].x, e.p.x, 1e-9) << e.index;
    EXPECT_NEAR(call.points[e.index].y, e.p.y, 1e-9) << e.index;
  }
  // Every arc point lies on its corner's circle and inside the rectangle.
  const struct { size_t first; ZEMPoint centre; } arcs[] = {
    {1, {4, 29}}, {11, {4, 49}}, {21, {56, 49}}, {31, {56, 29}}};
  for (const auto& a : arcs)
  {
    for (size_t i = a.first; i < a.first + 8; ++i)
    {
      const ZEMPoint p = call.points[i];
      EXPECT_NEAR(std::hypot(p.x - a.centre.x, p.y - a.centre.y), r, 1e-9) << i;
      EXPECT_TRUE(p.x >= -1e-9 && p.x <= 60 + 1e-9 && p.y >= 25 - 1e-9 && p.y <= 53 + 1e-9) << i;
    }
  }
  // The first arc runs from the top towards the left edge: its first point is just past the
  // top (angle 9 pi / 16), its last one on the left edge's height.
  EXPECT_LT(call.points[1].x, 4.0);
  EXPECT_LT(call.points[1].y, 25.5);
  EXPECT_NEAR(call.points[8].x, 0.0, 1e-9);
  EXPECT_NEAR(call.points[8].y, 29.0, 1e-9);
}

TEST(RoundedRectPath, RadiusZeroRepeatsTheCornersAndNoContextDrawsNothing)
{
  RecordingDrawContext dc;
  addRoundedRectPath(ZEMRect{10, 20, 30, 40}, kZEMDrawStroked, &dc, 0.0);
  const auto call = dc.calls("drawPolygon").at(0);
  EXPECT_EQ(call.style, kZEMDrawStroked);
  for (const ZEMPoint& p : call.points)
  {
    EXPECT_TRUE((p.x == 10 || p.x == 30) && (p.y == 20 || p.y == 40)) << p.x << ", " << p.y;
  }
  addRoundedRectPath(ZEMRect{10, 20, 30, 40}, kZEMDrawFilled, nullptr, 4.0);  // must not crash
}

TEST(GlyphWidth, FollowsTheFixedTable)
{
  const struct { const char* characters; unsigned width; } table[] = {
    {"il", 3}, {" .Ifj", 4}, {"!()-[]rt", 5}, {"*", 6}, {"0123456789<>?_bghopuz", 8}, {"BCEFNSTXZa", 9},
    {"ADHKOPQRUVY", 10}, {"Gmw", 11}, {"M", 12}, {"W", 14}, {"@", 15}, {"ceknsvxyJL%#&+,/:;=", 7}};
  for (const auto& row : table)
  {
    for (const char* c = row.characters; *c; ++c)
      EXPECT_EQ(glyphWidth(*c), row.width) << *c;
  }
  EXPECT_EQ(glyphWidth('\0'), 0u);
  for (int byte = 128; byte < 256; ++byte)
    EXPECT_EQ(glyphWidth(static_cast<char>(byte)), 7u) << byte;
}

TEST(FitTextToWidth, ShortensKeepingTheStartAndTheLastCharactersAroundThreePoints)
{
  const struct { const char* text; double width; const char* expected; } cases[] = {
    {"Nonlinear Scope 100%", 100, "Non...cope 100%"},  // cut at 6, last nine kept
    {"Nonlinear Scope 100%", 208, "Nonlinear Scope 100%"},
    {"Band Monitoring", 60, "Bonitoring"},             // cut after one character: no points
    {"Ab", 10, "b"},                                   // two characters keep one
    {"W", 2, ""},                                      // one character that does not fit
    {"", 0, ""},
    {"Short", 70, "Short"},                            // 14 x 5 fits however wide the glyphs
    // Only the first 63 bytes take part: the kept tail comes from them.
    {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy", 100, "xx...xxxxxxxxx"},
    // A tail wider than the width alone leaves the text as it is.
    {"MMMMMMMMMMMMMMMMMMMM", 60, "MMMMMMMMMMMMMMMMMMMM"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fitted(c.text, c.width), c.expected) << c.text << " at " << c.width;
}

TEST(FitTextToWidth, CutsMultiByteTextOnlyBetweenCharacters)
{
  const struct { const char* text; double width; const char* expected; } cases[] = {
    // The cut falls after "Grö": the point bytes replace whole characters only.
    {"Größenänderung Überblick", 100, "Grö...berblick"},
    // The nine-byte tail would start inside "Ü": the character goes whole.
    {"Größenänderung Überblick", 60, "Gberblick"},
    // The cut falls inside an "ä"; the three points would start inside one too.
    {"ääääääääääää", 92, "...ääää"},
    {"Mid/Side Fenster für Höhen", 120, "Mid/Sid...r Höhen"},
  };
  for (const auto& c : cases)
  {
    const std::string out = fitted(c.text, c.width);
    EXPECT_EQ(out, c.expected) << c.text << " at " << c.width;
    EXPECT_TRUE(wholeUtf8(out)) << c.text << " at " << c.width;
  }
}

TEST(FitTextToWidth, EveryWidthLeavesWholeCharactersFromTheTextsStartAndEnd)
{
  const std::string texts[] = {"Größenänderung Überblick", "Ωμέγα σκοπός και φάση", "日本語のプリセット名前テスト",
                               "a€b€c€d€e€f€g€h€i€j€k€l€m€n€o€p€q€r€s€t€u€v"};
  for (const std::string& text : texts)
  {
    for (int width = 0; width <= 400; width += 3)
    {
      const std::string out = fitted(text, width);
      ASSERT_TRUE(wholeUtf8(out)) << text << " at " << width;
      EXPECT_LE(out.size(), text.size());
    }
  }
}
