// Names, display texts and flags of the product's parameters.
#include "core/ParameterModel.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/ParameterIds.h"
#include "core/formatValueDecimals.h"
#include "core/parseDecimalNumber.h"

namespace {

// The table is indexed by id 0..20. Ids 8 and 9 are unused and show "-".
const char* const kNames[kParamLastOutput + 1] = {
    " ",               // 0: the hidden on/off switch has no visible name
    "Nonlinearity",
    "Zoom",
    "Band Indication",
    "Band Monit",
    "HPF Freq",
    "LPF Freq",
    "Expand View",
    "-",
    "-",
    "Level L",
    "Level R",
    "RMS L",
    "RMS R",
    "Peak L",
    "Peak R",
    "Over L",
    "Over R",
    "Correlation",
    "Balance",
    "SlotNum",
};

// The negated test also rejects NaN, because any comparison with NaN is false. A failed format
// leaves the text empty.
void writeNumber(double number, int decimals, char* text) {
    // A host may ask for the text of any double; narrowing one beyond float range is undefined.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        text[0] = '\0';
        return;
    }
    if (!formatValueDecimals(static_cast<float>(number), decimals, text)) {
        text[0] = '\0';
    }
}

// Compares ASCII letters case-insensitively, so "KHz" matches "khz". Both strings must be
// zero-terminated.
bool sameLetters(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        const char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

// Clamps to 0..1. A NaN fails both tests and passes through unchanged.
double unitRange(double normalised) {
    return normalised < 0.0 ? 0.0 : normalised > 1.0 ? 1.0 : normalised;
}

// A display that shows base * ratio^v for the normalised value v.
struct LogarithmicDisplay {
    double base;
    double ratio;

    // Zoom shows 0.25..4.00 (v = 0.5 shows 1.00), high-pass shows 10..20000 Hz, and low-pass shows
    // 20..40000 Hz.
    double shown(double normalised) const { return base * std::pow(ratio, normalised); }

    // The normalised value that shows as shown; one at or below the lowest display gives 0.
    double value(double shownValue) const {
        if (!(shownValue > base)) return 0.0;
        return unitRange(std::log(shownValue / base) / std::log(ratio));
    }
};

constexpr LogarithmicDisplay kZoomDisplay{0.25, 16.0};
constexpr LogarithmicDisplay kHighPassDisplay{10.0, 2000.0};
constexpr LogarithmicDisplay kLowPassDisplay{20.0, 2000.0};

}  // namespace

void getParameterName(int id, char* text) {
    // Ids outside 0..20 get "-".
    const char* name = (id >= 0 && id <= kParamLastOutput) ? kNames[id] : "-";
    std::memcpy(text, name, std::strlen(name) + 1);
}

void getParameterDisplay(int id, double value, char* text) {
    // Ids without a case below (band switches, expand view, outputs) leave the text empty.
    text[0] = '\0';
    switch (id) {
    case kParamOnOff:
    case kParamNonlinearity:
        // A value of 0.5 shows as "50".
        writeNumber(value * 100.0, 0, text);
        break;
    case kParamZoom:
        writeNumber(kZoomDisplay.shown(value), 2, text);
        break;
    case kParamHighPassFreq:
        writeNumber(kHighPassDisplay.shown(value), 0, text);
        break;
    case kParamLowPassFreq:
        writeNumber(kLowPassDisplay.shown(value), 0, text);
        break;
    default:
        break;
    }
}

bool parseParameterDisplay(int id, const char* text, double* value) {
    // Flags are 0 for ids 8, 9, negatives and anything above 20, so those ids are rejected.
    if (value == nullptr || getParameterFlags(id) == 0) return false;   // unused and unknown ids
    double number = 0.0;
    char unit[kParsedUnitSize] = {};
    if (!parseDecimalNumber(text, &number, unit, kParsedUnitSize)) return false;
    const bool noUnit = unit[0] == '\0';
    double result = 0.0;
    switch (id) {
    case kParamOnOff:
    case kParamNonlinearity:
        if (!noUnit && !sameLetters(unit, "%")) return false;
        result = unitRange(number / 100.0);
        break;
    case kParamZoom:
        if (!noUnit && !sameLetters(unit, "x")) return false;
        result = kZoomDisplay.value(number);
        break;
    case kParamHighPassFreq:
    case kParamLowPassFreq: {
        double hertz = number;
        // Example: "2 kHz" becomes 2000 Hz, and the high-pass value is log(200) / log(2000) ≈
        // 0.697.
        if (sameLetters(unit, "khz")) {
            hertz *= 1000.0;
        } else if (!noUnit && !sameLetters(unit, "hz")) {
            return false;
        }
        result = (id == kParamHighPassFreq ? kHighPassDisplay : kLowPassDisplay).value(hertz);
        break;
    }
    default:
        // The remaining flagged ids accept only a bare number, clamped to 0..1.
        if (!noUnit) return false;
        result = unitRange(number);
        break;
    }
    // Rejects a non-finite result, such as a NaN that unitRange passed through.
    if (!std::isfinite(result)) return false;
    *value = result;
    return true;
}

// Id 0 is stored and hidden, ids 1..7 are automatable and stored, ids 10..20 are outputs, and
// every other id gets 0.
int getParameterFlags(int id) {
    if (id == kParamOnOff) {
        return kParamFlagPresetAndUndo | kParamFlagHidden;
    }
    if (id >= kParamNonlinearity && id <= kParamExpandView) {
        return kParamFlagAutomatable | kParamFlagPresetAndUndo;
    }
    if (id >= kParamFirstOutput && id <= kParamLastOutput) {
        return kParamFlagOutput;
    }
    return 0;
}
