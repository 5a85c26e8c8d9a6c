// The load-time settings values. They are initialised while the deliverable loads, before any
// entry point runs; the settings store needs nothing initialised before it.
#include "core/GlobalSettings.h"

#include "core/SettingsStore.h"
#include "core/ZoomFactor.h"

int32_t readHintsShownAtLoad() {
  double shown = 1.0;
  readGlobalSetting(kGlobalSettingHintsShown, &shown);
  return static_cast<int32_t>(shown);  // a stored value below 1.0 hides the hints
}

int32_t readZoomPercentAtLoad() {
  double stored = 0.1;
  readGlobalSetting(kGlobalSettingZoom, &stored);
  return zoomFactorToPercent(clampZoomFactor(stored * 10.0));
}

int32_t globalHintsShown = readHintsShownAtLoad();
int32_t globalZoomPercent = readZoomPercentAtLoad();
void* globalDesignerPicture = nullptr;
