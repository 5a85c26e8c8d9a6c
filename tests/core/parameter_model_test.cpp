// Parameter names, display texts, flags, factory programs and the AAX tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/FactoryPrograms.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/ParameterTables.h"

namespace {

// Checks the parameter model against fixed tables: the name and flags of each id, the display text
// of a normalised value and the parse that turns typed text back into one, the factory programs,
// and the AAX tables. Both helpers fill a stack buffer with 'x' before the call, so a text
// returned without its terminator would show up as stray characters in the comparison. Display and
// parse are checked from fixed cases and also by a round trip over 1001 values. The programs are
// checked by their stored values and by the frequencies those values display.
std::string nameOf(int id) {
    char text[kParameterTextSize];
    std::memset(text, 'x', sizeof text);
    getParameterName(id, text);
    return text;
}

std::string displayOf(int id, double value) {
    char text[kParameterTextSize];
    std::memset(text, 'x', sizeof text);
    getParameterDisplay(id, value, text);
    return text;
}

// Id 0 is named by a single space, and every id without a name gives "-": the gaps at 8 and 21 to
// 45, negative ids, and ids far past the table.
TEST(ParameterModel, NamesOfUsedUnusedAndUnknownIds) {
    const std::pair<int, const char*> cases[] = {
        {0, " "}, {1, "Nonlinearity"}, {2, "Zoom"}, {3, "Band Indication"}, {4, "Band Monit"},
        {5, "HPF Freq"}, {6, "LPF Freq"}, {7, "Expand View"}, {10, "Level L"}, {15, "Peak R"},
        {18, "Correlation"}, {19, "Balance"}, {20, "SlotNum"},
        {8, "-"}, {21, "-"}, {44, "-"}, {45, "-"}, {-1, "-"}, {1000, "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameOf(c.first), c.second) << c.first;
    }
    // The longest name, "Band Indication", must still leave room for its terminator inside
    // kParameterTextSize.
    EXPECT_LT(nameOf(3).size(), static_cast<size_t>(kParameterTextSize));
}

// Zoom shows 0.25 * 16^v, so 0.5 gives 1.00. High pass shows 10 * 2000^v, so 0.3941 gives about
// 200. Low pass shows 20 * 2000^v, so 0.3029 gives about 200. Ids 0 and 1 show v * 100 as a whole
// number, so 0.004 rounds to 0. Switches, outputs and unknown ids show nothing.
TEST(ParameterModel, DisplayTexts) {
    const struct {
        int id;
        double value;
        const char* text;
    } cases[] = {
        {2, 0.5, "1.00"}, {2, 0.0, "0.25"}, {2, 1.0, "4.00"},
        {5, 0.0, "10"}, {5, 1.0, "20000"}, {6, 1.0, "40000"}, {6, 0.0, "20"},
        {6, 0.3029, "200"}, {5, 0.3941, "200"},
        {0, 1.0, "100"}, {1, 0.5, "50"}, {1, 0.004, "0"},
        {3, 1.0, ""}, {4, 1.0, ""}, {7, 1.0, ""}, {8, 0.5, ""}, {18, 0.5, ""}, {-1, 0.5, ""},
        // Values no host should send still give an empty text, never digits of garbage.
        {2, 200.0, ""}, {5, 1e300, ""}, {1, std::nan(""), ""}, {0, 1e308, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayOf(c.id, c.value), c.text) << "id " << c.id << " value " << c.value;
    }
}

// A value typed the way the display shows it, with or without its unit, means that value.
TEST(ParameterModel, TypedDisplayTextsGiveTheirValues) {
    // Inverting the high-pass curve gives v = log(shown / 10) / log(2000), so 200 Hz is log(20) /
    // log(2000) ≈ 0.394. On the low pass, 2500 Hz is log(2500 / 20) / log(2000) ≈ 0.635.
    const double hertz200High = std::log(20.0) / std::log(2000.0);    // 10 * 2000^v = 200
    const double hertz2500Low = std::log(125.0) / std::log(2000.0);   // 20 * 2000^v = 2500
    const struct {
        int id;
        const char* text;
        double value;
    } cases[] = {
        {0, "50", 0.5}, {0, "50 %", 0.5}, {1, "25%", 0.25}, {1, " +7.5e1 ", 0.75}, {1, "100", 1.0},
        {2, "1.00", 0.5}, {2, "1", 0.5}, {2, "4.00 x", 1.0}, {2, "0.25X", 0.0}, {2, "2", 0.75},
        {5, "200", hertz200High}, {5, "200 Hz", hertz200High}, {5, "0.2kHz", hertz200High},
        {5, "10", 0.0}, {5, "20000 HZ", 1.0},
        {6, "2500", hertz2500Low}, {6, "2.5 kHz", hertz2500Low}, {6, "40000", 1.0}, {6, "20", 0.0},
        // Beyond the range: the nearest end.
        {1, "150", 1.0}, {1, "-5", 0.0}, {2, "0", 0.0}, {2, "-1", 0.0}, {2, "100", 1.0},
        {5, "3", 0.0}, {5, "1e9", 1.0}, {6, "0", 0.0}, {6, "-200 Hz", 0.0},
        // No display text: the number is the normalised value.
        {3, "1", 1.0}, {4, "0", 0.0}, {7, "0.5", 0.5}, {7, "2", 1.0},
    };
    for (const auto& c : cases) {
        // Starting from -7 makes a call that reports success but writes nothing fail the near
        // check.
        double value = -7.0;
        EXPECT_TRUE(parseParameterDisplay(c.id, c.text, &value)) << "id " << c.id << " \"" << c.text << "\"";
        EXPECT_NEAR(value, c.value, 1e-12) << "id " << c.id << " \"" << c.text << "\"";
    }
}

// Anything other than one plain number with the parameter's own optional unit is refused: hex,
// commas, nan, inf, overflow, or a unit that belongs to another parameter.
TEST(ParameterModel, TextThatIsNoValueIsRefusedAndLeavesTheValue) {
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {1, ""}, {1, "   "}, {1, "abc"}, {1, "fifty"}, {1, "%"}, {1, "50 Hz"}, {1, "5O"}, {1, "1,5"},
        {1, "nan"}, {1, "inf"}, {1, "-"}, {1, "."}, {1, "0x10"}, {1, "1e999"},
        {2, "1.00 Hz"}, {5, "200 %"}, {5, "200 kHzz"}, {6, "Hz 200"}, {3, "1 %"},
        {8, "1"}, {21, "1"}, {-1, "1"}, {45, "1"},
    };
    for (const auto& c : cases) {
        // Each refusal must leave this 0.125 untouched.
        double value = 0.125;
        EXPECT_FALSE(parseParameterDisplay(c.id, c.text, &value)) << "id " << c.id << " \"" << c.text << "\"";
        EXPECT_EQ(value, 0.125) << "id " << c.id << " \"" << c.text << "\"";
    }
    // A null text with a null output must also be refused.
    EXPECT_FALSE(parseParameterDisplay(1, nullptr, nullptr));
}

// What a display text shows, read back, shows the same within one step of its last digit.
TEST(ParameterModel, DisplayTextsReadBackWithinOneDisplayStep) {
    const struct {
        int id;
        // A ratio of 0 marks a linear display, shown = v * base. Otherwise shown = base * ratio^v,
        // and step is one unit of the last shown digit.
        double base, ratio, step;   // shown = base * ratio^v, or v * base with ratio 0
    } displays[] = {
        {0, 100.0, 0.0, 1.0}, {1, 100.0, 0.0, 1.0}, {2, 0.25, 16.0, 0.01},
        {5, 10.0, 2000.0, 1.0}, {6, 20.0, 2000.0, 1.0},
    };
    for (const auto& d : displays) {
        // The loop covers 1001 points, k / 1000 from 0 to 1 inclusive.
        for (int k = 0; k <= 1000; ++k) {
            const double v = k / 1000.0;
            const std::string text = displayOf(d.id, v);
            double back = -1.0;
            ASSERT_TRUE(parseParameterDisplay(d.id, text.c_str(), &back)) << "id " << d.id << " \"" << text << "\"";
            const double shown = d.ratio == 0.0 ? v * d.base : d.base * std::pow(d.ratio, v);
            const double shownBack = d.ratio == 0.0 ? back * d.base : d.base * std::pow(d.ratio, back);
            // The value read back may differ from v, but the quantity it shows must lie within one
            // step, for example 0.01 on the zoom.
            EXPECT_LE(std::fabs(shownBack - shown), d.step) << "id " << d.id << " at " << v << ": \"" << text << "\"";
            // Showing the read-back value must reproduce the same text, so display and parse agree
            // on rounding at every point.
            EXPECT_EQ(displayOf(d.id, back), text) << "id " << d.id << " at " << v;
        }
    }
}

// Id 0 is stored with presets but hidden from automation, ids 1 to 7 are automatable, ids 10 to 20
// are outputs, and every other id has no flags.
TEST(ParameterModel, Flags) {
    EXPECT_EQ(getParameterFlags(0), kParamFlagPresetAndUndo | kParamFlagHidden);
    for (int id = 1; id <= 7; ++id) {
        EXPECT_EQ(getParameterFlags(id), kParamFlagAutomatable | kParamFlagPresetAndUndo) << id;
    }
    for (int id = 10; id <= 20; ++id) {
        EXPECT_EQ(getParameterFlags(id), kParamFlagOutput) << id;
    }
    for (int id : {8, 9, 21, 44, 45, 73, 89, -1}) {
        EXPECT_EQ(getParameterFlags(id), 0) << id;
    }
}

TEST(FactoryPrograms, AllProgramsAndTheirNames) {
    const struct {
        const char* name;
        double values[8];
    } expected[] = {
        {"Default", {1, 0, 0.5, 0, 0, 0, 1, 0}},
        {"Simple View", {1, 0, 0.5, 1, 0, 0, 0.3029, 0}},
        {"Lows", {1, 0, 0.5, 1, 0, 0, 0.3029, 1}},
        {"Mids", {1, 0, 0.5, 1, 0, 0.3941, 0.63523, 1}},
        {"High", {1, 0, 0.5, 1, 0, 0.7264, 1, 1}},
        {"Band Monitoring", {1, 0, 0.5, 1, 1, 0.302936, 0.72642, 1}},
        {"Nonlinear Scope 50%", {1, 0.5, 0.5, 0, 0, 0, 1, 0}},
        {"Nonlinear Scope 100%", {1, 1, 0.5, 0, 0, 0, 1, 0}},
    };
    // The category pair starts at 7 so that the expected zeros prove the call wrote it.
    for (int index = 0; index < kFactoryProgramCount; ++index) {
        double values[8];
        char name[kFactoryProgramNameSize];
        int32_t category[2] = {7, 7};
        getFactoryProgram(index, values, name, category);
        EXPECT_STREQ(name, expected[index].name);
        EXPECT_EQ(category[0], 0);
        EXPECT_EQ(category[1], 0);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(values[i], expected[index].values[i]) << expected[index].name << " id " << i;
        }
    }
}

