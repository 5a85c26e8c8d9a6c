// The product processor: sample-rate clamping, parameter mapping onto the engine, output
// encodings, level readings that clear the running maximum, and parameter messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ParameterMessage.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/core/ProcessorDriver.h"

namespace {

// Drives the product processor directly and through ProcessorDriver. It checks how the processor
// clamps sample rates, maps normalised parameters onto the engine, encodes its outputs, clears
// level readings when they are read, and applies binary parameter messages. EngineSettings copies
// the engine's eight user-set fields so that a test can snapshot them before an action and prove
// afterwards that nothing changed. The message helper writes a kind byte, a signed count byte and
// fixed-size entries, and send passes them from an exact-size heap copy with a separately chosen
// size. kNaN and kInf feed the non-finite cases.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct EngineSettings {
    double onOff, nonlinearity, zoom, zoomGain, indication, monitoring, highPass, lowPass;
    // The struct is compared byte for byte, so a field that holds NaN in both snapshots still
    // compares equal, which == on doubles would not do.
    bool operator==(const EngineSettings& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

EngineSettings settingsOf(const ZEMAlgorithmsTesterEffect& p) {
    const ZEMvornaScope& e = p.getEngine();
    return {e.onOff, e.nonlinearity, e.zoom, e.zoomGain, e.bandIndication, e.bandMonitoring, e.highPassTarget, e.lowPassTarget};
}

TEST(Processor, ConstructionAppliesTheDefaults) {
    ZEMAlgorithmsTesterEffect p;
    const ZEMvornaScope& e = p.getEngine();
    EXPECT_EQ(p.getSampleRate(), 44100.0);
    EXPECT_EQ(e.sampleRate, 44100.0);
    EXPECT_EQ(e.nonlinearity, 0.0);
    EXPECT_EQ(e.zoomGain, 1.0);
    EXPECT_EQ(e.bandIndication, 0.0);
    EXPECT_EQ(e.bandMonitoring, 0.0);
    EXPECT_DOUBLE_EQ(e.highPassTarget, 10.0);
    EXPECT_DOUBLE_EQ(e.lowPassTarget, 40000.0);
    EXPECT_EQ(e.highPassCurrent, e.highPassTarget);   // glides snapped by the final reset
    EXPECT_EQ(p.getLatencySamples(), 0);
    // The tail is 0.1 s of samples: 44100 * 0.1 = 4410.
    EXPECT_EQ(p.getTailSamples(), 4410);
    EXPECT_TRUE(p.canProcessFloat());
    EXPECT_TRUE(p.canProcessDouble());
    EXPECT_EQ(p.getMasterAudioProcessor(), nullptr);
}

struct RateCase {
    double asked, kept;
    bool result;
};

class ProcessorSampleRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ProcessorSampleRate, ClampsToTheSupportedRange) {
    ZEMAlgorithmsTesterEffect p;
    // Starting at 96000 lets the NaN case show that the previous rate is kept rather than reset to
    // a default.
    p.setSampleRate(96000.0);
    const RateCase c = GetParam();
    // A rate below 44100, or -inf, becomes 44100. A rate above 384000, or +inf, becomes 384000.
    // Both report false, and NaN changes nothing.
    EXPECT_EQ(p.setSampleRate(c.asked), c.result);
    EXPECT_EQ(p.getSampleRate(), c.kept);
    EXPECT_EQ(p.getEngine().sampleRate, c.kept);
    // The tail follows the kept rate, for example 384000 * 0.1 = 38400 samples.
    EXPECT_EQ(p.getTailSamples(), static_cast<int>(c.kept * 0.1));
}

INSTANTIATE_TEST_SUITE_P(Rates, ProcessorSampleRate, ::testing::Values(
    RateCase{30000.0, 44100.0, false}, RateCase{500000.0, 384000.0, false},
    RateCase{96000.0, 96000.0, true}, RateCase{44100.0, 44100.0, true},
    RateCase{384000.0, 384000.0, true}, RateCase{kInf, 384000.0, false},
    RateCase{-kInf, 44100.0, false}, RateCase{kNaN, 96000.0, false}));

TEST(Processor, SampleRateChangeClearsReadingsButKeepsHolds) {
    ZEMAlgorithmsTesterEffect p;
    ProcessorDriver driver(p);
    // The driver feeds 100 samples of 1.0 on the left and 0.5 on the right before the rate change.
    driver.run(100, [](long) { return std::make_pair(1.0, 0.5); });
    p.setSampleRate(48000.0);
    // After a rate change the level drops to its 1e-8 floor, while the peak hold and the over
    // indicator stay at 1.
    EXPECT_EQ(driver.output(kParamLevelL), 1e-8);
    EXPECT_EQ(driver.output(kParamPeakHoldL), 1.0);
    EXPECT_EQ(driver.output(kParamOverL), 1.0);
}

TEST(Processor, ParametersMapOntoTheEngine) {
    ZEMAlgorithmsTesterEffect p;
    const ZEMvornaScope& e = p.getEngine();
    p.setParameter(kParamHighPassFreq, 1.2);
    // The high pass is not clamped: 1.2 maps to 10 * 2000^1.2, which lies above 20000 Hz.
    EXPECT_DOUBLE_EQ(e.highPassTarget, 10.0 * std::pow(2000.0, 1.2));
    EXPECT_GT(e.highPassTarget, 20000.0);
    p.setParameter(kParamHighPassFreq, 1.0);
    EXPECT_DOUBLE_EQ(e.highPassTarget, 20000.0);
    p.setParameter(kParamLowPassFreq, 0.0);
    EXPECT_DOUBLE_EQ(e.lowPassTarget, 20.0);
    p.setParameter(kParamZoom, 1.2);
    // Zoom is clamped to 0 to 1 first, so 1.2 gives gain 4 and -3 gives gain 0.25. Nonlinearity
    // and band monitoring are clamped the same way.
    EXPECT_EQ(e.zoom, 1.0);
    EXPECT_DOUBLE_EQ(e.zoomGain, 4.0);
    p.setParameter(kParamZoom, -3.0);
    EXPECT_DOUBLE_EQ(e.zoomGain, 0.25);
    p.setParameter(kParamNonlinearity, 2.0);
    EXPECT_EQ(e.nonlinearity, 1.0);
    p.setParameter(kParamBandIndication, 0.3);
    EXPECT_EQ(e.bandIndication, 0.3);
    p.setParameter(kParamBandMonitoring, -1.0);
    EXPECT_EQ(e.bandMonitoring, 0.0);
    p.setParameter(kParamOnOff, 0.0);
    EXPECT_EQ(e.onOff, 0.0);
}

TEST(Processor, IdsWithoutAnEngineSettingAreIgnored) {
    ZEMAlgorithmsTesterEffect p;
    const EngineSettings before = settingsOf(p);
    // Id 7 (expand view), the output ids and unknown ids must not change any engine field.
    for (int id : {7, 8, 10, 20, 44, 45, 75, 89, -1, -1000}) {
        p.setParameter(id, 0.77);
    }
    EXPECT_TRUE(settingsOf(p) == before);
}

TEST(Processor, NonFiniteValuesAreIgnored) {
    ZEMAlgorithmsTesterEffect p;
    // Non-default zoom and high pass make the snapshot differ from construction, so a reset caused
    // by NaN or inf would be caught.
    p.setParameter(kParamZoom, 0.75);
    p.setParameter(kParamHighPassFreq, 0.5);
    const EngineSettings before = settingsOf(p);
    for (int id = 0; id <= 6; ++id) {
        for (double v : {kNaN, kInf, -kInf}) {
            p.setParameter(id, v);
        }
    }
    EXPECT_TRUE(settingsOf(p) == before);
}

TEST(Processor, OnlyOutputIdsAreRead) {
    ZEMAlgorithmsTesterEffect p;
    // Only ids kParamFirstOutput to kParamLastOutput are readable. A refused read leaves v at 123.
    // Every output of a fresh processor reads within (0, 1].
    for (int id : {9, 21, 0, 45, -1}) {
        double v = 123.0;
        EXPECT_FALSE(p.getOutputValue(id, &v)) << id;
        EXPECT_EQ(v, 123.0) << id;
    }
    for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id) {
        double v = 123.0;
        EXPECT_TRUE(p.getOutputValue(id, &v)) << id;
        EXPECT_GT(v, 0.0) << id;
        EXPECT_LE(v, 1.0) << id;
    }
    EXPECT_FALSE(p.getOutputValue(kParamLevelL, nullptr));
}

