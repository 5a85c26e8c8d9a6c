// Saving the active preset through the bar's Save command: the offered name and folder, the
// file written through a temporary file and read back, the working folder left alone, and the
// failures that must be shown and must leave existing files as they were. Messages and questions
// take the real path: a dialog program (a fake zenity on PATH) that the bar's idle tick polls, or
// none, when the bar shows the message in its name field and a question takes its safe answer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/PresetFolders.h"
#include "core/PresetImageReader.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "core/PresetTree.h"
#include "core/UserPresetScan.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/PresetFileSaving.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/presetbar/PresetBarFixture.h"

namespace {

namespace fs = std::filesystem;
using zemtest::PresetBarFixture;

std::vector<uint8_t> fileBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> filesIn(const std::string& folder)
{
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  return names;
}

bool hasArgument(const std::vector<std::string>& call, const std::string& argument)
{
  for (const std::string& a : call)
    if (a == argument)
      return true;
  return false;
}

class PresetBarSaveTest : public PresetBarFixture
{
protected:
  void SetUp() override
  {
    PresetBarFixture::SetUp();
    folder = profile.userPresetFolderPath();
    fs::create_directories(folder);
    setPresetName(state->activeCurrent, "Mids");
    bar->openRouted();
  }
  void saveAs(const std::string& path)
  {
    bar->dialogConfirms = true;
    bar->dialogAnswer = path;
    bar->controlValueChanged(52, 1.0);
    bar->answerFileDialog();
  }
  // Idle ticks until the dialogs that the bar started have ended and their answers arrived.
  void tickUntilDialogsEnd(const FakeDialogProgram& dialogs, size_t runs)
  {
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.endedRuns() >= runs; }, [&] { bar->idle(); }));
    // The process exits right after; its end is seen at the ticks that follow.
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isAsking() && !bar->messages->isShowing(); },
                                             [&] { bar->idle(); }));
  }
  bool nameFieldShows(const char* text) const
  {
    return std::strncmp(nameShown(), text, PresetBarNameControl::kNameSize - 1) == 0 &&
           std::strcmp(bar->nameControl->getTooltipText(), text) == 0;
  }

  std::string folder;
};

TEST_F(PresetBarSaveTest, OffersThePresetNameInTheUserPresetFolderAndWritesAFileThatLoadsBack)
{
  master.setParameter(3, 0.375);
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);

  saveAs(folder + "/Mids.zem");

  ASSERT_EQ(bar->dialogCalls.size(), 1u);
  const auto& call = bar->dialogCalls[0];
  EXPECT_EQ(call.title, "Save preset");
  EXPECT_EQ(call.folder, std::string(userPresetFolder));
  EXPECT_EQ(call.defaultName, "Mids.zem");
  EXPECT_EQ(call.filter, "ZEM Preset");
  EXPECT_EQ(call.extension, "zem");
  EXPECT_EQ(call.capacity, 1024u);

  PresetRecord loaded{};
  ASSERT_TRUE(readPresetFile("Mids", nullptr, loaded));
  EXPECT_STREQ(loaded.name, "Mids");
  EXPECT_EQ(loaded.values[3], 0.375f);
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Mids.zem"}) << "no temporary file is left";
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
  EXPECT_EQ(*state->activeModified, 1) << "saving keeps the modified mark";
  EXPECT_STREQ(nameShown(), "Mids") << "no message took the name field";
}

TEST_F(PresetBarSaveTest, TheOfferedNameIsASingleSafeFileName)
{
  const struct
  {
    const char* preset;
    const char* offered;
  } cases[] = {
      {"Mids", "Mids.zem"},
      {"a/b\\c:d", "a_b_c_d.zem"},
      {"../up", ".._up.zem"},
      {"Lows.zem.zem", "Lows.zem"},
  };
  for (const auto& c : cases) {
    setPresetName(state->activeCurrent, c.preset);
    bar->controlValueChanged(52, 1.0);
    bar->answerFileDialog();
    ASSERT_FALSE(bar->dialogCalls.empty());
    EXPECT_EQ(bar->dialogCalls.back().defaultName, c.offered) << c.preset;
  }
  EXPECT_TRUE(filesIn(folder).empty()) << "a cancelled dialog writes nothing";
}

