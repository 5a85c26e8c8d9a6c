// The product's processor: parameter ids onto engine settings, engine readings onto the
// output values the adapters hand to the host and the editor.
#include "core/ZEMAlgorithmsTesterEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/FactoryPrograms.h"
#include "core/ParameterIds.h"
#include "core/ParameterMessage.h"
#include "core/ScopeBufferRegistry.h"
#include "core/ZEMMasterAudioProcessor.h"   // also pins the TimeInfo layout in every build of the core

namespace {

constexpr double kOutputFloor = 1e-8;       // meters never read exactly 0
constexpr double kCentredFloor = 1e-7;      // correlation and balance never read exactly 0
constexpr double kTailSeconds = 0.1;
// Slot 0 gives 2/512, slot 63 gives 65/512 and no slot (-1) gives 1/512, so the reading is never
// 0.
constexpr double kSlotStep = 1.0 / 512.0;   // slot s travels as (s + 2) / 512

// A NaN comes out as 0, because every comparison with it is false.
double clamp01(double v) {
    return std::min(1.0, std::max(0.0, v));
}

// Zero, negative values and NaN all give the floor.
double positiveOr(double value, double floor) {
    return value > 0.0 ? value : floor;
}

}  // namespace

ZEMAlgorithmsTesterEffect::ZEMAlgorithmsTesterEffect() {
    engine_.sampleRate = sampleRate_;
    engine_.prepareAnalysis();
    resetProcessing();
    // Ids at or past kPresetParameterCount get 0.0. The second reset follows these pushes, so
    // preparation is the last step before the engine is used.
    for (int id = 0; id < kProductParameterCount; ++id) {
        setParameter(id, id < kPresetParameterCount ? defaultParameterValues[id] : 0.0);
    }
    resetProcessing();
}

ZEMAlgorithmsTesterEffect::~ZEMAlgorithmsTesterEffect() = default;

void ZEMAlgorithmsTesterEffect::processBlock(float** inputs, float** outputs, int frames) {
    engine_.processBlock(inputs, outputs, frames);
}

void ZEMAlgorithmsTesterEffect::processBlock(double** inputs, double** outputs, int frames) {
    engine_.processBlock(inputs, outputs, frames);
}

void ZEMAlgorithmsTesterEffect::processBypassed(float** inputs, float** outputs, int frames) {
    engine_.processBypassed(inputs, outputs, frames);
}

void ZEMAlgorithmsTesterEffect::processBypassed(double** inputs, double** outputs, int frames) {
    engine_.processBypassed(inputs, outputs, frames);
}

int ZEMAlgorithmsTesterEffect::getLatencySamples() {
    return 0;
}

// At 48000 Hz this is 4800 samples.
int ZEMAlgorithmsTesterEffect::getTailSamples() {
    return tailSamplesAt(sampleRate_);
}

// A NaN is passed through unchanged so that setSampleRate can tell it apart; any other rate is
// clamped to kMinSampleRate..kMaxSampleRate.
double ZEMAlgorithmsTesterEffect::supportedSampleRate(double rate) {
    if (std::isnan(rate)) {
        return rate;
    }
    return std::min(kMaxSampleRate, std::max(kMinSampleRate, rate));
}

int ZEMAlgorithmsTesterEffect::tailSamplesAt(double supportedRate) {
    // The result is truncated: 44100 Hz gives 4410 samples.
    return static_cast<int>(supportedRate * kTailSeconds);
}

// False has two meanings. A NaN keeps the current rate, while a rate outside the range is applied
// clamped: a rate above the maximum runs at kMaxSampleRate and still returns false.
bool ZEMAlgorithmsTesterEffect::setSampleRate(double rate) {
    const double supported = supportedSampleRate(rate);
    if (std::isnan(supported)) {
        return false;   // no rate to clamp towards: keep the current one
    }
    sampleRate_ = supported;
    engine_.sampleRate = supported;
    engine_.prepareAnalysis();
    return supported == rate;
}

void ZEMAlgorithmsTesterEffect::resetProcessing() {
    engine_.prepareAnalysis();
}

bool ZEMAlgorithmsTesterEffect::canProcessFloat() {
    return true;
}

bool ZEMAlgorithmsTesterEffect::canProcessDouble() {
    return true;
}

