// Constant parameter tables for the AAX adapter; built as constants, so they are ready before
// any other static initialiser of a deliverable runs.
#include "core/ParameterTables.h"

const uint32_t meterParameterIds[kMeterTableSize] = {
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
    kMeterTableEnd, kMeterTableEnd, kMeterTableEnd,
};

const bool hostPortParameterFlags[kPresetParameterCount] = {true, true, true, true, true, true, true, true};

// "%d: %s" of the id and its name (getParameterName); a test checks every entry against it.
const char parameterIdStrings[kProductParameterCount][kParameterIdStringSize] = {
    "0:  ", "1: Nonlinearity", "2: Zoom", "3: Band Indication", "4: Band Monit",
    "5: HPF Freq", "6: LPF Freq", "7: Expand View", "8: -", "9: -",
    "10: Level L", "11: Level R", "12: RMS L", "13: RMS R", "14: Peak L",
    "15: Peak R", "16: Over L", "17: Over R", "18: Correlation", "19: Balance",
    "20: SlotNum", "21: -", "22: -", "23: -", "24: -",
    "25: -", "26: -", "27: -", "28: -", "29: -",
    "30: -", "31: -", "32: -", "33: -", "34: -",
    "35: -", "36: -", "37: -", "38: -", "39: -",
    "40: -", "41: -", "42: -", "43: -", "44: -",
};
