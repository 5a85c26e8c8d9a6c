// Folders and files by UTF-8 path: folder creation, folder listing (with the "." and ".."
// entries, as the Windows listing gives them), opening files, and the current folder.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace ZEMPlatform {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// Creates one folder. False when it exists already or cannot be created.
bool createFolder(const char* path);

// Opens a file with an fopen mode ("rb", "rb+", "wb+", ...); null on failure.
FILE* openFile(const char* path, const char* mode);

// Copies the process's current folder into out; false when it does not fit or is unknown.
bool getCurrentFolder(char* out, size_t capacity);

struct FolderEntry {
  std::string name;  // UTF-8
  bool isFolder;
};

// Every entry of a folder, "." and ".." included, in a stable order (by name here; the Windows
// listing gives its file system's order). False (and no entries) when it cannot be listed.
bool listFolder(const char* path, std::vector<FolderEntry>* entries);

}  // namespace ZEMPlatform
