// Preset path texts and folder helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/PresetFolders.h"
#include "core/PresetLibraryData.h"
#include "core/PresetPaths.h"
#include "tests/platform/win32/TemporaryFolder.h"

namespace {

// The split happens at the last '/' or '\\', whichever comes later. The folder part keeps that
// separator. A path with no separator returns false and changes neither text.
TEST(SplitPresetPath, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    bool split;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"X:\\a\\b.zem", true, "X:\\a\\", "b.zem"},
      {"/home/u/presets/b.zem", true, "/home/u/presets/", "b.zem"},
      {"/home/u\\x/c.zem", true, "/home/u\\x/", "c.zem"},
      {"a/b\\c.zem", true, "a/b\\", "c.zem"},
      {"nofolder.zem", false, "before/", "before.zem"},
  };
  for (const Case& c : cases) {
    // Both texts are primed with "before" values, so a case that changes nothing shows it.
    std::strcpy(lastPresetFolder, "before/");
    std::strcpy(lastPresetFileName, "before.zem");
    EXPECT_EQ(splitPresetPath(c.path), c.split) << c.path;
    EXPECT_STREQ(lastPresetFolder, c.folder);
    EXPECT_STREQ(lastPresetFileName, c.name);
  }
}

TEST(SplitPresetPath, PartsLongerThanTheirTextsChangeNothing) {
  const std::string longFolder = "/" + std::string(256, 'f') + "/b.zem";
  const std::string longName = "/a/" + std::string(257, 'n');
  // This path gives a 256-character folder ("/", 254 letters, "/") and a 256-character name,
  // exactly the most each text accepts. The failing paths exceed this by two folder characters or
  // by one name character.
  const std::string fits = "/" + std::string(254, 'f') + "/" + std::string(256, 'n');
  for (const std::string& path : {longFolder, longName}) {
    std::strcpy(lastPresetFolder, "before/");
    std::strcpy(lastPresetFileName, "before.zem");
    // A part that is too long changes neither text, not even the part that would fit.
    EXPECT_FALSE(splitPresetPath(path.c_str()));
    EXPECT_STREQ(lastPresetFolder, "before/");
    EXPECT_STREQ(lastPresetFileName, "before.zem");
  }
  EXPECT_TRUE(splitPresetPath(fits.c_str()));
  EXPECT_EQ(std::strlen(lastPresetFolder), 256u);
  EXPECT_EQ(std::strlen(lastPresetFileName), 256u);
}

TEST(EnsurePresetExtension, LeavesExactlyOneExtension) {
  // The lower-case ".zem" ending is added only when missing. A doubled ending is cut back to one,
  // and ".ZEM" does not count as an ending.
  const std::pair<const char*, const char*> cases[] = {
      {"a", "a.zem"}, {"a.zem", "a.zem"}, {"a.zem.zem", "a.zem"}, {"a.ZEM", "a.ZEM.zem"}, {".zem", ".zem"}, {"", ".zem"},
  };
  for (const auto& [in, out] : cases) {
    char name[32];
    std::strcpy(name, in);
    EXPECT_TRUE(ensurePresetExtension(name, sizeof name));
    EXPECT_STREQ(name, out) << in;
  }
}

TEST(EnsurePresetExtension, AResultThatDoesNotFitLeavesTheNameAlone) {
  // "abcdefg" plus ".zem" needs 12 bytes, more than 8, so the name stays as it was.
  char name[8] = "abcdefg";
  EXPECT_FALSE(ensurePresetExtension(name, sizeof name));
  EXPECT_STREQ(name, "abcdefg");
  // "abc.zem" already ends in ".zem" and fills all 8 bytes with its terminator, so it passes.
  char fits[8] = "abc.zem";
  EXPECT_TRUE(ensurePresetExtension(fits, sizeof fits));
  EXPECT_STREQ(fits, "abc.zem");
  // A name without a terminator inside its size returns false.
  char unterminated[4] = {'a', 'b', 'c', 'd'};
  EXPECT_FALSE(ensurePresetExtension(unterminated, sizeof unterminated));
}

TEST(PresetFolders, CountsAndNamesListingPositionsDotEntriesIncluded) {
  TemporaryFolder temp;
  std::filesystem::create_directory(temp.file("Bass"));
  std::ofstream(temp.file("a.zem")) << "x";
  // The count includes the "." and ".." entries: two items give 4.
  EXPECT_EQ(countFolderItems(temp.path().c_str()), 4);
  const std::vector<std::pair<std::string, bool>> expected = {{".", true}, {"..", true}, {"Bass", true}, {"a.zem", false}};
  std::vector<std::pair<std::string, bool>> listed;
  for (int i = 0; i < 4; ++i) {
    char name[kFolderItemNameSize];
    // isFolder is primed with the opposite answer, so a call that did not write it would show.
    bool isFolder = !expected[i].second;
    ASSERT_TRUE(getFolderItem(temp.path().c_str(), i, name, sizeof name, &isFolder));
    listed.emplace_back(name, isFolder);
  }
#ifdef _WIN32
  std::sort(listed.begin() + 2, listed.end());  // after the dot entries, the file system's order
#endif
  EXPECT_EQ(listed, expected);
  char name[kFolderItemNameSize] = "unchanged";
  bool isFolder = false;
  // Positions 4 and -1 lie outside the listing, and a 3-byte buffer cannot take "Bass". None of
  // these writes the name.
  EXPECT_FALSE(getFolderItem(temp.path().c_str(), 4, name, sizeof name, &isFolder));
  EXPECT_FALSE(getFolderItem(temp.path().c_str(), -1, name, sizeof name, &isFolder));
  char small[3];
  EXPECT_FALSE(getFolderItem(temp.path().c_str(), 2, small, sizeof small, &isFolder));
  EXPECT_STREQ(name, "unchanged");
  // A missing folder and a path of over 520 characters both count as 0 items.
  EXPECT_EQ(countFolderItems(temp.file("missing").c_str()), 0);
  const std::string tooLong = temp.path() + "/" + std::string(520, 'x');
  EXPECT_EQ(countFolderItems(tooLong.c_str()), 0);
}

TEST(PresetFolders, CreatesTheFolderThatUserPresetFolderNames) {
  TemporaryFolder temp;
  // createPresetFolder creates the path held in userPresetFolder.
  std::strcpy(userPresetFolder, temp.file("ZEM vornaScope2").c_str());
  EXPECT_TRUE(createPresetFolder());
  EXPECT_TRUE(std::filesystem::is_directory(userPresetFolder));
  EXPECT_FALSE(createPresetFolder()) << "an existing folder makes the call fail";
  // The global is cleared so later tests do not see this temporary folder.
  userPresetFolder[0] = 0;
}

}  // namespace
