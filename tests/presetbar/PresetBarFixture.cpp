// The preset bar fixture.
#include "tests/presetbar/PresetBarFixture.h"

#include "presetbar/controls/PresetBarNameControl.h"

namespace zemtest
{

// The state points to the master and the master back to the state before the bar receives it.
void PresetBarFixture::SetUp()
{
  state = new PresetState(&master);
  master.state = state;
  bar = std::make_unique<TestPresetBar>(&engine);
  bar->presetState = state;
}

void PresetBarFixture::TearDown()
{
  // The bar holds the state pointer, so it goes first.
  bar.reset();
  releasePresetState(state);
  state = nullptr;
}

const char* PresetBarFixture::nameLabel() const
{
  // Returns an empty string when no name control exists, so the callers' comparisons never receive
  // null.
  return bar->nameControl != nullptr ? bar->nameControl->getEntryLabel() : "";
}

const char* PresetBarFixture::nameShown() const
{
  return bar->nameControl != nullptr ? bar->nameControl->getName() : "";
}

void PresetBarFixture::setNameShown(const char* text)
{
  if (bar->nameControl != nullptr)
    bar->nameControl->setName(text);
}

}  // namespace zemtest
