// The Win32 form of the platform layer against the system's own calls: what it writes lands in the
// registry as the other deliverables read it, values they wrote are read back, the profile comes
// from USERPROFILE alone, the UTF-16 conversions stop at 512 characters, and the tick count is the
// system's. Built only for Windows; the portable tests beside it cover the shared behaviour.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/ZEMFileSystem.h"
#include "platform/win32/ZEMRegistry.h"
#include "platform/win32/ZEMTickCount.h"
#include "platform/win32/ZEMUserFolders.h"
#include "platform/win32/ZEMWin32Text.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/platform/win32/TemporaryRegistryRoot.h"

using namespace ZEMPlatform;

namespace {

// The same key in the form the interface takes and in the wide form the system calls take.
constexpr const char* kKey = "SOFTWARE\\Corvelind\\ZEMvorna2";
constexpr const wchar_t* kWideKey = L"SOFTWARE\\Corvelind\\ZEMvorna2";

// Every test here runs against the private HKEY_CURRENT_USER. A fatal failure in SetUp skips the
// body, so no test reaches the user's own registry when the redirect could not be set up.
class Win32RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(registry.active()); }
  TemporaryRegistryRoot registry;
};

TEST_F(Win32RegistryTest, ValuesLandUnderTheCurrentUsersKeyAsTheSystemStoresThem) {
  const float zoom = 0.125f;
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 75", kRegistryBinary, &zoom, sizeof zoom), kRegistryOk);

  HKEY key = nullptr;
  // Through the override, HKEY_CURRENT_USER here is the private root, where the layer wrote.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kWideKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  DWORD type = 0;
  float stored = 0;
  DWORD size = sizeof stored;
  EXPECT_EQ(RegQueryValueExW(key, L"ZEMvorna2: 75", nullptr, &type, reinterpret_cast<BYTE*>(&stored), &size),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // A float is stored as exactly its 4 bytes, typed REG_BINARY.
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(stored, zoom);
}

TEST_F(Win32RegistryTest, ValuesWrittenByAnotherProgramAreReadBack) {
  HKEY key = nullptr;
  // The key and both values are written with the system's own calls, not through the layer.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kWideKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const float hints = 1.0f;
  const wchar_t manual[] = L"C:\\Manuals\\ZEM vornaScope2 \u00e9.pdf";
  ASSERT_EQ(RegSetValueExW(key, L"ZEMvorna2: 73", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&hints), 4),
            ERROR_SUCCESS);
  // sizeof manual counts the terminating wide NUL along with the text.
  ASSERT_EQ(RegSetValueExW(key, L"ManualPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(manual), sizeof manual),
            ERROR_SUCCESS);
  RegCloseKey(key);

  float read = 0;
  uint32_t type = 0;
  uint32_t size = sizeof read;
  // The name is given in lower case, unlike the stored name.
  ASSERT_EQ(registryGetValue(kKey, "zemvorna2: 73", &type, &read, &size), kRegistryOk) << "names ignore case";
  EXPECT_EQ(type, kRegistryBinary);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(read, hints);

  // The installer's UTF-16 text reads as UTF-8, as everywhere else at this interface.
  const char expected[] = "C:\\Manuals\\ZEM vornaScope2 \xC3\xA9.pdf";
  size = 0;
  // A size query reports the UTF-8 length with its NUL: é takes two bytes here but one unit in
  // UTF-16.
  ASSERT_EQ(registryGetValue(kKey, "ManualPath", &type, nullptr, &size), kRegistryOk);
  EXPECT_EQ(type, kRegistryString);
  EXPECT_EQ(size, sizeof expected);
  char text[64];
  // One byte short of that length gives MoreData, and the needed size comes back.
  size = sizeof expected - 1;
  EXPECT_EQ(registryGetValue(kKey, "ManualPath", &type, text, &size), kRegistryMoreData);
  EXPECT_EQ(size, sizeof expected);
  size = sizeof text;
  ASSERT_EQ(registryGetValue(kKey, "ManualPath", &type, text, &size), kRegistryOk);
  EXPECT_STREQ(text, expected);
}

TEST_F(Win32RegistryTest, TextsAreStoredAsTheSystemsUtf16Texts) {
  const char path[] = "D:\\Docs\\Zo\xC3\xAB.pdf";
  // sizeof path is 17: 15 characters, with ë taking two bytes, plus the NUL.
  ASSERT_EQ(registrySetValue(kKey, "ManualPath", kRegistryString, path, sizeof path), kRegistryOk);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kWideKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
  DWORD type = 0;
  wchar_t stored[64] = {};
  DWORD size = sizeof stored;
  EXPECT_EQ(RegQueryValueExW(key, L"ManualPath", nullptr, &type, reinterpret_cast<BYTE*>(stored), &size),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(stored, L"D:\\Docs\\Zo\u00eb.pdf");
  // The stored size counts UTF-16 units with the terminator: (15 + 1) × 2 = 32 bytes.
  EXPECT_EQ(size, (std::wcslen(L"D:\\Docs\\Zo\u00eb.pdf") + 1) * sizeof(wchar_t));
}

TEST_F(Win32RegistryTest, MissingKeyMissingValueAndShortBufferGiveTheSystemsCodes) {
  float value = 7;
  uint32_t size = sizeof value;
  // Nothing has been written yet, so the key itself is missing.
  EXPECT_EQ(registryGetValue(kKey, "ZEMvorna2: 73", nullptr, &value, &size), kRegistryNotFound);
  const uint8_t image[465] = {'k', 'V', '9', 'w'};
  ASSERT_EQ(registrySetValue(kKey, "MemoA", kRegistryBinary, image, sizeof image), kRegistryOk);
  size = sizeof value;
  // Now the key exists but the value does not, and the code is still NotFound.
  EXPECT_EQ(registryGetValue(kKey, "ZEMvorna2: 73", nullptr, &value, &size), kRegistryNotFound);
  size = sizeof value;
  // A 4-byte buffer for 465 stored bytes gives MoreData and the full size, and leaves value
  // untouched.
  EXPECT_EQ(registryGetValue(kKey, "MemoA", nullptr, &value, &size), kRegistryMoreData);
  EXPECT_EQ(size, 465u);
  EXPECT_EQ(value, 7);
}

TEST(Win32UserFolders, ProfileComesFromUserProfileAloneAndDocumentsLiesInside) {
  struct Case {
    const char* userProfile;
    bool found;
    const char* documents;
  };
  const Case cases[] = {
      {"C:\\Users\\ann", true, "C:\\Users\\ann\\Documents"},
      {"C:\\Users\\Zo\xC3\xAB", true, "C:\\Users\\Zo\xC3\xAB\\Documents"},
      {nullptr, false, ""},
  };
  // HOME stays set for the whole test to show that it is not used, even when USERPROFILE is unset.
  ScopedEnvironment home("HOME", "C:\\home\\not-used");
  for (const Case& c : cases) {
    ScopedEnvironment profile("USERPROFILE", c.userProfile);
    char documents[256] = "unchanged";
    EXPECT_EQ(getDocumentsFolder(documents, sizeof documents), c.found);
    EXPECT_STREQ(documents, c.documents);
  }
}

TEST(Win32Text, ConversionsStopAt512Characters) {
  const std::string fits(512, 'a');
  const std::string tooLong(513, 'a');
  const WideText wide = toWide(fits.c_str());
  EXPECT_TRUE(wide.ok);
  EXPECT_EQ(std::wcslen(wide.text), 512u);
  // Unlike utf8ToUtf16, which keeps the first 512 characters, toWide gives an empty text when the
  // input is too long.
  const WideText cut = toWide(tooLong.c_str());
  EXPECT_FALSE(cut.ok);
  EXPECT_STREQ(cut.text, L"");
  EXPECT_FALSE(toWide(nullptr).ok);

  const WideText accented = toWide("Zo\xC3\xAB \xE2\x82\xAC");
  ASSERT_TRUE(accented.ok);
  EXPECT_STREQ(accented.text, L"Zo\u00eb \u20ac");
  char back[16];
  ASSERT_TRUE(fromWide(accented.text, back, sizeof back));
  EXPECT_STREQ(back, "Zo\xC3\xAB \xE2\x82\xAC");
  char small[4] = "xyz";
  // "abcd" needs 5 bytes with the NUL, so the call fails and empties the 4-byte buffer rather than
  // leaving part of the text.
  EXPECT_FALSE(fromWide(L"abcd", small, sizeof small));
  EXPECT_STREQ(small, "");
  const std::wstring wideTooLong(513, L'b');
  std::vector<char> roomy(2048, 'x');
  // 513 wide characters fail even though the buffer has room for 2048 bytes.
  EXPECT_FALSE(fromWide(wideTooLong.c_str(), roomy.data(), roomy.size())) << "at most 512 bytes of output";
}

TEST(Win32FileSystem, ListingHoldsDotEntriesAndNonAsciiNames) {
  TemporaryFolder temp;
  const std::string folder = temp.file("Sub \xC3\xA9t\xC3\xA9");
  ASSERT_TRUE(createFolder(folder.c_str()));
  // Names with non-ASCII UTF-8 characters are created and must come back unchanged from the
  // listing.
  FILE* file = openFile(temp.file("Bass \xE2\x82\xAC.zem").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  std::vector<FolderEntry> entries;
  ASSERT_TRUE(listFolder(temp.path().c_str(), &entries));
  // The order is the file system's; compare by name.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  // After sorting by byte order, "." and ".." come first, then "Bass" before "Sub".
  ASSERT_EQ(entries.size(), 4u);
  const std::pair<const char*, bool> expected[] = {
      {".", true}, {"..", true}, {"Bass \xE2\x82\xAC.zem", false}, {"Sub \xC3\xA9t\xC3\xA9", true}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].first);
    EXPECT_EQ(entries[i].isFolder, expected[i].second) << entries[i].name;
  }
}

TEST(Win32TickCount, IsTheSystemsTickCount) {
  const DWORD before = GetTickCount();
  const uint32_t ours = getTickCount();
  const DWORD after = GetTickCount();
  // Unsigned differences keep the bound valid across a wrap: before = 0xFFFFFFFE, ours = 1 and
  // after = 2 give 3 ≤ 4.
  EXPECT_LE(ours - before, after - before) << "between the two system readings, across a wrap too";
}

}  // namespace

#endif  // _WIN32
