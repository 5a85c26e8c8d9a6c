// The start of a child program seen from inside. C library calls that the start makes are
// replaced in this program (an executable of its own, so no other test shares them) to do, at
// that exact moment, what a host's other threads or the system may do there: another thread
// forks while the output pipe is open, the program ends between the owner's read and its wait, a
// signal reaches a child before its program runs, the short-lived intermediate of a detached
// start cannot start the program, the host itself cannot make a child.
#include "platform/process/ZEMChildProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/support/WaitForExit.h"
#include "tests/support/WaitUntil.h"

using ZEMPlatform::ChildProcess;

namespace {

const pid_t hostPid = getpid();

// The process a call is made in: a child that shares the host's memory sees the host's globals.
pid_t callingProcess() { return static_cast<pid_t>(syscall(SYS_getpid)); }

// ---- another thread forks while the output pipe is open

std::atomic<bool> forkAtNextPipe{false};
int bystanderRelease = -1;  // read end: the bystander lives until its write end closes
int bystanderReleaseWrite = -1;
pid_t bystander = 0;
int bystanderHeldFd = -1;   // the write end as the bystander holds it
ino_t bystanderHeldPipe = 0;

void forkBystanderOnAnotherThread(const int fds[2]) {
  bystanderHeldFd = fds[1];
  struct stat info {};
  bystanderHeldPipe = fstat(fds[1], &info) == 0 ? info.st_ino : 0;
  std::thread([] {
    bystander = fork();
    if (bystander == 0) {
      // Lives until the test lets it go; a start that waited for it fails its test meanwhile.
      close(bystanderReleaseWrite);
      pollfd release{bystanderRelease, POLLIN, 0};
      ::poll(&release, 1, 60000);
      _exit(0);
    }
  }).join();
}

// ---- a signal reaches a child before its program runs

std::atomic<int> signalToInject{0};
std::atomic<pid_t> lastInjected{0};
std::atomic<int> injections{0};
std::atomic<int> handlerRunsInChildren{0};

void hostHandler(int) {
  if (callingProcess() != hostPid) ++handlerRunsInChildren;
}

using SigactionFunction = int (*)(int, const struct sigaction*, struct sigaction*);
SigactionFunction nextSigaction() {
  static const auto next = reinterpret_cast<SigactionFunction>(dlsym(RTLD_NEXT, "sigaction"));
  return next;
}

// ---- the intermediate of a detached start cannot start the program, or the host cannot make a child

std::atomic<bool> refuseCloneInChildren{false};
std::atomic<bool> refuseCloneInHost{false};
std::atomic<int> refusedClones{0};

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);
CloneFunction nextClone() {
  static const auto next = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
  return next;
}

// ---- the program writes its last words and ends between the owner's read and its wait

std::string finishBeforeWaitFifo;  // armed: the program's release before the next wait
std::atomic<bool> finishBeforeNextWait{false};
bool hasExited(pid_t pid);

}  // namespace

// The replacements. Each passes on to the C library's own call when the test has not armed it.
extern "C" int pipe2(int fds[2], int flags) noexcept {
  const int result = static_cast<int>(syscall(SYS_pipe2, fds, flags));
  if (result == 0 && forkAtNextPipe.exchange(false)) forkBystanderOnAnotherThread(fds);
  return result;
}

// The first call that a child makes here sends it the armed signal: a signal that arrives as the
// child begins, whatever its mask lets through then.
extern "C" int sigaction(int signal, const struct sigaction* action, struct sigaction* old) noexcept {
  const int inject = signalToInject.load();
  if (inject != 0) {
    const pid_t self = callingProcess();
    if (self != hostPid && lastInjected.exchange(self) != self) {
      ++injections;
      syscall(SYS_kill, self, inject);
    }
  }
  return nextSigaction()(signal, action, old);
}

