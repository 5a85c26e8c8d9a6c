// Fixtures of the preset tests: a temporary user profile (USERPROFILE and the settings folder
// point into it), a test clock, and a master controller that records every push and, like the
// adapters, reports changes of ids 0..7 to the PresetState.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/PresetState.h"
#include "core/ZEMMasterController.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/platform/win32/TemporaryRegistryRoot.h"

class RecordingMasterController : public ZEMMasterController {
 public:
  void setParameter(int id, double value) override;
  int writeGlobalSetting(int, double) override { return 0; }
  int readGlobalSetting(int, double*) override { return 0; }
  bool sendMessageToProcessor(const void*, int) override { return false; }
  PresetState* getPresetState() override { return state; }
  ZEMBaseParametersController* getParametersController() override { return product; }
  ZEMBaseEditor* getEditor() override { return nullptr; }

  std::vector<std::pair<int, double>> pushes;
  PresetState* state = nullptr;
  ZEMBaseParametersController* product = nullptr;
};

class PresetTestProfile {
 public:
  PresetTestProfile();
  ~PresetTestProfile();

  const std::string& home() const { return folder_.path(); }
  // "<home>/Documents/corvelind.example/User Presets/ZEM vornaScope2", with the platform's separator
  std::string userPresetFolderPath() const;

  static void setTime(uint32_t milliseconds) { now_ = milliseconds; }
  static void advance(uint32_t milliseconds) { now_ += milliseconds; }

 private:
  static uint32_t clock() { return now_; }
  static uint32_t now_;
  TemporaryFolder folder_;
  ScopedEnvironment profile_;
  ScopedEnvironment config_;
#ifdef _WIN32
  TemporaryRegistryRoot registry_;  // the settings key lives in the registry there
#endif
};

// Writes bytes to a file, creating its folder.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
