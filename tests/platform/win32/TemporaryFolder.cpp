// Temporary folders and environment overrides for the platform tests.
#include "tests/platform/win32/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include <string>

namespace {

// Windows has no mkdtemp: try fresh names until one can be created (creation fails when it exists).
std::string makeUniqueFolder() {
  static unsigned counter = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string name = "zem-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
    std::error_code error;
    if (std::filesystem::create_directory(base / name, error)) return (base / name).string();
  }
  return std::string();
}

std::wstring wide(const char* utf8) {
  wchar_t buffer[2048];
  const int written = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, buffer, 2048);
  return written > 0 ? std::wstring(buffer) : std::wstring();
}

// Values are UTF-8. The C runtime keeps its own copy of the environment (getenv) beside the
// process's (GetEnvironmentVariableW, which the platform layer reads): change both. Null removes.
void setVariable(const char* name, const char* value) {
  const std::wstring wideName = wide(name);
  _wputenv_s(wideName.c_str(), value != nullptr ? wide(value).c_str() : L"");
  SetEnvironmentVariableW(wideName.c_str(), value != nullptr ? wide(value).c_str() : nullptr);
}

bool getVariable(const char* name, std::string* value) {
  wchar_t buffer[2048];
  const DWORD length = GetEnvironmentVariableW(wide(name).c_str(), buffer, 2048);
  if (length == 0 || length >= 2048) return false;
  char utf8[4 * 2048];
  if (WideCharToMultiByte(CP_UTF8, 0, buffer, -1, utf8, sizeof utf8, nullptr, nullptr) <= 0) return false;
  *value = utf8;
  return true;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(makeUniqueFolder()) {}
#else
namespace {

bool getVariable(const char* name, std::string* value) {
  const char* found = std::getenv(name);
  if (found != nullptr) *value = found;
  return found != nullptr;
}

void setVariable(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zem-test-XXXXXX").string();
  if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
}
#endif

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name) {
  hadPrevious_ = getVariable(name, &previous_);
  setVariable(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
  setVariable(name_.c_str(), hadPrevious_ ? previous_.c_str() : nullptr);
}
