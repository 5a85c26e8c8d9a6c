// The configuration page's version text.
#include "presetbar/PluginVersionText.h"

#include <cstdio>
#include <cstring>

#include "gui/host/ZEMEditorHostSettings.h"

namespace
{
constexpr const char* kProductVersion = "2.0.1";
constexpr const char* kFrameworkVersion = "8.4.0";
constexpr const char* kStampPlaceholder = "YYMMDDHHMM";
constexpr size_t kStampLength = 10;
constexpr int kMaxTagLength = 8;

// Requires exactly ten digits. strnlen reads at most eleven bytes, so a longer string is rejected
// without scanning to its end. For example, "2512111030" passes, while an eight-character or an
// eleven-character stamp fails.
bool isBuildStamp(const char* stamp)
{
  if (stamp == nullptr || strnlen(stamp, kStampLength + 1) != kStampLength)
    return false;
  for (size_t i = 0; i < kStampLength; ++i)
  {
    if (stamp[i] < '0' || stamp[i] > '9')
      return false;
  }
  return true;
}
}  // namespace

void formatPluginVersionText(const char* buildStamp, const char* formatTag, char* out, size_t capacity)
{
  if (out == nullptr || capacity == 0)
    return;
  // Both sources give at least ten characters, so exactly ten are copied and the buffer is
  // terminated by hand.
  char stamp[kStampLength + 1];
  std::memcpy(stamp, isBuildStamp(buildStamp) ? buildStamp : kStampPlaceholder, kStampLength);
  stamp[kStampLength] = 0;
  // snprintf cuts the text to capacity and always terminates it. The %.*s precision caps the tag
  // at kMaxTagLength bytes, and the trailing space is part of the text.
  std::snprintf(out, capacity, "%s (sh.%s) build:%s%.*s.x64 ", kProductVersion, kFrameworkVersion, stamp,
                kMaxTagLength, formatTag != nullptr ? formatTag : "");
}

void formatDeliverableVersionText(char* out, size_t capacity)
{
  // The settings are read on every call, so the text reflects whatever the format adapter set
  // last.
  const Corvelind::ZEMEditorHostSettings& settings = Corvelind::editorHostSettings();
  formatPluginVersionText(settings.versionBuildStamp, settings.versionFormatTag, out, capacity);
}
