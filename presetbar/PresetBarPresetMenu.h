// The preset browser page as the preset bar drives it: the bar creates it when it opens, lays
// it out over the panel, shows and hides its page container and forwards the browser's control
// tags to it. The object keeps the browser's own library position. Its five controls (group
// switch, category column, preset columns, designer logo, information line) are added by the
// browser's own files; until then the page shows empty.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMGeometry.h"

class ZEMPresetBarEditor;
class ZEMViewContainer;

class PresetBarPresetMenu
{
public:
  explicit PresetBarPresetMenu(ZEMPresetBarEditor* owner);
  // Forgets the page and the controls; deletes nothing (they belong to the frame).
  virtual ~PresetBarPresetMenu();

  void layout(const ZEMRect& page);
  void open(ZEMViewContainer* page);
  // Takes group, category and entry from the bar's PresetState.
  void refresh();
  void controlValueChanged(int tag, double value);
  // Redraws the columns (the bar asks on every tick while the page is shown).
  void invalidateColumns();

  ZEMRect pageRect{};
  int32_t group = 0;
  int32_t category = 0;
  int32_t entry = -1;
  ZEMViewContainer* pageContainer = nullptr;
  ZEMPresetBarEditor* bar = nullptr;
};
