// Temporary file, complete write, rename.
#include "presetbar/PresetFileSaving.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/ZEMFileSystem.h"

namespace {

constexpr size_t kSavePathSize = 4096;

bool joinPath(char* out, size_t capacity, const char* folder, const char* name, const char* suffix) {
  const int written = std::snprintf(out, capacity, "%s%s%s", folder, name, suffix);
  return written >= 0 && static_cast<size_t>(written) < capacity;
}

}  // namespace

void makeSafePresetFileName(char* name) {
  if (name == nullptr) return;
  for (char* c = name; *c != 0; ++c) {
    if (*c == '/' || *c == '\\' || *c == ':') *c = '_';
  }
}

bool presetPathExists(const char* path) {
  struct stat info {};
  return path != nullptr && ::stat(path, &info) == 0;
}

bool writePresetFileAtomically(const char* folder, const char* fileName, const uint8_t* bytes, size_t size) {
  if (folder == nullptr || fileName == nullptr || fileName[0] == 0 || (bytes == nullptr && size != 0)) return false;
  char target[kSavePathSize];
  if (!joinPath(target, sizeof target, folder, fileName, "")) return false;

  // A name of our own beside the target ("x": never an existing file), so the rename stays in
  // one file system and two saves at once cannot share a temporary file. Its length is fixed
  // and short, whatever the target's name: a target name that the file system takes must never
  // fail for the length of its temporary twin.
  static unsigned sequence = 0;
  char temporaryName[32];
  std::snprintf(temporaryName, sizeof temporaryName, ".zem-%08lx-%08x.tmp",
                static_cast<unsigned long>(::getpid()) & 0xffffffffUL, ++sequence);
  char temporary[kSavePathSize];
  if (!joinPath(temporary, sizeof temporary, folder, temporaryName, "")) return false;
  FILE* file = ZEMPlatform::openFile(temporary, "wbx");
  if (file == nullptr) return false;

  bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
  ok = std::fflush(file) == 0 && ok;
  ok = ::fsync(::fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temporary, target) == 0;
  if (!ok) std::remove(temporary);
  return ok;
}
