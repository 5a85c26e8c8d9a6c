// Diagnostic lines for a developer watching the debugger output.
#pragma once

// Writes a line break, the text and a tab to the debug output.
void printDebugText(const char* text);
