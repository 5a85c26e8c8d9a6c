// Saving the active preset through the bar's Save command: the offered name and folder, the
// file written through a temporary file and read back, the working folder left alone, and the
// failures that must be shown and must leave existing files as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/PresetFolders.h"
#include "core/PresetImageReader.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "core/PresetState.h"
#include "platform/win32/ZEMMessageBox.h"
#include "presetbar/PresetFileSaving.h"
#include "tests/presetbar/PresetBarFixture.h"

namespace {

namespace fs = std::filesystem;
using zemtest::PresetBarFixture;

struct Messages
{
  std::vector<std::string> texts;
  std::vector<unsigned> styles;
  int answer = ZEMPlatform::kMessageBoxResultOk;

  static int take(void* context, const char* text, const char*, unsigned style)
  {
    auto* self = static_cast<Messages*>(context);
    self->texts.emplace_back(text);
    self->styles.push_back(style);
    return self->answer;
  }
};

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

class PresetBarSaveTest : public PresetBarFixture
{
protected:
  void SetUp() override
  {
    PresetBarFixture::SetUp();
    ZEMPlatform::setMessageBoxHook(&Messages::take, &messages);
    folder = profile.userPresetFolderPath();
    fs::create_directories(folder);
    setPresetName(state->activeCurrent, "Mids");
    bar->openRouted();
  }
  void TearDown() override
  {
    ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
    PresetBarFixture::TearDown();
  }
  void saveAs(const std::string& path)
  {
    bar->dialogConfirms = true;
    bar->dialogAnswer = path;
    bar->controlValueChanged(52, 1.0);
  }

  Messages messages;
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
  EXPECT_TRUE(messages.texts.empty());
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
    ASSERT_FALSE(bar->dialogCalls.empty());
    EXPECT_EQ(bar->dialogCalls.back().defaultName, c.offered) << c.preset;
  }
  EXPECT_TRUE(filesIn(folder).empty()) << "a cancelled dialog writes nothing";
}

TEST_F(PresetBarSaveTest, AChosenNameWithoutTheExtensionAsksBeforeReplacingTheExistingPresetFile)
{
  const std::vector<uint8_t> original{'o', 'l', 'd'};
  {
    std::ofstream out(folder + "/Mids.zem", std::ios::binary);
    out.write("old", 3);
  }
  messages.answer = 7;  // No
  saveAs(folder + "/Mids");
  ASSERT_EQ(messages.styles.size(), 1u);
  EXPECT_EQ(messages.styles[0], ZEMPlatform::kMessageBoxYesNo);
  EXPECT_EQ(fileBytes(folder + "/Mids.zem"), original);

  messages.answer = ZEMPlatform::kMessageBoxResultYes;
  saveAs(folder + "/Mids");
  PresetRecord loaded{};
  EXPECT_TRUE(readPresetFile("Mids", nullptr, loaded));

  // The name the dialog showed and confirmed itself is not asked about again.
  messages.styles.clear();
  saveAs(folder + "/Mids.zem");
  EXPECT_TRUE(messages.styles.empty());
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
    messages.texts.clear();
    saveAs(c.path);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("too long"), std::string::npos);
  }
  EXPECT_TRUE(filesIn(folder).empty());
}

// A target that cannot be replaced (here a folder of that name, which even root cannot
// overwrite with a file): the failure is shown, the target stays, no temporary file is left.
TEST_F(PresetBarSaveTest, ASaveThatCannotCompleteShowsAFailureAndLeavesTheTarget)
{
  fs::create_directories(folder + "/Mids.zem/inside");
  saveAs(folder + "/Mids.zem");
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("could not be written"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(folder + "/Mids.zem/inside"));
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Mids.zem"});

  messages.texts.clear();
  saveAs(folder + "/missing/Mids.zem");
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_FALSE(fs::exists(folder + "/missing"));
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

TEST_F(PresetBarSaveTest, ALongValidFileNameIsSavedWithoutAFailure)
{
  const std::string name = std::string(245, 'L') + ".zem";
  saveAs(folder + "/" + name);
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
  EXPECT_TRUE(fs::exists(folder + "/" + name));
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{name});
}

}  // namespace
