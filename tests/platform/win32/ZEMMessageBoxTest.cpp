// Message boxes go to an installed hook, else run as a dialog program's process (a fake zenity
// here) that the caller polls.
#include "platform/win32/ZEMMessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/platform/win32/DebugOutputCapture.h"
#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/support/WaitForExit.h"
#include "tests/support/WaitUntil.h"
#endif

using namespace ZEMPlatform;

namespace {

struct Recorder {
  std::string text, caption;
  unsigned style = 99;
  static int record(void* context, const char* text, const char* caption, unsigned style) {
    auto* self = static_cast<Recorder*>(context);
    self->text = text;
    self->caption = caption;
    self->style = style;
    return 7;
  }
};

// The hook answers at once and sees the text, caption and style as given, as the tests of the
// callers need.
TEST(MessageBoxRun, AnInstalledHookAnswersAtOnce) {
  Recorder recorder;
  setMessageBoxHook(&Recorder::record, &recorder);
  MessageBoxRun run;
  EXPECT_EQ(run.start("Could not open user's preset folder", "/home/x/Documents", kMessageBoxYesNo),
            MessageBoxRun::State::Answered);
  setMessageBoxHook(nullptr, nullptr);
  EXPECT_EQ(run.answer(), 7);
  EXPECT_EQ(recorder.text, "Could not open user's preset folder");
  EXPECT_EQ(recorder.caption, "/home/x/Documents");
  EXPECT_EQ(recorder.style, kMessageBoxYesNo);
}

#ifndef _WIN32  // on Windows this would be a real, blocking dialog

// A process that no longer runs: gone, or a zombie that only its new parent has not collected.
bool hasEnded(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string fields;
  if (!std::getline(stat, fields)) return true;
  const size_t close = fields.rfind(')');
  const char state = close != std::string::npos && close + 2 < fields.size() ? fields[close + 2] : '?';
  return state == 'Z' || state == 'X';
}

// A message is an error dialog, a question a question dialog; every text is one argument, taken
// literally; the answer is the dialog's exit code, read without blocking.
TEST(MessageBoxRun, ShowsMessagesAndQuestionsInTheDialogProgramAndPollsTheAnswer) {
  const struct {
    const char* what;
    unsigned style;
    int exitCode;
    int answer;
    std::vector<std::string> arguments;
  } cases[] = {
      {"a message", kMessageBoxOk, 0, kMessageBoxResultOk,
       {"--error", "--no-markup", "--text=<b>a & b</b>", "--title=caption; rm -rf ~"}},
      {"a message closed otherwise", kMessageBoxOk, 1, kMessageBoxResultOk,
       {"--error", "--no-markup", "--text=<b>a & b</b>", "--title=caption; rm -rf ~"}},
      {"a question answered Yes", kMessageBoxYesNo, 0, kMessageBoxResultYes,
       {"--question", "--no-markup", "--text=<b>a & b</b>", "--title=caption; rm -rf ~"}},
      {"a question answered No", kMessageBoxYesNo, 1, kMessageBoxResultNo,
       {"--question", "--no-markup", "--text=<b>a & b</b>", "--title=caption; rm -rf ~"}},
      {"a question closed", kMessageBoxYesNo, 5, kMessageBoxResultNo,
       {"--question", "--no-markup", "--text=<b>a & b</b>", "--title=caption; rm -rf ~"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDialogProgram dialogs;
    dialogs.setExitCode(c.exitCode);
    dialogs.hold();
    MessageBoxRun run;
    ASSERT_EQ(run.start("<b>a & b</b>", "caption; rm -rf ~", c.style), MessageBoxRun::State::Running);
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.calls().size() == 1; }, [] {}));
    EXPECT_EQ(run.poll(), MessageBoxRun::State::Running) << "the user has not answered yet";
    dialogs.release();
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return run.poll() == MessageBoxRun::State::Answered; }, [] {}));
    EXPECT_EQ(run.answer(), c.answer);
    EXPECT_EQ(dialogs.calls()[0], c.arguments);
  }
}

