// The file-backed registry: typed values, reads of missing or damaged keys, concurrent writers.
#include "platform/win32/ZEMRegistry.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/WaitForExit.h"
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win32/ZEMRegistryFile.h"
#include "tests/platform/win32/TemporaryFolder.h"
#include "tests/platform/win32/TemporaryRegistryRoot.h"
#include "tests/platform/win32/UnprivilegedChild.h"

using namespace ZEMPlatform;

namespace {

// Key path shared by the tests; in the POSIX form it maps to the file that keyFile() names.
constexpr const char* kKey = "SOFTWARE\\Corvelind\\ZEMvorna2";

// Members are built in declaration order, so config exists before xdg points XDG_CONFIG_HOME at
// it. They are torn down in reverse, so the variable is restored before the folder goes. On
// Windows the registry member gives each test its own empty HKEY_CURRENT_USER.
class RegistryTest : public ::testing::Test {
 protected:
  TemporaryFolder config;
  ScopedEnvironment xdg{"XDG_CONFIG_HOME", config.path().c_str()};
#ifdef _WIN32
  TemporaryRegistryRoot registry;
#endif
  std::string keyFile() const { return config.path() + "/Corvelind/ZEMvorna2.registry"; }

  // Reads a 4-byte value of kKey; the type is discarded and only the result code comes back.
  int readFloat(const char* name, float* value) {
    uint32_t type = 0;
    uint32_t size = sizeof *value;
    return registryGetValue(kKey, name, &type, value, &size);
  }
};

TEST_F(RegistryTest, StoresTypedValuesInOnePerUserFile) {
  const float zoom = 0.125f;
  const char manual[] = "/opt/manual.pdf";
  // Value names may hold spaces and a colon.
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 75", kRegistryBinary, &zoom, sizeof zoom), kRegistryOk);
  // sizeof manual counts the terminating NUL, so 16 bytes are stored.
  ASSERT_EQ(registrySetValue(kKey, "ManualPath", kRegistryString, manual, sizeof manual), kRegistryOk);
#ifndef _WIN32
  EXPECT_TRUE(std::filesystem::exists(keyFile()));
#endif

  float read = 0;
  uint32_t type = 0;
  // size goes in as the buffer's capacity and comes back as the stored length.
  uint32_t size = sizeof read;
  ASSERT_EQ(registryGetValue(kKey, "ZEMvorna2: 75", &type, &read, &size), kRegistryOk);
  EXPECT_EQ(type, kRegistryBinary);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(read, zoom);

  char text[64];
  size = sizeof text;
  ASSERT_EQ(registryGetValue(kKey, "manualpath", &type, text, &size), kRegistryOk) << "names ignore case";
  EXPECT_EQ(type, kRegistryString);
  EXPECT_STREQ(text, manual);

  const float replaced = 0.25f;
  // Setting a name that already exists replaces its value.
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 75", kRegistryBinary, &replaced, sizeof replaced), kRegistryOk);
  ASSERT_EQ(readFloat("ZEMvorna2: 75", &read), kRegistryOk);
  EXPECT_EQ(read, replaced);
}

TEST_F(RegistryTest, MissingKeyOrValueReadsAsNotFound) {
  float value = 7;
  // No value has been written yet, so this reads a key that does not exist at all.
  EXPECT_EQ(readFloat("ZEMvorna2: 73", &value), kRegistryNotFound);
  const float one = 1;
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 73", kRegistryBinary, &one, 4), kRegistryOk);
  EXPECT_EQ(readFloat("ZEMvorna2: 74", &value), kRegistryNotFound);
  // Neither NotFound read wrote to the output.
  EXPECT_EQ(value, 7);
}

TEST_F(RegistryTest, SizeQueryAndTooSmallBufferLikeTheRegistry) {
  const uint8_t image[465] = {1, 2, 3};
  ASSERT_EQ(registrySetValue(kKey, "MemoA", kRegistryBinary, image, sizeof image), kRegistryOk);
  uint32_t size = 0;
  // A null data pointer asks for the stored size only.
  ASSERT_EQ(registryGetValue(kKey, "MemoA", nullptr, nullptr, &size), kRegistryOk);
  EXPECT_EQ(size, 465u);

  uint8_t small[4] = {9, 9, 9, 9};
  size = sizeof small;
  // With 4 bytes of room for 465, the call reports MoreData and sets size to the 465 needed.
  EXPECT_EQ(registryGetValue(kKey, "MemoA", nullptr, small, &size), kRegistryMoreData);
  EXPECT_EQ(size, 465u);
  EXPECT_EQ(small[0], 9) << "a buffer that is too small is not written";
}

#ifndef _WIN32  // the file store of the POSIX form
TEST_F(RegistryTest, DamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite) {
  std::filesystem::create_directories(config.path() + "/Corvelind");
  // The last content is built with an explicit length of 27 because it holds NUL bytes that would
  // end a plain literal. Each content, the empty file included, must read as NotFound without
  // writing the output.
  const std::string garbage[] = {"", "ZEMREG1\n", "ZEMREG1\n\xff\xff\xff\xff", std::string(100, '\x7f'),
                                 std::string("ZEMREG1\n\x01\0\0\0\x05\0MemoA\x03\0\0\0\xff\xff\0\0", 27)};
  for (const std::string& bytes : garbage) {
    std::ofstream(keyFile(), std::ios::binary | std::ios::trunc) << bytes;
    float value = 3;
    EXPECT_EQ(readFloat("MemoA", &value), kRegistryNotFound);
    EXPECT_EQ(value, 3);
  }
  const float half = 0.5f;
  // The damaged file does not block writing, and the new value is readable afterwards.
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 75", kRegistryBinary, &half, 4), kRegistryOk);
  float value = 0;
  ASSERT_EQ(readFloat("ZEMvorna2: 75", &value), kRegistryOk);
  EXPECT_EQ(value, half);
}

#endif

// ZEMRegistryFile is used directly, in memory: every proper prefix of a valid serialisation must
// fail to parse.
TEST_F(RegistryTest, EveryTruncationOfAValidFileIsRejectedWhole) {
  ZEMRegistryFile key;
  ASSERT_TRUE(key.set("MemoA", kRegistryBinary, "abcdef", 6));
  // Size 2 includes the NUL after "x".
  ASSERT_TRUE(key.set("ManualPath", kRegistryString, "x", 2));
  const std::vector<uint8_t> bytes = key.serialise();
  ZEMRegistryFile reread;
  ASSERT_TRUE(reread.parse(bytes.data(), bytes.size()));
  EXPECT_EQ(reread.size(), 2u);
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(reread.parse(bytes.data(), length)) << length;
    // A failed parse leaves no entries, even after the earlier successful parse filled two.
    EXPECT_EQ(reread.size(), 0u);
  }
}

