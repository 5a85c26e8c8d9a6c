// The pages' fixture.
#include "tests/presetbar/PagesFixture.h"

#include "gui/host/ZEMPresetBarEditor.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/ZEMCategoryColumn.h"
#include "presetbar/controls/ZEMPresetColumns.h"
#include "presetbar/controls/ZEMPresetMenuGroupSwitch.h"
#include "platform/win32/ZEMMessageBox.h"
#include "platform/win32/ZEMShellOpen.h"

namespace zemtest
{

// Test doubles around a preset bar: the engine records each automation and, once SetUp points it
// at the bar, hands ids of 100 and above back to the bar's setParameter. ShellRecorder and
// MessageRecorder stand in for the shell-open and message-box hooks. SetUp installs both hooks,
// creates a PresetState on the recording controller, builds the bar on the engine, links the echo
// and opens the bar routed. TearDown clears the echo before destroying the bar, then releases the
// state and removes the hooks.
void EchoingEngine::automateParameter(int id, double value)
{
  automated.emplace_back(id, value);
  if (echoTo != nullptr && id >= 100)
    echoTo->setParameter(id, value);
}

intptr_t ShellRecorder::take(void* context, const char* target)
{
  auto* self = static_cast<ShellRecorder*>(context);
  self->targets.emplace_back(target);
  // The hook's result is the configurable answer, 42 unless a test changes it.
  return self->answer;
}

int MessageRecorder::take(void* context, const char* text, const char* caption, unsigned)
{
  auto* self = static_cast<MessageRecorder*>(context);
  // Null text or caption is stored as an empty string, so both vectors gain one entry per call and
  // stay index-aligned.
  self->texts.emplace_back(text ? text : "");
  self->captions.emplace_back(caption ? caption : "");
  return ZEMPlatform::kMessageBoxResultOk;
}

void PagesFixture::SetUp()
{
  ZEMPlatform::setShellOpenHook(&ShellRecorder::take, &shell);
  ZEMPlatform::setMessageBoxHook(&MessageRecorder::take, &messages);
  state = new PresetState(&master);
  master.state = state;
  bar = std::make_unique<TestPresetBar>(&engine);
  bar->presetState = state;
  // Linked only after the bar exists; TearDown unlinks it before the bar is reset, so no echo
  // reaches a destroyed bar.
  engine.echoTo = bar.get();
  bar->openRouted();
}

void PagesFixture::TearDown()
{
  engine.echoTo = nullptr;
  bar.reset();
  releasePresetState(state);
  state = nullptr;
  ZEMPlatform::setShellOpenHook(nullptr, nullptr);
  ZEMPlatform::setMessageBoxHook(nullptr, nullptr);
}

PresetBarPresetMenu* PagesFixture::browser() const { return bar->presetBrowser; }

PresetBarConfigMenu* PagesFixture::page() const { return bar->configPage; }

int PagesFixture::press(ZEMBaseControl* control, double x, double y, int buttons)
{
  ZEMPoint where{x, y};
  // Bits outside kButtonMask are dropped before the control sees the buttons.
  int masked = buttons & kButtonMask;
  return control->onMouseDown(where, masked);
}

bool PagesFixture::wheel(ZEMBaseControl* control, double x, double y, float distance, int buttons)
{
  ZEMPoint where{x, y};
  int masked = buttons & kButtonMask;
  return control->onWheel(where, distance, masked);
}

void PagesFixture::openBrowser()
{
  // Value 46 is sent only while the browser is hidden; the assert ends the test if it is still not
  // shown.
  if (!bar->browserPageShown)
    bar->controlValueChanged(46, 1.0);
  ASSERT_TRUE(bar->browserPageShown);
}

void PagesFixture::pickGroup(int group) { press(browser()->groupSwitch, kGroupX[group], kGroupY); }

void PagesFixture::pickCategory(int item) { press(browser()->categoryColumn, kCategoryX, browserRowY(item)); }

void PagesFixture::pickPreset(int item, int buttons)
{
  // The row's centre comes from browserRowY, e.g. item 2 gives 45 + 20 × 2 = 85.
  press(browser()->presetColumns, kPresetX, browserRowY(item), buttons);
}

std::vector<int> PagesFixture::automatedIds() const
{
  std::vector<int> ids;
  for (const auto& call : engine.automated)
    ids.push_back(call.first);
  return ids;
}

std::vector<int> PagesFixture::pushedIds() const
{
  std::vector<int> ids;
  for (const auto& push : master.pushes)
    ids.push_back(push.first);
  return ids;
}

}  // namespace zemtest
