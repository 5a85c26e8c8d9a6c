// The preset library: the user preset folder, the factory trees, the My presets scan and its
// order, loading by position, and the limits of the records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FactoryPrograms.h"
#include "core/PresetImageWriter.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "core/PresetTreeSort.h"
#include "core/UserPresetScan.h"
#include "platform/win32/ZEMShellOpen.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/core/PresetTestProfile.h"

using namespace imagebytes;
namespace fs = std::filesystem;

namespace {

// Fixture for the library tests. Each test gets its own PresetTestProfile member, and every preset
// file and folder is written under that profile. TearDown frees the library so the trees that
// setUpUserPresetFolder builds never carry over into the next test.
class PresetLibraryTest : public ::testing::Test {
 protected:
  // Freeing must also work after a test has already freed the library itself, as the loop of the
  // overlong-profile test does.
  void TearDown() override { freePresetLibrary(); }

  std::string folder() const { return profile.userPresetFolderPath(); }
  // Writes a preset file whose parameter 1 holds marker, so that a load shows which file it was.
  void savePreset(const std::string& relativePath, float marker) {
    // Only parameter 1 differs between the files a test writes, so the value loadedMarker reads
    // back names the file that was loaded.
    PresetRecord record = sampleRecord("file", 0.1f);
    record.values[1] = marker;
    writeFile(folder() + "/" + relativePath, presetImage(nullptr, record));
  }
  static std::vector<std::string> categoryNames() {
    std::vector<std::string> names;
    // Only positions below categoryCount are read. Slot 127 holds the main folder separately, so
    // tests read it directly.
    for (int c = 0; c < userPresetTree->categoryCount; ++c) names.push_back(userPresetTree->categories[c]->name);
    return names;
  }
  static std::vector<std::string> entryNames(int category) {
    std::vector<std::string> names;
    const PresetCategory* slot = userPresetTree->categories[category];
    // The listed name drops the .zem ending: Bass.zem is listed as "Bass".
    for (int e = 0; e < slot->entryCount; ++e) names.push_back(slot->entries[e]->fileName);
    return names;
  }
  static double loadedMarker(int category, int entry) {
    // The -7 fill keeps an untouched array from passing for a marker. A failed load returns -1,
    // which the EXPECT_GT(marker, 0.0) checks catch.
    double values[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    if (!loadPresetEntry(kPresetGroupUser, category, entry, values)) return -1;
    return values[1];
  }

  PresetTestProfile profile;
};

// A fresh profile with a Documents folder gets its preset folder created. The user tree has "All"
// as its only counted category, with no entries, while slot 127, outside the count, still carries
// the main folder's name.
TEST_F(PresetLibraryTest, FreshProfileGetsTheThreeFolderLevelsAndAnEmptyAll) {
  fs::create_directories(profile.home() + "/Documents");
  setUpUserPresetFolder();
  EXPECT_TRUE(presetTreesBuilt);
  EXPECT_EQ(std::string(userPresetFolder), folder());
  EXPECT_TRUE(fs::is_directory(folder()));
  EXPECT_EQ(categoryNames(), std::vector<std::string>{"All"});
  EXPECT_EQ(userPresetTree->categories[0]->entryCount, 0);
  EXPECT_STREQ(userPresetTree->categories[127]->name, "#MAIN FOLDER");
}

// Without a Documents folder, the preset folder path is still created.
TEST_F(PresetLibraryTest, ProfileWithoutDocumentsFolderStillGetsItsPresetFolder) {
  setUpUserPresetFolder();
  EXPECT_TRUE(fs::is_directory(folder()));
}

// Two cases: the variable unset (nullptr), and a 1101-character path longer than the folder text
// can take. Both leave the folder text empty and the user tree as a lone, empty "All", yet the
// factory tree keeps its eight programs.
TEST_F(PresetLibraryTest, WithoutAProfileOrWithAnOverlongOneTheLibraryHoldsOnlyFactoryPresets) {
  const std::string overlong = "/" + std::string(1100, 'p');
  for (const char* profilePath : {static_cast<const char*>(nullptr), overlong.c_str()}) {
    // Both variables get the same value, so the outcome does not hang on which one the platform
    // reads.
    ScopedEnvironment userProfile("USERPROFILE", profilePath);
    ScopedEnvironment home("HOME", profilePath);
    setUpUserPresetFolder();
    EXPECT_STREQ(userPresetFolder, "");
    EXPECT_EQ(categoryNames(), std::vector<std::string>{"All"});
    EXPECT_EQ(applicationPresetTree->categories[0]->entryCount, 8);
    double values[8];
    // With "All" empty, even entry 0 of My presets gives nothing to load.
    EXPECT_FALSE(loadPresetEntry(kPresetGroupUser, 0, 0, values));
    // The library is freed within each iteration so the second case builds from nothing; TearDown
    // then frees it once more.
    freePresetLibrary();
  }
}

TEST_F(PresetLibraryTest, BuildingAgainReplacesTheLibrary) {
  savePreset("Sub/a.zem", 0.3f);
  setUpUserPresetFolder();
  setUpUserPresetFolder();  // the borrowed entries of "All" must not be freed twice
  // After the second build, the main folder holds no file, so "All" lists just Sub's "a", and
  // category 1 (Sub) loads its marker.
  EXPECT_EQ(entryNames(0), std::vector<std::string>{"a"});
  EXPECT_FLOAT_EQ(static_cast<float>(loadedMarker(1, 0)), 0.3f);
}

TEST_F(PresetLibraryTest, SubFoldersBecomeCategoriesSortedWithoutRegardToCase) {
  // A folder whose name starts with a dot is not made a category. The others sort
  // case-insensitively, so "Alpha" comes before "beta".
  for (const char* name : {"beta", "Alpha", "gamma", ".hidden"}) fs::create_directories(folder() + "/" + name);
  setUpUserPresetFolder();
  EXPECT_EQ(categoryNames(), (std::vector<std::string>{"All", "Alpha", "beta", "gamma"}));
}

TEST_F(PresetLibraryTest, OnlyFilesEndingInLowerCaseZemAreListed) {
  // Only Bass.zem should be listed. The other names test an upper-case ending, another ending, an
  // empty base name and a folder named like a preset.
  savePreset("Bass.zem", 0.25f);
  // Lead.ZEM, not Bass.ZEM: on Windows that would be the same file as Bass.zem.
  for (const char* name : {"Lead.ZEM", "notes.txt", ".zem"}) writeFile(folder() + "/" + name, {1, 2, 3});
  fs::create_directories(folder() + "/Folder.zem");
  setUpUserPresetFolder();
  // A folder called Folder.zem becomes a category, not an entry.
  EXPECT_EQ(categoryNames(), (std::vector<std::string>{"All", "Folder.zem"}));
  EXPECT_EQ(entryNames(0), std::vector<std::string>{"Bass"});
  // A folderIndex of 0 marks a file of the main folder itself.
  EXPECT_EQ(userPresetTree->categories[0]->entries[0]->folderIndex, 0);
  EXPECT_FLOAT_EQ(static_cast<float>(loadedMarker(0, 0)), 0.25f);
  // Folder.zem holds no files, so its category is empty.
  EXPECT_EQ(userPresetTree->categories[1]->entryCount, 0);
}

TEST_F(PresetLibraryTest, SubFolderPresetsLoadFromTheirFolderAfterSorting) {
  savePreset("zeta/a.zem", 0.11f);
  savePreset("Mid/A.zem", 0.22f);
  savePreset("Mid/b.zem", 0.33f);
  savePreset("c.zem", 0.44f);
  setUpUserPresetFolder();
  // Mid sorts before zeta, so Mid is category 1 and zeta is category 2.
  ASSERT_EQ(categoryNames(), (std::vector<std::string>{"All", "Mid", "zeta"}));
  EXPECT_EQ(entryNames(1), (std::vector<std::string>{"A", "b"}));
  // A marker of 0.22 shows that Mid/A.zem was read. The entry keeps its own folder after the
  // categories were sorted.
  EXPECT_FLOAT_EQ(static_cast<float>(loadedMarker(1, 0)), 0.22f);
  EXPECT_FLOAT_EQ(static_cast<float>(loadedMarker(2, 0)), 0.11f);
  // "All" lists every file once; equal names after upper-casing keep changing places, so only
  // the set is fixed for a and A.
  const std::vector<std::string> all = entryNames(0);
  // "All" holds a and A in either order, then b and c.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[2], "b");
  EXPECT_EQ(all[3], "c");
  for (int e = 0; e < 4; ++e) {
    const double marker = loadedMarker(0, e);
    // A failed load returns -1, so every entry of "All" must load from the folder it was found in.
    EXPECT_GT(marker, 0.0) << all[static_cast<size_t>(e)] << " loads from its own folder";
  }
}

TEST_F(PresetLibraryTest, RescanAfterAFolderIsDeletedListsEveryRemainingFileOnce) {
  savePreset("One/x.zem", 0.1f);
  savePreset("Two/y.zem", 0.2f);
  savePreset("Two/z.zem", 0.3f);
  savePreset("w.zem", 0.4f);
  setUpUserPresetFolder();
  // "All" merges every folder's files into one sorted list.
  ASSERT_EQ(entryNames(0), (std::vector<std::string>{"w", "x", "y", "z"}));
  fs::remove_all(folder() + "/Two");
  // The rescan runs on its own, without setUpUserPresetFolder, and must drop the vanished folder
  // and its files.
  scanUserPresetFolder();
  EXPECT_EQ(categoryNames(), (std::vector<std::string>{"All", "One"}));
  EXPECT_EQ(entryNames(0), (std::vector<std::string>{"w", "x"}));
  // Entry 1, x, still loads 0.1 from One after the category list shrank.
  EXPECT_FLOAT_EQ(static_cast<float>(loadedMarker(0, 1)), 0.1f);
}

// The main folder and Many each hold 600 files. "All" stops at 512 although 1200 files exist, and
// each folder category stops at 512 too.
TEST_F(PresetLibraryTest, SixHundredFilesAreCappedAt512PerCategory) {
  fs::create_directories(folder() + "/Many");
  for (int i = 0; i < 600; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.zem", i);
    writeFile(folder() + "/" + name, {0});
    writeFile(folder() + "/Many/" + name, {0});
  }
  setUpUserPresetFolder();
  EXPECT_EQ(userPresetTree->categories[0]->entryCount, 512) << "All";
  EXPECT_EQ(userPresetTree->categories[1]->entryCount, 512) << "Many";
  EXPECT_EQ(userPresetTree->categories[127]->entryCount, 512) << "main folder";
}

// A 63-character name, file base or folder, is kept. A 64-character one is skipped entirely, not
// cut short.
TEST_F(PresetLibraryTest, NamesThatDoNotFitTheirFieldAreSkipped) {
  savePreset(std::string(63, 'f') + ".zem", 0.1f);
  savePreset(std::string(64, 'g') + ".zem", 0.1f);
  fs::create_directories(folder() + "/" + std::string(63, 'c'));
  fs::create_directories(folder() + "/" + std::string(64, 'd'));
  setUpUserPresetFolder();
  EXPECT_EQ(categoryNames(), (std::vector<std::string>{"All", std::string(63, 'c')}));
  EXPECT_EQ(entryNames(0), std::vector<std::string>{std::string(63, 'f')});
}

// The scan reads at most 127 listing positions. The dot entries take two, leaving 125 folders plus
// "All", so the count never reaches slot 127.
TEST_F(PresetLibraryTest, ManySubFoldersNeverReachTheSlotOfAll) {
  for (int i = 0; i < 140; ++i) fs::create_directories(folder() + "/f" + std::to_string(1000 + i));
  setUpUserPresetFolder();
  EXPECT_LE(userPresetTree->categoryCount, 127);
  EXPECT_EQ(userPresetTree->categoryCount, 126) << "127 listing positions, two of them . and ..";
  EXPECT_STREQ(userPresetTree->categories[0]->name, "All");
  EXPECT_STREQ(userPresetTree->categories[127]->name, "#MAIN FOLDER");
}

// Each factory tree has two categories, "All" and one named category, each listing eight programs.
TEST_F(PresetLibraryTest, FactoryTreesListEightProgramsPerCategoryWithInitInSlotEight) {
  setUpUserPresetFolder();
  const std::pair<PresetTree*, const char*> trees[] = {{applicationPresetTree, "Tutorial"},
                                                       {designerPresetTree, "Corvelind"}};
  for (const auto& [tree, named] : trees) {
    ASSERT_EQ(tree->categoryCount, 2);
    EXPECT_STREQ(tree->categories[0]->name, "All");
    EXPECT_STREQ(tree->categories[1]->name, named);
    for (int c = 0; c < 2; ++c) {
      const PresetCategory* category = tree->categories[c];
      EXPECT_EQ(category->entryCount, 8);
      // The loop runs to index 8: slot 8 is filled with factory index 8 even though entryCount
      // stops at 8.
      for (int e = 0; e < 9; ++e) {
        ASSERT_NE(category->entries[e], nullptr);
        EXPECT_EQ(category->entries[e]->factoryIndex, e);
      }
    }
  }
  double values[8];
  // Entry 7 of the application group's named category loads exactly factory program 7.
  ASSERT_TRUE(loadPresetEntry(kPresetGroupApplication, 1, 7, values));
  double expected[8];
  getFactoryProgram(7, expected, nullptr, nullptr);
  for (int p = 0; p < 8; ++p) EXPECT_EQ(values[p], expected[p]);
  char name[kPresetCategoryNameSize] = "unchanged";
  // getCategoryName copies the category name into the caller's buffer.
  getCategoryName(kPresetGroupDesigner, 1, name);
  EXPECT_STREQ(name, "Corvelind");
}

TEST_F(PresetLibraryTest, PositionsOutsideTheTreesLoadNothing) {
  savePreset("a.zem", 0.5f);
  setUpUserPresetFolder();
  struct Case {
    int group, category, entry;
  };
  // Group 3 and -1 lie outside the groups, category 128 and -1 outside the 128 slots, and entry
  // 512 and -1 outside the 512-entry cap. Every case must return false and leave the values
  // untouched.
  const Case cases[] = {{3, 0, 0}, {-1, 0, 0}, {0, 128, 0}, {0, -1, 0}, {0, 0, 512}, {0, 0, -1}, {0, 5, 0}, {2, 0, 1}};
  for (const Case& c : cases) {
    double values[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(loadPresetEntry(c.group, c.category, c.entry, values)) << c.group << " " << c.category << " " << c.entry;
    EXPECT_EQ(values[0], 9);
  }
  char name[kPresetCategoryNameSize] = "unchanged";
  // A position outside the groups or slots leaves the buffer as it was. An empty slot inside the
  // range (category 5) writes an empty name.
  getCategoryName(3, 0, name);
  getCategoryName(0, -1, name);
  getCategoryName(0, 128, name);
  EXPECT_STREQ(name, "unchanged");
  getCategoryName(0, 5, name);
  EXPECT_STREQ(name, "");
}

// A preset file missing a parameter still loads, with the default in that place, unless the
// missing one is parameter 0.
TEST_F(PresetLibraryTest, FilesLackingParametersLoadDefaultsOrNothing) {
  PresetRecord record = sampleRecord("partial", 0.3f);
  std::vector<uint8_t> withoutThree = presetImage(nullptr, record);
  setWord(withoutThree, parameterChunkAt(3), 9);  // turns the chunk of parameter 3 into an unknown one
  std::vector<uint8_t> withoutZero = presetImage(nullptr, record);
  setWord(withoutZero, parameterChunkAt(0), 9);
  writeFile(folder() + "/a.zem", withoutThree);
  writeFile(folder() + "/b.zem", withoutZero);
  setUpUserPresetFolder();
  double values[8];
  ASSERT_TRUE(loadPresetEntry(kPresetGroupUser, 0, 0, values));
  // Parameter 3 takes its default, while parameter 4 still comes from the file.
  EXPECT_EQ(values[3], defaultParameterValues[3]);
  EXPECT_FLOAT_EQ(static_cast<float>(values[4]), record.values[4]);
  // "All" sorts a before b, so entry 1 is b.zem, the file without parameter 0.
  EXPECT_FALSE(loadPresetEntry(kPresetGroupUser, 0, 1, values)) << "parameter 0 missing: not a loaded preset";
}

TEST(PresetNameOrder, UpperCasesLettersAndComparesSignedBytes) {
  struct Case {
    const char* a;
    const char* b;
    bool outOfOrder;
  };
  // The result is true when a does not sort strictly before b, comparing upper-cased bytes as
  // signed char. "A"/"a" are equal and count as out of order. '_' (95) sorts after 'A' (65). Bytes
  // above 0x7F are negative, so they come before letters and even before the end of a shorter
  // name.
  const Case cases[] = {{"alpha", "Beta", false}, {"beta", "Alpha", true}, {"a", "ab", false},
                        {"ab", "a", true},       {"A", "a", true},        {"a\xC3\xA9", "a", false},
                        {"_x", "ax", true},       {"\xC3\xA9", "A", false}};
  for (const Case& c : cases) EXPECT_EQ(presetNamesOutOfOrder(c.a, c.b), c.outOfOrder) << c.a << " / " << c.b;
}

// Shell-open hooks with fixed results. openUserPresetFolder must report true when the hook returns
// 42 and false when it returns 2.
struct Recorder {
  static intptr_t failingOpen(void*, const char*) { return 2; }
  static intptr_t workingOpen(void*, const char*) { return 42; }
};

// The editor that asked reports a failure to the user, so the result must say whether the shell
// took the folder.
TEST_F(PresetLibraryTest, ShowingTheFolderAnswersWhetherTheShellTookIt) {
  setUpUserPresetFolder();
  ZEMPlatform::setShellOpenHook(&Recorder::workingOpen, nullptr);
  EXPECT_TRUE(openUserPresetFolder());
  ZEMPlatform::setShellOpenHook(&Recorder::failingOpen, nullptr);
  EXPECT_FALSE(openUserPresetFolder());
  // The hook is cleared so later tests do not call these functions.
  ZEMPlatform::setShellOpenHook(nullptr, nullptr);
}

}  // namespace
