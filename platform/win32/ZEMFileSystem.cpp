// Folders and files: the Win32 wide-character calls on Windows, POSIX calls elsewhere.
#include "platform/win32/ZEMFileSystem.h"

#include <algorithm>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include "platform/win32/ZEMWin32Text.h"
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ZEMPlatform {

bool createFolder(const char* path) {
  // Null or empty paths are refused.
  if (path == nullptr || path[0] == 0) return false;
#ifdef _WIN32
  const WideText wide = toWide(path);
  return wide.ok && CreateDirectoryW(wide.text, nullptr) != 0;
#else
  // The process umask reduces the 0777 mode.
  return mkdir(path, 0777) == 0;
#endif
}

FILE* openFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr || path[0] == 0) return nullptr;
#ifdef _WIN32
  const WideText widePath = toWide(path);
  const WideText wideMode = toWide(mode);
  // Both the path and the mode must convert, or nothing is opened.
  if (!widePath.ok || !wideMode.ok) return nullptr;
  return _wfopen(widePath.text, wideMode.text);
#else
  return std::fopen(path, mode);
#endif
}

bool getCurrentFolder(char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) return false;
  // out starts as an empty string, so an early failure leaves no stale text in it.
  out[0] = 0;
#ifdef _WIN32
  wchar_t wide[kMaxConvertedChars + 1];
  const DWORD length = GetCurrentDirectoryW(kMaxConvertedChars + 1, wide);
  // A length larger than the buffer is the size the call needs, so the folder did not fit.
  if (length == 0 || length > kMaxConvertedChars) return false;
  return fromWide(wide, out, capacity);
#else
  // getcwd fails when capacity is too small; out is reset to empty.
  if (getcwd(out, capacity) == nullptr) {
    out[0] = 0;
    return false;
  }
  return true;
#endif
}

bool listFolder(const char* path, std::vector<FolderEntry>* entries) {
  if (entries == nullptr) return false;
  // The vector is cleared first, so every failure returns no entries.
  entries->clear();
  if (path == nullptr || path[0] == 0) return false;
#ifdef _WIN32
  std::string pattern(path);
  // The "\*" pattern makes FindFirstFileW list every entry of the folder.
  pattern += "\\*";
  const WideText wide = toWide(pattern.c_str());
  if (!wide.ok) return false;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW(wide.text, &found);
  if (find == INVALID_HANDLE_VALUE) return false;
  // Closed however the listing ends, a full memory included.
  const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> closer(find, FindClose);
  do {
    char name[kMaxConvertedChars + 1];
    // A name that does not convert to UTF-8 is skipped, not listed.
    if (!fromWide(found.cFileName, name, sizeof name)) continue;
    entries->push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
  } while (FindNextFileW(find, &found) != 0);
  return true;
#else
  DIR* folder = opendir(path);
  if (folder == nullptr) return false;
  // Closed however the listing ends, a full memory included.
  const std::unique_ptr<DIR, int (*)(DIR*)> closer(folder, closedir);
  const int folderFd = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    bool isFolder = entry->d_type == DT_DIR;
    // For unknown types and links, fstatat relative to the open folder follows the link, so a link
    // to a folder counts as a folder; a failed stat counts as not a folder.
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info {};
      isFolder = fstatat(folderFd, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }
    entries->push_back({entry->d_name, isFolder});
  }
  // std::string compares by byte, so "B" sorts before "a".
  std::sort(entries->begin(), entries->end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
#endif
}

}  // namespace ZEMPlatform