// The dialog confirmed an overwrite of "Mids" only: replacing "Mids.zem" is asked in a dialog
// of its own, whose answer arrives at a later tick while the bar keeps running.
TEST_F(PresetBarSaveTest, AChosenNameWithoutTheExtensionAsksBeforeReplacingTheExistingPresetFile)
{
  const std::vector<uint8_t> original{'o', 'l', 'd'};
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  FakeDialogProgram dialogs;
  dialogs.setExitCode(1);  // No
  saveAs(folder + "/Mids");
  tickUntilDialogsEnd(dialogs, 1);
  ASSERT_EQ(dialogs.calls().size(), 1u);
  const std::vector<std::string> question = dialogs.calls()[0];
  EXPECT_TRUE(hasArgument(question, "--question"));
  EXPECT_TRUE(hasArgument(question, "--text=Mids.zem already exists. Replace it?"));
  EXPECT_TRUE(hasArgument(question, "--title=Save preset"));
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), original);

  dialogs.setExitCode(0);  // Yes
  dialogs.hold();
  saveAs(folder + "/Mids");
  for (int tick = 0; tick < 5; ++tick)
    bar->idle();
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), original) << "nothing is replaced before the answer";
  dialogs.release();
  PresetRecord loaded{};
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return readPresetFile("Mids", nullptr, loaded); },
                                           [&] { bar->idle(); }));

  // The name the dialog showed and confirmed itself is not asked about again.
  saveAs(folder + "/Mids.zem");
  // A question asked now would be answered only after its dialog had logged its call.
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isAsking(); }, [&] { bar->idle(); }));
  EXPECT_EQ(dialogs.calls().size(), 2u);
}

// Without a dialog program the question cannot be asked: the file is kept (the safe answer) and
// the name field says so.
TEST_F(PresetBarSaveTest, WithoutADialogProgramReplacingIsNotAskedButRefusedVisibly)
{
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  NoDialogProgram none;
  saveAs(folder + "/Mids");
  bar->idle();
  EXPECT_FALSE(bar->messages->isAsking()) << "the question has not ended with its safe answer";
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(nameFieldShows("Not saved: the file exists.")) << nameShown();
  EXPECT_TRUE(bar->nameControl->isModified()) << "drawn to stand out";

  // It stays long enough to be read, then the preset's name comes back.
  for (int tick = 0; tick < PresetBarMessages::kShownTicks - 2; ++tick)
    bar->idle();
  EXPECT_TRUE(nameFieldShows("Not saved: the file exists."));
  for (int tick = 0; tick < 2; ++tick)
    bar->idle();
  EXPECT_STREQ(nameShown(), "Mids");
  EXPECT_STREQ(bar->nameControl->getTooltipText(), PresetBarNameControl::kTooltip);

  // The question is over: the next save is not refused as one still running.
  saveAs(folder + "/Mids.zem");
  EXPECT_EQ(bar->dialogCalls.size(), 2u);
  PresetRecord loaded{};
  EXPECT_TRUE(readPresetFile("Mids", nullptr, loaded)) << "the later save wrote nothing";
}

// The bar's messages and questions belong to the editor's top-level window, which the window
// manager then keeps them above.
TEST_F(PresetBarSaveTest, MessagesAndQuestionsBelongToTheEditorsWindow)
{
  bar->ownerWindow = 0x2a00007;
  const std::string attach = "--attach=" + std::to_string(0x2a00007);
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  FakeDialogProgram dialogs;
  dialogs.setExitCode(1);
  saveAs(folder + "/Mids");  // a question: replace the existing file?
  tickUntilDialogsEnd(dialogs, 1);
  saveAs("Mids.zem");  // a message: no folder
  tickUntilDialogsEnd(dialogs, 2);
  ASSERT_EQ(dialogs.calls().size(), 2u);
  EXPECT_TRUE(hasArgument(dialogs.calls()[0], "--question"));
  EXPECT_TRUE(hasArgument(dialogs.calls()[0], attach));
  EXPECT_TRUE(hasArgument(dialogs.calls()[1], "--error"));
  EXPECT_TRUE(hasArgument(dialogs.calls()[1], attach));
}

