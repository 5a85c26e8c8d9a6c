// The configuration page as the preset bar drives it: two tabs, "Global settings" (the full
// page with the manual, hints and version rows) and "Plugin settings" (only the 29-point tab
// strip over the panel). The bar creates it when it opens, shows and hides its page container,
// forwards the page's tags (71 manual, 73 hints, 78 tabs) and the pseudo-parameters 73, 109
// and 110. The controls belong to the page container; this object only builds, lays out and
// commands them.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMGeometry.h"

class ZEMPresetBarEditor;
class ZEMViewContainer;
class ZEMConfigMenuGroupSwitch;
class ZEMConfigMenuExitButton;
class ZEMConfigMenuKickButton;
class ZEMConfigMenu2waySwitch;
class ZEMConfigPluginInfoText;

class PresetBarConfigMenu
{
public:
  static constexpr double kStripHeight = 29.0;
  static constexpr int kTabSwitchTag = 78;
  static constexpr int kCloseTag = 79;  // exit area and version row: the bar closes the page
  static constexpr int kManualTag = 71;
  static constexpr int kHintsTag = 73;

  explicit PresetBarConfigMenu(ZEMPresetBarEditor* owner);
  // Forgets the page and the controls; deletes nothing (they belong to the frame).
  virtual ~PresetBarConfigMenu();

  // All rectangles from the page rect (frame coordinates), applied to the controls that exist.
  void layout(const ZEMRect& page);
  // Builds the five controls on the page; nothing with a null page.
  void open(ZEMViewContainer* page);
  // 78 switches the tab through the engine's pseudo-parameters, 73 sets the hints, 71 opens the
  // user manual.
  void controlValueChanged(int tag, double value);
  // 73 shows the hints value, 109 shows "Plugin settings" (the strip), 110 "Global settings".
  void setParameter(int tag, double value);
  // Brings the hints switch in line with the process-wide setting when the bar shows the page.
  void showHints(bool shown);

  ZEMRect pageRect{};
  ZEMRect stripRect{};
  ZEMRect tabSwitchRect{};
  ZEMRect exitRect{};
  ZEMRect manualRowRect{};
  ZEMRect hintsRowRect{};
  ZEMRect versionRowRect{};
  ZEMConfigMenuGroupSwitch* tabSwitch = nullptr;
  ZEMConfigMenuExitButton* exitArea = nullptr;
  ZEMConfigMenuKickButton* manualRow = nullptr;
  ZEMConfigMenu2waySwitch* hintsRow = nullptr;
  ZEMConfigPluginInfoText* versionRow = nullptr;
  ZEMViewContainer* pageContainer = nullptr;
  ZEMPresetBarEditor* bar = nullptr;
  int32_t tab = 0;
  // Set when the page's own tab switch sent its pseudo-parameter; the bar consumes it.
  bool tabClicked = false;
};