// Armed, a wait for a program first lets it write its answer and waits until it has ended: as if
// it had done so just after the owner last read its output.
extern "C" pid_t waitpid(pid_t pid, int* status, int options) {
  if (pid > 0 && finishBeforeNextWait.exchange(false)) {
    const int fifo = open(finishBeforeWaitFifo.c_str(), O_WRONLY | O_CLOEXEC);
    if (fifo >= 0) {
      if (write(fifo, "answer\n", 7) != 7) {
      }
      close(fifo);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!hasExited(pid) && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return static_cast<pid_t>(syscall(SYS_wait4, pid, status, options, nullptr));
}

extern "C" int clone(int (*entry)(void*), void* stack, int flags, void* argument, ...) noexcept {
  const bool inHost = callingProcess() == hostPid;
  if (inHost ? refuseCloneInHost.load() : refuseCloneInChildren.load()) {
    ++refusedClones;
    errno = EAGAIN;  // as when the user's process limit is reached
    return -1;
  }
  pid_t* parentTid = nullptr;
  void* tls = nullptr;
  pid_t* childTid = nullptr;
  if (flags & (CLONE_PARENT_SETTID | CLONE_SETTLS | CLONE_CHILD_SETTID | CLONE_CHILD_CLEARTID | CLONE_PIDFD)) {
    va_list extra;
    va_start(extra, argument);
    parentTid = va_arg(extra, pid_t*);
    tls = va_arg(extra, void*);
    childTid = va_arg(extra, pid_t*);
    va_end(extra);
  }
  return nextClone()(entry, stack, flags, argument, parentTid, tls, childTid);
}

namespace {

using zemtest::waitUntil;

// Whether the program has exited, without collecting it: that stays the owner's poll.
bool hasExited(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

std::string linkTarget(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t n = readlink(path.c_str(), target, sizeof target);
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

std::string writeFile(const TemporaryFolder& folder, const std::string& name, const std::string& body, int mode) {
  const std::string path = folder.file(name);
  std::ofstream(path) << body;
  chmod(path.c_str(), mode);
  return path;
}

bool exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// The calling thread's signal mask for the length of a test, restored after it.
class ScopedMask {
public:
  explicit ScopedMask(const std::vector<int>& blocked) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : blocked) sigaddset(&set, signal);
    pthread_sigmask(SIG_SETMASK, &set, &previous);
  }
  ~ScopedMask() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }

private:
  sigset_t previous;
};

// The blocked signals of the calling thread, as /proc shows a process's (a hexadecimal mask).
std::string currentMaskText() {
  sigset_t set;
  pthread_sigmask(SIG_SETMASK, nullptr, &set);
  unsigned long long bits = 0;
  for (int signal = 1; signal <= 64; ++signal) {
    if (sigismember(&set, signal) == 1) bits |= 1ULL << (signal - 1);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", bits);
  return text;
}

class ScopedHandler {
public:
  ScopedHandler(int signal, void (*handler)(int)) : signal(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
  }
  ~ScopedHandler() { sigaction(signal, &previous, nullptr); }

private:
  int signal;
  struct sigaction previous {};
};

// A pipe whose write end the test closes to let the bystander go.
struct ReleasePipe {
  ReleasePipe() {
    if (pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
    bystanderRelease = fds[0];
    bystanderReleaseWrite = fds[1];
  }
  void release() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  ~ReleasePipe() {
    release();
    if (fds[0] >= 0) close(fds[0]);
    if (bystander > 0) {
      EXPECT_TRUE(zemtest::waitForExit(bystander)) << "the process forked while the pipe was open did not end once let go";
    }
    bystander = 0;
  }
  int fds[2] = {-1, -1};
};

// A host thread that forks while a dialog starts makes a process that holds a copy of the output
// pipe's write end for as long as it lives (close-on-exec does not reach a process that runs no
// program). The answer must come once the program has ended, not once that process has.
TEST(ChildProcessStart, TheAnswerComesWhenTheProgramEndsThoughAProcessForkedMeanwhileHoldsThePipe) {
  ReleasePipe release;
  ASSERT_GE(release.fds[0], 0);
  const char* argv[] = {"echo", "hi", nullptr};
  ChildProcess::Options options;
  options.readOutput = true;
  ChildProcess process;
  forkAtNextPipe = true;
  const bool started = process.start(argv, options);
  forkAtNextPipe = false;
  ASSERT_TRUE(started);
  ASSERT_GT(bystander, 0) << "no process was forked while the pipe was open";
  ASSERT_NE(bystanderHeldPipe, 0u);
  EXPECT_EQ(linkTarget("/proc/" + std::to_string(bystander) + "/fd/" + std::to_string(bystanderHeldFd)),
            "pipe:[" + std::to_string(bystanderHeldPipe) + "]")
      << "the forked process does not hold the output pipe's write end";

  const pid_t program = static_cast<pid_t>(process.processId());
  ASSERT_TRUE(waitUntil([&] { return hasExited(program); })) << "echo never ended";
  EXPECT_TRUE(process.poll()) << "the answer waits for the forked process, which still holds the pipe";
  EXPECT_FALSE(process.running());
  EXPECT_EQ(process.output(), "hi\n");
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(waitpid(bystander, nullptr, WNOHANG), 0) << "the forked process had ended: the test showed nothing";
}

// What the program writes just before it ends arrives with its end, though the owner last read
// the pipe before the program wrote.
TEST(ChildProcessStart, TheLastWordsBeforeTheProgramEndsArriveWithItsEnd) {
  TemporaryFolder folder;
  finishBeforeWaitFifo = folder.file("release");
  ASSERT_EQ(mkfifo(finishBeforeWaitFifo.c_str(), 0600), 0);
  const std::string program =
      writeFile(folder, "answers", "#!/bin/sh\nread line < '" + finishBeforeWaitFifo + "'\necho \"$line\"\n", 0755);
  const char* argv[] = {program.c_str(), nullptr};
  ChildProcess::Options options;
  options.readOutput = true;
  ChildProcess process;
  ASSERT_TRUE(process.start(argv, options));
  finishBeforeNextWait = true;
  const bool ended = process.poll();
  ASSERT_FALSE(finishBeforeNextWait.exchange(false)) << "the poll made no wait for the program to end before";
  EXPECT_TRUE(ended);
  EXPECT_EQ(process.output(), "answer\n");
  EXPECT_EQ(process.exitCode(), 0);
}

// The child shares the host's memory until its program runs: a handler of the host run in it would
// work on the host's data (twice, or half-way). A signal that reaches the child as it begins must
// not run the host's handler there, and the program still runs (the signal is one that is ignored
// by default, as a terminal's resize is).
TEST(ChildProcessStart, ASignalReachingTheChildBeforeItsProgramRunsNeverRunsTheHostsHandler) {
  ScopedHandler handler(SIGWINCH, &hostHandler);
  handlerRunsInChildren = 0;
  lastInjected = 0;
  signalToInject = SIGWINCH;
  for (int round = 0; round < 3; ++round) {
    const int before = injections;
    const char* argv[] = {"echo", "ran", nullptr};
    ChildProcess::Options options;
    options.readOutput = true;
    ChildProcess process;
    ASSERT_TRUE(process.start(argv, options));
    ASSERT_TRUE(waitUntil([&] { return process.poll(); }));
    EXPECT_EQ(process.output(), "ran\n");
    EXPECT_GT(injections, before) << "the child made no call to send the signal from";

    const int beforeDetached = injections;
    const char* detached[] = {"true", nullptr};
    EXPECT_TRUE(ChildProcess::startDetached(detached));
    EXPECT_GT(injections, beforeDetached) << "the detached start's children made no call to send the signal from";
  }
  signalToInject = 0;
  EXPECT_EQ(handlerRunsInChildren, 0) << "the host's handler ran inside a child";
}

// The program starts with the signal mask of the thread that started it, and that thread has its
// own mask back after the start, whichever way the start went.
TEST(ChildProcessStart, TheProgramStartsWithTheCallersMaskAndTheCallerKeepsIt) {
  const std::vector<std::vector<int>> masks = {{}, {SIGUSR2}, {SIGUSR2, SIGWINCH, SIGTERM}};
  for (const std::vector<int>& blocked : masks) {
    ScopedMask mask(blocked);
    const std::string expected = currentMaskText();
    SCOPED_TRACE("mask " + expected);
    const char* argv[] = {"grep", "^SigBlk:", "/proc/self/status", nullptr};
    ChildProcess::Options options;
    options.readOutput = true;
    ChildProcess process;
    ASSERT_TRUE(process.start(argv, options));
    EXPECT_EQ(currentMaskText(), expected) << "after the start";
    ASSERT_TRUE(waitUntil([&] { return process.poll(); }));
    EXPECT_EQ(process.output(), "SigBlk:\t" + expected + "\n") << "the program's mask";
  }
}

TEST(ChildProcessStart, EveryWayAStartEndsGivesTheCallerItsMaskBack) {
  TemporaryFolder folder;
  const std::string refused = writeFile(folder, "refused", "not a program\n", 0755);
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  ChildProcess kept;
  const Case cases[] = {
      {"start",
       [&] {
         const char* argv[] = {"true", nullptr};
         EXPECT_TRUE(kept.start(argv, ChildProcess::Options()));
       }},
      {"start refused by execve",
       [&] {
         const char* argv[] = {refused.c_str(), nullptr};
         ChildProcess process;
         EXPECT_FALSE(process.start(argv, ChildProcess::Options()));
       }},
      {"detached start",
       [&] {
         const char* argv[] = {"true", nullptr};
         EXPECT_TRUE(ChildProcess::startDetached(argv));
       }},
      {"detached start refused by execve",
       [&] {
         const char* argv[] = {refused.c_str(), nullptr};
         EXPECT_FALSE(ChildProcess::startDetached(argv));
       }},
      {"detached start whose intermediate cannot start the program",
       [&] {
         const char* argv[] = {"true", nullptr};
         refuseCloneInChildren = true;
         EXPECT_FALSE(ChildProcess::startDetached(argv));
         refuseCloneInChildren = false;
       }},
      // The mask is all blocked while the host's own clone is made: a clone that fails must not
      // leave it so.
      {"start whose clone the host cannot make",
       [&] {
         const char* argv[] = {"true", nullptr};
         ChildProcess::Options options;
         options.readOutput = true;
         ChildProcess process;
         const int refusedBefore = refusedClones;
         refuseCloneInHost = true;
         EXPECT_FALSE(process.start(argv, options));
         refuseCloneInHost = false;
         EXPECT_GT(refusedClones, refusedBefore) << "the start never made its clone";
         EXPECT_FALSE(process.running());
       }},
      {"detached start whose clone the host cannot make",
       [&] {
         const char* argv[] = {"true", nullptr};
         const int refusedBefore = refusedClones;
         refuseCloneInHost = true;
         EXPECT_FALSE(ChildProcess::startDetached(argv));
         refuseCloneInHost = false;
         EXPECT_GT(refusedClones, refusedBefore) << "the start never made its clone";
       }},
  };
  ScopedMask mask({SIGUSR2, SIGPIPE});
  const std::string expected = currentMaskText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    EXPECT_EQ(currentMaskText(), expected);
  }
  EXPECT_TRUE(waitUntil([&] { return kept.poll(); }));
}

// A file that carries the execute bit is still refused by execve when it is neither a program nor
// a script with an interpreter that exists: the start says so, and nothing runs.
TEST(ChildProcessStart, AFileThatExecveRefusesIsNotStarted) {
  TemporaryFolder folder;
  const std::string marker = folder.file("ran");
  const std::vector<std::string> refused = {
      writeFile(folder, "text", "touch '" + marker + "'\n", 0755),
      writeFile(folder, "interpreter-missing", "#!" + folder.file("no-shell") + "\ntouch '" + marker + "'\n", 0755),
      writeFile(folder, "empty", "", 0755),
  };
  for (const std::string& file : refused) {
    SCOPED_TRACE(file);
    ASSERT_EQ(ChildProcess::findProgram(file.c_str()), file) << "the lookup finds it: only execve refuses it";
    const char* argv[] = {file.c_str(), nullptr};
    ChildProcess process;
    EXPECT_FALSE(process.start(argv, ChildProcess::Options()));
    EXPECT_FALSE(process.running());
    EXPECT_FALSE(ChildProcess::startDetached(argv));
  }
  EXPECT_FALSE(exists(marker));
}

// The short-lived intermediate of a detached start may fail to start the program (the user's
// process limit, memory): the start says so.
TEST(ChildProcessStart, ADetachedStartWhoseIntermediateCannotStartTheProgramFails) {
  TemporaryFolder folder;
  const std::string marker = folder.file("ran");
  const char* argv[] = {"touch", marker.c_str(), nullptr};
  const int refusedBefore = refusedClones;
  refuseCloneInChildren = true;
  const bool started = ChildProcess::startDetached(argv);
  refuseCloneInChildren = false;
  ASSERT_GT(refusedClones, refusedBefore) << "the intermediate never tried to start the program";
  EXPECT_FALSE(started);
  EXPECT_FALSE(exists(marker));
  // Nothing is left broken: the next start runs the program.
  ASSERT_TRUE(ChildProcess::startDetached(argv));
  EXPECT_TRUE(waitUntil([&] { return exists(marker); }));
}

// The caller's errno is its own: a start that succeeds leaves it as it was, though the child
// shares the calling thread's errno until its program runs.
TEST(ChildProcessStart, ASuccessfulStartLeavesErrnoAsItWas) {
  ChildProcess process;
  const char* argv[] = {"true", nullptr};
  errno = EDOM;
  const bool started = process.start(argv, ChildProcess::Options());
  const int afterStart = errno;
  errno = ERANGE;
  const bool detached = ChildProcess::startDetached(argv);
  const int afterDetached = errno;
  EXPECT_TRUE(started);
  EXPECT_TRUE(detached);
  EXPECT_EQ(afterStart, EDOM);
  EXPECT_EQ(afterDetached, ERANGE);
  EXPECT_TRUE(waitUntil([&] { return process.poll(); }));
}

}  // namespace
