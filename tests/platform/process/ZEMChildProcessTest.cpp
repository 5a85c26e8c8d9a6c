// A child process's output and exit code as its owner polls them, and programs that cannot run.
#include "platform/process/ZEMChildProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/support/WaitForExit.h"
#include "tests/support/WaitUntil.h"

using ZEMPlatform::ChildProcess;

namespace {

std::string writeScript(const TemporaryFolder& folder, const std::string& name, const std::string& body, int mode) {
  const std::string path = folder.file(name);
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), mode);
  return path;
}

using zemtest::waitUntil;

bool pollUntilEnded(ChildProcess& process) {
  return waitUntil([&] { return process.poll(); });
}

// Reads the pipe until its writers have all closed it; false when that did not come within
// waitLimit (a writer that hangs holds it open for ever).
bool readToEnd(int fd, std::string& text) {
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) != 0) return false;
  char buffer[256];
  return waitUntil([&] {
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) {
        text.append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        return n == 0 || errno != EAGAIN;  // the end, or a failure that no later read mends
      }
    }
  });
}

// More output than a pipe holds: the program could only finish because the polls drained it
// meanwhile; the whole of it and the exit code arrive.
TEST(ChildProcess, OutputLargerThanAPipeArrivesWholeWithTheExitCode) {
  TemporaryFolder folder;
  const std::string program =
      writeScript(folder, "talker", "head -c 200000 /dev/zero | tr '\\000' x; echo; exit 3", 0755);
  const char* argv[] = {program.c_str(), nullptr};
  ChildProcess::Options options;
  options.readOutput = true;
  ChildProcess process;
  ASSERT_TRUE(process.start(argv, options));
  EXPECT_FALSE(process.start(argv, options)) << "one program at a time";
  ASSERT_TRUE(pollUntilEnded(process));
  EXPECT_FALSE(process.running());
  EXPECT_EQ(process.exitCode(), 3);
  EXPECT_EQ(process.output(), std::string(200000, 'x') + "\n");
}

TEST(ChildProcess, AProgramThatCannotRunIsNotStarted) {
  TemporaryFolder folder;
  const std::string notExecutable = writeScript(folder, "plain", "exit 0", 0644);
  const std::string missing = folder.file("missing");
  ScopedEnvironment path("PATH", folder.path().c_str());
  for (const std::string& name : {std::string("plain"), std::string("missing"), notExecutable, missing, folder.path()}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ChildProcess::findProgram(name.c_str()), "");
    const char* argv[] = {name.c_str(), nullptr};
    ChildProcess process;
    EXPECT_FALSE(process.start(argv, ChildProcess::Options()));
    EXPECT_FALSE(process.running());
    EXPECT_FALSE(ChildProcess::startDetached(argv));
  }
  const std::string runnable = writeScript(folder, "runnable", "exit 0", 0755);
  EXPECT_EQ(ChildProcess::findProgram("runnable"), runnable) << "found on PATH";
}

// A fork handler of the kind a host registers (one that takes the host's own locks, say): it
// tells, through reportFd, when a process other than the test's own forks.
int reportFd = -1;
pid_t testPid = 0;
void reportForkElsewhere() {
  if (reportFd >= 0 && getpid() != testPid) {
    const char byte = 'f';
    if (write(reportFd, &byte, 1) != 1) _exit(1);
  }
}

// Between the two forks of a detached start only what is safe after forking a process with
// other threads runs: no fork handler of the host runs in the intermediate process, where a lock
// that another thread held at the first fork is never released.
TEST(ChildProcess, ADetachedStartRunsNoForkHandlerInItsIntermediate) {
  int report[2] = {-1, -1};
  ASSERT_EQ(pipe2(report, O_CLOEXEC | O_NONBLOCK), 0);
  static const int registered = pthread_atfork(&reportForkElsewhere, nullptr, nullptr);
  ASSERT_EQ(registered, 0);
  testPid = getpid();
  reportFd = report[1];
  const char* argv[] = {"true", nullptr};
  const bool started = ChildProcess::startDetached(argv);
  reportFd = -1;
  // The intermediate has exited once the start returns: whatever it reported is in the pipe.
  char byte = 0;
  const ssize_t got = read(report[0], &byte, 1);
  close(report[0]);
  close(report[1]);
  EXPECT_TRUE(started);
  EXPECT_EQ(got, -1) << "a fork handler ran in the intermediate process";
}

