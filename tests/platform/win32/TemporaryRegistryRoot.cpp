// A private HKEY_CURRENT_USER for tests, through the registry's predefined-key override.
#include "tests/platform/win32/TemporaryRegistryRoot.h"

#ifdef _WIN32

namespace {

// Parent key under the real HKEY_CURRENT_USER that holds every test root; the destructor also
// tries to delete it.
constexpr const wchar_t* kTestsKey = L"Software\\ZEM tests";

}  // namespace

TemporaryRegistryRoot::TemporaryRegistryRoot() {
  // Process id, tick count and this per-process counter together keep names apart between
  // processes and between roots made in one process.
  static unsigned counter = 0;
  name_ = std::wstring(kTestsKey) + L"\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(counter++);
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_,
                      &disposition) != ERROR_SUCCESS) {
    root_ = nullptr;
    return;
  }
  // A key that already existed is not fresh, so it is refused like a failed override, and active()
  // then reads false.
  if (disposition != REG_CREATED_NEW_KEY || RegOverridePredefKey(HKEY_CURRENT_USER, root_) != ERROR_SUCCESS) {
    RegCloseKey(root_);
    root_ = nullptr;
  }
}

TemporaryRegistryRoot::~TemporaryRegistryRoot() {
  if (root_ == nullptr) return;
  // The override is undone first, so that HKEY_CURRENT_USER means the real hive again and name_ is
  // found and deleted there rather than inside the test root.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(root_);
  RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
  RegDeleteKeyW(HKEY_CURRENT_USER, kTestsKey);  // only succeeds once no other test's key is left
}

#endif  // _WIN32
