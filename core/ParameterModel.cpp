// Names, display texts and flags of the product's parameters.
#include "core/ParameterModel.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/ParameterIds.h"
#include "core/formatValueDecimals.h"

namespace {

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

}  // namespace

void getParameterName(int id, char* text) {
    const char* name = (id >= 0 && id <= kParamLastOutput) ? kNames[id] : "-";
    std::memcpy(text, name, std::strlen(name) + 1);
}

void getParameterDisplay(int id, double value, char* text) {
    text[0] = '\0';
    switch (id) {
    case kParamOnOff:
    case kParamNonlinearity:
        writeNumber(value * 100.0, 0, text);
        break;
    case kParamZoom:
        writeNumber(std::pow(16.0, value) * 0.25, 2, text);
        break;
    case kParamHighPassFreq:
        writeNumber(10.0 * std::pow(2000.0, value), 0, text);
        break;
    case kParamLowPassFreq:
        writeNumber(20.0 * std::pow(2000.0, value), 0, text);
        break;
    default:
        break;
    }
}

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