TEST(Processor, FirstEngineOfTheProcessReportsSlotZero) {
    ZEMAlgorithmsTesterEffect p;
    // This test depends on no other engine in the test process holding slot 0 at this moment.
    ASSERT_EQ(p.getEngine().slot, 0) << "another engine of this test process still holds slot 0";
    double v = 0;
    p.getOutputValue(kParamScopeSlot, &v);
    // The slot is encoded as (slot + 2) / 512, so slot 0 reads 2 / 512, and v * 512 - 2 decodes it
    // back to 0.
    EXPECT_EQ(v, 2.0 / 512.0);
    EXPECT_EQ(static_cast<int>(v * 512 - 2), 0);
}

TEST(Processor, LevelsAboveFullScaleAreNotLimited) {
    ZEMAlgorithmsTesterEffect p;
    ProcessorDriver driver(p);
    // With automatic reads off, only the explicit output calls below clear the running maximum.
    driver.readLevelsAfterEachBlock = false;
    // Input at 2.0 must read above 1.9, so neither the level nor the peak hold stops at full
    // scale.
    driver.run(10, [](long) { return std::make_pair(2.0, 0.0); });
    EXPECT_GT(driver.output(kParamLevelL), 1.9);
    EXPECT_GT(driver.output(kParamPeakHoldL), 1.9);
}

