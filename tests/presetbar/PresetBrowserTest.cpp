// The preset browser driven through the bar with a fake engine: its three views, category and
// preset picks loading presets into the PresetState, empty clicks and double clicks closing it,
// the information line's texts and shell call, and the designer logo.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/FactoryPrograms.h"
#include "core/GlobalSettings.h"
#include "core/PresetLibraryData.h"
#include "core/PresetRecords.h"
#include "core/UrlOpener.h"
#include "platform/win32/ZEMMessageBox.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/ZEMCategoryColumn.h"
#include "presetbar/controls/ZEMDesignerLogo.h"
#include "presetbar/controls/ZEMPresetColumns.h"
#include "presetbar/controls/ZEMPresetMenuBottomTextInfo.h"
#include "presetbar/controls/ZEMPresetMenuGroupSwitch.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/gui/support/RecordingDrawContext.h"
#include "tests/platform/win32/FakeDialogProgram.h"
#include "tests/presetbar/PagesFixture.h"

namespace
{

using zemtest::PagesFixture;

using zemtest::browserRowY;
using zemtest::kCategoryX;
using zemtest::kPresetX;

// Only the name output is asked for; the other outputs are passed as nullptr. The zeroed buffer
// keeps the result terminated.
std::string factoryName(int program)
{
  char name[kFactoryProgramNameSize] = {};
  getFactoryProgram(program, nullptr, name, nullptr);
  return name;
}

// The text is read through the column's own getItemText with the buffer's size, so the test
// compares what the column reports for that item.
std::string itemText(ZEMPresetCustomMenu* column, int item)
{
  char text[ZEMPresetCustomMenu::kItemTextSize] = {};
  column->getItemText(item, text, sizeof text);
  return text;
}

// All four channels are compared, so two colours that differ only in alpha count as different.
bool sameColour(const ColourRecord& a, const ColourRecord& b)
{
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

class PresetBrowserTest : public PagesFixture
{
protected:
  // The mask makes the count right after the ring wraps. If the mask were 15, current 2 and oldest
  // 14 would give (2 - 14) & 15 = 4 steps.
  int undoableSteps() const { return (state->current - state->oldest) & kUndoRingMask; }
  // Preset files in the user preset folder: Drums/Bass.zem and Lead.zem in the main folder.
  void writeUserPresets()
  {
    // The folder comes from the profile, which is also what the information line's tips are
    // checked against.
    const std::string folder = profile.userPresetFolderPath();
    writeFile(folder + "/Drums/Bass.zem", imagebytes::presetImage(nullptr, imagebytes::sampleRecord("Bass", 0.2f)));
    writeFile(folder + "/Lead.zem", imagebytes::presetImage(nullptr, imagebytes::sampleRecord("Lead", 0.4f)));
  }
  // An empty ZEMRect here means the logo is hidden.
  ZEMRect logoRect() const { return browser()->designerLogo->getViewSize(); }
};

TEST_F(PresetBrowserTest, OpensOnTheStatesPositionWithTheFactoryProgramsInProgramOrder)
{
  openBrowser();
  PresetBarPresetMenu* b = browser();
  EXPECT_EQ(b->group, 0);
  EXPECT_EQ(b->category, 0);
  EXPECT_EQ(b->entry, 0);
  ASSERT_EQ(b->presetColumns->getItemCount(), 8) << "Init is not listed";
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(itemText(b->presetColumns, k), "0" + std::to_string(k) + ". " + factoryName(k));
  EXPECT_EQ(itemText(b->presetColumns, 0), "00. Default");
  EXPECT_EQ(itemText(b->presetColumns, 1), "01. Simple View");
  EXPECT_EQ(b->presetColumns->getSelectedItem(), 0);
  ASSERT_EQ(b->categoryColumn->getItemCount(), 2);
  EXPECT_EQ(itemText(b->categoryColumn, 0), "All");
  EXPECT_EQ(itemText(b->categoryColumn, 1), "Tutorial");
  EXPECT_EQ(b->groupSwitch->getSelectedSegment(), 0);
  // The whole list is compared, so any extra automation while opening fails the test.
  EXPECT_EQ(automatedIds(), std::vector<int>{105});
}

TEST_F(PresetBrowserTest, LayoutGivesThePanelsColumnsAndRows)
{
  PresetBarPresetMenu* b = browser();
  // The preset list is 500 points high and fits 25 rows, and the category list is 360 high and
  // fits 18 rows, both consistent with 20-point rows.
  EXPECT_EQ(b->presetColumns->getListRect(), (ZEMRect{201, 31, 387, 531}));
  EXPECT_EQ(b->presetColumns->getRowsThatFit(), 25);
  EXPECT_EQ(b->presetColumns->getColumnsThatFit(), 1);
  EXPECT_EQ(b->shortCategoryRect, (ZEMRect{0, 31, 200, 391}));
  EXPECT_EQ(b->tallCategoryRect, (ZEMRect{0, 31, 200, 531}));
  EXPECT_EQ(b->categoryColumn->getListRect(), (ZEMRect{0, 31, 181, 391}));
  EXPECT_EQ(b->categoryColumn->getRowsThatFit(), 18);
  // The designer panel fills the tall category rect below the short one (391..531). The 120 x 120
  // photo is centred in it: 40 points at each side and 10 above and below.
  EXPECT_EQ(b->designerRect, (ZEMRect{0, 391, 200, 531}));
  EXPECT_EQ(b->informationRect, (ZEMRect{0, 533, 405, 561}));
  EXPECT_EQ(b->designerLogo->getPhotoRect(), (ZEMRect{40, 401, 160, 521}));
  EXPECT_EQ(b->groupSwitch->getSegmentRect(1), (ZEMRect{137, 5, 269, 25}));
  // A page too small for the category column's short form is normalised, never inverted.
  b->layout(ZEMRect{0, 52, 300, 152});
  // The expected rect has its top above its bottom (-69 < 31), which gives a 100-point-high rect
  // even though it reaches above the page.
  EXPECT_EQ(b->shortCategoryRect, (ZEMRect{0, -69, 200, 31}));
}

TEST_F(PresetBrowserTest, TheGroupSwitchShowsTheThreeGroups)
{
  writeUserPresets();  // written after the library was built: only a switch to My presets finds them
  openBrowser();
  const ColourRecord blue = ColourRecord::make(50, 88, 141, 255);
  const ColourRecord green = ColourRecord::make(49, 139, 119, 255);
  // The groups are visited as 1, 2, 0, so every pick changes the group and the last one returns to
  // where the browser opened. Factory groups use the blue highlight and My presets the green one.
  const struct
  {
    int group;
    std::vector<std::string> categories;
    bool tall;
    const char* label;
    ColourRecord highlight;
  } views[] = {
      {1, {"All", "Corvelind"}, false, "Factory presets are integral part of the plugin", blue},
      {2, {"All", "Drums"}, true, "Show file in Explorer", green},
      {0, {"All", "Tutorial"}, false, "Factory presets are integral part of the plugin", blue},
  };
  for (const auto& view : views)
  {
    SCOPED_TRACE(view.group);
    // Steps are counted before each pick, so each switch must add exactly one.
    const int stepsBefore = undoableSteps();
    pickGroup(view.group);
    PresetBarPresetMenu* b = browser();
    EXPECT_EQ(b->group, view.group);
    EXPECT_EQ(state->group, view.group);
    EXPECT_EQ(undoableSteps(), stepsBefore + 1) << "a group change is one undo step";
    // A group switch clears the preset pick in both the bar and the column.
    EXPECT_EQ(b->entry, -1);
    EXPECT_EQ(b->presetColumns->getSelectedItem(), -1);
    ASSERT_EQ(b->categoryColumn->getItemCount(), static_cast<int>(view.categories.size()));
    for (size_t k = 0; k < view.categories.size(); ++k)
      EXPECT_EQ(itemText(b->categoryColumn, static_cast<int>(k)), view.categories[k]);
    // Only My presets, which hides the logo, gets the tall category column.
    EXPECT_EQ(b->categoryColumn->getViewSize(), view.tall ? b->tallCategoryRect : b->shortCategoryRect);
    EXPECT_EQ(logoRect(), view.tall ? ZEMRect{} : b->designerRect) << "the logo hides for My presets";
    EXPECT_TRUE(sameColour(b->categoryColumn->getHighlightColour(), view.highlight));
    EXPECT_TRUE(sameColour(b->presetColumns->getHighlightColour(), view.highlight));
    EXPECT_STREQ(b->informationLine->getLabel(), view.label);
    EXPECT_EQ(b->groupSwitch->getSelectedSegment(), view.group);
  }
  // The same group again changes nothing.
  const int steps = undoableSteps();
  pickGroup(0);
  EXPECT_EQ(undoableSteps(), steps);
}

TEST_F(PresetBrowserTest, AUserFolderPickedUnderMyPresetsIsListedWithItsPresets)
{
  writeUserPresets();
  openBrowser();
  pickGroup(2);
  PresetBarPresetMenu* b = browser();
  // Bass, from the Drums sub-folder, is listed before Lead from the main folder, and the numbering
  // starts at 00 in listing order.
  ASSERT_EQ(b->presetColumns->getItemCount(), 2);
  EXPECT_EQ(itemText(b->presetColumns, 0), "00. Bass");
  EXPECT_EQ(itemText(b->presetColumns, 1), "01. Lead");
  master.pushes.clear();
  pickPreset(1);
  EXPECT_EQ(state->entry, 1);
  EXPECT_STREQ(state->activeCurrent->name, "Lead");
  // Comparing a value, and not only the name, shows that the loaded data came from Lead.zem.
  EXPECT_FLOAT_EQ(state->activeCurrent->values[1], imagebytes::sampleRecord("Lead", 0.4f).values[1]);
}

TEST_F(PresetBrowserTest, CategoryAndPresetPicksLoadIntoThePresetState)
{
  openBrowser();
  pickCategory(1);  // "Tutorial"
  EXPECT_EQ(state->category, 1);
  EXPECT_EQ(browser()->category, 1);
  EXPECT_EQ(browser()->presetColumns->getSelectedItem(), -1);
  EXPECT_EQ(browser()->presetColumns->getItemCount(), 8);
  EXPECT_EQ(browser()->informationLine->getTooltipText(),
            std::string("Factory presets are integral part of the plugin and they are NOT stored as files"));

  // The pushes and the undo count are reset here, so the assertions that follow measure only the
  // single-click load.
  master.pushes.clear();
  const int steps = undoableSteps();
  pickPreset(3);
  EXPECT_EQ(state->entry, 3);
  EXPECT_EQ(browser()->entry, 3);
  EXPECT_EQ(std::string(state->activeCurrent->name), factoryName(3));
  // The ids are compared as one ordered list, which fixes both which pushes a preset load makes
  // and their order.
  EXPECT_EQ(pushedIds(), (std::vector<int>{86, 0, 1, 2, 3, 4, 5, 6, 7, 87}));
  EXPECT_EQ(undoableSteps(), steps + 1);
  EXPECT_TRUE(bar->browserPageShown) << "a single click leaves the browser open";
  EXPECT_STREQ(bar->nameControl->getEntryLabel(), "03: ");

  // The double-click flag is combined with the left button. The click loads entry 5 and then
  // closes the page.
  pickPreset(5, kButtonLeft | kButtonDoubleClick);
  EXPECT_EQ(state->entry, 5);
  EXPECT_EQ(std::string(state->activeCurrent->name), factoryName(5));
  EXPECT_FALSE(bar->browserPageShown) << "a double click loads and closes";
  // The column's double-click flag does not outlive the click that set it.
  EXPECT_FALSE(browser()->presetColumns->isDoubleClick());
  EXPECT_EQ(automatedIds().back(), 106);
}

TEST_F(PresetBrowserTest, EmptyClicksCloseTheBrowserAndLoadNothing)
{
  // Each case presses where no item is: row 12 is past the eight presets, row 10 is past the two
  // categories, and x 389 lies past the preset list's right edge (387) but still inside the preset
  // columns' view.
  const struct
  {
    const char* where;
    int column;  // 0 category column, 1 preset columns
    double x, y;
  } cases[] = {
      {"below the presets", 1, kPresetX, browserRowY(12)},
      {"below the categories", 0, kCategoryX, browserRowY(10)},
      {"the preset columns' frame, outside list and track", 1, 389.0, 200.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.where);
    openBrowser();
    master.pushes.clear();
    // Both columns are cast to the common base so that one press call serves either column.
    ZEMBaseControl* column = c.column == 0 ? static_cast<ZEMBaseControl*>(browser()->categoryColumn)
                                           : static_cast<ZEMBaseControl*>(browser()->presetColumns);
    press(column, c.x, c.y);
    EXPECT_FALSE(bar->browserPageShown);
    EXPECT_TRUE(master.pushes.empty());
    // The entry stays at 0, where the browser opened, and nothing was pushed, so nothing was
    // loaded.
    EXPECT_EQ(state->entry, 0);
  }
}

TEST_F(PresetBrowserTest, ShiftAndTheWheelStepThroughThePresetsEachInItsOwnUndoStep)
{
  openBrowser();
  const int steps = undoableSteps();
  for (int expected : {1, 2, 3})
  {
    // With Shift, a wheel delta of -1 over the presets loads the next entry (0 to 1 to 2 to 3),
    // and each load is its own undo step.
    wheel(browser()->presetColumns, kPresetX, browserRowY(0), -1.0f, kButtonShift);
    EXPECT_EQ(state->entry, expected);
    EXPECT_EQ(std::string(state->activeCurrent->name), factoryName(expected));
  }
  EXPECT_EQ(undoableSteps(), steps + 3);
  // Over the category column, the same gesture moves the category from 0 to 1 and leaves the page
  // open.
  wheel(browser()->categoryColumn, kCategoryX, browserRowY(0), -1.0f, kButtonShift);
  EXPECT_EQ(state->category, 1) << "over the category column the wheel steps the categories";
  EXPECT_TRUE(bar->browserPageShown);
}

TEST_F(PresetBrowserTest, TheInformationLineNamesTheSelectedPresetFile)
{
  writeUserPresets();
  openBrowser();
  pickGroup(2);
  // The global folder buffer must match the profile path, or the expected tips would name another
  // folder.
  const std::string folder = userPresetFolder;
  ASSERT_EQ(folder, profile.userPresetFolderPath());
  const struct
  {
    const char* what;
    int category;
    int entry;  // -1: no preset picked
    std::string tip;
  } cases[] = {
      {"a file picked under its sub-folder", 1, 0, folder + "/Drums/Bass.zem"},
      {"the same file picked under All", 0, 0, folder + "/Drums/Bass.zem"},
      {"a main-folder file picked under All", 0, 1, folder + "/Lead.zem"},
      {"a sub-folder without a preset", 1, -1, folder + "/Drums"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    openBrowser();
    pickCategory(c.category);
    if (c.entry >= 0)
      pickPreset(c.entry);
    ZEMPresetMenuBottomTextInfo* line = browser()->informationLine;
    EXPECT_EQ(line->getTip(), c.tip);
    ASSERT_NE(line->getTooltipText(), nullptr);
    EXPECT_EQ(line->getTooltipText(), c.tip);
  }
}

TEST_F(PresetBrowserTest, AnInformationTipThatDoesNotFitIsBounded)
{
  openBrowser();
  pickGroup(2);
  ZEMPresetMenuBottomTextInfo* line = browser()->informationLine;
  // The whole global buffer is saved here and restored at the end, so later tests see the real
  // folder again.
  char saved[kUserPresetFolderSize];
  std::memcpy(saved, userPresetFolder, sizeof saved);

  const std::string longFolder = "/" + std::string(kUserPresetFolderSize - 2, 'f');  // 1,023 characters
  // Copying size() + 1 bytes fills the buffer exactly, ending with the terminator in its last
  // byte.
  std::memcpy(userPresetFolder, longFolder.c_str(), longFolder.size() + 1);
  line->setCategory(0);
  line->setEntry(-1);
  line->updateTexts();
  EXPECT_EQ(line->getTip(), longFolder);
  // The tip keeps the full path, but the tooltip text is cut to 511 characters.
  EXPECT_EQ(std::strlen(line->getTooltipText()), 511u);

  // An empty folder string makes updateTexts give the error text instead of a path.
  userPresetFolder[0] = 0;
  line->updateTexts();
  EXPECT_STREQ(line->getTip(), "Error while locating the preset file");

  std::memcpy(userPresetFolder, saved, sizeof saved);
}

TEST_F(PresetBrowserTest, TheInformationLineShowsTheUserFolderInTheShellOnlyForMyPresets)
{
  openBrowser();
  // In a factory group, a press on the line sends nothing to the shell.
  press(browser()->informationLine, 200.0, 545.0);
  EXPECT_TRUE(shell.targets.empty()) << "the factory groups have no folder";
  pickGroup(2);
  press(browser()->informationLine, 20.0, 545.0);  // the whole line reacts
  ASSERT_EQ(shell.targets.size(), 1u);
  EXPECT_EQ(shell.targets[0], std::string(userPresetFolder)) << "the folder goes to the shell as one target";
  // Unlike the designer logo, showing the folder leaves the browser open.
  EXPECT_TRUE(bar->browserPageShown);
}

// A folder the shell cannot show is reported to the user: in a dialog, with the folder as its
// title, or, without a dialog program, in the bar's name field.
TEST_F(PresetBrowserTest, AFolderThatCannotBeShownIsReportedToTheUser)
{
  // With the message box hook cleared, the report has to go to the dialog program, which
  // FakeDialogProgram records.
  ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
  // With this scripted answer the shell open fails, and the rest of the test depends on that.
  shell.answer = 2;
  openBrowser();
  pickGroup(2);
  {
    FakeDialogProgram dialogs;
    press(browser()->informationLine, 20.0, 545.0);
    // The dialog runs outside the press, so idle is ticked until exactly one run has ended.
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return dialogs.endedRuns() == 1; }, [&] { bar->idle(); }));
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.calls()[0], (std::vector<std::string>{"--error", "--no-markup",
                                                            "--text=Could not open user's preset folder",
                                                            std::string("--title=") + userPresetFolder}));
    // The test waits until the bar's messages are no longer showing before the fake dialog program
    // leaves scope.
    ASSERT_TRUE(FakeDialogProgram::tickUntil([&] { return !bar->messages->isShowing(); }, [&] { bar->idle(); }));
  }
  NoDialogProgram none;
  press(browser()->informationLine, 20.0, 545.0);
  EXPECT_STREQ(bar->nameControl->getTooltipText(), "Could not open user's preset folder");
  // The shell is still asked on the second press, which makes two targets in all, one per press.
  EXPECT_EQ(shell.targets.size(), 2u);
}

