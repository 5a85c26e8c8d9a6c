// Zoom menu handler: placement, items, and a pick applied through the zoom button.
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/screen/ZEMPrimaryScreen.h"
#include "presetbar/PresetBarZoomHost.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenu.h"

namespace
{
struct ZoomItem
{
  const char* text;
  int id;
};

const ZoomItem kZoomItems[] = {{"70%", 70},   {"85%", 85},   {"100%", 100}, {"125%", 125},
                               {"150%", 150}, {"175%", 175}, {"200%", 200}, {"250%", 250},
                               {"Increase 5%", PresetBarScaleOptionMenuHandler::kIncreaseId},
                               {"Decrease 5%", PresetBarScaleOptionMenuHandler::kDecreaseId},
                               {"Close", PresetBarScaleOptionMenuHandler::kCloseId}};

const ZEMRect kZoomMenuRect{0.0, 0.0, 120.0, 340.0};
}  // namespace

PresetBarScaleOptionMenuHandler::PresetBarScaleOptionMenuHandler(const ZEMRect& rect)
  : ZEMCustomizableOptionMenuPackageHandler(rect)
{
}

ZEMRect PresetBarScaleOptionMenuHandler::rectBeside(const ZEMRect& b)
{
  return ZEMRect{b.right + 1.0, b.top, b.right + 2.0, b.bottom};
}

void PresetBarScaleOptionMenuHandler::setUp(PresetBarScaleMenuButton* button, PresetBarZoomHost* host)
{
  setPlacementMode(kPlaceBelowLeftAligned);
  setPlacementOffset(button ? -button->getViewSize().getWidth() : 0.0, 26.0);
  ZEMCustomizableOptionMenu* list = getOptionMenu();
  for (const ZoomItem& item : kZoomItems)
    list->addItem(item.text, 0, item.id);
  zoomButton = button;
  if (button)
    button->setHandler(this);
  bar = host;
}

ZEMCustomizableOptionMenu* PresetBarScaleOptionMenuHandler::instantiateOptionMenu()
{
  menuRect = kZoomMenuRect;
  return new PresetBarScaleOptionMenu(menuRect, tag);
}

PresetBarScaleOptionMenu* PresetBarScaleOptionMenuHandler::zoomMenu()
{
  return dynamic_cast<PresetBarScaleOptionMenu*>(getOptionMenu());
}

void PresetBarScaleOptionMenuHandler::draw(ZEMDrawContext*) {}

void PresetBarScaleOptionMenuHandler::openPopup()
{
  ZEMCustomizableOptionMenuPackageHandler::openPopup();
  if (zoomButton)
  {
    zoomButton->setValue(1.0);
    zoomButton->invalidate();
  }
}

void PresetBarScaleOptionMenuHandler::closeMenu()
{
  ZEMCustomizableOptionMenuPackageHandler::closePopup();
  if (PresetBarScaleOptionMenu* list = zoomMenu())
    list->clearChoice();
  if (zoomButton)
  {
    zoomButton->setValue(0.0);
    zoomButton->invalidate();
  }
}

double PresetBarScaleOptionMenuHandler::fitToScreen(double z)
{
  int width = 0;
  int height = 0;
  if (!bar || !ZEMPlatform::getPrimaryScreenSize(width, height))
    return z;  // no display to fit: the pick stands
  const ZEMRect screen = ZEMRect{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)}.normalised();
  const ZEMRect page = bar->getConfigPageRect().normalised();
  const double panelWidth = page.getWidth();
  const double editorHeight = page.getHeight() + kBarHeight + bar->getExtraEditorHeight();
  double limit = z;
  if (panelWidth > 0.0)
    limit = std::min(limit, screen.getWidth() / panelWidth);
  if (editorHeight > 0.0)
    limit = std::min(limit, (screen.getHeight() - kScreenHeightMargin) / editorHeight);
  // A screen too small even for the smallest zoom gets the smallest zoom, never the 100 % that
  // the zoom range makes of a factor near zero.
  return std::max(std::floor(100.0 * limit) * 0.01, PresetBarScaleMenuButton::kMinimumZoom);
}

void PresetBarScaleOptionMenuHandler::closePopup()
{
  if (!zoomButton)
  {
    // Without its button the menu can still be closed.
    ZEMCustomizableOptionMenuPackageHandler::closePopup();
    return;
  }
  PresetBarScaleOptionMenu* list = zoomMenu();
  const OptionMenuItem* item = list ? list->getItem(list->getSelectedIndex()) : nullptr;
  if (!item || item->id == -1 || item->id == kCloseId)
  {
    closeMenu();
    return;
  }
  const int id = item->id;
  const bool step = id == kIncreaseId || id == kDecreaseId;
  double z;
  if (step)
  {
    // The steps keep the menu to the bar's zoom command and are not limited by the screen.
    zoomButton->clampZoom();
    z = PresetBarScaleMenuButton::clampedZoom(zoomButton->getZoom() + (id == kIncreaseId ? kStep : -kStep));
  }
  else
  {
    ZEMCustomizableOptionMenuPackageHandler::closePopup();
    z = fitToScreen(PresetBarScaleMenuButton::clampedZoom(id * 0.01));
  }
  zoomButton->setZoomDisplay(z);
  zoomButton->valueChanged();
  // A wheel step of nothing sets the user-change flag and reports again: the bar applies z.
  ZEMPoint nowhere;
  int noButtons = 0;
  zoomButton->onWheel(nowhere, 0.0f, noButtons);
  if (list)
    list->clearChoice();
  zoomButton->setValue(step ? 1.0 : 0.0);
  zoomButton->invalidate();
}