TEST(Processor, ReadingTheLevelClearsItsRunningMaximum) {
    // Unread, the running maximum keeps the level up; once read, the level decays.
    ZEMAlgorithmsTesterEffect unread, read;
    for (ZEMAlgorithmsTesterEffect* p : {&unread, &read}) {
        ProcessorDriver driver(*p);
        driver.readLevelsAfterEachBlock = false;
        // One sample of 0.9 and 0.6 is followed by 44100 silent samples, one second at the default
        // rate.
        driver.run(1, [](long) { return std::make_pair(0.9, 0.6); });
        if (p == &read) {
            driver.output(kParamLevelL);
            driver.output(kParamLevelR);
        }
        driver.run(44100, silence);
    }
    ProcessorDriver unreadDriver(unread), readDriver(read);
    EXPECT_NEAR(unreadDriver.output(kParamLevelL), 0.9, 1e-3);
    EXPECT_NEAR(unreadDriver.output(kParamLevelR), 0.6, 1e-3);
    EXPECT_LT(readDriver.output(kParamLevelL), 0.2);
    EXPECT_LT(readDriver.output(kParamLevelR), 0.2);
    // The reading itself cleared the maximum: the next one has decayed too.
    unreadDriver.run(44100, silence);
    EXPECT_LT(unreadDriver.output(kParamLevelL), 0.2);
}

// --- Parameter messages ---

std::vector<unsigned char> message(int kind, int count, const std::vector<std::pair<int32_t, double>>& entries) {
    // Filling with 0xEE leaves every unset byte non-zero, including the four bytes between each
    // entry's id and its value. The id sits in the first 4 bytes of an entry and the value at
    // offset 8.
    std::vector<unsigned char> bytes(ParameterMessage::kFirstEntryOffset + entries.size() * ParameterMessage::kEntrySize, 0xEE);
    bytes[ParameterMessage::kKindOffset] = static_cast<unsigned char>(kind);
    // The count passes through a signed char, so -1 becomes 0xFF and -128 becomes 0x80.
    bytes[ParameterMessage::kCountOffset] = static_cast<unsigned char>(static_cast<signed char>(count));
    for (size_t k = 0; k < entries.size(); ++k) {
        unsigned char* entry = bytes.data() + ParameterMessage::kFirstEntryOffset + k * ParameterMessage::kEntrySize;
        std::memcpy(entry, &entries[k].first, 4);
        std::memcpy(entry + 8, &entries[k].second, 8);
    }
    return bytes;
}

// Sends the bytes from a heap block of exactly their size, so a read past the end is caught
// by the address sanitizer.
bool send(ZEMAlgorithmsTesterEffect& p, const std::vector<unsigned char>& bytes, int size) {
    std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
    std::memcpy(exact.get(), bytes.data(), bytes.size());
    // The size argument may differ from the buffer length, which lets a test claim fewer bytes
    // than are present.
    return p.applyParameterMessage(exact.get(), size);
}

