// Diagnostic text for a developer: the debugger output on Windows, which no user sees; here the
// standard error stream, which a host's terminal shows, so only when ZEM_DEBUG is "1".
#pragma once

namespace ZEMPlatform {

// Writes the text as it stands (no line break added) to the debug output when it is wanted;
// null writes nothing.
void writeDebugOutput(const char* text);

}  // namespace ZEMPlatform
