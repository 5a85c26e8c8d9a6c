// File kinds: GetFileAttributesW on Windows, stat here.
#include "platform/win32/ZEMFileKind.h"

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#else
#include <sys/stat.h>
#endif

namespace ZEMPlatform {

bool isRegularFile(const char* path) {
  // Null or empty paths are refused before any system call.
  if (path == nullptr || path[0] == 0) return false;
#ifdef _WIN32
  const WideText wide = toWide(path);
  if (!wide.ok) return false;
  const DWORD attributes = GetFileAttributesW(wide.text);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  // On Windows, anything that is neither a directory nor a device counts as a regular file,
  // including read-only or archive files.
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
#else
  struct stat info;
  // stat follows links, so a dangling link fails here.
  if (stat(path, &info) != 0) return false;
  return S_ISREG(info.st_mode);
#endif
}

}  // namespace ZEMPlatform
