// A child process's output and exit code as its owner polls them, and programs that cannot run.
#include "platform/process/ZEMChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/platform/win32/TemporaryFolder.h"

using ZEMPlatform::ChildProcess;

namespace {

std::string writeScript(const TemporaryFolder& folder, const std::string& name, const std::string& body, int mode) {
  const std::string path = folder.file(name);
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), mode);
  return path;
}

bool pollUntilEnded(ChildProcess& process) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!process.poll()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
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

}  // namespace
