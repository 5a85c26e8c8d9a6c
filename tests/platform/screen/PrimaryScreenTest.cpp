// The primary display's size: the default screen of the X display named by DISPLAY (a private
// Xvfb of 640 x 480), no size when no display opens, and a source injected by tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/screen/ZEMPrimaryScreen.h"
#include "tests/platform/vstgui/views_xvfb.h"

namespace
{
// Sets DISPLAY for the test's lifetime and restores it after.
class DisplayVariable
{
public:
  explicit DisplayVariable(const char* value)
  {
    const char* old = std::getenv("DISPLAY");
    hadOld = old != nullptr;
    if (hadOld)
      oldValue = old;
    if (value)
      setenv("DISPLAY", value, 1);
    else
      unsetenv("DISPLAY");
  }
  ~DisplayVariable()
  {
    if (hadOld)
      setenv("DISPLAY", oldValue.c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

private:
  bool hadOld = false;
  std::string oldValue;
};

bool wideScreen(int& width, int& height)
{
  width = 3840;
  height = 2160;
  return true;
}
}  // namespace

TEST(PrimaryScreen, IsTheDefaultScreenOfTheDisplay)
{
  ViewsTest::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  DisplayVariable display(server.display.c_str());
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ZEMPlatform::getPrimaryScreenSize(width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
}

TEST(PrimaryScreen, WithoutADisplayThereIsNoSizeAndTheOutputsStayAsTheyWere)
{
  for (const char* value : {static_cast<const char*>(nullptr), "", ":9871"})
  {
    DisplayVariable display(value);
    int width = -5;
    int height = -6;
    EXPECT_FALSE(ZEMPlatform::getPrimaryScreenSize(width, height)) << (value ? value : "unset");
    EXPECT_EQ(width, -5);
    EXPECT_EQ(height, -6);
  }
}

TEST(PrimaryScreen, AnInjectedSourceAnswersUntilItIsRemoved)
{
  DisplayVariable display(nullptr);
  ZEMPlatform::setPrimaryScreenSizeSource(wideScreen);
  int width = 0;
  int height = 0;
  EXPECT_TRUE(ZEMPlatform::getPrimaryScreenSize(width, height));
  EXPECT_EQ(width, 3840);
  EXPECT_EQ(height, 2160);
  ZEMPlatform::setPrimaryScreenSizeSource(nullptr);
  EXPECT_FALSE(ZEMPlatform::getPrimaryScreenSize(width, height));
}
