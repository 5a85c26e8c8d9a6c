// The profile folder comes from USERPROFILE, else HOME; Documents lies inside it.
#include "platform/win32/ZEMUserFolders.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/win32/TemporaryFolder.h"

using namespace ZEMPlatform;

namespace {

struct Case {
  const char* userProfile;
  const char* home;
  bool found;
  const char* documents;
};

#ifndef _WIN32  // Windows has no HOME fallback and no empty variables: see the Win32 layer test
TEST(UserFolders, ProfileFromUserProfileElseHome) {
  const Case cases[] = {
      {"/profiles/ann", "/home/ann", true, "/profiles/ann/Documents"},
      {nullptr, "/home/bob", true, "/home/bob/Documents"},
      {"", "/home/cy", true, "/home/cy/Documents"},
      {nullptr, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    ScopedEnvironment profile("USERPROFILE", c.userProfile);
    ScopedEnvironment home("HOME", c.home);
    char documents[256] = "unchanged";
    EXPECT_EQ(getDocumentsFolder(documents, sizeof documents), c.found);
    EXPECT_STREQ(documents, c.documents);
  }
}

#endif

TEST(UserFolders, APathThatDoesNotFitFailsWithAnEmptyText) {
  const std::string longProfile = "/" + std::string(300, 'p');
  ScopedEnvironment profile("USERPROFILE", longProfile.c_str());
  char out[256] = "unchanged";
  EXPECT_FALSE(getUserProfileFolder(out, sizeof out));
  EXPECT_STREQ(out, "");
  // The profile fits but " /Documents" does not.
  const std::string nearlyFull = "/" + std::string(250, 'p');
  ScopedEnvironment profile2("USERPROFILE", nearlyFull.c_str());
  EXPECT_TRUE(getUserProfileFolder(out, sizeof out));
  EXPECT_FALSE(getDocumentsFolder(out, sizeof out));
  EXPECT_STREQ(out, "");
}

}  // namespace
