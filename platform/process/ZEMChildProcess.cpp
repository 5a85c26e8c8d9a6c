// Child processes: fork and exec (posix_spawn cannot ask for the parent's death signal), waitpid
// on the child's own pid with WNOHANG, SIGKILL at the end.
#include "platform/process/ZEMChildProcess.h"

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ZEMPlatform {

#ifndef _WIN32
namespace {

constexpr int kExecFailed = 127;  // the shell's exit code for a program that could not run

struct ChildSetup {
  const char* program;
  char* const* argv;
  int outputFd;      // becomes standard output, or -1
  int errorFd;       // becomes standard error, or -1
  int failureFd;     // where a failure before the program runs is reported (close-on-exec)
  long openMax;      // the highest descriptor number to close when close_range is missing
  pid_t parent;      // the parent's pid, or 0 when the child need not die with it
};

void reportFailure(int failureFd) {
  const int error = errno;
  ssize_t written = 0;
  do {
    written = write(failureFd, &error, sizeof error);
  } while (written < 0 && errno == EINTR);
}

// Everything the child does between fork and exec. Only async-signal-safe calls: another thread
// of the host may have held a lock (malloc's, stdio's) at the moment of the fork.
[[noreturn]] void becomeProgram(const ChildSetup& setup) {
  if (setup.parent != 0) {
    // SIGKILL when the thread that started it ends, the host killed by a signal included. A
    // parent that ended before this call would send nothing: then end here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != setup.parent) _exit(kExecFailed);
  }
  if (setup.outputFd >= 0 && dup2(setup.outputFd, STDOUT_FILENO) < 0) {
    reportFailure(setup.failureFd);
    _exit(kExecFailed);
  }
  if (setup.errorFd >= 0 && dup2(setup.errorFd, STDERR_FILENO) < 0) {
    reportFailure(setup.failureFd);
    _exit(kExecFailed);
  }
  // None of the host's other descriptors (its pipes, devices, sockets) reach the program; the
  // failure report's stays usable until the exec closes it.
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    for (long fd = STDERR_FILENO + 1; fd < setup.openMax; ++fd) fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  }
  execv(setup.program, setup.argv);
  reportFailure(setup.failureFd);
  _exit(kExecFailed);
}

// Waits until the child has run its program (the close-on-exec report pipe closes empty) or has
// failed before (it reports errno). Returns true for a program that runs.
bool programStarted(int failureReadFd) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(failureReadFd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(failureReadFd);
  return got == 0;
}

void collect(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void closeIfOpen(int fd) {
  if (fd >= 0) close(fd);
}

long highestDescriptor() {
  const long max = sysconf(_SC_OPEN_MAX);
  return max > 0 && max < 65536 ? max : 65536;
}

}  // namespace
#endif

ChildProcess::~ChildProcess() { end(); }

std::string ChildProcess::findProgram(const char* name) {
#ifdef _WIN32
  (void)name;
  return std::string();
#else
  if (name == nullptr || name[0] == 0) return std::string();
  auto runnable = [](const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  const std::string given(name);
  if (given.find('/') != std::string::npos) return runnable(given) ? given : std::string();
  // Without PATH, the folders the C library's own lookup uses.
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "/bin:/usr/bin";
  size_t begin = 0;
  while (begin <= folders.size()) {
    size_t end = folders.find(':', begin);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = end > begin ? folders.substr(begin, end - begin) : std::string(".");
    const std::string candidate = folder + "/" + given;
    if (runnable(candidate)) return candidate;
    begin = end + 1;
  }
  return std::string();
#endif
}

bool ChildProcess::start(const char* const* argv, const Options& options) {
#ifdef _WIN32
  (void)argv;
  (void)options;
  return false;
#else
  if (running() || argv == nullptr || argv[0] == nullptr) return false;
  // The lookup and every allocation happen here, before the fork.
  const std::string program = findProgram(argv[0]);
  if (program.empty()) return false;
  // Close-on-exec from the start: a child that another thread of the host starts meanwhile must
  // not hold the write end, or the end of the output would never be seen.
  int outputPipe[2] = {-1, -1};
  if (options.readOutput && pipe2(outputPipe, O_CLOEXEC) != 0) return false;
  const int nullFd = options.keepErrorOutput ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  int failurePipe[2] = {-1, -1};
  const bool ready = (options.keepErrorOutput || nullFd >= 0) && pipe2(failurePipe, O_CLOEXEC) == 0;
  const ChildSetup setup{program.c_str(), const_cast<char* const*>(argv), outputPipe[1], nullFd, failurePipe[1],
                         highestDescriptor(), getpid()};
  const pid_t child = ready ? fork() : -1;
  if (child == 0) becomeProgram(setup);
  closeIfOpen(outputPipe[1]);
  closeIfOpen(nullFd);
  closeIfOpen(failurePipe[1]);
  if (child < 0 || !programStarted(failurePipe[0])) {
    if (child > 0) collect(child);
    closeIfOpen(child < 0 ? failurePipe[0] : -1);
    closeIfOpen(outputPipe[0]);
    return false;
  }
  // The read end never blocks: the GUI thread only takes what is there.
  if (outputPipe[0] >= 0) fcntl(outputPipe[0], F_SETFL, fcntl(outputPipe[0], F_GETFL) | O_NONBLOCK);
  pid = child;
  outputFd = outputPipe[0];
  code = kKilled;
  text.clear();
  return true;
#endif
}

bool ChildProcess::running() const { return pid > 0 || outputFd >= 0; }

bool ChildProcess::poll() {
#ifdef _WIN32
  return true;
#else
  char buffer[4096];
  while (outputFd >= 0) {
    const ssize_t n = read(outputFd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      close(outputFd);
      outputFd = -1;
    } else if (errno != EINTR) {
      break;
    }
  }
  if (pid > 0) {
    int status = 0;
    pid_t reaped = 0;
    do {
      reaped = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped != 0) {
      // A host that collects every child itself (ECHILD) leaves no exit code: the program counts
      // as ended without an answer.
      code = reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : kKilled;
      pid = 0;
    }
  }
  return !running();
#endif
}

void ChildProcess::end() {
#ifndef _WIN32
  if (!running()) return;
  if (pid > 0) {
    // SIGKILL, so that the wait below cannot hang on a program that ignores a polite request.
    kill(static_cast<pid_t>(pid), SIGKILL);
    collect(static_cast<pid_t>(pid));
  }
  closeIfOpen(outputFd);
  pid = 0;
  outputFd = -1;
  code = kKilled;
  text.clear();
#endif
}

bool ChildProcess::startDetached(const char* const* argv) {
#ifdef _WIN32
  (void)argv;
  return false;
#else
  if (argv == nullptr || argv[0] == nullptr) return false;
  const std::string program = findProgram(argv[0]);
  if (program.empty()) return false;
  int failurePipe[2] = {-1, -1};
  if (pipe2(failurePipe, O_CLOEXEC) != 0) return false;
  const ChildSetup setup{program.c_str(), const_cast<char* const*>(argv), -1, -1, failurePipe[1],
                         highestDescriptor(), 0};
  const pid_t intermediate = fork();
  if (intermediate == 0) {
    // _Fork, not fork: fork would run the host's fork handlers here, after a fork of a process
    // with other threads, where a lock another thread held is never released.
    const pid_t grandchild = _Fork();
    if (grandchild == 0) becomeProgram(setup);
    if (grandchild < 0) reportFailure(failurePipe[1]);
    _exit(0);
  }
  close(failurePipe[1]);
  if (intermediate < 0) {
    close(failurePipe[0]);
    return false;
  }
  // The report pipe closes once the program runs (or reports a failure) and the intermediate
  // has exited; collecting the intermediate then takes no time.
  const bool started = programStarted(failurePipe[0]);
  collect(intermediate);
  return started;
#endif
}

}  // namespace ZEMPlatform
