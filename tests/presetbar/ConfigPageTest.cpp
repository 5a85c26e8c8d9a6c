// The configuration page driven through the bar with a fake engine: its layout, the tabs
// switching through the echoed pseudo-parameters, the hints switch and global setting 73, the
// manual opened only from an existing regular .pdf file, the version text and the presses that
// close the page.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GlobalSettings.h"
#include "core/SettingsStore.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "platform/win32/ZEMMessageBox.h"
#include "platform/win32/ZEMRegistry.h"
#include "presetbar/PluginVersionText.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/UserManualOpener.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/ZEMConfigMenu2waySwitch.h"
#include "presetbar/controls/ZEMConfigMenuExitButton.h"
#include "presetbar/controls/ZEMConfigMenuGroupSwitch.h"
#include "presetbar/controls/ZEMConfigMenuKickButton.h"
#include "presetbar/controls/ZEMConfigPluginInfoText.h"
#include "tests/gui/support/PeeringContainer.h"
#include "tests/platform/win32/DebugOutputCapture.h"
#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/presetbar/PagesFixture.h"

namespace
{

using zemtest::PagesFixture;
using zemtest::PeeringContainer;

constexpr double kTabY = 15.0;
constexpr double kManualY = 65.0;
constexpr double kHintsY = 113.0;
constexpr double kVersionY = 161.0;

class ConfigPageTest : public PagesFixture
{
protected:
  // Control 79 toggles the page, so it is sent only while the page is closed. Sent while the page
  // is shown, it closes it, which the hints and closing tests rely on.
  void openPage()
  {
    if (!bar->configPageShown)
      bar->controlValueChanged(79, 1.0);
    ASSERT_TRUE(bar->configPageShown);
  }
  // The size that the bar last gave the page's container, as the peering container records it.
  ZEMRect pageSize() const { return static_cast<PeeringContainer*>(bar->configPageContainer)->size; }
  // The value is written with its terminating zero (size + 1). type lets a case store the path as
  // something other than text.
  void setManualPath(const std::string& path, uint32_t type = ZEMPlatform::kRegistryString)
  {
    ASSERT_EQ(ZEMPlatform::registrySetValue(kSettingsKey, kManualPathValue, type, path.c_str(),
                                            static_cast<uint32_t>(path.size() + 1)),
              ZEMPlatform::kRegistryOk);
  }
};

// Restores the process-wide hints value that a test changes.
struct HintsRestorer
{
  // The copy is taken when the restorer is built, so it must be declared before the test changes
  // the value.
  int32_t saved = globalHintsShown;
  ~HintsRestorer() { globalHintsShown = saved; }
};

TEST_F(ConfigPageTest, RowsAndTabsAreLaidOutOnThePanelsWidth)
{
  PresetBarConfigMenu* p = page();
  EXPECT_EQ(p->pageRect, (ZEMRect{0, 52, 405, 612}));
  EXPECT_EQ(p->stripRect, (ZEMRect{0, 52, 405, 81}));
  EXPECT_EQ(p->tabSwitchRect, (ZEMRect{0, 1, 405, 29}));
  EXPECT_EQ(p->manualRowRect, (ZEMRect{2.5, 51, 402.5, 79}));
  EXPECT_EQ(p->hintsRowRect, (ZEMRect{2.5, 99, 402.5, 127}));
  EXPECT_EQ(p->versionRowRect, (ZEMRect{2.5, 147, 402.5, 175}));
  EXPECT_EQ(p->exitRect, (ZEMRect{0, 31, 405, 612}));
  EXPECT_EQ(p->tabSwitch->getTabRect(0), (ZEMRect{4, 5, 202, 25}));
  EXPECT_EQ(p->tabSwitch->getTabRect(1), (ZEMRect{203, 5, 401, 25}));
  // The second tab's hit rect is 8 points taller than the tab itself.
  EXPECT_EQ(p->tabSwitch->getTabHitRect(1), (ZEMRect{203, 5, 401, 33})) << "reaches 4 points below the strip";
  EXPECT_EQ(p->manualRow->getButtonRect(), (ZEMRect{203.5, 51, 402.5, 79}));
  EXPECT_EQ(p->hintsRow->getOptionARect(), (ZEMRect{203.5, 99, 303, 127}));
  EXPECT_EQ(p->hintsRow->getOptionBRect(), (ZEMRect{303, 99, 402.5, 127}));
  EXPECT_STREQ(p->manualRow->getCaption(), "Manual:");
  EXPECT_STREQ(p->manualRow->getText(), "Open");
  EXPECT_STREQ(p->hintsRow->getCaption(), "Hints:");
  EXPECT_STREQ(p->versionRow->getCaption(), "Plugin's version:");

  // A resize of the editor lays the page out again and moves its controls.
  bar->resize(600, 300);
  // The 400-point rows stay centred: (600 - 400) / 2 = 100.
  EXPECT_EQ(p->manualRowRect, (ZEMRect{100, 51, 500, 79}));
  EXPECT_EQ(p->manualRow->getViewSize(), p->manualRowRect);
  // The exit area's bottom moves from 612 to 352, 52 points below the new 300-point height.
  EXPECT_EQ(p->exitArea->getViewSize(), (ZEMRect{0, 31, 600, 352}));
}

TEST_F(ConfigPageTest, TheTabsSwitchThroughTheEchoedPseudoParameters)
{
  openPage();
  engine.automated.clear();
  // x 300 lies in the second tab (203..401).
  press(page()->tabSwitch, 300.0, kTabY);  // "Plugin settings"
  // The page asks for 109; its echo takes the page off the frame and shows it again (107).
  EXPECT_EQ(automatedIds(), (std::vector<int>{109, 107}));
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_EQ(page()->tab, 1);
  EXPECT_EQ(pageSize(), page()->stripRect) << "only the 29-point strip stays over the panel";
  EXPECT_EQ(page()->tabSwitch->getSelectedTab(), 1);

  engine.automated.clear();
  press(page()->tabSwitch, 100.0, kTabY);  // "Global settings"
  // Switching back asks for 110 alone; the page stays and grows back to its full rect.
  EXPECT_EQ(automatedIds(), std::vector<int>{110});
  EXPECT_TRUE(bar->configPageShown) << "the page's own tab keeps it open";
  EXPECT_EQ(page()->tab, 0);
  EXPECT_EQ(pageSize(), page()->pageRect);

  bar->setParameter(110, 1.0);  // from the panel
  // The same 110 from the panel closes the page.
  EXPECT_FALSE(bar->configPageShown);

  bar->setParameter(109, 1.0);  // shows the page directly, in its strip size
  EXPECT_TRUE(bar->configPageShown);
  EXPECT_EQ(pageSize(), page()->stripRect);

  const size_t calls = engine.automated.size();
  // The right button on the same tab changes nothing.
  press(page()->tabSwitch, 300.0, kTabY, kButtonRight);
  EXPECT_EQ(engine.automated.size(), calls) << "only the left button switches";
}

TEST_F(ConfigPageTest, TheHintsSwitchSetsTheProcessWideSettingAndTheEditor)
{
  HintsRestorer restore;
  globalHintsShown = 1;
  openPage();
  EXPECT_EQ(page()->hintsRow->getValue(), 1.0);

  // x 250 lies in option A (203.5..303).
  press(page()->hintsRow, 250.0, kHintsY);  // "Hide"
  EXPECT_EQ(globalHintsShown, 0);
  ASSERT_FALSE(bar->hintsCalls.empty());
  EXPECT_FALSE(bar->hintsCalls.back());
  EXPECT_EQ(page()->hintsRow->getValue(), 0.0);

  // Released instances write the process-wide value as global setting 73.
  releasePresetState(new PresetState(&master));
  double stored = -1.0;
  readGlobalSetting(kGlobalSettingHintsShown, &stored);
  EXPECT_EQ(stored, 0.0);

  press(page()->hintsRow, 350.0, kHintsY);  // "Show"
  EXPECT_EQ(globalHintsShown, 1);
  EXPECT_TRUE(bar->hintsCalls.back());

  // x 100 lies outside both options, so nothing changes.
  press(page()->hintsRow, 100.0, kHintsY);  // the caption
  EXPECT_EQ(globalHintsShown, 1);

  // The pseudo-parameter shows the value and tells the editor.
  bar->setParameter(73, 0.0);
  EXPECT_EQ(page()->hintsRow->getValue(), 0.0);
  EXPECT_FALSE(bar->hintsCalls.back());

  // Shown again while hints are off, the page selects "Hide".
  bar->controlValueChanged(79, 1.0);
  globalHintsShown = 0;
  page()->showHints(true);
  openPage();
  EXPECT_EQ(page()->hintsRow->getValue(), 0.0);

  // Without the instance's state the editor still follows, the process-wide value does not.
  bar->presetState = nullptr;
  press(page()->hintsRow, 350.0, kHintsY);
  EXPECT_EQ(globalHintsShown, 0);
  EXPECT_TRUE(bar->hintsCalls.back());
  // The state is put back so the fixture's teardown finds it.
  bar->presetState = state;
}

TEST_F(ConfigPageTest, TheManualOpensOnlyAnExistingRegularPdfFile)
{
  const std::string home = profile.home();
  std::filesystem::create_directories(home + "/Folder.pdf");
  writeFile(home + "/Manual.pdf", {'%', 'P', 'D', 'F'});
  writeFile(home + "/MANUAL.PDF", {'%', 'P', 'D', 'F'});
  writeFile(home + "/Manual.txt", {'t'});
  const struct
  {
    const char* what;
    bool set;
    std::string value;
    uint32_t type;
    bool opens;
  } cases[] = {
      {"no value", false, "", ZEMPlatform::kRegistryString, false},
      {"an empty value", true, "", ZEMPlatform::kRegistryString, false},
      {"a missing file", true, home + "/Missing.pdf", ZEMPlatform::kRegistryString, false},
      {"a folder named .pdf", true, home + "/Folder.pdf", ZEMPlatform::kRegistryString, false},
      {"not a .pdf file", true, home + "/Manual.txt", ZEMPlatform::kRegistryString, false},
      {"a value that is no text", true, home + "/Manual.pdf", ZEMPlatform::kRegistryBinary, false},
      {"an existing .pdf file", true, home + "/Manual.pdf", ZEMPlatform::kRegistryString, true},
      {"an existing .PDF file", true, home + "/MANUAL.PDF", ZEMPlatform::kRegistryString, true},
  };
  // All cases share one page and one stored value, so "no value" only holds as the first case,
  // before any path is written.
  openPage();
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (c.set)
      setManualPath(c.value, c.type);
    shell.targets.clear();
    messages.texts.clear();
    messages.captions.clear();
    press(page()->manualRow, 350.0, kManualY);  // "Open"
    if (c.opens)
    {
      ASSERT_EQ(shell.targets.size(), 1u);
      // The upper-case case opens too, so the extension check ignores case.
      EXPECT_EQ(shell.targets[0], c.value) << "the path goes to the shell as it stands";
      EXPECT_TRUE(messages.texts.empty());
    }
    else
    {
      EXPECT_TRUE(shell.targets.empty());
      ASSERT_EQ(messages.texts.size(), 1u);
      EXPECT_EQ(messages.texts[0], "Could not open user manual");
      // Every refusal gives the same text with an empty caption.
      EXPECT_EQ(messages.captions[0], "");
    }
  }
}

