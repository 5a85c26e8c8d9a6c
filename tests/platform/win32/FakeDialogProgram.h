// A stand-in for the dialog program zenity, first on PATH while it lives, with a display named as
// on a desktop: a shell script that logs every call's arguments, prints the answer the test set
// (a chosen path) and exits with the test's exit code (0: OK or Yes, 1: No or cancelled). While
// held it does not end, as a dialog the user has not answered yet.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/win32/TemporaryFolder.h"

class FakeDialogProgram {
 public:
  FakeDialogProgram();
  ~FakeDialogProgram();

  void setExitCode(int code);
  void setOutput(const std::string& text);
  // Runs started from now on wait until release.
  void hold();
  void release();

  // Every run started so far, its arguments after the program name.
  std::vector<std::vector<std::string>> calls() const;
  // The runs that have taken their exit code and written their output (they are about to exit).
  size_t endedRuns() const;

  // Calls tick until done answers true; false when that took longer than a generous bound (a
  // loaded machine must not fail it, a hung dialog must not hang the test).
  static bool tickUntil(const std::function<bool()>& done, const std::function<void()>& tick);

 private:
  void write(const std::string& name, const std::string& text) const;

  TemporaryFolder folder_;
  ScopedEnvironment path_;
  ScopedEnvironment display_;
};

// PATH without any dialog program.
class NoDialogProgram {
 public:
  NoDialogProgram();

 private:
  TemporaryFolder empty_;
  ScopedEnvironment path_;
};
