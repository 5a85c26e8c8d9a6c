// A stand-in for the dialog program zenity, first on PATH while it lives, with a display named as
// on a desktop: a shell script that logs every call (its process id and arguments, one line in
// one write), warns on its standard error as zenity does, prints the answer the test set (a
// chosen path) and exits with the test's exit code (0: OK or Yes, 1: No or cancelled). While
// held it does not end, as a dialog the user has not answered yet; after about a minute held it
// gives up, so that a GUI thread that waits for it fails its test instead of hanging it.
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

  // Every run started so far, its arguments after the program name. A run killed while it
  // logs is missing: only finished lines count.
  std::vector<std::vector<std::string>> calls() const;
  // The process id of each run in calls(), in the same order.
  std::vector<long> pids() const;
  // The runs that have taken their exit code and written their output (they are about to exit).
  size_t endedRuns() const;

  // Calls tick until done answers true; false when that took longer than a generous bound (a
  // loaded machine must not fail it, a hung dialog must not hang the test).
  static bool tickUntil(const std::function<bool()>& done, const std::function<void()>& tick);

 private:
  void write(const std::string& name, const std::string& text) const;
  // The finished lines of the call log, each split at the field separator.
  std::vector<std::vector<std::string>> loggedLines() const;

  TemporaryFolder folder_;
  ScopedEnvironment path_;
  ScopedEnvironment display_;
};

// PATH without any dialog program.
// The warning that every run writes to its standard error.
constexpr const char* kFakeDialogWarning = "Gtk-WARNING **: fake dialog warning";

class NoDialogProgram {
 public:
  NoDialogProgram();

 private:
  TemporaryFolder empty_;
  ScopedEnvironment path_;
};