// A host may run with standard input, output or error closed (started by a service manager, say):
// the descriptors it then hands out are 0, 1 and 2. The program still reads an empty standard
// input, its output still reaches the owner and its standard error is still discarded.
TEST(ChildProcess, TheProgramsStandardDescriptorsHoldWhicheverTheHostHasClosed) {
  TemporaryFolder folder;
  const std::string program = writeScript(
      folder, "descriptors", "readlink /proc/$$/fd/0; echo out; echo error >&2; readlink /proc/$$/fd/2", 0755);
  const std::vector<std::vector<int>> closedSets = {{}, {0}, {1}, {2}, {0, 1}, {1, 2}, {0, 1, 2}};
  for (const std::vector<int>& closed : closedSets) {
    std::string what = "closed:";
    for (int fd : closed) what += " " + std::to_string(fd);
    SCOPED_TRACE(what);
    int result[2] = {-1, -1};
    ASSERT_EQ(pipe2(result, O_CLOEXEC), 0);
    ASSERT_GT(result[0], 2);
    ASSERT_GT(result[1], 2);
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
      close(result[0]);
      for (int fd : closed) close(fd);
      const char* argv[] = {program.c_str(), nullptr};
      ChildProcess::Options options;
      options.readOutput = true;
      ChildProcess process;
      if (!process.start(argv, options)) _exit(2);
      if (!pollUntilEnded(process)) _exit(3);
      const std::string& output = process.output();
      if (write(result[1], output.data(), output.size()) != static_cast<ssize_t>(output.size())) _exit(4);
      _exit(0);
    }
    close(result[1]);
    std::string output;
    const bool whole = readToEnd(result[0], output);
    close(result[0]);
    if (!whole) kill(host, SIGKILL);  // it holds the pipe open: hung, and waiting for it longer shows nothing
    int status = 0;
    ASSERT_TRUE(zemtest::waitForExit(host, status)) << "the process that started the program did not end";
    ASSERT_TRUE(whole) << "the process that started the program never closed its end of the result pipe";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: not started, 3: never ended";
    EXPECT_EQ(output, "/dev/null\nout\n/dev/null\n");
  }
}

// Ending must not depend on the program's cooperation: one that ignores the polite request to
// terminate is ended and collected all the same, at once.
TEST(ChildProcess, EndingAProgramThatIgnoresTerminationReturnsPromptly) {
  TemporaryFolder folder;
  const std::string pidFile = folder.file("pid");
  const std::string program =
      writeScript(folder, "stubborn", "trap '' TERM HUP INT\necho $$ > '" + pidFile + ".new'\nmv '" + pidFile +
                                          ".new' '" + pidFile + "'\nexec sleep 600",
                  0755);
  const char* argv[] = {program.c_str(), nullptr};
  ChildProcess process;
  ASSERT_TRUE(process.start(argv, ChildProcess::Options()));
  pid_t pid = 0;
  ASSERT_TRUE(waitUntil([&] {
    std::ifstream in(pidFile);
    return static_cast<bool>(in >> pid);
  }));
  std::atomic<bool> ended{false};
  std::thread ender([&] {
    process.end();
    ended = true;
  });
  const bool prompt = waitUntil([&] { return ended.load(); });
  if (!prompt) kill(pid, SIGKILL);  // lets a hung end return, so that the test fails instead of hanging
  ender.join();
  EXPECT_TRUE(prompt) << "ending waited for a program that ignores SIGTERM";
  EXPECT_FALSE(process.running());
  EXPECT_EQ(process.exitCode(), ChildProcess::kKilled);
  errno = 0;
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "the program was left running or unreaped";
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