// Any index outside 0 to 7 yields the name "Init" and the default values. A null category must be
// accepted.
TEST(FactoryPrograms, IndicesOutsideTheTableGiveInit) {
    for (int index : {8, -1, 1000}) {
        double values[8] = {};
        char name[kFactoryProgramNameSize];
        getFactoryProgram(index, values, name, nullptr);
        EXPECT_STREQ(name, "Init");
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(values[i], defaultParameterValues[i]) << index;
        }
    }
}

// Program 5 stores 0.302936 and 0.72642. These give 10 * 2000^0.302936 ≈ 100 Hz and 20 *
// 2000^0.72642 ≈ 5000 Hz, so the stored values must sit close enough to display round numbers.
TEST(FactoryPrograms, BandEdgesDisplayTheirFrequencies) {
    const struct {
        int program, id;
        const char* hertz;
    } cases[] = {
        {1, kParamLowPassFreq, "200"}, {2, kParamLowPassFreq, "200"},
        {3, kParamHighPassFreq, "200"}, {3, kParamLowPassFreq, "2500"},
        {4, kParamHighPassFreq, "2500"}, {4, kParamLowPassFreq, "40000"},
        {5, kParamHighPassFreq, "100"}, {5, kParamLowPassFreq, "5000"},
        {0, kParamHighPassFreq, "10"}, {0, kParamLowPassFreq, "40000"},
    };
    for (const auto& c : cases) {
        double values[kPresetParameterCount];
        getFactoryProgram(c.program, values, nullptr, nullptr);
        EXPECT_EQ(displayOf(c.id, values[c.id]), c.hertz) << "program " << c.program << " id " << c.id;
    }
}

