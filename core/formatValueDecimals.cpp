// Text of a number with a fixed count of decimals, built digit by digit so that the process
// locale never changes the decimal separator.
#include "core/formatValueDecimals.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kFieldWidth = 8;                    // sign, integer digits, point and decimals
constexpr double kLargestPositive = 99999999.0;
constexpr double kLargestNegativeMagnitude = 9999999.0;
constexpr double kRoundingRemainder = 0.49999;    // of the last kept decimal: rounds away from 0
constexpr int kMaxDecimals = 9;

}  // namespace

bool formatValueDecimals(float value, int decimals, char* out) {
    double v = value;
    if (out == nullptr) {
        return false;
    }
    if (!std::isfinite(v)) {
        // A display must never show "nan" or stale digits for a value that has none.
        out[0] = '\0';
        return false;
    }
    if (decimals < 0) {
        decimals = 0;
    } else if (decimals > kMaxDecimals) {
        decimals = kMaxDecimals;
    }

    // Round: the text below cuts digits off, so a remainder of about one half of the last
    // kept decimal pushes the value one unit further from zero first.
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10.0;
    }
    const double x = v * scale;
    const double remainder = x - std::trunc(x);
    const double unit = std::pow(0.1, decimals);
    if (remainder >= kRoundingRemainder) {
        v = unit * (x + 1.0);
    } else if (remainder <= -kRoundingRemainder) {
        v = unit * (x - 1.0);
    }

    const bool negative = v < 0.0;
    const double magnitude = negative ? -v : v;
    if ((!negative && v > kLargestPositive) || (negative && magnitude > kLargestNegativeMagnitude)) {
        return false;
    }

    char text[kFieldWidth + 8];
    int used = 0;
    if (negative) {
        text[used++] = '-';
    }
    // Integer part, written in full (at most 8 digits after the range check).
    double integerPart = std::floor(magnitude);
    char digits[12];
    int digitCount = 0;
    long long whole = static_cast<long long>(integerPart);
    do {
        digits[digitCount++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (digitCount > 0) {
        text[used++] = digits[--digitCount];
    }
    text[used++] = '.';

    // Fraction: the first k digits, cut off, in the field's remaining positions.
    const int k = kFieldWidth - used;
    if (k > 0) {
        double fraction = (magnitude - integerPart) * std::pow(10.0, k);
        for (int i = k - 1; i >= 0; --i) {
            if (fraction > 0.0) {
                text[used + i] = static_cast<char>('0' + static_cast<int>(std::fmod(fraction, 10.0)));
                fraction /= 10.0;
            } else {
                text[used + i] = '0';
            }
        }
        used += k;
    }
    text[used] = '\0';

    // Keep as many decimals as asked for; with none the point goes too.
    const char* point = std::strchr(text, '.');
    const int pointAt = static_cast<int>(point - text);
    if (decimals == 0) {
        text[pointAt] = '\0';
    } else if (used - pointAt - 1 > decimals) {
        text[pointAt + 1 + decimals] = '\0';
    }
    std::memcpy(out, text, std::strlen(text) + 1);
    return true;
}