TEST_F(ConfigPageTest, AShellFailureIsReportedWithItsMessage)
{
  writeFile(profile.home() + "/Manual.pdf", {'%'});
  setManualPath(profile.home() + "/Manual.pdf");
  openPage();
  const struct
  {
    intptr_t answer;
    const char* text;
    const char* caption;
  } cases[] = {
      {31, "Make sure Acrobat Reader is installed", "Could not open manual file"},
      {2, "Could not open user manual", ""},
      {32, "Could not open user manual", ""},
  };
  // Only shell answer 31 gets its own text and caption; 2 and 32 fall back to the generic one.
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.answer);
    shell.answer = c.answer;
    messages.texts.clear();
    messages.captions.clear();
    press(page()->manualRow, 350.0, kManualY);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], c.text);
    EXPECT_EQ(messages.captions[0], c.caption);
  }
}

// Without a message hook the failure takes the path a user sees: a dialog of its own when a
// dialog program is there, else the bar's name field. It never stays in the standard error
// stream alone.
TEST_F(ConfigPageTest, AManualThatCannotOpenIsShownToTheUser)
{
  // With the hook removed, failures take the path a user sees.
  ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
  openPage();
  {
    FakeDialogProgram dialogs;
    press(page()->manualRow, 350.0, kManualY);  // "Open", no manual stored
    // bar->idle is ticked until the dialog run has ended, so the message goes through the idle
    // path.
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.endedRuns() == 1; }, [&] { bar->idle(); }));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0], (std::vector<std::string>{"--error", "--no-markup", "--text=Could not open user manual"}));
    EXPECT_STREQ(bar->nameControl->getTooltipText(), PresetBarNameControl::kTooltip) << "the dialog showed it";
    // The message stays counted as showing until an idle tick after the dialog ends.
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isShowing(); }, [&] { bar->idle(); }));
  }
  NoDialogProgram none;
  shell.answer = 31;
  writeFile(profile.home() + "/Manual.pdf", {'%'});
  setManualPath(profile.home() + "/Manual.pdf");
  press(page()->manualRow, 350.0, kManualY);
  EXPECT_STREQ(bar->nameControl->getTooltipText(), "Make sure Acrobat Reader is installed");
  // The name field holds as much of the message as fits, kNameSize - 1 characters.
  EXPECT_EQ(std::string("Make sure Acrobat Reader is installed").compare(0, PresetBarNameControl::kNameSize - 1,
                                                                         bar->nameControl->getName()),
            0);
}

