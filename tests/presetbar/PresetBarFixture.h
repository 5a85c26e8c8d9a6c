// The common fixture of the preset bar tests: a temporary profile (user preset folder and
// settings store inside it), a recording master controller with its PresetState, an
// editor-less graphical engine and a recording bar on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/PresetState.h"
#include "tests/core/PresetTestProfile.h"
#include "tests/gui/support/FakeGraphicalEngine.h"
#include "tests/presetbar/PresetBarTestBar.h"

namespace zemtest
{

class PresetBarFixture : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  int undoableSteps() const { return (state->current - state->oldest) & kUndoRingMask; }
  int redoableSteps() const { return (state->newest - state->current) & kUndoRingMask; }
  // What the name control holds.
  const char* nameLabel() const;
  const char* nameShown() const;
  void setNameShown(const char* text);

  PresetTestProfile profile;
  RecordingMasterController master;
  PresetState* state = nullptr;
  FakeGraphicalEngine engine;
  std::unique_ptr<TestPresetBar> bar;
};

}  // namespace zemtest