TEST(MessageBoxRun, WithoutADialogProgramOrADisplayNothingShowsIt) {
  {
    NoDialogProgram none;
    MessageBoxRun run;
    EXPECT_EQ(run.start("text", "caption", kMessageBoxYesNo), MessageBoxRun::State::NotShown);
  }
  FakeDialogProgram dialogs;
  ScopedEnvironment noX11("DISPLAY", nullptr);
  ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
  MessageBoxRun run;
  EXPECT_EQ(run.start("text", "caption", kMessageBoxOk), MessageBoxRun::State::NotShown);
  EXPECT_TRUE(dialogs.calls().empty());
}

// A dialog that its owner gives up (an editor that closes) is ended and collected at once.
TEST(MessageBoxRun, EndingOrDestroyingARunTakesTheDialogProcessDown) {
  FakeDialogProgram dialogs;
  dialogs.hold();
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "ended");
    const size_t runs = dialogs.pids().size();
    auto run = std::make_unique<MessageBoxRun>();
    ASSERT_EQ(run->start("text", "", kMessageBoxYesNo), MessageBoxRun::State::Running);
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.pids().size() == runs + 1; }, [] {}));
    const pid_t dialog = static_cast<pid_t>(dialogs.pids().back());
    if (destroy) {
      run.reset();
    } else {
      run->end();
      EXPECT_EQ(run->state(), MessageBoxRun::State::NotShown);
    }
    errno = 0;
    EXPECT_EQ(waitpid(dialog, nullptr, WNOHANG), -1) << "the dialog was left running or unreaped";
    EXPECT_EQ(errno, ECHILD);
  }
}

// A dialog is not left behind (parent 1, still waiting for an answer) when its host is killed.
TEST(MessageBoxRun, TheDialogEndsWithAHostThatIsKilled) {
  FakeDialogProgram dialogs;
  dialogs.hold();
  const pid_t host = fork();
  ASSERT_GE(host, 0);
  if (host == 0) {
    MessageBoxRun run;
    run.start("text", "caption", kMessageBoxOk);
    // Lives until the test kills it. A test that fails before it does must not leave it behind
    // (holding the test runner's output pipe open): it goes by itself well after the test's waits.
    std::this_thread::sleep_for(2 * zemtest::waitLimit);
    _exit(1);
  }
  const bool shown = FakeDialogProgram::tickUntil([&] { return dialogs.pids().size() == 1; }, [] {});
  kill(host, SIGKILL);
  const bool collected = zemtest::waitForExit(host);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(collected) << "the host did not end on SIGKILL";
  const pid_t dialog = static_cast<pid_t>(dialogs.pids()[0]);
  EXPECT_TRUE(FakeDialogProgram::tickUntil([&] { return hasEnded(dialog); }, [] {}))
      << "the dialog outlived its host";
}

// zenity's own warnings (dconf, dbus) would land in the host's message log after every dialog:
// they are developer diagnostics, shown only as the debug output is.
TEST(MessageBoxRun, TheDialogProgramsWarningsReachTheStandardErrorStreamOnlyInDebugMode) {
  const struct {
    const char* setting;
    bool shown;
  } cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "unset");
    ScopedEnvironment debug("ZEM_DEBUG", c.setting);
    FakeDialogProgram dialogs;
    DebugOutputCapture capture;
    MessageBoxRun run;
    ASSERT_EQ(run.start("text", "caption", kMessageBoxOk), MessageBoxRun::State::Running);
    const bool answered = FakeDialogProgram::tickUntil([&] { return run.poll() == MessageBoxRun::State::Answered; }, [] {});
    const std::string written = capture.finish();
    ASSERT_TRUE(answered);
    EXPECT_EQ(written.find(kFakeDialogWarning) != std::string::npos, c.shown) << written;
  }
}

#endif

}  // namespace
