// The user manual: its path from the settings store, checked, opened with the shell.
#include "presetbar/UserManualOpener.h"

#include <cstdint>
#include <cstring>

#include "core/SettingsStore.h"
#include "platform/win32/ZEMFileKind.h"
#include "platform/win32/ZEMRegistry.h"
#include "platform/win32/ZEMShellOpen.h"

namespace
{
constexpr intptr_t kShellNoAssociation = 31;  // SE_ERR_NOASSOC
constexpr intptr_t kShellSuccessAbove = 32;

// Compares the last four characters with ".pdf", lowering only ASCII capitals; a path of four
// characters or fewer fails, so ".pdf" alone is refused while "a.PDF" passes.
bool endsWithPdf(const char* path)
{
  const size_t length = std::strlen(path);
  if (length <= 4)
    return false;
  const char* extension = path + length - 4;
  const char expected[] = ".pdf";
  for (int i = 0; i < 4; ++i)
  {
    char c = extension[i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != expected[i])
      return false;
  }
  return true;
}
}  // namespace

bool readManualPath(char* path)
{
  if (path == nullptr)
    return false;
  std::memset(path, 0, kManualPathSize);
  uint32_t type = 0;
  // One byte less than the buffer is offered, so after the zeroing the last byte stays a
  // terminator whatever the store writes.
  uint32_t size = kManualPathSize - 1;
  const int status =
      ZEMPlatform::registryGetValue(kSettingsKey, kManualPathValue, &type, path, &size);
  // A failed read or a value that is not a string leaves the buffer all zero, so callers see an
  // empty path.
  if (status != ZEMPlatform::kRegistryOk || type != ZEMPlatform::kRegistryString)
  {
    std::memset(path, 0, kManualPathSize);
    return false;
  }
  path[kManualPathSize - 1] = 0;
  return path[0] != 0;
}

bool isOpenableManual(const char* path)
{
  return path != nullptr && path[0] != 0 && endsWithPdf(path) && ZEMPlatform::isRegularFile(path);
}

ManualOpenResult openUserManual()
{
  char path[kManualPathSize];
  // The result is not checked here: an empty path is refused by isOpenableManual just below.
  readManualPath(path);
  if (!isOpenableManual(path))
    return ManualOpenResult::NoManual;
  const intptr_t result = ZEMPlatform::shellOpen(path);
  // Following the ShellExecute convention, a result above 32 means success and 31 means no program
  // is associated with the file.
  if (result > kShellSuccessAbove)
    return ManualOpenResult::Opened;
  if (result == kShellNoAssociation)
    return ManualOpenResult::NoAssociation;
  return ManualOpenResult::ShellFailed;
}

ManualMessage manualFailureMessage(ManualOpenResult result)
{
  switch (result)
  {
    case ManualOpenResult::Opened:
      return ManualMessage{nullptr, nullptr};
    case ManualOpenResult::NoAssociation:
      return ManualMessage{kManualNoReaderText, kManualNoReaderCaption};
    case ManualOpenResult::NoManual:
    case ManualOpenResult::ShellFailed:
      break;
  }
  // NoManual and ShellFailed share the plain failure text with an empty caption.
  return ManualMessage{kManualFailureText, ""};
}
