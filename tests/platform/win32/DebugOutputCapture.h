// Collects what the process writes to the debug output while the object lives: the standard
// error stream outside Windows; on Windows the text of OutputDebugString, received the way a
// debug monitor receives it (the shared "DBWIN_BUFFER" and its two events).
#pragma once

#include <string>

class DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

  // Stops capturing and returns everything written since construction.
  std::string finish();

 private:
  struct Monitor;
  Monitor* monitor_ = nullptr;
  std::string text_;
  bool finished_ = false;
};
