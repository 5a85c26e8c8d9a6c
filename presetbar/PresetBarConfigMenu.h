// The configuration page as the preset bar drives it: two tabs, "Global settings" (the full
// page) and "Plugin settings" (only the 29-point tab strip over the panel). The bar creates it
// when it opens, shows and hides its page container and forwards the page's tags (71, 73, 78)
// and the pseudo-parameters 73, 109 and 110. Its five controls are added by the page's own
// files; until then the page shows empty.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMGeometry.h"

class ZEMPresetBarEditor;
class ZEMViewContainer;

class PresetBarConfigMenu
{
public:
  static constexpr double kStripHeight = 29.0;

  explicit PresetBarConfigMenu(ZEMPresetBarEditor* owner);
  // Forgets the page and the controls; deletes nothing (they belong to the frame).
  virtual ~PresetBarConfigMenu();

  void layout(const ZEMRect& page);
  void open(ZEMViewContainer* page);
  void controlValueChanged(int tag, double value);
  // 109 shows "Plugin settings" (the strip), 110 "Global settings" (the whole page).
  void setParameter(int tag, double value);
  // Brings the hints switch in line with the process-wide setting when the bar shows the page.
  void showHints(bool shown);

  ZEMRect pageRect{};
  ZEMRect stripRect{};
  ZEMViewContainer* pageContainer = nullptr;
  ZEMPresetBarEditor* bar = nullptr;
  int32_t tab = 0;
  // Set when the page's own tab switch sent its pseudo-parameter; the bar consumes it.
  bool tabClicked = false;
  bool hintsShown = true;
};
