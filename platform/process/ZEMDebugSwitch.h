// The developer's diagnostics switch. On Windows diagnostics go to the debugger output, which no
// user sees, so they are always wanted; elsewhere they would land in a host's terminal or its
// message log, so only while the environment variable ZEM_DEBUG is exactly "1".
#pragma once

namespace ZEMPlatform {

bool isDebugOutputWanted();

}  // namespace ZEMPlatform