TEST_F(PresetBrowserTest, TheDesignerLogoShowsTheDesignerAndOpensItsAddress)
{
  openBrowser();
  ZEMDesignerLogo* logo = browser()->designerLogo;
  EXPECT_EQ(logo->getDesigner(), 0) << "factory program 0 is the maker's";
  pickCategory(1);
  // The designer is -1 whenever no preset is picked in the category.
  EXPECT_EQ(logo->getDesigner(), -1) << "no preset picked in the category";
  pickPreset(0);
  EXPECT_EQ(logo->getDesigner(), 0) << "the picked factory preset's designer";
  pickGroup(1);
  EXPECT_EQ(logo->getDesigner(), -1);
  pickCategory(1);  // the maker's own category
  EXPECT_EQ(logo->getDesigner(), 0);
  EXPECT_STREQ(logo->getLink(), kMakerWebSite);

  // (100, 460) lies inside the photo rect (40..160 by 401..521), so the link goes to the shell and
  // the page closes.
  press(logo, 100.0, 460.0);  // on the photo
  ASSERT_EQ(shell.targets.size(), 1u);
  EXPECT_EQ(shell.targets[0], kMakerWebSite);
  EXPECT_FALSE(bar->browserPageShown) << "the logo closes the browser";

  openBrowser();
  // (10, 395) is inside the logo's view but outside the photo. Nothing reaches the shell, yet the
  // page still closes.
  press(browser()->designerLogo, 10.0, 395.0);  // beside the photo
  EXPECT_EQ(shell.targets.size(), 1u);
  EXPECT_FALSE(bar->browserPageShown);

  openBrowser();
  pickGroup(2);
  EXPECT_EQ(browser()->designerLogo->getDesigner(), -1);
  // Under My presets there is no designer, and the link is empty.
  EXPECT_STREQ(browser()->designerLogo->getLink(), "");
}

