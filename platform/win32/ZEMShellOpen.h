// The shell's "open" verb for a web address, a folder or a document, shown normally and without
// owner window. The result follows the Windows convention: above 32 means the shell took it.
#pragma once

#include <cstdint>

namespace ZEMPlatform {

constexpr intptr_t kShellOpenStarted = 42;   // any value above 32 means success
constexpr intptr_t kShellOpenNotFound = 2;   // the opener could not be started, or a bad target

using ShellOpenHook = intptr_t (*)(void* context, const char* target);

// Opens target (UTF-8). On Windows through ShellExecuteW; here by starting "xdg-open" with the
// target as its only argument (an argument vector, never a shell command line). An empty target,
// one longer than 512 characters, or one starting with '-' (which the opener would take for an
// option) is refused.
intptr_t shellOpen(const char* target);

// Routes every open to hook (null restores the default); tests record the targets this way.
void setShellOpenHook(ShellOpenHook hook, void* context);

}  // namespace ZEMPlatform