// A question or message asked for again while its dialog is up (the user may have minimised it)
// is brought into sight by its dialog's process, neither ignored nor shown a second time.
TEST_F(PresetBarSaveTest, ADialogAskedForAgainWhileUpIsBroughtIntoSightNotShownTwice)
{
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  const struct
  {
    const char* what;
    std::string chosen;
    std::function<void()> askAgain;
  } cases[] = {
      {"the replace question, Save clicked again", folder + "/Mids", [&] { bar->controlValueChanged(52, 1.0); }},
      {"the no-folder message, the same save again", "Mids.zem", [&] { saveAs("Mids.zem"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDialogProgram dialogs;
    dialogs.setExitCode(1);  // No
    dialogs.hold();
    bar->broughtIntoSight.clear();
    saveAs(c.chosen);
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.pids().size() == 1; }, [&] { bar->idle(); }));
    c.askAgain();
    EXPECT_EQ(bar->broughtIntoSight, std::vector<long>{dialogs.pids()[0]});
    dialogs.release();
    // Every dialog started has logged its call before it could end.
    tickUntilDialogsEnd(dialogs, 1);
    EXPECT_EQ(dialogs.calls().size(), 1u) << "asked again, a second dialog came up";
  }
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST_F(PresetBarSaveTest, PathsThatDoNotFitAreRefusedAndShown)
{
  const std::string longName(300, 'n');
  const struct
  {
    const char* what;
    std::string path;
  } cases[] = {
      {"a file name longer than 255 characters", folder + "/" + longName},
      {"no room for the extension", "/" + std::string(1019, 'p')},
      {"no folder", "Mids.zem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDialogProgram dialogs;
    saveAs(c.path);
    tickUntilDialogsEnd(dialogs, 1);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_TRUE(hasArgument(dialogs.calls()[0], "--error"));
    EXPECT_TRUE(hasArgument(dialogs.calls()[0],
                            "--text=The preset file path is too long or names no folder; nothing was saved."));
  }
  EXPECT_TRUE(filesIn(folder).empty());
}

// A target that cannot be replaced (here a folder of that name, which even root cannot
// overwrite with a file): the failure is shown, the target stays, no temporary file is left.
TEST_F(PresetBarSaveTest, ASaveThatCannotCompleteShowsAFailureAndLeavesTheTarget)
{
  fs::create_directories(folder + "/Mids.zem/inside");
  {
    FakeDialogProgram dialogs;
    saveAs(folder + "/Mids.zem");
    tickUntilDialogsEnd(dialogs, 1);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_TRUE(hasArgument(dialogs.calls()[0], "--text=The preset file could not be written."));
  }
  EXPECT_TRUE(fs::is_directory(folder + "/Mids.zem/inside"));
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Mids.zem"});

  NoDialogProgram none;
  saveAs(folder + "/missing/Mids.zem");
  EXPECT_TRUE(nameFieldShows("The preset file could not be written.")) << nameShown();
  EXPECT_FALSE(fs::exists(folder + "/missing"));
}

// Closing the editor takes a question that is still up down: the dialog process ends and its
// answer never reaches the closed bar.
TEST_F(PresetBarSaveTest, ClosingTheEditorTakesAnOpenQuestionDownUnanswered)
{
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  FakeDialogProgram dialogs;
  dialogs.hold();
  saveAs(folder + "/Mids");
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.calls().size() == 1; }, [&] { bar->idle(); }));
  const pid_t question = static_cast<pid_t>(dialogs.pids()[0]);
  bar->releaseOpenedViews();  // the editor host's close
  errno = 0;
  EXPECT_EQ(waitpid(question, nullptr, WNOHANG), -1) << "the question's dialog was left up or unreaped";
  EXPECT_EQ(errno, ECHILD);
  dialogs.release();
  // With its dialog gone nothing can answer the question: the ticks that would take an answer
  // replace nothing.
  bar->presetState = state;
  for (int tick = 0; tick < 30; ++tick)
    bar->idle();
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(PresetFileSaving, WritesThroughATemporaryFileAndRefusesAMissingFolder)
{
  const std::string base = fs::temp_directory_path() / ("zem-save-" + std::to_string(getpid()));
  fs::create_directories(base);
  const uint8_t bytes[] = {1, 2, 3, 4};
  EXPECT_TRUE(writePresetFileAtomically((base + "/").c_str(), "x.zem", bytes, sizeof bytes));
  EXPECT_EQ(fileBytes(base + "/x.zem"), (std::vector<uint8_t>{1, 2, 3, 4}));
  EXPECT_FALSE(writePresetFileAtomically((base + "/missing/").c_str(), "x.zem", bytes, sizeof bytes));
  EXPECT_FALSE(writePresetFileAtomically((base + "/").c_str(), "", bytes, sizeof bytes));
  EXPECT_EQ(filesIn(base), std::vector<std::string>{"x.zem"});
  fs::remove_all(base);
}