TEST(ProcessorMessage, AParameterListIsAppliedInOrder) {
    ZEMAlgorithmsTesterEffect p;
    // Entries apply in list order. Zoom is set twice and the last value, 0.75, wins: 0.25 *
    // 16^0.75 = 2. High pass 0.5 gives 10 * 2000^0.5.
    const auto bytes = message(9, 3, {{kParamZoom, 1.0}, {kParamHighPassFreq, 0.5}, {kParamZoom, 0.75}});
    EXPECT_TRUE(send(p, bytes, static_cast<int>(bytes.size())));
    EXPECT_DOUBLE_EQ(p.getEngine().zoomGain, 2.0);
    EXPECT_DOUBLE_EQ(p.getEngine().highPassTarget, 10.0 * std::sqrt(2000.0));
}

TEST(ProcessorMessage, OtherKindsAndEmptyCountsChangeNothing) {
    const struct {
        int kind, count;
    } cases[] = {{8, 1}, {0, 1}, {255, 1}, {9, 0}, {9, -1}, {9, -128}};
    for (const auto& c : cases) {
        ZEMAlgorithmsTesterEffect p;
        const EngineSettings before = settingsOf(p);
        // A size of 26 is the header plus one entry. A kind other than 9, or a count of zero or
        // less, is accepted as true but applies nothing.
        EXPECT_TRUE(send(p, message(c.kind, c.count, {{kParamZoom, 1.0}}), 26)) << c.kind << " " << c.count;
        EXPECT_TRUE(settingsOf(p) == before) << c.kind << " " << c.count;
    }
}

TEST(ProcessorMessage, SizesOutside10To512AreRejected) {
    ZEMAlgorithmsTesterEffect p;
    const EngineSettings before = settingsOf(p);
    std::vector<std::pair<int32_t, double>> entries(32, {kParamZoom, 1.0});
    // Sizes above 512 or below 10 are refused even though all 522 bytes are present. A null buffer
    // with a valid size is refused as well.
    const auto big = message(9, 32, entries);   // 522 bytes
    for (int size : {513, 522, 9, 0, -1}) {
        EXPECT_FALSE(send(p, big, size)) << size;
    }
    EXPECT_FALSE(p.applyParameterMessage(nullptr, 26));
    EXPECT_TRUE(settingsOf(p) == before);
}

TEST(ProcessorMessage, ThirtyOneEntriesFitIn512Bytes) {
    ZEMAlgorithmsTesterEffect p;
    std::vector<std::pair<int32_t, double>> entries(31, {kParamNonlinearity, 0.1});
    entries[30] = {kParamZoom, 0.25};
    auto bytes = message(9, 31, entries);
    // 31 entries padded to 512 bytes must fit. The final zoom of 0.25 gives gain 0.25 * 16^0.25 =
    // 0.5.
    bytes.resize(512, 0);
    EXPECT_TRUE(send(p, bytes, 512));
    EXPECT_DOUBLE_EQ(p.getEngine().zoomGain, 0.5);
}

TEST(ProcessorMessage, AListCutShortOfItsCountIsRejectedWhole) {
    // Five entries claimed, two whole ones and the id of a third present.
    auto bytes = message(9, 5, {{kParamNonlinearity, 0.5}, {kParamZoom, 1.0}});
    const int32_t zoom = kParamZoom;
    // The 7 extra bytes hold only the third entry's id, so the block ends partway through a third
    // entry.
    bytes.resize(bytes.size() + 7, 0);
    std::memcpy(bytes.data() + bytes.size() - 7, &zoom, 4);
    const struct {
        int count, size;
    } cases[] = {{5, static_cast<int>(bytes.size())}, {3, static_cast<int>(bytes.size())}, {1, 25}, {1, 10}};
    for (const auto& c : cases) {
        ZEMAlgorithmsTesterEffect p;
        const EngineSettings before = settingsOf(p);
        bytes[ParameterMessage::kCountOffset] = static_cast<unsigned char>(c.count);
        EXPECT_FALSE(send(p, bytes, c.size)) << c.count << " entries in " << c.size << " bytes";
        EXPECT_TRUE(settingsOf(p) == before) << c.count << " entries in " << c.size << " bytes";
    }
    ZEMAlgorithmsTesterEffect p;   // the whole entries alone, counted right, apply
    bytes[ParameterMessage::kCountOffset] = 2;
    // With a count of 2, the partial trailing entry is ignored and both whole entries apply:
    // nonlinearity 0.5 and zoom gain 4.
    EXPECT_TRUE(send(p, bytes, static_cast<int>(bytes.size())));
    EXPECT_EQ(p.getEngine().nonlinearity, 0.5);
    EXPECT_DOUBLE_EQ(p.getEngine().zoomGain, 4.0);
}

}  // namespace
