// The edit boxes' number parser: what it reads, what it refuses, and what it rewrites.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/ZEMAlgorithmsTesterEditor.h"

namespace
{

// One row of the table: the text handed to parseNumber, whether it is accepted, and the number it
// must give when it is.
struct ParseCase
{
  std::string text;
  bool reads;
  double value;  // when read
};

TEST(PanelNumberParser, ReadsDigitsAPointAndALeadingMinusAndNothingElse)
{
  // The empty text reads as zero and a leading point is read, but a trailing point, a second point
  // or minus, a leading space or plus, a comma, an exponent, a unit and the words inf and nan are
  // all refused.
  const ParseCase cases[] = {
    {"2.5", true, 2.5},     {"12", true, 12.0},     {"-3.25", true, -3.25}, {".5", true, 0.5},
    {"0040", true, 40.0},   {"", true, 0.0},        {"10000", true, 10000.0},
    {"-", false, 0},        {"1.", false, 0},       {"1.2.3", false, 0},    {"0,5", false, 0},
    {" 1.5", false, 0},     {"+1", false, 0},       {"1e3", false, 0},      {"1e999", false, 0},
    {"12Hz", false, 0},     {"--1", false, 0},      {"1-", false, 0},       {"inf", false, 0},
    {"nan", false, 0},      {"x12", false, 0},      {".", false, 0},
  };
  for (const ParseCase& c : cases)
  {
    // parseNumber takes a writable buffer and can rewrite it, so each case is copied out of its
    // std::string first; every text here is well under 63 characters, so snprintf never cuts one
    // short.
    char text[64];
    snprintf(text, sizeof text, "%s", c.text.c_str());
    // A value no case expects, so a refused text that still wrote to the output is caught.
    double out = -777.0;
    EXPECT_EQ(ZEMAlgorithmsTesterEditor::parseNumber(text, out), c.reads) << '"' << c.text << '"';
    if (c.reads)
      EXPECT_DOUBLE_EQ(out, c.value) << '"' << c.text << '"';
    else
      EXPECT_EQ(out, -777.0) << "a refused text leaves the output alone: \"" << c.text << '"';
  }
}

TEST(PanelNumberParser, EverySpellingOfZeroReadsAsZeroAndIsRewritten)
{
  // Each of these spellings, signed or not and with or without points, must be read and the buffer
  // rewritten in place to "0", so a minus zero never shows.
  for (const char* zero : {"0", "0.", "0.0", "00", "0.00", "00.00", ".0", ".00", "00.", "-0", "-0.", "-0.0", "-00",
                           "-00.00", "-.0", "-.00", "-00."})
  {
    char text[16];
    snprintf(text, sizeof text, "%s", zero);
    double out = -1.0;
    ASSERT_TRUE(ZEMAlgorithmsTesterEditor::parseNumber(text, out)) << zero;
    EXPECT_EQ(out, 0.0) << zero;
    EXPECT_STREQ(text, "0") << zero;
  }
  // Three zeros and a trailing point are not in the accepted list, and a trailing point is refused
  // as in "1.".
  char notZeroSpelling[] = "000.";
  double out = -1.0;
  EXPECT_FALSE(ZEMAlgorithmsTesterEditor::parseNumber(notZeroSpelling, out)) << "only the listed spellings";
}

TEST(PanelNumberParser, HugeDigitRunsAreReadFinitelyOrRefusedNeverOverflow)
{
  // 300 digits still fit a double: read, finite, and far outside any range the boxes accept.
  std::string digits300(300, '9');
  double out = 0.0;
  ASSERT_TRUE(ZEMAlgorithmsTesterEditor::parseNumber(&digits300[0], out));
  EXPECT_TRUE(std::isfinite(out));
  EXPECT_GT(out, 1e299);

  // 400 digits would only be infinity: refused.
  std::string digits400(400, '9');
  out = -5.0;
  EXPECT_FALSE(ZEMAlgorithmsTesterEditor::parseNumber(&digits400[0], out));
  EXPECT_EQ(out, -5.0);

  // Many decimals shrink towards zero without trouble.
  std::string tiny = "0." + std::string(400, '0') + "1";
  ASSERT_TRUE(ZEMAlgorithmsTesterEditor::parseNumber(&tiny[0], out));
  EXPECT_EQ(out, 0.0);

  std::string longFraction = "1." + std::string(300, '5');
  ASSERT_TRUE(ZEMAlgorithmsTesterEditor::parseNumber(&longFraction[0], out));
  EXPECT_TRUE(std::isfinite(out));
}

TEST(PanelNumberParser, NullTextIsRefused)
{
  double out = 3.0;
  // A null text is refused like any unreadable one and leaves the output as it was.
  EXPECT_FALSE(ZEMAlgorithmsTesterEditor::parseNumber(nullptr, out));
  EXPECT_EQ(out, 3.0);
}

}  // namespace
