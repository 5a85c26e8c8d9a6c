// The preset bar's displays (name, A/B, zoom, a message the editor shows itself) and its idle
// tick: messages and questions, press highlights and the resize corner's drag.
#include "gui/host/ZEMPresetBarEditor.h"

#include <cmath>
#include <cstring>

#include "core/PresetState.h"
#include "core/ZoomFactor.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarLabelButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarNudgeControl.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarUndoRedoControl.h"
#include "presetbar/PresetNameDisplayText.h"

namespace {

constexpr int kLeftButton = 2;

void invalidatePeer(ZEMBaseControl* control)
{
  if (control != nullptr && control->getPeer() != nullptr) control->getPeer()->invalidate();
}

void showName(PresetBarNameControl* control, const char* entryLabel, const PresetRecord* record, bool modified)
{
  if (control == nullptr) return;
  char name[PresetBarNameControl::kNameSize];
  formatPresetDisplayName(record, modified, name, sizeof name);
  control->setEntryLabel(entryLabel);
  control->setName(name);
  control->setModified(modified);
  if (std::strcmp(control->getTooltipText(), PresetBarNameControl::kTooltip) != 0)
    control->setTooltipText(PresetBarNameControl::kTooltip);
  invalidatePeer(control);
}

// A message that no dialog could show: in the name field, drawn as a modified name so that it
// stands out, in full in the field's tooltip.
void showMessageInName(PresetBarNameControl* control, const char* text)
{
  if (control == nullptr) return;
  control->setEntryLabel("");
  control->setName(text);
  control->setModified(true);
  control->setTooltipText(text);
  invalidatePeer(control);
}

bool inside(const ZEMRect& rect, const ZEMPoint& point)
{
  return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

}  // namespace

void ZEMPresetBarEditor::updateNameDisplay()
{
  if (presetState == nullptr) return;
  if (const char* message = messages->editorText()) {
    showMessageInName(nameControl, message);
    showMessageInName(dynamic_cast<PresetBarNameControl*>(extensionControl), message);
    return;
  }
  char entryLabel[8];
  formatPresetEntryLabel(presetState->entry, entryLabel, sizeof entryLabel);
  const bool modified = presetState->activeModified != nullptr && *presetState->activeModified != 0;
  showName(nameControl, entryLabel, presetState->activeCurrent, modified);
  showName(dynamic_cast<PresetBarNameControl*>(extensionControl), entryLabel, presetState->activeCurrent, modified);
}

void ZEMPresetBarEditor::updateABDisplay()
{
  if (presetState == nullptr) return;
  const bool setupA = isSetupAActive(presetState);
  if (abSwitch != nullptr) {
    abSwitch->setValue(setupA ? 0.0 : 1.0);
    invalidatePeer(abSwitch);
  }
  if (abCopyControl != nullptr) {
    abCopyControl->setAActive(setupA);
    invalidatePeer(abCopyControl);
  }
}

void ZEMPresetBarEditor::syncZoomFromPresetState()
{
  // A corner drag owns the zoom until it ends: the stored whole percent would pull it back on
  // every tick, and the drag would push it forward again.
  if (presetState == nullptr || dragging) return;
  const double stored = getStoredZoomFactor(presetState);
  if (stored != requestedZoom) {
    requestedZoom = stored;
    setZoomFactor(requestedZoom);
    updateZoomDisplay();
  }
}

void ZEMPresetBarEditor::updateZoomDisplay()
{
  if (presetState == nullptr) return;
  if (zoomButton != nullptr) {
    zoomButton->setZoomDisplay(requestedZoom);
    invalidatePeer(zoomButton);
  }
  if (resizeCorner != nullptr) {
    resizeCorner->setZoomDisplay(requestedZoom);
    invalidatePeer(resizeCorner);
  }
}

void ZEMPresetBarEditor::clearPressHighlight(PresetBarBasicControl* control)
{
  if (control != nullptr) control->idleTick();
}

void ZEMPresetBarEditor::showMessage(const char* text, const char* caption)
{
  messages->show(text, caption, getDialogOwnerWindow());
  updateNameDisplay();
}

void ZEMPresetBarEditor::idle()
{
  // Dialogs answer here, on the GUI thread, while the host keeps running.
  if (messages->poll()) updateNameDisplay();
  if (engine == nullptr) return;
  mousePosition = engine->getMousePosition();
  mouseButtons = engine->getMouseButtons();
  syncZoomFromPresetState();

  PresetBarBasicControl* highlighted[] = {nameControl, abSwitch,     abCopyControl,   copyButton,
                                          pasteButton, saveButton,   configButton,    nudgeControl,
                                          undoRedoControl,
                                          dynamic_cast<PresetBarBasicControl*>(extensionControl)};
  for (PresetBarBasicControl* control : highlighted) clearPressHighlight(control);

  if (browserPageShown && presetBrowser != nullptr) presetBrowser->invalidateColumns();
  trackResizeCorner();
}

void ZEMPresetBarEditor::trackResizeCorner()
{
  if (cornerContainer == nullptr || engine == nullptr) return;
  if (dragging) {
    if ((mouseButtons & kLeftButton) == 0) {
      endCornerDrag();
      return;
    }
    // The pointer's travel on the screen since the press, from where the press was in the
    // window: the window's own moves (a window manager keeps a growing window on the screen)
    // change nothing, so a still pointer keeps the size.
    const ZEMPoint pointer = pointerOnScreen();
    const double x = dragStart.x + (pointer.x - dragStartOnScreen.x);
    const double y = dragStart.y + (pointer.y - dragStartOnScreen.y);
    const double rx = x / dragStart.x;
    const double ry = y / dragStart.y;
    double r = std::fabs(rx - 1.0) > std::fabs(ry - 1.0) ? rx : ry;
    // Growing follows the pointer a little faster than shrinking, which feels even to the hand.
    if (r > 1.0) {
      r = 1.0 + (r - 1.0) * 1.02;
    } else if (r < 1.0) {
      r = 1.0 - (1.0 - r) * 0.9;
    }
    if (resizeCorner != nullptr) {
      resizeCorner->setZoom(r * zoomAtDragStart);
      resizeCorner->clampZoom();
      resizeCorner->valueChanged();
      invalidatePeer(resizeCorner);
    }
    return;
  }
  if (inside(cornerRect, mousePosition) && !browserPageShown && !configPageShown) {
    if (!cornerContainerShown) {
      engine->addViewContainer(cornerContainer);
      cornerContainerShown = true;
    }
    if ((mouseButtons & kLeftButton) != 0) {
      // The factor the user chose, not its snapped form: a corner held still keeps the zoom
      // (and so the window's size) exactly as it is.
      zoomAtDragStart = requestedZoom > 0.0 ? requestedZoom : currentZoom;
      dragStart = ZEMPoint{currentZoom * mousePosition.x, currentZoom * mousePosition.y + kBarHeight};
      dragStartOnScreen = pointerOnScreen();
      dragging = true;
    }
  } else if (cornerContainerShown) {
    engine->removeViewContainer(cornerContainer);
    cornerContainerShown = false;
  }
}

ZEMPoint ZEMPresetBarEditor::pointerOnScreen() const
{
  // The window pixel under the pointer, from the panel point the engine reports.
  ZEMPoint pointer{currentZoom * mousePosition.x, currentZoom * (mousePosition.y + kBarHeight)};
  double left = 0.0;
  double top = 0.0;
  if (engine != nullptr && engine->getFrameScreenPosition(left, top)) {
    pointer.x += left;
    pointer.y += top;
  }
  return pointer;
}

void ZEMPresetBarEditor::storeDraggedZoom()
{
  if (presetState == nullptr || zoomFactorToPercent(clampZoomFactor(requestedZoom)) == presetState->zoomPercent)
    return;
  storeZoomFactor(presetState, requestedZoom);
}

void ZEMPresetBarEditor::endCornerDrag()
{
  dragging = false;
  // The setting is written once per gesture, and the editor then takes the stored whole
  // percent, the zoom it will open with next time.
  storeDraggedZoom();
  syncZoomFromPresetState();
}
