// Child processes: a clone that shares the caller's memory until the program runs (as posix_spawn
// makes one, which cannot ask for the parent's death signal), waitpid on the child's own pid with
// WNOHANG, SIGKILL at the end.
#include "platform/process/ZEMChildProcess.h"

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace ZEMPlatform {

#ifndef _WIN32
namespace {

constexpr int kExecFailed = 127;  // the shell's exit code for a program that could not run
// The stack a child runs on until its program does: a few small system calls deep.
constexpr size_t kChildStackSize = 64 * 1024;

// Everything a child needs, prepared before the clone: the child may only make system calls.
struct ChildSetup {
  const char* program;
  char* const* argv;
  char* const* envp;
  int inputFd;       // becomes standard input, or -1
  int outputFd;      // becomes standard output, or -1
  int errorFd;       // becomes standard error, or -1
  long openMax;      // the highest descriptor number to close when close_range is missing
  pid_t parent;      // the parent's pid, or 0 when the child need not die with it
  sigset_t callerMask;   // the caller's signal mask, the program's again
  char* programStack;    // a detached start's second stack (its top)
  volatile int error;    // written by a child that could not run the program: its errno
};

[[noreturn]] void failChild(ChildSetup& setup) {
  setup.error = errno != 0 ? errno : ECHILD;
  _exit(kExecFailed);
}

// The child shares the caller's memory: a handler of the host run in it would work on the host's
// data. Signals stay blocked until the handlers are the defaults (ignored ones stay ignored, as
// across a fork and exec).
void resetSignalHandlers() {
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction action;
    if (sigaction(signal, nullptr, &action) != 0) continue;
    if (action.sa_handler == SIG_IGN || action.sa_handler == SIG_DFL) continue;
    action.sa_handler = SIG_DFL;
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

// A host started with its standard descriptors closed hands out 0, 1 and 2 for the child's own
// descriptors: each source is moved above them first, so placing one never overwrites another,
// and every placed copy loses close-on-exec.
bool placeStandardDescriptors(const ChildSetup& setup) {
  const int sources[3] = {setup.inputFd, setup.outputFd, setup.errorFd};
  int lifted[3] = {-1, -1, -1};
  for (int target = 0; target < 3; ++target) {
    const int fd = sources[target];
    if (fd < 0) continue;
    lifted[target] = fd > STDERR_FILENO ? fd : fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (lifted[target] < 0) return false;
  }
  for (int target = 0; target < 3; ++target) {
    if (lifted[target] >= 0 && dup2(lifted[target], target) != target) return false;
  }
  return true;
}

// Everything the child does before its program runs. Only async-signal-safe calls: it shares
// the memory of a host whose other threads keep running and may hold any lock.
[[noreturn]] void becomeProgram(ChildSetup& setup) {
  resetSignalHandlers();
  if (setup.parent != 0) {
    // SIGKILL when the thread that started it ends, the host killed by a signal included. A
    // parent that ended before this call would send nothing: then end here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) failChild(setup);
    if (getppid() != setup.parent) _exit(kExecFailed);
  }
  if (!placeStandardDescriptors(setup)) failChild(setup);
  // None of the host's other descriptors (its pipes, devices, sockets) reach the program.
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    for (long fd = STDERR_FILENO + 1; fd < setup.openMax; ++fd) fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
  }
  sigprocmask(SIG_SETMASK, &setup.callerMask, nullptr);
  execve(setup.program, setup.argv, setup.envp);
  failChild(setup);
}

int runProgram(void* setup) { becomeProgram(*static_cast<ChildSetup*>(setup)); }

// The short-lived parent of a detached program: it starts the program the same way and exits,
// so the program is nobody's child.
int runIntermediate(void* argument) {
  ChildSetup& setup = *static_cast<ChildSetup*>(argument);
  resetSignalHandlers();
  if (clone(&runProgram, setup.programStack, CLONE_VM | CLONE_VFORK | SIGCHLD, &setup) < 0) setup.error = errno;
  _exit(0);
}

void collect(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Runs entry in a child that shares this process's memory, as vfork does: nothing is copied,
// and this thread waits only until the child has run its program or has given up, which it
// reports in setup.error. The child's pid, or -1.
pid_t cloneChild(int (*entry)(void*), ChildSetup& setup, size_t stacks) {
  const size_t size = kChildStackSize * stacks;
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) return -1;
  char* const base = static_cast<char*>(memory);
  setup.programStack = base + kChildStackSize;
  setup.error = 0;
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &setup.callerMask);
  const pid_t child = clone(entry, base + size, CLONE_VM | CLONE_VFORK | SIGCHLD, &setup);
  pthread_sigmask(SIG_SETMASK, &setup.callerMask, nullptr);
  munmap(memory, size);
  if (child > 0 && setup.error != 0) {
    collect(child);
    return -1;
  }
  return child;
}

void closeIfOpen(int fd) {
  if (fd >= 0) close(fd);
}

long highestDescriptor() {
  const long max = sysconf(_SC_OPEN_MAX);
  return max > 0 && max < 65536 ? max : 65536;
}

// A start that succeeds leaves the caller's errno as it was: the lookup's misses write it, and so
// does the child, which shares the calling thread's errno until its program runs.
class ErrnoKeeper {
public:
  ErrnoKeeper() : saved(errno) {}
  void restore() const { errno = saved; }

private:
  const int saved;
};

ChildSetup makeSetup(const std::string& program, const char* const* argv, pid_t parent) {
  ChildSetup setup{};
  setup.program = program.c_str();
  setup.argv = const_cast<char* const*>(argv);
  setup.envp = environ;
  setup.inputFd = -1;
  setup.outputFd = -1;
  setup.errorFd = -1;
  setup.openMax = highestDescriptor();
  setup.parent = parent;
  return setup;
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
  const ErrnoKeeper keeper;
  // The lookup and every allocation happen here, before the clone.
  const std::string program = findProgram(argv[0]);
  if (program.empty()) return false;
  // Close-on-exec from the start: a child that another thread of the host starts meanwhile must
  // not hold the write end, or the end of the output would never be seen.
  int outputPipe[2] = {-1, -1};
  if (options.readOutput && pipe2(outputPipe, O_CLOEXEC) != 0) return false;
  // Standard input is never the host's (which may be closed, or a terminal); standard error is
  // discarded unless asked for.
  const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
  ChildSetup setup = makeSetup(program, argv, getpid());
  setup.inputFd = nullFd;
  setup.outputFd = outputPipe[1];
  setup.errorFd = options.keepErrorOutput ? -1 : nullFd;
  const pid_t child = nullFd >= 0 ? cloneChild(&runProgram, setup, 1) : -1;
  closeIfOpen(outputPipe[1]);
  closeIfOpen(nullFd);
  if (child < 0) {
    closeIfOpen(outputPipe[0]);
    return false;
  }
  // The read end never blocks: the GUI thread only takes what is there.
  if (outputPipe[0] >= 0) fcntl(outputPipe[0], F_SETFL, fcntl(outputPipe[0], F_GETFL) | O_NONBLOCK);
  pid = child;
  outputFd = outputPipe[0];
  code = kKilled;
  text.clear();
  keeper.restore();
  return true;
#endif
}

bool ChildProcess::running() const { return pid > 0 || outputFd >= 0; }

void ChildProcess::readOutput() {
#ifndef _WIN32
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
#endif
}

bool ChildProcess::poll() {
#ifdef _WIN32
  return true;
#else
  readOutput();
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
  if (pid == 0 && outputFd >= 0) {
    // The program is gone and all it wrote is in the pipe. The end of the pipe is not waited
    // for: a process that another thread of the host forked while the pipe was open holds a copy
    // of its write end for as long as it lives.
    readOutput();
    closeIfOpen(outputFd);
    outputFd = -1;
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
  const ErrnoKeeper keeper;
  const std::string program = findProgram(argv[0]);
  if (program.empty()) return false;
  ChildSetup setup = makeSetup(program, argv, 0);
  // The intermediate has exited once this returns (it waited for the program to run or fail):
  // collecting it takes no time.
  const pid_t intermediate = cloneChild(&runIntermediate, setup, 2);
  if (intermediate < 0) return false;
  collect(intermediate);
  if (setup.error != 0) return false;
  keeper.restore();
  return true;
#endif
}

}  // namespace ZEMPlatform
