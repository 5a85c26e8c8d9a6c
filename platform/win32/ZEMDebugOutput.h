// Diagnostic text for a developer: the debugger output on Windows, the standard error stream here.
#pragma once

namespace ZEMPlatform {

// Writes the text as it stands (no line break added); null writes nothing.
void writeDebugOutput(const char* text);

}  // namespace ZEMPlatform