#ifndef _WIN32  // the file store of the POSIX form
TEST_F(RegistryTest, KeysThatWouldLeaveTheConfigurationFolderAreRefused) {
  const float one = 1;
  // Refused in turn: a ".." component, an empty component between two backslashes, a forward
  // slash, and a null key.
  for (const char* key : std::initializer_list<const char*>{"SOFTWARE\\..\\escape", "SOFTWARE\\a\\\\b", "SOFTWARE\\a/b", nullptr}) {
    EXPECT_NE(registrySetValue(key, "v", kRegistryBinary, &one, 4), kRegistryOk) << (key ? key : "null");
  }
  // No escape file may appear inside the configuration folder or beside it.
  EXPECT_FALSE(std::filesystem::exists(config.path() + "/escape.registry"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(config.path()).parent_path() / "escape.registry"));
}

TEST_F(RegistryTest, WithoutConfigurationOrHomeFolderNothingIsFound) {
  // These override the fixture's XDG_CONFIG_HOME for this test only and are restored first, in
  // reverse order.
  ScopedEnvironment noXdg("XDG_CONFIG_HOME", nullptr);
  ScopedEnvironment noHome("HOME", nullptr);
  float value = 2;
  // With no folder to store in, both reading and writing fail, and value stays 2.
  EXPECT_NE(readFloat("ZEMvorna2: 73", &value), kRegistryOk);
  EXPECT_NE(registrySetValue(kKey, "ZEMvorna2: 73", kRegistryBinary, &value, 4), kRegistryOk);
  EXPECT_EQ(value, 2);
}

