// The configuration page object: its rectangles, its tab and the page container's size.
#include "presetbar/PresetBarConfigMenu.h"

#include "gui/interfaces/ZEMViewContainer.h"
#include "gui/host/ZEMPresetBarEditor.h"

PresetBarConfigMenu::PresetBarConfigMenu(ZEMPresetBarEditor* owner) : bar(owner) {}

PresetBarConfigMenu::~PresetBarConfigMenu() { pageContainer = nullptr; }

void PresetBarConfigMenu::layout(const ZEMRect& page)
{
  pageRect = page;
  stripRect = page;
  stripRect.bottom = stripRect.top + kStripHeight;
}

void PresetBarConfigMenu::open(ZEMViewContainer* page)
{
  if (page == nullptr) return;
  pageContainer = page;
}

void PresetBarConfigMenu::controlValueChanged(int, double) {}

void PresetBarConfigMenu::setParameter(int tag, double value)
{
  switch (tag) {
    case 73:
      hintsShown = value > 0.5;
      if (bar != nullptr) bar->setHintsShown(hintsShown);
      break;
    case 109:
      tab = 1;
      if (pageContainer != nullptr) pageContainer->setViewSize(stripRect);
      break;
    case 110:
      tab = 0;
      if (pageContainer != nullptr) pageContainer->setViewSize(pageRect);
      break;
    default:
      break;
  }
}

void PresetBarConfigMenu::showHints(bool shown) { hintsShown = shown; }
