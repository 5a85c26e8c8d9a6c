// One line of readings per second: level, RMS, hold and over of both channels, correlation
// and balance, as the processor's output values report them.
#pragma once

#include <cstdio>

class ZEMBaseAudioProcessor;

struct MeterReading {
    double level[2], rms[2], hold[2], over[2];
    double correlation, balance;   // 0..1, 0.5 = centre
};

// Reads outputs 10..19. Reading the levels clears the processor's running maxima, so call
// this after every block, as a host does.
MeterReading readMeters(ZEMBaseAudioProcessor& processor);

void printReportHeader(std::FILE* out);
void printReport(std::FILE* out, double seconds, const MeterReading& reading, const char* what);
