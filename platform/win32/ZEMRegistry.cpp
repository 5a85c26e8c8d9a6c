// Registry values: the Win32 registry on Windows; a locked, atomically replaced file elsewhere.
#include "platform/win32/ZEMRegistry.h"

#ifdef _WIN32
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/win32/ZEMWin32Text.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/ZEMRegistryFile.h"
#endif

namespace ZEMPlatform {

#ifdef _WIN32

namespace {

// Texts (REG_SZ) are UTF-16 in the registry and UTF-8 at this interface, as in the POSIX form, so
// a caller reads "ManualPath" the same way on every platform; the data carries its terminating
// zero. Values are taken up to the size the POSIX form accepts.
constexpr uint32_t kMaxValueBytes = 1 << 20;

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// UTF-8 bytes (terminated within size, or not) to UTF-16 with a terminating zero.
bool utf8ValueToWide(const void* data, uint32_t size, std::vector<wchar_t>* wide) {
  if (size > kMaxValueBytes) return false;
  const char* text = static_cast<const char*>(data);
  int length = 0;
  while (static_cast<uint32_t>(length) < size && text[length] != 0) ++length;
  const int units = length == 0 ? 0 : MultiByteToWideChar(CP_UTF8, 0, text, length, nullptr, 0);
  if (length > 0 && units <= 0) return false;
  wide->assign(static_cast<size_t>(units) + 1, 0);
  if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text, length, wide->data(), units);
  return true;
}

// UTF-16 registry bytes (terminated or not) to UTF-8 with a terminating zero.
std::vector<uint8_t> wideValueToUtf8(const std::vector<uint8_t>& raw) {
  std::vector<wchar_t> wide(raw.size() / sizeof(wchar_t) + 1, 0);
  if (!raw.empty()) std::memcpy(wide.data(), raw.data(), raw.size() / sizeof(wchar_t) * sizeof(wchar_t));
  const int length = static_cast<int>(std::wcslen(wide.data()));
  const int bytes = length == 0 ? 0 : WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::vector<uint8_t> utf8(static_cast<size_t>(bytes > 0 ? bytes : 0) + 1, 0);
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, reinterpret_cast<char*>(utf8.data()), bytes, nullptr, nullptr);
  }
  return utf8;
}

}  // namespace

