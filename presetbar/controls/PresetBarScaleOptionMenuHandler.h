// The invisible handler of the zoom menu, a point wide just right of the zoom button: it
// places the menu under the button, offers fixed percentages and 5 % steps, and applies a pick
// through the zoom button, which reports it to the bar (tag 76). A percentage is limited to
// what fits the primary screen.
#pragma once

#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"

class PresetBarScaleMenuButton;
class PresetBarScaleOptionMenu;
class PresetBarZoomHost;

class PresetBarScaleOptionMenuHandler : public ZEMCustomizableOptionMenuPackageHandler
{
public:
  // Item ids of the two steps and of "Close"; the others are percentages.
  static constexpr int kIncreaseId = 11;
  static constexpr int kDecreaseId = 12;
  static constexpr int kCloseId = 0;
  static constexpr double kStep = 0.05;
  // Pixels of the screen height kept free of the editor (task bar, title bar).
  static constexpr double kScreenHeightMargin = 60.0;
  static constexpr double kBarHeight = 52.0;

  explicit PresetBarScaleOptionMenuHandler(const ZEMRect& rect);

  // The handler's rectangle for a zoom button: a point wide, a point right of it.
  static ZEMRect rectBeside(const ZEMRect& zoomButtonRect);
  // Placement under the zoom button (left edges aligned), the eleven items, and the links both
  // ways between handler and button, and to the bar (which may be null).
  void setUp(PresetBarScaleMenuButton* button, PresetBarZoomHost* host);

  // Invisible.
  void draw(ZEMDrawContext* context) override;
  // The base's, then the zoom button shows the open look (value 1).
  void openPopup() override;
  // Applies the picked item (the menu calls it after every click on it or beside it).
  void closePopup() override;

  // Closes the menu without a change: nothing picked or hovered, the zoom button's look closed.
  void closeMenu();

  PresetBarScaleMenuButton* getZoomButton() const { return zoomButton; }
  void setZoomButton(PresetBarScaleMenuButton* button) { zoomButton = button; }
  PresetBarZoomHost* getBar() const { return bar; }
  void setBar(PresetBarZoomHost* host) { bar = host; }

protected:
  // The zoom menu's own list over (0, 0, 120, 340).
  ZEMCustomizableOptionMenu* instantiateOptionMenu() override;
  PresetBarScaleOptionMenu* zoomMenu();
  // z limited to what fits the primary screen beside the bar's panel, in whole per cent.
  double fitToScreen(double z);

  PresetBarScaleMenuButton* zoomButton = nullptr;  // not owned
  PresetBarZoomHost* bar = nullptr;                 // not owned
};
