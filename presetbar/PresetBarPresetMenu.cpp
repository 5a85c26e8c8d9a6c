// The preset browser object: its position in the library and its page.
#include "presetbar/PresetBarPresetMenu.h"

#include "core/PresetState.h"
#include "gui/host/ZEMPresetBarEditor.h"

PresetBarPresetMenu::PresetBarPresetMenu(ZEMPresetBarEditor* owner) : bar(owner) {}

PresetBarPresetMenu::~PresetBarPresetMenu() { pageContainer = nullptr; }

void PresetBarPresetMenu::layout(const ZEMRect& page) { pageRect = page; }

void PresetBarPresetMenu::open(ZEMViewContainer* page)
{
  if (page == nullptr) return;
  pageContainer = page;
  refresh();
}

void PresetBarPresetMenu::refresh()
{
  if (bar == nullptr || bar->presetState == nullptr) return;
  group = bar->presetState->group;
  category = bar->presetState->category;
  entry = bar->presetState->entry;
}

void PresetBarPresetMenu::controlValueChanged(int, double) {}

void PresetBarPresetMenu::invalidateColumns() {}
