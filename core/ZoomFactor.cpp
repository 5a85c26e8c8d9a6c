// Zoom factor <-> zoom percent, and storing the zoom of an instance.
#include "core/ZoomFactor.h"

#include <cmath>

#include "core/GlobalSettings.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"

// A factor of 0.005 gives 1.0, not 0.7, because the 0.01 test runs before the lower bound; NaN
// also gives 1.0.
double clampZoomFactor(double factor) {
  if (std::isnan(factor) || factor <= 0.01) return 1.0;
  if (factor < kMinZoomFactor) return kMinZoomFactor;
  if (factor > kMaxZoomFactor) return kMaxZoomFactor;
  return factor;
}

// Rounds half up for positive factors, e.g. 1.256 x 100 + 0.5 = 126.1, truncated to 126.
int32_t zoomFactorToPercent(double factor) { return static_cast<int32_t>(factor * 100.0 + 0.5); }

double getStoredZoomFactor(const PresetState* state) {
  if (state == nullptr) return 1.0;
  return clampZoomFactor(state->zoomPercent * 0.01);
}

// The global setting is derived again from the rounded percent, so a factor of 1.256 is kept as
// 126 and written as 0.126.
void storeZoomFactor(PresetState* state, double factor) {
  const int32_t percent = zoomFactorToPercent(clampZoomFactor(factor));
  if (state != nullptr) state->zoomPercent = percent;
  globalZoomPercent = percent;
  writeGlobalSetting(kGlobalSettingZoom, clampZoomFactor(percent * 0.01) * 0.1);
}