TEST_F(PresetBrowserTest, WithoutAPresetStateTheControlsFollowButNothingLoads)
{
  openBrowser();
  // With the state detached, the columns still follow the clicks, but no push is made and the
  // state keeps category 0 and entry 0.
  bar->presetState = nullptr;
  master.pushes.clear();
  pickCategory(1);
  pickPreset(2);
  EXPECT_EQ(browser()->category, 1);
  EXPECT_EQ(browser()->entry, 2);
  EXPECT_EQ(browser()->presetColumns->getSelectedItem(), 2);
  EXPECT_TRUE(master.pushes.empty());
  EXPECT_EQ(state->category, 0);
  EXPECT_EQ(state->entry, 0);
  // The state is attached again, so the fixture's bar and state agree after the test.
  bar->presetState = state;
}

TEST_F(PresetBrowserTest, RefreshFollowsThePresetStateWhileThePageShows)
{
  openBrowser();
  state->group = 1;
  state->category = 1;
  state->entry = 4;
  // The state is written directly; the parameter call then makes the shown page re-read group,
  // category and entry.
  bar->setParameter(85, 1.0);
  PresetBarPresetMenu* b = browser();
  EXPECT_EQ(b->group, 1);
  EXPECT_EQ(b->groupSwitch->getSelectedSegment(), 1);
  EXPECT_EQ(b->categoryColumn->getSelectedItem(), 1);
  EXPECT_EQ(b->presetColumns->getSelectedItem(), 4);
  // Group 1, category 1 gives designer 0, matching the logo test's pick of the same category.
  EXPECT_EQ(b->designerLogo->getDesigner(), 0);
  state->group = 2;
  state->category = 0;
  state->entry = -1;
  bar->setParameter(85, 1.0);
  // Refreshing onto My presets with no entry switches the layout as a group pick would: tall
  // column and hidden logo.
  EXPECT_EQ(b->categoryColumn->getViewSize(), b->tallCategoryRect) << "opened on My presets: the tall column";
  EXPECT_EQ(b->designerLogo->getViewSize(), ZEMRect{});
}