int registrySetValue(const char* subKey, const char* valueName, uint32_t type, const void* data, uint32_t size) {
  const WideText key = toWide(subKey);
  const WideText name = toWide(valueName);
  if (!key.ok || !name.ok) return kRegistryFailed;
  if (data == nullptr && size > 0) return kRegistryFailed;
  std::vector<wchar_t> wide;
  if (isText(type)) {
    if (!utf8ValueToWide(data, size, &wide)) return kRegistryFailed;
    data = wide.data();
    size = static_cast<uint32_t>(wide.size() * sizeof(wchar_t));
  }
  HKEY handle = nullptr;
  LONG status = RegCreateKeyExW(HKEY_CURRENT_USER, key.text, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr);
  if (status != ERROR_SUCCESS) return static_cast<int>(status);
  status = RegSetValueExW(handle, name.text, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(handle);
  return static_cast<int>(status);
}

// Reads the whole value first, so that a buffer that is too small is never written (the system
// call leaves its content undefined then) and texts can be converted before their size is told.
int registryGetValue(const char* subKey, const char* valueName, uint32_t* type, void* data, uint32_t* size) {
  const WideText key = toWide(subKey);
  const WideText name = toWide(valueName);
  if (!key.ok || !name.ok) return kRegistryFailed;
  if (data != nullptr && size == nullptr) return kRegistryFailed;
  HKEY handle = nullptr;
  LONG status = RegOpenKeyExW(HKEY_CURRENT_USER, key.text, 0, KEY_QUERY_VALUE, &handle);
  if (status != ERROR_SUCCESS) return static_cast<int>(status);
  DWORD foundType = 0;
  std::vector<uint8_t> raw;
  DWORD rawSize = 0;
  status = RegQueryValueExW(handle, name.text, nullptr, &foundType, nullptr, &rawSize);
  bool complete = false;
  for (int attempt = 0; status == ERROR_SUCCESS && !complete && attempt < 4; ++attempt) {
    if (rawSize > kMaxValueBytes) {
      status = ERROR_FILE_TOO_LARGE;
      break;
    }
    raw.resize(rawSize > 0 ? rawSize : 1);  // never a null buffer: a grown value must say so
    DWORD got = rawSize;
    status = RegQueryValueExW(handle, name.text, nullptr, &foundType, raw.data(), &got);
    if (status == ERROR_MORE_DATA) {  // the value grew in between: ask again
      rawSize = got;
      status = ERROR_SUCCESS;
    } else if (status == ERROR_SUCCESS) {
      raw.resize(got);
      complete = true;
    }
  }
  RegCloseKey(handle);
  if (status != ERROR_SUCCESS) return static_cast<int>(status);
  if (!complete) return kRegistryFailed;
  if (isText(foundType)) raw = wideValueToUtf8(raw);
  if (type != nullptr) *type = foundType;
  const uint32_t needed = static_cast<uint32_t>(raw.size());
  if (data == nullptr) {
    if (size != nullptr) *size = needed;
    return kRegistryOk;
  }
  if (*size < needed) {
    *size = needed;
    return kRegistryMoreData;
  }
  if (needed > 0) std::memcpy(data, raw.data(), needed);
  *size = needed;
  return kRegistryOk;
}

#else

namespace {

// "SOFTWARE\A\B" -> "<config>/A/B.registry". Components that could leave the configuration
// folder ("", ".", "..", or holding '/') make the key invalid.
bool keyFilePath(const char* subKey, std::string* folder, std::string* file) {
  if (subKey == nullptr) return false;
  std::string config;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return false;
    config = std::string(home) + "/.config";
  }
  std::string key(subKey);
  const std::string software = "SOFTWARE\\";
  if (key.size() >= software.size() && strncasecmp(key.c_str(), software.c_str(), software.size()) == 0) {
    key.erase(0, software.size());
  }
  while (!key.empty() && key.back() == '\\') key.pop_back();
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = key.find('\\', start);
    parts.push_back(key.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (const std::string& part : parts) {
    if (part.empty() || part == "." || part == ".." || part.find('/') != std::string::npos) return false;
  }
  *folder = config;
  for (size_t i = 0; i + 1 < parts.size(); ++i) *folder += "/" + parts[i];
  *file = *folder + "/" + parts.back() + ".registry";
  return true;
}

bool makeFolders(const std::string& folder) {
  for (size_t pos = 1; pos <= folder.size(); ++pos) {
    if (pos == folder.size() || folder[pos] == '/') {
      const std::string prefix = folder.substr(0, pos);
      if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

// Reads the key's file; a missing, unreadable or damaged file gives an empty key. *readable
// (when asked) is false when the file exists but could not be read: a writer must not replace
// it, or the values it holds would be lost.
ZEMRegistryFile loadKey(const std::string& file, bool* readable = nullptr) {
  ZEMRegistryFile key;
  if (readable != nullptr) *readable = false;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (readable != nullptr) *readable = errno == ENOENT;
    return key;
  }
  std::vector<uint8_t> bytes;
  uint8_t block[8192];
  bool failed = false;  // an oversized file counts as read: it is damaged, not unreadable
  while (bytes.size() <= ZEMRegistryFile::kMaxFileLength) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    failed = got < 0;
    if (got <= 0) break;
    bytes.insert(bytes.end(), block, block + got);
  }
  close(fd);
  if (readable != nullptr) *readable = !failed;
  key.parse(bytes.data(), bytes.size());
  return key;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

// Writes the whole key to a temporary file, flushes it and renames it over the key's file.
bool replaceKey(const std::string& folder, const std::string& file, const ZEMRegistryFile& key) {
  const std::string temporary = file + ".tmp" + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = writeAll(fd, key.serialise()) && fsync(fd) == 0;
  close(fd);
  if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}

}  // namespace

int registrySetValue(const char* subKey, const char* valueName, uint32_t type, const void* data, uint32_t size) {
  std::string folder;
  std::string file;
  if (valueName == nullptr || !keyFilePath(subKey, &folder, &file)) return kRegistryFailed;
  if (data == nullptr && size > 0) return kRegistryFailed;
  if (!makeFolders(folder)) return kRegistryAccessDenied;
  const int lockFd = open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) return kRegistryAccessDenied;
  int locked;
  do {
    locked = flock(lockFd, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  int status = kRegistryAccessDenied;
  if (locked == 0) {
    bool readable = false;
    ZEMRegistryFile key = loadKey(file, &readable);
    if (!readable) {
      status = kRegistryAccessDenied;
    } else if (!key.set(valueName, type, data, size) || key.serialise().size() > ZEMRegistryFile::kMaxFileLength) {
      status = kRegistryFailed;  // a file its readers would take for damaged is never written
    } else if (replaceKey(folder, file, key)) {
      status = kRegistryOk;
    }
    flock(lockFd, LOCK_UN);
  }
  close(lockFd);
  return status;
}

int registryGetValue(const char* subKey, const char* valueName, uint32_t* type, void* data, uint32_t* size) {
  std::string folder;
  std::string file;
  if (valueName == nullptr || !keyFilePath(subKey, &folder, &file)) return kRegistryFailed;
  const ZEMRegistryFile key = loadKey(file);
  const ZEMRegistryFile::Value* value = key.find(valueName);
  if (value == nullptr) return kRegistryNotFound;
  if (type != nullptr) *type = value->type;
  const uint32_t needed = static_cast<uint32_t>(value->data.size());
  if (data == nullptr) {
    if (size != nullptr) *size = needed;
    return kRegistryOk;
  }
  if (size == nullptr) return kRegistryFailed;
  if (*size < needed) {
    *size = needed;
    return kRegistryMoreData;
  }
  if (needed > 0) std::memcpy(data, value->data.data(), needed);
  *size = needed;
  return kRegistryOk;
}

#endif

}  // namespace ZEMPlatform
