// What a path names: used before a path read from outside is handed to the shell, so that only
// an existing regular file is ever opened.
#pragma once

namespace ZEMPlatform {

// True when path (UTF-8) names an existing regular file (a link is followed); false for
// folders, devices, sockets, missing paths, null and paths longer than the system calls take.
bool isRegularFile(const char* path);

}  // namespace ZEMPlatform
