// Undo and redo of what the preset browser did: every step returns to the name, modified mark
// and position the user saw, and a step that only moved the browser's position (a group switch
// or a category pick) loads and sends nothing when it is replayed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/PresetRecords.h"
#include "core/PresetSelection.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/ZEMPresetColumns.h"
#include "tests/core/PresetImageBytes.h"
#include "tests/presetbar/PagesFixture.h"

namespace
{

using zemtest::PagesFixture;

constexpr int kHighEntry = 4;  // "04. High" of the Application group's "All"

bool samePosition(const PresetPosition& a, const PresetPosition& b)
{
  return a.group == b.group && a.category == b.category && a.entry == b.entry;
}

class PresetBrowserUndoTest : public PagesFixture
{
protected:
  void closeBrowser()
  {
    if (bar->browserPageShown)
      bar->controlValueChanged(46, 1.0);
    ASSERT_FALSE(bar->browserPageShown);
  }
  // The bar's undo/redo arrows; the name field then follows as it does when the host echoes the
  // pushed values to the editor.
  void undo()
  {
    master.pushes.clear();
    bar->controlValueChanged(97, 0.0);
    bar->updateNameDisplay();
  }
  void redo()
  {
    master.pushes.clear();
    bar->controlValueChanged(97, 1.0);
    bar->updateNameDisplay();
  }
  // User presets U1 .. U<count>, each with values of its own, and no other file.
  void writeUserPresets(int count)
  {
    std::filesystem::remove_all(profile.userPresetFolderPath());
    for (int k = 1; k <= count; ++k)
    {
      const std::string name = "U" + std::to_string(k);
      writeFile(profile.userPresetFolderPath() + "/" + name + ".zem",
                imagebytes::presetImage(nullptr, user(k)));
    }
  }
  static PresetRecord user(int k)
  {
    return imagebytes::sampleRecord(("U" + std::to_string(k)).c_str(), 0.1f * static_cast<float>(k));
  }
  static PresetRecord high()
  {
    PresetRecord record{};
    getPresetRecord(0, 0, kHighEntry, &record);
    return record;
  }
  PresetPosition position() const { return {state->group, state->category, state->entry}; }
  std::string shownName() const { return bar->nameControl->getName(); }
  bool shownModified() const { return bar->nameControl->isModified(); }

  // The pushes of one preset's values: the begin mark, the eight values, the end mark.
  static std::vector<std::pair<int, double>> pushesOf(const PresetRecord& record)
  {
    std::vector<std::pair<int, double>> pushes{{86, 1.0}};
    for (int p = 0; p < kPresetParameterCount; ++p)
      pushes.emplace_back(p, record.values[p]);
    pushes.emplace_back(87, 1.0);
    return pushes;
  }
  // Name and values of the active setup, and its modified flag, compared byte for byte.
  bool activeSetupIs(const PresetSetup& setup) const
  {
    return std::memcmp(state->activeCurrent, &setup.current, sizeof setup.current) == 0 &&
           std::memcmp(state->activeReference, &setup.reference, sizeof setup.reference) == 0 &&
           *state->activeModified == setup.modified;
  }
  PresetSetup activeSetup() const { return {*state->activeCurrent, *state->activeReference, *state->activeModified}; }
};

TEST_F(PresetBrowserUndoTest, UndoAndRedoAfterAGroupSwitchReturnToWhatTheUserPicked)
{
  writeUserPresets(5);
  openBrowser();
  pickPreset(kHighEntry);
  ASSERT_STREQ(state->activeCurrent->name, "High");
  pickGroup(2);
  ASSERT_EQ(browser()->presetColumns->getItemCount(), 5);
  master.pushes.clear();
  pickPreset(0);
  ASSERT_STREQ(state->activeCurrent->name, "U1");
  EXPECT_EQ(master.pushes, pushesOf(user(1)));
  closeBrowser();

  const struct
  {
    const char* what;
    bool redoIt;
    const char* name;
    PresetPosition where;
    std::vector<std::pair<int, double>> pushes;
  } steps[] = {
      {"undo the pick of U1", false, "High", {2, 0, -1}, pushesOf(high())},
      {"undo the group switch", false, "High", {0, 0, kHighEntry}, {}},
      {"redo the group switch", true, "High", {2, 0, -1}, {}},
      {"redo the pick of U1", true, "U1", {2, 0, 0}, pushesOf(user(1))},
      {"undo the pick of U1 again", false, "High", {2, 0, -1}, pushesOf(high())},
  };
  for (const auto& step : steps)
  {
    SCOPED_TRACE(step.what);
    step.redoIt ? redo() : undo();
    EXPECT_EQ(shownName(), step.name);
    EXPECT_FALSE(shownModified());
    EXPECT_EQ(*state->activeModified, 0);
    EXPECT_TRUE(samePosition(position(), step.where))
        << position().group << "/" << position().category << "/" << position().entry;
    EXPECT_EQ(master.pushes, step.pushes);
  }
}

TEST_F(PresetBrowserUndoTest, ReplayingAStepThatOnlyMovedThePositionLoadsAndSendsNothing)
{
  const struct
  {
    const char* what;
    int userPresets;
    int group;     // -1: no group switch
    int category;  // -1: no category pick
    PresetPosition moved;
  } cases[] = {
      {"a switch to My presets with five user presets", 5, 2, -1, {2, 0, -1}},
      {"a switch to My presets with one user preset", 1, 2, -1, {2, 0, -1}},
      {"a switch to Designer", 0, 1, -1, {1, 0, -1}},
      {"a category pick", 0, -1, 1, {0, 1, -1}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    writeUserPresets(c.userPresets);
    openBrowser();
    pickGroup(0);
    pickCategory(0);
    pickPreset(kHighEntry);
    master.setParameter(2, 0.25);  // an edit of the loaded preset: "High *"
    PresetTestProfile::advance(1000);
    const PresetSetup edited = activeSetup();
    ASSERT_EQ(edited.modified, 1);
    const PresetPosition picked = position();

    if (c.group >= 0)
      pickGroup(c.group);
    if (c.category >= 0)
      pickCategory(c.category);
    EXPECT_TRUE(samePosition(position(), c.moved)) << "the state is where the browser shows";
    closeBrowser();

    for (bool redoIt : {false, true, false, true})
    {
      SCOPED_TRACE(redoIt ? "redo" : "undo");
      redoIt ? redo() : undo();
      EXPECT_TRUE(master.pushes.empty());
      EXPECT_TRUE(activeSetupIs(edited)) << state->activeCurrent->name;
      EXPECT_EQ(shownName(), "High *");
      EXPECT_TRUE(shownModified());
      EXPECT_TRUE(samePosition(position(), redoIt ? c.moved : picked));
    }
  }
}

}  // namespace