// A message already on screen is not opened again: five clicks on "Open" without a manual give
// one dialog while it is up; once the user has closed it, the next click shows it again.
TEST_F(ConfigPageTest, AFailureClickedRepeatedlyShowsOneDialogWhileItIsUp)
{
  ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
  openPage();
  FakeDialogProgram dialogs;
  // The held dialogs cannot end, so the message stays on screen through all five clicks.
  dialogs.hold();
  for (int click = 0; click < 5; ++click)
  {
    press(page()->manualRow, 350.0, kManualY);
    bar->idle();
  }
  dialogs.release();
  // Every dialog started has logged its call before it could end.
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isShowing(); }, [&] { bar->idle(); }));
  // The four later clicks find the same message showing and start no dialog.
  EXPECT_EQ(dialogs.calls().size(), 1u) << "one dialog per message on screen";
  press(page()->manualRow, 350.0, kManualY);
  ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isShowing(); }, [&] { bar->idle(); }));
  EXPECT_EQ(dialogs.calls().size(), 2u) << "closed, it shows again";
}

// Without a dialog program the name field shows the message; clicked again it stays as it is,
// logged once, and the log line is a developer diagnostic: only with ZEM_DEBUG=1.
TEST_F(ConfigPageTest, AFailureClickedRepeatedlyWithoutDialogsIsLoggedOnceAndOnlyInDebugMode)
{
  ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
  const struct
  {
    const char* setting;
    const char* logged;
  } cases[] = {{nullptr, ""}, {"1", ": Could not open user manual\n"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.setting ? c.setting : "unset");
    // Without ZEM_DEBUG nothing is logged; with "1" the message is logged once for the five
    // clicks.
    ScopedEnvironment debug("ZEM_DEBUG", c.setting);
    NoDialogProgram none;
    openPage();
    DebugOutputCapture capture;
    for (int click = 0; click < 5; ++click)
    {
      press(page()->manualRow, 350.0, kManualY);
      bar->idle();
    }
    EXPECT_EQ(capture.finish(), c.logged);
    EXPECT_STREQ(bar->nameControl->getTooltipText(), kManualFailureText);
    // All messages are ended so the next case starts with none showing.
    bar->messages->endAll();
  }
}