TEST(DesignerLogo, DrawsThePictureOrTheInitialsAndMarksALinkedPhotoWhileHovered)
{
  // The global picture is saved and put back after the initials case, so later draws and tests see
  // it again.
  void* picture = globalDesignerPicture;
  ZEMDesignerLogo logo(ZEMRect{0, 391, 200, 531}, 104);
  logo.setDesigner(0);
  {
    zemtest::RecordingDrawContext dc;
    logo.draw(&dc);
    ASSERT_NE(picture, nullptr) << "the GUI resources hand out the designer picture";
    ASSERT_EQ(dc.count("drawBitmap"), 1);
    EXPECT_EQ(dc.calls("drawBitmap")[0].rect, logo.getPhotoRect());
    EXPECT_EQ(dc.calls("drawBitmap")[0].object, picture);
    EXPECT_EQ(dc.lines().size(), 3u) << "left, bottom and right sides";
  }
  globalDesignerPicture = nullptr;  // a designer without a picture shows the initials
  {
    zemtest::RecordingDrawContext dc;
    logo.draw(&dc);
    EXPECT_EQ(dc.count("drawBitmap"), 0);
    ASSERT_EQ(dc.strings().size(), 1u);
    // Without a picture, the initials are drawn as one string inside the photo rect.
    EXPECT_EQ(dc.strings()[0].text, "C.");
    EXPECT_EQ(dc.strings()[0].rect, logo.getPhotoRect());
  }
  globalDesignerPicture = picture;

  ZEMPoint onPhoto{100, 460};
  int buttons = 0;
  // Moving over the photo sets the hover, and the next draw must add a fill with alpha 50 over
  // exactly the photo rect.
  logo.onMouseMoved(onPhoto, buttons);
  ASSERT_TRUE(logo.isPhotoHovered());
  zemtest::RecordingDrawContext dc;
  logo.draw(&dc);
  bool marked = false;
  for (const auto& rect : dc.calls("drawRect"))
    marked = marked || (rect.rect == logo.getPhotoRect() && rect.fillColour.alpha == 50);
  EXPECT_TRUE(marked);

  logo.setDesigner(-1);
  EXPECT_STREQ(logo.getLink(), "");
  zemtest::RecordingDrawContext none;
  logo.draw(&none);
  EXPECT_EQ(none.count("drawBitmap"), 0);
  EXPECT_TRUE(none.strings().empty());
  // Designer -1 draws only the background: no picture, no initials and no hover mark.
  EXPECT_EQ(none.count("drawRect"), 1) << "only the background: no link, no mark";
}

