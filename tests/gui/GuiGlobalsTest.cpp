// The process-wide GUI objects and the settings read at load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/GlobalSettings.h"
#include "core/SettingsStore.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "platform/win32/ZEMRegistry.h"

TEST(GuiGlobals, FontsAreMadeAtLoad)
{
  struct Case { ZEMFont* font; const char* name; double size; };
  // Each global font is checked for the family name and point size it is made with.
  const Case cases[] = {{globalFontVerdana12, "Verdana", 12}, {globalFontArial14, "Arial", 14},
                        {globalFontArial12, "Arial", 12},     {globalFontArial10, "Arial", 10},
                        {globalFontComicSans32, "Comic Sans MS", 32}};
  for (const Case& c : cases)
  {
    ASSERT_NE(c.font, nullptr) << c.name;
    EXPECT_STREQ(c.font->getName(), c.name);
    EXPECT_DOUBLE_EQ(c.font->getSize(), c.size);
  }
}

TEST(GuiGlobals, SharedFontsResolveAndAreReleasedAtUnload)
{
  // Measuring resolves the kit's platform fonts; they are released with the globals when the
  // program ends, which the sanitizer build watches.
  ZEMFont* font = globalFontArial12;
  // The static_cast assumes the global font is a kit-backed wrapper.
  auto* kitFont = static_cast<Corvelind::CZEMFontWrapper*>(font)->getKitFont();
  ASSERT_NE(kitFont, nullptr);
  EXPECT_TRUE(kitFont->getPlatformFont());
  // Measuring "Hint" at 12 points wider than 10 shows the platform font really measures text.
  EXPECT_GT(kitFont->getPlatformFont()->getStringWidth("Hint"), 10.0);
}

TEST(GuiGlobals, PanelBackgroundAndDesignerPictureComeFromTheImageTable)
{
  ASSERT_NE(globalPanelBackground(), nullptr);
  // The panel background is 405 x 560, the same size as the editor frame opened elsewhere in these
  // tests.
  EXPECT_DOUBLE_EQ(globalPanelBackground()->getWidth(), 405.0);
  EXPECT_DOUBLE_EQ(globalPanelBackground()->getHeight(), 560.0);
  ZEMBitmap* designer = static_cast<ZEMBitmap*>(globalDesignerPicture);
  ASSERT_NE(designer, nullptr);
  EXPECT_DOUBLE_EQ(designer->getWidth(), 120.0);
  EXPECT_DOUBLE_EQ(designer->getHeight(), 120.0);
  // Borrowed by everyone: a stray forget never frees them.
  designer->forget();
  globalPanelBackground()->forget();
  // Both sizes still read back after the forget calls above, so neither object was freed.
  EXPECT_DOUBLE_EQ(designer->getWidth(), 120.0);
  EXPECT_DOUBLE_EQ(globalPanelBackground()->getWidth(), 405.0);
}

TEST(GuiGlobals, SharedGreysAndKnobMode)
{
  // The three greys are opaque, with equal red, green and blue.
  EXPECT_TRUE(globalGrey184.sameRGBA(ColourRecord::make(184, 184, 184, 255)));
  EXPECT_TRUE(globalGrey219.sameRGBA(ColourRecord::make(219, 219, 219, 255)));
  EXPECT_TRUE(globalGrey250.sameRGBA(ColourRecord::make(250, 250, 250, 255)));
  EXPECT_EQ(globalGrey250.blue2, 250);
  // The knob mode global is expected to be 0.
  EXPECT_EQ(globalKnobMode, 0);
}

// This test executable runs with an empty settings folder (see framework.cmake).
TEST(SettingsAtLoad, NothingStoredGivesHintsOnAndZoom100)
{
  // With nothing stored, hints are shown (1) and zoom is 100 percent.
  EXPECT_EQ(globalHintsShown, 1);
  EXPECT_EQ(globalZoomPercent, 100);
}

TEST(SettingsAtLoad, StoredValuesAreReadAndBroughtIntoRange)
{
  // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array rather than a
  // pointer to a literal.
  char folder[] = "/tmp/zem-settings-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // The old value is copied now because the string returned by getenv may be overwritten by the
  // setenv below.
  const std::string saved = previous ? previous : "";
  setenv("XDG_CONFIG_HOME", folder, 1);

  struct Case { float stored; int32_t zoom; };
  // A stored fraction becomes a percent times 1000, kept within 70..400: 0.25 gives 250, 0.06 and
  // 0.05 give 70, and 0.5 gives 400. Zero, NaN, negatives and 1.5 all fall back to 100.
  const Case zoomCases[] = {{0.25f, 250}, {0.4f, 400}, {0.06f, 70}, {0.05f, 70}, {0.0f, 100},
                            {0.5f, 400},  {NAN, 100},  {1.5f, 100}, {-0.2f, 100}};
  for (const Case& c : zoomCases)
  {
    // The float is written as its four raw bytes in a binary value, then read back as the
    // load-time code would.
    ZEMPlatform::registrySetValue(kSettingsKey, "ZEMvorna2: 75", ZEMPlatform::kRegistryBinary, &c.stored, 4);
    EXPECT_EQ(readZoomPercentAtLoad(), c.zoom) << "stored " << c.stored;
  }
  struct HintCase { float stored; int32_t shown; };
  // 1.0 and 3.0 show hints, 0.0 and 0.99 hide them, and NaN falls back to shown.
  const HintCase hintCases[] = {{1.0f, 1}, {0.0f, 0}, {0.99f, 0}, {NAN, 1}, {3.0f, 1}};
  for (const HintCase& c : hintCases)
  {
    ZEMPlatform::registrySetValue(kSettingsKey, "ZEMvorna2: 73", ZEMPlatform::kRegistryBinary, &c.stored, 4);
    EXPECT_EQ(readHintsShownAtLoad(), c.shown) << "stored " << c.stored;
  }

  // Puts the previous XDG_CONFIG_HOME back, or unsets it, so later tests do not see the temporary
  // folder.
  if (previous)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  // The error_code overload keeps cleanup from throwing if removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
