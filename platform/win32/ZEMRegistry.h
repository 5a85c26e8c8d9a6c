// Typed values under a key of the current user's registry (HKEY_CURRENT_USER on Windows).
// Outside Windows a key is one file under $XDG_CONFIG_HOME (default ~/.config): the key
// "SOFTWARE\A\B" is the file A/B.registry there. Every write re-reads the file under an advisory
// lock, changes one value and replaces the file atomically, so concurrent writers (two plug-in
// formats, two hosts) lose no value and a crash never leaves a torn file. A missing or damaged
// file reads as a key without values.
#pragma once

#include <cstdint>

namespace ZEMPlatform {

// Value types, numbered as the registry numbers them.
constexpr uint32_t kRegistryString = 1;  // REG_SZ: UTF-8 text with its terminating zero (UTF-16 in the Windows registry)
constexpr uint32_t kRegistryBinary = 3;  // REG_BINARY

// Status codes, numbered as the Windows error codes the registry calls return.
constexpr int kRegistryOk = 0;
constexpr int kRegistryFailed = 1;
constexpr int kRegistryNotFound = 2;
constexpr int kRegistryAccessDenied = 5;
constexpr int kRegistryMoreData = 234;

// Creates the key when missing and stores the value (replacing one of the same name).
int registrySetValue(const char* subKey, const char* valueName, uint32_t type, const void* data, uint32_t size);

// Reads a value like RegQueryValueEx: *type (when not null) receives its type; with data null,
// *size receives its size; with a buffer smaller than the value, the result is kRegistryMoreData,
// *size the size needed and the buffer is left as it was. A missing key or value is
// kRegistryNotFound.
int registryGetValue(const char* subKey, const char* valueName, uint32_t* type, void* data, uint32_t* size);

}  // namespace ZEMPlatform