TEST_F(ConfigPageTest, OnlyTheOpenButtonOfAPageWithItsStateOpensTheManual)
{
  writeFile(profile.home() + "/Manual.pdf", {'%'});
  setManualPath(profile.home() + "/Manual.pdf");
  openPage();
  // x 100 is the caption half, left of the button at 203.5.
  press(page()->manualRow, 100.0, kManualY);  // the caption half
  EXPECT_TRUE(shell.targets.empty());
  EXPECT_TRUE(messages.texts.empty());
  EXPECT_TRUE(bar->configPageShown);
  // Without the instance's state, even the button neither opens nor reports anything.
  bar->presetState = nullptr;
  press(page()->manualRow, 350.0, kManualY);
  EXPECT_TRUE(shell.targets.empty());
  EXPECT_TRUE(messages.texts.empty());
  bar->presetState = state;
  press(page()->manualRow, 350.0, kManualY);
  EXPECT_EQ(shell.targets.size(), 1u);
}

TEST_F(ConfigPageTest, PressesBesideTheRowsCloseThePage)
{
  const struct
  {
    const char* where;
    int control;  // 0 exit area, 1 version row
    double x, y;
    bool closes;
  } cases[] = {
      {"an empty part of the page", 0, 200.0, 300.0, true},
      {"the version row's right half", 1, 350.0, kVersionY, true},
      {"the version row's left half", 1, 100.0, kVersionY, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.where);
    openPage();
    ZEMBaseControl* control = c.control == 0 ? static_cast<ZEMBaseControl*>(page()->exitArea)
                                             : static_cast<ZEMBaseControl*>(page()->versionRow);
    // Each press is handled without tracking, whether it closes the page or not.
    EXPECT_EQ(press(control, c.x, c.y), kMouseHandledNoTracking);
    EXPECT_EQ(bar->configPageShown, !c.closes);
    if (!c.closes)
      bar->controlValueChanged(79, 1.0);
  }
}

