// Global settings as 4-byte binary floats in the settings key.
#include "core/SettingsStore.h"

#include <cstdio>

#include "platform/win32/ZEMRegistry.h"

namespace {

void settingValueName(int index, char (&name)[32]) { std::snprintf(name, sizeof name, "ZEMvorna2: %d", index); }

}  // namespace

int writeGlobalSetting(int index, double value) {
  char name[32];
  settingValueName(index, name);
  const float stored = static_cast<float>(value);
  return ZEMPlatform::registrySetValue(kSettingsKey, name, ZEMPlatform::kRegistryBinary, &stored, sizeof stored);
}

int readGlobalSetting(int index, double* value) {
  char name[32];
  settingValueName(index, name);
  float stored = -1.0f;
  uint32_t type = 0;
  uint32_t size = sizeof stored;
  const int status = ZEMPlatform::registryGetValue(kSettingsKey, name, &type, &stored, &size);
  // Only the size decides, not the value's type: a longer value does not fit (kRegistryMoreData),
  // and a shorter one could only fill the low bytes of -1.0, which stays negative.
  if (status != ZEMPlatform::kRegistryOk || size != sizeof stored) return status;
  if (value != nullptr && stored >= 0.0f && stored <= 1.0f) *value = stored;
  return status;
}
