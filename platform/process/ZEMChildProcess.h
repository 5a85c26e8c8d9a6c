// A program run as a child process that the caller never waits for: a GUI thread (the host's)
// starts it and then only looks whether it has ended, so the host keeps running while a dialog
// is up. The program gets an argument vector (never a shell command line) and none of the
// caller's descriptors beyond standard output and error; its standard input is empty, its
// standard output can be kept for the caller (whatever descriptors the caller has open or
// closed), its standard error is discarded unless asked for. Starting one copies nothing of the
// caller's memory, however large. It ends with the thread that started it, so a host killed by a
// signal leaves no dialog behind. There are no such programs
// on Windows, where the real dialogs run instead: start always fails there.
#pragma once

#include <string>

namespace ZEMPlatform {

class ChildProcess {
public:
  static constexpr int kKilled = -1;  // the exit code of a program that did not exit by itself

  struct Options {
    bool readOutput = false;       // its standard output is kept (output()); else the caller's
    bool keepErrorOutput = false;  // its standard error is the caller's; else discarded
  };

  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A program still running is ended and collected: no process outlives its owner.
  ~ChildProcess();

  // The file that starting name would run: name itself when it holds a slash, else the first
  // executable file of that name in a PATH folder (an empty entry is the current folder). Empty
  // when there is none.
  static std::string findProgram(const char* name);

  // Starts argv[0] (looked up as findProgram does) with argv, null-terminated. False when it
  // could not be started or one already runs.
  bool start(const char* const* argv, const Options& options);
  // Never blocks: reads what output is there and collects the program once it has exited. True
  // once it has ended and all it wrote is read (output that processes it left behind write after
  // it has ended is not waited for); exitCode() and output() are then final.
  bool poll();
  bool running() const;
  // The running program's process id (to find its windows), 0 once it has been collected.
  long processId() const { return pid; }
  int exitCode() const { return code; }
  const std::string& output() const { return text; }
  // Ends a running program and collects it at once; its exit code becomes kKilled.
  void end();

  // Starts argv as nobody's child: an intermediate process starts it and exits at once, so it
  // is never waited for, never left as a zombie of the caller, and outlives the caller (the
  // shell's opener hands over to a browser or viewer). False when it could not be started.
  static bool startDetached(const char* const* argv);

private:
  // Takes what output is there without waiting; closes the pipe at its end.
  void readOutput();

  long pid = 0;
  int outputFd = -1;
  int code = kKilled;
  std::string text;
};

}  // namespace ZEMPlatform