TEST(FactoryPrograms, DefaultsAreProgramZeroAndSurviveARefill) {
    double program0[8];
    getFactoryProgram(0, program0, nullptr, nullptr);
    // Refilling the defaults from program 0 must leave them equal to program 0. The later tests
    // that read defaultParameterValues then see the same table.
    getFactoryProgram(0, defaultParameterValues, nullptr, nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(defaultParameterValues[i], program0[i]);
    }
    // Passing null for every output must not crash.
    getFactoryProgram(3, nullptr, nullptr, nullptr);   // every output may be null
}

TEST(ParameterTables, MeterIdsListTheOutputsThenEnd) {
    for (int i = 0; i < kMeterTableSize; ++i) {
        // Entries 0 to 10 list output ids 10 to 20 in order, and every later entry is the end
        // marker 0xFFFFFFFF.
        EXPECT_EQ(meterParameterIds[i], i <= 10 ? static_cast<uint32_t>(10 + i) : 0xFFFFFFFFu) << i;
    }
    for (int i = 0; i < kPresetParameterCount; ++i) {
        // Each preset parameter must have a non-zero host-port flag.
        EXPECT_TRUE(hostPortParameterFlags[i]);
    }
}

TEST(ParameterTables, IdStringsAreIdColonName) {
    for (int id = 0; id < kProductParameterCount; ++id) {
        char expected[64];
        // Each id string is formatted as "id: name", for example "5: HPF Freq", and is limited to
        // 31 characters.
        std::snprintf(expected, sizeof expected, "%d: %s", id, nameOf(id).c_str());
        EXPECT_STREQ(parameterIdStrings[id], expected);
        EXPECT_LE(std::strlen(parameterIdStrings[id]), 31u);
    }
    EXPECT_STREQ(parameterIdStrings[5], "5: HPF Freq");
}

}  // namespace