TEST(PluginVersionText, CarriesTheBuildStampAndFormatTagBounded)
{
  const struct
  {
    const char* stamp;
    const char* tag;
    // Only a stamp of exactly ten digits is used; a null, short, long or non-digit stamp gives
    // YYMMDDHHMM. A null tag adds nothing, and a long tag keeps its first eight characters, which
    // are written as they stand.
    const char* text;
  } cases[] = {
      {"2512111028", "aax", "2.0.1 (sh.8.4.0) build:2512111028aax.x64 "},
      {"2512111030", "vst3", "2.0.1 (sh.8.4.0) build:2512111030vst3.x64 "},
      {"2512111029", "vst", "2.0.1 (sh.8.4.0) build:2512111029vst.x64 "},
      {nullptr, nullptr, "2.0.1 (sh.8.4.0) build:YYMMDDHHMM.x64 "},
      {"251211103", "vst3", "2.0.1 (sh.8.4.0) build:YYMMDDHHMMvst3.x64 "},
      {"25121110301", "vst3", "2.0.1 (sh.8.4.0) build:YYMMDDHHMMvst3.x64 "},
      {"25121%s030", "vst3", "2.0.1 (sh.8.4.0) build:YYMMDDHHMMvst3.x64 "},
      {"2512111030", "%s%s%s%n-and-more", "2.0.1 (sh.8.4.0) build:2512111030%s%s%s%n.x64 "},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.text);
    char text[kPluginVersionTextSize];
    // Filling with 'x' shows that the function writes its own terminator.
    std::memset(text, 'x', sizeof text);
    formatPluginVersionText(c.stamp, c.tag, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  char small[12];
  std::memset(small, 'x', sizeof small);
  formatPluginVersionText("2512111030", "vst3", small, sizeof small);
  // A 12-byte buffer keeps the first 11 characters.
  EXPECT_STREQ(small, "2.0.1 (sh.8");
}

TEST_F(ConfigPageTest, TheVersionRowShowsTheDeliverablesStampAndTag)
{
  Corvelind::ZEMEditorHostSettings& settings = Corvelind::editorHostSettings();
  settings.versionBuildStamp = "2512111030";
  settings.versionFormatTag = "vst3";
  PresetBarConfigMenu menu(bar.get());
  menu.layout(ZEMRect{0, 52, 405, 612});
  PeeringContainer container;
  menu.open(&container);
  // The settings are cleared before the text is read, yet the row still carries the stamp, so the
  // text is made when the page opens.
  settings.versionBuildStamp = nullptr;
  settings.versionFormatTag = nullptr;
  ASSERT_NE(menu.versionRow, nullptr);
  const std::string text = menu.versionRow->getText();
  EXPECT_EQ(text, "2.0.1 (sh.8.4.0) build:2512111030vst3.x64 ");
}

}  // namespace