TEST(PresetMenuGroupSwitch, TheSelectedSegmentCarriesTheGroupsAccentAndTheDivider)
{
  const struct
  {
    // The value 0.5 selects the middle segment and 1.0 the last one, whose accent is the My
    // presets green.
    double value;
    ColourRecord accent;
    double dividerX;  // -1: none
  } cases[] = {
      {0.0, ColourRecord::make(50, 88, 141, 255), 269.0},
      {0.5, ColourRecord::make(50, 88, 141, 255), -1.0},
      {1.0, ColourRecord::make(49, 139, 119, 255), 136.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.value);
    // This is the same 405-wide switch whose middle segment spans x 137..269 in the layout test.
    ZEMPresetMenuGroupSwitch groupSwitch(ZEMRect{0, 1, 405, 29}, 91);
    groupSwitch.setValue(c.value);
    zemtest::RecordingDrawContext dc;
    groupSwitch.draw(&dc);
    const ZEMRect segment = groupSwitch.getSegmentRect(groupSwitch.getSelectedSegment());
    bool accent = false;
    for (const auto& polygon : dc.calls("drawPolygon"))
    {
      // The accent polygon is recognised by its colour and by a clip starting three points above
      // the segment's bottom (25 - 3 = 22 for the segments at y 5..25).
      if (sameColour(polygon.fillColour, c.accent) && polygon.clip.top == segment.bottom - 3.0)
        accent = true;
    }
    EXPECT_TRUE(accent) << "the accent is clipped to the segment's last three points";
    int dividers = 0;
    for (const auto& line : dc.lines())
    {
      // Every drawn line counts as a divider, so the switch may draw no other lines. The one
      // divider drawn lies between the two unselected segments: at 269 when the first segment is
      // selected, at 136 when the last one is.
      ++dividers;
      EXPECT_EQ(line.from.x, c.dividerX);
      EXPECT_EQ(line.from.y, 8.0);
      EXPECT_EQ(line.to.y, 22.0);
    }
    EXPECT_EQ(dividers, c.dividerX < 0 ? 0 : 1);
  }
}

}  // namespace