TEST_F(RegistryTest, AKeyFileThatCannotBeReadReadsAsEmptyAndIsNeverReplaced) {
  const float one = 1;
  const float half = 0.5f;
  ASSERT_EQ(registrySetValue(kKey, "ZEMvorna2: 73", kRegistryBinary, &one, 4), kRegistryOk);
  ASSERT_EQ(registrySetValue(kKey, "MemoA", kRegistryBinary, "abc", 3), kRegistryOk);
  const std::string file = keyFile();
  // Root can open a file of mode 0, so the check runs as nobody when the tests run as root. The
  // configuration folder is handed over so that the child can still chmod the file as its owner.
  EXPECT_TRUE(runWithoutRootRights({config.path()}, [&] {
    if (chmod(file.c_str(), 0) != 0) return false;
    float value = 3;
    const bool readsAsMissing = readFloat("ZEMvorna2: 73", &value) == kRegistryNotFound && value == 3;
    const bool refused = registrySetValue(kKey, "ZEMvorna2: 75", kRegistryBinary, &half, 4) != kRegistryOk;
    // The mode is put back before returning so that the parent can read the file afterwards; all
    // three conditions must hold.
    return chmod(file.c_str(), 0600) == 0 && readsAsMissing && refused;
  }));
  float value = 0;
  // The refused write did not replace the file: both earlier values remain and the new one is
  // absent.
  ASSERT_EQ(readFloat("ZEMvorna2: 73", &value), kRegistryOk) << "the values it held are still there";
  EXPECT_EQ(value, one);
  uint32_t size = 0;
  EXPECT_EQ(registryGetValue(kKey, "MemoA", nullptr, nullptr, &size), kRegistryOk);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(readFloat("ZEMvorna2: 75", &value), kRegistryNotFound);
}

TEST_F(RegistryTest, ConcurrentWritersFromSeveralProcessesLoseNoValue) {
  // Six processes times 25 writes give 150 distinct names in the one key file.
  constexpr int kProcesses = 6;
  constexpr int kWritesEach = 25;
  pid_t children[kProcesses];
  for (int p = 0; p < kProcesses; ++p) {
    children[p] = fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      int failures = 0;
      for (int i = 0; i < kWritesEach; ++i) {
        const std::string name = "writer " + std::to_string(p) + " value " + std::to_string(i);
        // Each value is unique. For example, writer 2's write with i = 7 stores 2007, and integers
        // this small are exact in a float.
        const float value = static_cast<float>(p * 1000 + i);
        if (registrySetValue(kKey, name.c_str(), kRegistryBinary, &value, 4) != kRegistryOk) ++failures;
      }
      // _exit ends the child without running exit handlers or the parent's test teardown.
      _exit(failures == 0 ? 0 : 1);
    }
  }
  for (int p = 0; p < kProcesses; ++p) {
    int status = 0;
    // A writer that does not end within the wait limit fails the test here.
    ASSERT_TRUE(zemtest::waitForExit(children[p], status)) << "writer process " << p << " did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 0; i < kWritesEach; ++i) {
      const std::string name = "writer " + std::to_string(p) + " value " + std::to_string(i);
      float value = -1;
      ASSERT_EQ(readFloat(name.c_str(), &value), kRegistryOk) << name;
      EXPECT_EQ(value, static_cast<float>(p * 1000 + i));
    }
  }
  // After all writers have ended, no file whose name contains ".tmp" may remain beside the key
  // file.
  for (const auto& entry : std::filesystem::directory_iterator(config.path() + "/Corvelind")) {
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "temporary file left: " << entry.path();
  }
}

#endif

}  // namespace