void ZEMAlgorithmsTesterEffect::setParameter(int id, double value) {
    // Non-finite values are dropped before any engine field changes.
    if (!std::isfinite(value)) {
        return;
    }
    switch (id) {
    case kParamOnOff:
        engine_.onOff = clamp01(value);
        break;
    case kParamNonlinearity:
        engine_.nonlinearity = clamp01(value);
        break;
    case kParamZoom:
        engine_.zoom = clamp01(value);
        // The gain is 16^zoom / 4: zoom 0 gives 0.25, 0.5 gives 1.0 and 1 gives 4.0.
        engine_.zoomGain = std::pow(16.0, engine_.zoom) * 0.25;
        break;
    case kParamBandIndication:
        engine_.bandIndication = clamp01(value);
        break;
    case kParamBandMonitoring:
        engine_.bandMonitoring = clamp01(value);
        break;
    case kParamHighPassFreq: {
        // Not clamped: values beyond 0..1 reach beyond 10..20000 Hz, but never infinity.
        const double target = 10.0 * std::pow(2000.0, value);
        // A large value such as 200 overflows pow to infinity, and then the previous target stays.
        // 0.5 gives about 447 Hz.
        if (std::isfinite(target)) {
            engine_.highPassTarget = target;
        }
        break;
    }
    case kParamLowPassFreq: {
        // Here 0 gives 20 Hz and 1 gives 40000 Hz, twice the high-pass scale.
        const double target = 20.0 * std::pow(2000.0, value);
        if (std::isfinite(target)) {
            engine_.lowPassTarget = target;
        }
        break;
    }
    default:
        break;
    }
}

bool ZEMAlgorithmsTesterEffect::getOutputValue(int id, double* value) {
    // An id inside the output range that has no case below still returns false through the
    // default.
    if (value == nullptr || id < kParamFirstOutput || id > kParamLastOutput) {
        return false;
    }
    switch (id) {
    // The two level readings are the only ones with a side effect; every other case can be polled
    // freely.
    case kParamLevelL:
        *value = std::max(kOutputFloor, engine_.peakL);
        engine_.runningMaxL = 0.0;   // the next reading covers every peak from now on
        break;
    case kParamLevelR:
        *value = std::max(kOutputFloor, engine_.peakR);
        engine_.runningMaxR = 0.0;
        break;
    case kParamRmsL:
        *value = std::max(kOutputFloor, engine_.rmsL);
        break;
    case kParamRmsR:
        *value = std::max(kOutputFloor, engine_.rmsR);
        break;
    case kParamPeakHoldL:
        *value = std::max(kOutputFloor, engine_.holdL);
        break;
    case kParamPeakHoldR:
        *value = std::max(kOutputFloor, engine_.holdR);
        break;
    case kParamOverL:
        *value = positiveOr(engine_.overL, kOutputFloor);
        break;
    case kParamOverR:
        *value = positiveOr(engine_.overR, kOutputFloor);
        break;
    case kParamCorrelation:
        *value = positiveOr(engine_.correlationReading + 0.5, kCentredFloor);
        break;
    case kParamBalance:
        *value = positiveOr(engine_.balanceReading + 0.5, kCentredFloor);
        break;
    case kParamScopeSlot: {
        // A slot outside the table counts as -1, which reads 1/512.
        const int slot = (engine_.slot >= 0 && engine_.slot < ScopeBufferRegistry::kSlotCount) ? engine_.slot : -1;
        *value = clamp01((slot + 2) * kSlotStep);
        break;
    }
    default:
        return false;
    }
    return true;
}

bool ZEMAlgorithmsTesterEffect::applyParameterMessage(const void* data, int size) {
    using namespace ParameterMessage;
    // Size is checked against both bounds before the copy into the fixed buffer. Bytes past size
    // stay zero.
    if (data == nullptr || size < kMinSize || size > kMaxSize) {
        return false;
    }
    unsigned char message[kMaxSize] = {};
    std::memcpy(message, data, static_cast<size_t>(size));
    // A message of any other kind is accepted with true, and nothing is applied.
    if (message[kKindOffset] != kKindList) {
        return true;
    }
    // A list that claims more entries than its bytes hold was cut short: apply none of it.
    const int entries = static_cast<signed char>(message[kCountOffset]);
    // The count byte is signed, so a byte of 0x80 or above gives a negative count. The loop then
    // runs zero times and the result is true.
    if (entries > entriesThatFit(size)) {
        return false;
    }
    for (int k = 0; k < entries; ++k) {
        const unsigned char* entry = message + kFirstEntryOffset + k * kEntrySize;
        int32_t id;
        double value;
        // memcpy avoids unaligned reads inside the packed entries. Each value goes through
        // setParameter, which drops non-finite values and ignores unknown ids.
        std::memcpy(&id, entry + kEntryIdOffset, sizeof(id));
        std::memcpy(&value, entry + kEntryValueOffset, sizeof(value));
        setParameter(id, value);
    }
    return true;
}
