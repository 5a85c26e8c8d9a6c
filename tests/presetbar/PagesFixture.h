// The fixture of the preset browser and configuration page tests: a temporary profile, a
// recording controller with its PresetState, an engine that hands every pseudo-parameter back
// to the bar as the adapters do, an opened and routed bar, and recorders of the shell's open
// verb and of message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PresetState.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/gui/support/FakeGraphicalEngine.h"
#include "tests/presetbar/PresetBarTestBar.h"

class PresetBarPresetMenu;
class PresetBarConfigMenu;

namespace zemtest
{

class EchoingEngine : public FakeGraphicalEngine
{
public:
  void automateParameter(int id, double value) override;

  ZEMPresetBarEditor* echoTo = nullptr;
  std::vector<std::pair<int, double>> automated;
};

struct ShellRecorder
{
  std::vector<std::string> targets;
  intptr_t answer = 42;
  static intptr_t take(void* context, const char* target);
};

struct MessageRecorder
{
  std::vector<std::string> texts;
  std::vector<std::string> captions;
  static int take(void* context, const char* text, const char* caption, unsigned style);
};

// Centres of the preset browser's parts on the 405 x 560 page: the group switch's segments, and
// the rows (from 0) of the category column and of the preset columns.
constexpr double kGroupX[3] = {70.0, 203.0, 336.0};
constexpr double kGroupY = 15.0;
constexpr double kCategoryX = 50.0;
constexpr double kPresetX = 250.0;
constexpr double browserRowY(int item) { return 45.0 + 20.0 * item; }

class PagesFixture : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  PresetBarPresetMenu* browser() const;
  PresetBarConfigMenu* page() const;
  // A press of a control at a point of its container, as its peer delivers it; the control's
  // reports reach the bar through the routed peer.
  int press(ZEMBaseControl* control, double x, double y, int buttons = kButtonLeft);
  bool wheel(ZEMBaseControl* control, double x, double y, float distance, int buttons);
  // The preset browser shown, as a press of the name field shows it.
  void openBrowser();
  // Presses at the centre of a group segment, a category row or a preset row of the browser.
  void pickGroup(int group);
  void pickCategory(int item);
  void pickPreset(int item, int buttons = kButtonLeft);
  // The ids the engine was asked to automate, in order.
  std::vector<int> automatedIds() const;
  // The ids the controller received from the pushes since the last clear.
  std::vector<int> pushedIds() const;

  PresetTestProfile profile;
  RecordingMasterController master;
  PresetState* state = nullptr;
  EchoingEngine engine;
  std::unique_ptr<TestPresetBar> bar;
  ShellRecorder shell;
  MessageRecorder messages;
};

}  // namespace zemtest
