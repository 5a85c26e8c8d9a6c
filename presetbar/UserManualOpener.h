// Opening the user manual from the configuration page. The installation names the manual in
// the settings store's value "ManualPath"; no deliverable writes it. Since the value comes from
// outside, only an existing regular file whose name ends in ".pdf" is handed to the shell (as
// one argument, never through a command line); anything else fails without a shell call.
#pragma once

#include <cstddef>

enum class ManualOpenResult
{
  Opened,         // the shell took the file
  NoManual,       // no value, an empty one, or not an existing regular .pdf file
  NoAssociation,  // the shell knows no program for the file
  ShellFailed     // the shell failed otherwise
};

// Texts of the messages shown for the failures.
constexpr const char* kManualFailureText = "Could not open user manual";
constexpr const char* kManualNoReaderText = "Make sure Acrobat Reader is installed";
constexpr const char* kManualNoReaderCaption = "Could not open manual file";

// Longest path read from the value: 1,024 UTF-16 characters, up to three UTF-8 bytes each.
constexpr size_t kManualPathSize = 3 * 1024 + 1;

// Reads "ManualPath" into path (kManualPathSize bytes, terminated; empty when the value is
// missing, not a text or too long). True when a path was read.
bool readManualPath(char* path);

// True for an existing regular file whose name ends in ".pdf" (any letter case).
bool isOpenableManual(const char* path);

// Reads, checks and opens the manual. Shows nothing itself: the page that asked shows the
// failure's message (manualFailureMessage) through its editor.
ManualOpenResult openUserManual();

struct ManualMessage
{
  const char* text;     // null for a manual that opened
  const char* caption;
};
ManualMessage manualFailureMessage(ManualOpenResult result);
