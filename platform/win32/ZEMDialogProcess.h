// A dialog program (zenity) run as a child process that nobody waits for: the caller's thread
// starts it and then only looks whether it has ended, so a GUI thread keeps running while the
// dialog is up. The program gets an argument vector (never a shell command line) and none of the
// caller's descriptors beyond standard input, output and error. There is no such program on
// Windows, where the real message box runs instead: start always fails there.
#pragma once

namespace ZEMPlatform {

class DialogProcess {
public:
  static constexpr int kKilled = -1;  // the exit code of a dialog that did not exit by itself

  DialogProcess() = default;
  DialogProcess(const DialogProcess&) = delete;
  DialogProcess& operator=(const DialogProcess&) = delete;
  // A dialog still running is ended and collected: no process outlives its owner.
  ~DialogProcess();

  // True when a display is there to show a dialog on (an X11 or Wayland display is named).
  static bool displayAvailable();

  // Starts argv[0] (looked up on PATH) with argv, null-terminated. False when it could not be
  // started or one already runs.
  bool start(const char* const* argv);
  // Never blocks. True once the program has ended (its exit code is then kept).
  bool poll();
  bool running() const { return pid > 0; }
  int exitCode() const { return code; }
  // Ends a running program and collects it; its exit code becomes kKilled.
  void end();

private:
  long pid = 0;
  int code = kKilled;
};

}  // namespace ZEMPlatform
