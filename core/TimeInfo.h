// Transport and timing record an adapter fills for the processor, in the 88-byte layout
// hosts of the VST 2.4 generation use, so adapters can copy such a record field by field.
#pragma once

#include <cstddef>
#include <cstdint>

// Bits of TimeInfo::flags.
enum TimeInfoFlag : int32_t {
    kTimeTransportChanged = 1,
    kTimeTransportPlaying = 2,
    kTimeCycleActive = 4,
    kTimeRecording = 8,
    kTimeNanosecondsValid = 256,
    kTimeMusicalPositionValid = 512,
    kTimeTempoValid = 1024,
    kTimeBarStartValid = 2048,
    kTimeCycleValid = 4096,
    kTimeSignatureValid = 8192,
    kTimeSmpteValid = 16384,
    kTimeClockValid = 32768,
};

struct TimeInfo {
    double samplePosition;        // of the block start
    double sampleRate;
    double systemTimeNanoseconds;
    double musicalPosition;       // quarter notes
    double tempo;                 // beats per minute
    double barStartPosition;      // quarter notes
    double cycleStart;            // quarter notes
    double cycleEnd;              // quarter notes
    int32_t timeSignatureNumerator;
    int32_t timeSignatureDenominator;
    int32_t smpteOffset;
    int32_t smpteFrameRate;
    int32_t samplesToNextClock;
    int32_t flags;                // TimeInfoFlag bits
};

static_assert(sizeof(TimeInfo) == 88, "TimeInfo must keep its 88-byte layout");
static_assert(offsetof(TimeInfo, sampleRate) == 8, "TimeInfo layout");
static_assert(offsetof(TimeInfo, cycleEnd) == 56, "TimeInfo layout");
static_assert(offsetof(TimeInfo, timeSignatureNumerator) == 64, "TimeInfo layout");
static_assert(offsetof(TimeInfo, samplesToNextClock) == 80, "TimeInfo layout");
static_assert(offsetof(TimeInfo, flags) == 84, "TimeInfo layout");
