// The GUI zoom factor of an instance (1.0 = 100 %), kept in its PresetState as a percentage.
#pragma once

#include <cstdint>

struct PresetState;

constexpr double kMinZoomFactor = 0.7;
constexpr double kMaxZoomFactor = 4.0;

// 0.01 or less (or not a number) -> 1.0; below 0.7 -> 0.7; above 4.0 -> 4.0.
double clampZoomFactor(double factor);
// factor x 100 + 0.5, truncated.
int32_t zoomFactorToPercent(double factor);

// The instance's zoom percent as a factor brought into range; 1.0 without a state.
double getStoredZoomFactor(const PresetState* state);

// Brings factor into range and keeps it as the instance's zoom percent and as globalZoomPercent,
// then writes global setting 75 (the factor / 10).
void storeZoomFactor(PresetState* state, double factor);