// File names up to the file system's 255 bytes are saved: the temporary file beside the target
// must not be what makes the name too long.
TEST(PresetFileSaving, NamesUpToTheLongestTheFileSystemTakesAreWritten)
{
  const std::string base = fs::temp_directory_path() / ("zem-save-long-" + std::to_string(getpid()));
  fs::create_directories(base);
  const uint8_t bytes[] = {5, 6, 7};
  for (size_t stem : {1u, 200u, 245u, 251u}) {
    const std::string name = std::string(stem, 'n') + ".zem";
    SCOPED_TRACE(name.size());
    EXPECT_TRUE(writePresetFileAtomically((base + "/").c_str(), name.c_str(), bytes, sizeof bytes));
    EXPECT_EQ(fileBytes(base + "/" + name), (std::vector<uint8_t>{5, 6, 7}));
    EXPECT_EQ(filesIn(base), std::vector<std::string>{name}) << "nothing else is left beside it";
    fs::remove(base + "/" + name);
  }
  // One byte more than a file name may have is refused, and leaves nothing behind.
  const std::string tooLong = std::string(252, 'n') + ".zem";
  EXPECT_FALSE(writePresetFileAtomically((base + "/").c_str(), tooLong.c_str(), bytes, sizeof bytes));
  EXPECT_TRUE(filesIn(base).empty());
  fs::remove_all(base);
}

// My presets lists a file whose name before ".zem" fits an entry's field, up to 63 bytes: such a
// name is saved and listed; one it would never list is refused when it is chosen, with the limit
// in the message, and nothing is written.
TEST_F(PresetBarSaveTest, ANameMyPresetsWouldNotListIsRefusedWithTheLimitAndNothingIsWritten)
{
  const std::string tooLong = "--text=The name is too long for My presets, which lists names of up to 63 bytes "
                              "before \".zem\" (63 plain ASCII letters; other letters take two or more bytes). "
                              "Nothing was saved.";
  const std::string noName = "--text=A preset file needs a name before \".zem\"; nothing was saved.";
  const auto repeated = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
      out += text;
    return out;
  };
  const std::string eAcute = "\xc3\xa9";  // two bytes
  const struct
  {
    const char* what;
    std::string chosen;
    std::string listedAs;  // empty: refused
    std::string message;
  } cases[] = {
      {"63 letters", std::string(63, 'a') + ".zem", std::string(63, 'a'), ""},
      {"63 letters chosen without the extension", std::string(63, 'b'), std::string(63, 'b'), ""},
      {"31 two-byte letters and one more: 63 bytes", repeated(eAcute, 31) + "c.zem", repeated(eAcute, 31) + "c", ""},
      {"64 letters", std::string(64, 'd') + ".zem", "", tooLong},
      {"64 letters chosen without the extension", std::string(64, 'e'), "", tooLong},
      {"32 two-byte letters: 64 bytes", repeated(eAcute, 32) + ".zem", "", tooLong},
      {"245 letters", std::string(245, 'L') + ".zem", "", tooLong},
      {"no name before the extension", ".zem", "", noName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDialogProgram dialogs;
    saveAs(folder + "/" + c.chosen);
    if (c.listedAs.empty()) {
      tickUntilDialogsEnd(dialogs, 1);
      ASSERT_EQ(dialogs.calls().size(), 1u);
      EXPECT_TRUE(hasArgument(dialogs.calls()[0], "--error"));
      EXPECT_TRUE(hasArgument(dialogs.calls()[0], c.message));
      EXPECT_TRUE(filesIn(folder).empty()) << "nothing is written";
      continue;
    }
    EXPECT_FALSE(bar->messages->isShowing()) << bar->nameControl->getTooltipText();
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{c.listedAs + ".zem"});
    scanUserPresetFolder();
    const PresetCategory* all = userPresetTree->categories[0];
    ASSERT_EQ(all->entryCount, 1);
    EXPECT_EQ(std::string(all->entries[0]->fileName), c.listedAs) << "listed in My presets";
    fs::remove(folder + "/" + c.listedAs + ".zem");
  }
}

}  // namespace
