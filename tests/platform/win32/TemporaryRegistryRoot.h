// Windows only: for its lifetime, HKEY_CURRENT_USER of this process is a fresh, empty key of its
// own (HKCU\Software\ZEM tests\<unique>), removed at the end, so tests of the registry-backed
// settings never see or change the user's own values. The POSIX form's file store is redirected
// with XDG_CONFIG_HOME instead (ScopedEnvironment).
#pragma once
#ifdef _WIN32

#include <windows.h>

#include <string>

class TemporaryRegistryRoot {
 public:
  TemporaryRegistryRoot();
  ~TemporaryRegistryRoot();
  TemporaryRegistryRoot(const TemporaryRegistryRoot&) = delete;
  TemporaryRegistryRoot& operator=(const TemporaryRegistryRoot&) = delete;

  bool active() const { return root_ != nullptr; }

 private:
  std::wstring name_;
  HKEY root_ = nullptr;
};

#endif  // _WIN32
