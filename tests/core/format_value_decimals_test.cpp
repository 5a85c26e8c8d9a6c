// Number texts: rounding, signs, the 8-character field, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formatValueDecimals.h"

namespace {

// One case is an input value, a decimal count and the exact text expected.
struct FormatCase {
    float value;
    int decimals;
    const char* text;
};

class FormatValueDecimals : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueDecimals, WritesTheRoundedText) {
    const FormatCase c = GetParam();
    // The buffer is pre-filled, so a call that wrote nothing would fail the string check.
    char out[kFormattedValueSize] = "untouched";
    EXPECT_TRUE(formatValueDecimals(c.value, c.decimals, out));
    EXPECT_STREQ(out, c.text);
}

// The cases show halves rounding away from zero: 2.5 → 3 and −2.5 → −3. 0.125 is exact in float,
// so it gives 0.13.
INSTANTIATE_TEST_SUITE_P(Cases, FormatValueDecimals, ::testing::Values(
    FormatCase{0.125f, 2, "0.13"},
    FormatCase{-0.125f, 2, "-0.13"},
    FormatCase{321.4f, 0, "321"},
    FormatCase{2.5f, 0, "3"},
    FormatCase{-2.5f, 0, "-3"},
    FormatCase{0.0f, 0, "0"},
    FormatCase{1.0f, 2, "1.00"},
    FormatCase{0.29f, 2, "0.29"},          // float just below 0.29 still rounds up to it
    FormatCase{3.14159f, 3, "3.142"},
    FormatCase{40000.0f, 0, "40000"},
    FormatCase{1234567.0f, 2, "1234567."},  // no room left for decimals in the field
    FormatCase{12345678.0f, 0, "12345678"},
    FormatCase{-999999.0f, 0, "-999999"}));

// 1e8 needs nine digits and −1e7 a sign plus eight, so both are refused and the buffer keeps its
// old text.
TEST(FormatValueDecimalsLimits, RefusesOutOfRangeValuesLeavingTheTextAlone) {
    for (float value : {1e9f, 100000000.0f, -10000000.0f}) {
        char out[kFormattedValueSize] = "untouched";
        EXPECT_FALSE(formatValueDecimals(value, 2, out)) << value;
        EXPECT_STREQ(out, "untouched") << value;
    }
}

// Unlike out-of-range values, non-finite ones clear the text.
TEST(FormatValueDecimalsLimits, RefusesNonFiniteValuesWithAnEmptyText) {
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        char out[kFormattedValueSize] = "untouched";
        EXPECT_FALSE(formatValueDecimals(value, 2, out)) << value;
        EXPECT_STREQ(out, "") << value;
    }
}

TEST(FormatValueDecimalsLimits, LargestAcceptedValuesFitTheBuffer) {
    char out[kFormattedValueSize];
    EXPECT_TRUE(formatValueDecimals(-9999999.0f, 2, out));
    EXPECT_STREQ(out, "-9999999.");
    // 99999992 is the largest float below 1e8. Asking for nine decimals still yields just the
    // integer and the point.
    EXPECT_TRUE(formatValueDecimals(99999992.0f, 9, out));
    EXPECT_STREQ(out, "99999992.");
}

}  // namespace
