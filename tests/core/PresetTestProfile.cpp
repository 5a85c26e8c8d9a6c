// Fixtures of the preset tests.
#include "tests/core/PresetTestProfile.h"

#include <filesystem>
#include <fstream>

#include "core/PresetUndo.h"
#include "core/ZEMBaseParametersController.h"
#include "platform/win32/ZEMFileSystem.h"
#include "platform/win32/ZEMTickCount.h"

// The test clock starts at 100000 ms; the constructor sets it back to this value, so a test that
// moved the clock does not shift the next fixture's times.
uint32_t PresetTestProfile::now_ = 100000;

// Every push is recorded first, even for ids outside 0..kPresetParameterCount-1; such ids still
// reach product but are not reported to state. Either pointer may be null, which skips that step.
void RecordingMasterController::setParameter(int id, double value) {
  pushes.emplace_back(id, value);
  if (product != nullptr) product->setParameter(id, value);
  if (state != nullptr && id >= 0 && id < kPresetParameterCount) recordParameterChange(state, id, value);
}

// folder_ is declared before profile_ and config_, so its path exists when they are built:
// USERPROFILE points at the folder itself and XDG_CONFIG_HOME at its ".config" child.
PresetTestProfile::PresetTestProfile()
    : profile_("USERPROFILE", folder_.path().c_str()),
      config_("XDG_CONFIG_HOME", (folder_.path() + "/.config").c_str()) {
  now_ = 100000;
  // Time reads go to clock(), and so to now_, until the destructor removes the source.
  ZEMPlatform::setTickCountSource(&PresetTestProfile::clock);
}

PresetTestProfile::~PresetTestProfile() { ZEMPlatform::setTickCountSource(nullptr); }

std::string PresetTestProfile::userPresetFolderPath() const {
  const std::string separator(1, ZEMPlatform::kPathSeparator);
  return folder_.path() + separator + "Documents" + separator + "corvelind.example" + separator + "User Presets" +
         separator + "ZEM vornaScope2";
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Missing parent folders are created first, so a test can write deep into the temporary profile;
  // the file's previous content is replaced.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
