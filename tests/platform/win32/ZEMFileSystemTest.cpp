// Folder creation and listing, file opening, the current folder.
#include "platform/win32/ZEMFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/win32/TemporaryFolder.h"

using namespace ZEMPlatform;

namespace {

TEST(FileSystem, CreatingAFolderFailsWhenItExists) {
  TemporaryFolder temp;
  const std::string folder = temp.file("presets");
  EXPECT_TRUE(createFolder(folder.c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A second creation of the same folder fails.
  EXPECT_FALSE(createFolder(folder.c_str()));
  // No parent folders are made: "missing" does not exist, so its child cannot be created.
  EXPECT_FALSE(createFolder(temp.file("missing/child").c_str()));
  EXPECT_FALSE(createFolder(""));
  EXPECT_FALSE(createFolder(nullptr));
}

#ifndef _WIN32  // the Windows listing keeps the file system's order: see the Win32 layer test
TEST(FileSystem, ListingHoldsDotEntriesFilesAndFoldersInNameOrder) {
  TemporaryFolder temp;
  std::filesystem::create_directory(temp.file("beta"));
  std::ofstream(temp.file("alpha.zem")) << "x";
  // The link points at a folder and is listed as a folder, as the expected table shows.
  std::filesystem::create_symlink(temp.file("beta"), temp.file("link"));
  std::vector<FolderEntry> entries;
  ASSERT_TRUE(listFolder(temp.path().c_str(), &entries));
  ASSERT_EQ(entries.size(), 5u);
  // Name order is byte order, so "." and ".." come before any letter.
  const std::pair<const char*, bool> expected[] = {
      {".", true}, {"..", true}, {"alpha.zem", false}, {"beta", true}, {"link", true}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].first);
    EXPECT_EQ(entries[i].isFolder, expected[i].second) << entries[i].name;
  }
  // A failed listing also empties the vector it was given, which here still held the previous five
  // entries.
  EXPECT_FALSE(listFolder(temp.file("missing").c_str(), &entries));
  EXPECT_TRUE(entries.empty());
}

#endif

TEST(FileSystem, OpensFilesByFullPathWithoutChangingTheCurrentFolder) {
  TemporaryFolder temp;
  char before[1024];
  // The current folder is read before and after the file calls to show that opening by full path
  // leaves it alone.
  ASSERT_TRUE(getCurrentFolder(before, sizeof before));
  FILE* file = openFile(temp.file("a.zem").c_str(), "wb+");
  ASSERT_NE(file, nullptr);
  std::fputs("abc", file);
  std::fclose(file);
  EXPECT_EQ(openFile(temp.file("none.zem").c_str(), "rb"), nullptr);
  char after[1024];
  ASSERT_TRUE(getCurrentFolder(after, sizeof after));
  EXPECT_STREQ(before, after);
  char tiny[2];
  // A two-byte buffer cannot hold the folder's path, so the call fails and leaves an empty text.
  EXPECT_FALSE(getCurrentFolder(tiny, sizeof tiny));
  EXPECT_STREQ(tiny, "");
}

}  // namespace
