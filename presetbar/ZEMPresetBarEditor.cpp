// The preset bar: construction, layout, open, resize and release.
#include "gui/host/ZEMPresetBarEditor.h"

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarLabelButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/controls/PresetBarNudgeControl.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/PresetBarZoomHost.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"
#include "presetbar/controls/PresetBarUndoRedoControl.h"

namespace {

// The bar strip is opaque (alpha 255); the two pages are translucent (200 and 230) over the panel
// below.
const ColourRecord kBarColour = ColourRecord::make(30, 30, 30, 255);
const ColourRecord kBrowserPageColour = ColourRecord::make(30, 30, 30, 200);
const ColourRecord kConfigPageColour = ColourRecord::make(25, 25, 25, 230);
// Nearly transparent: the corner container catches the mouse over the panel while it is shown.
const ColourRecord kCornerColour = ColourRecord::make(25, 25, 25, 1);

// Sets the tooltip only when one is given, then hands the control to the container and returns it
// with its own type so the caller can keep a typed pointer.
template <typename Control>
Control* addBarControl(ZEMViewContainer* container, Control* control, const char* tooltip)
{
  if (tooltip != nullptr) control->setTooltipText(tooltip);
  container->addControl(control);
  return control;
}

PresetBarLabelButton* labelButton(const ZEMRect& rect, int tag, const char* label)
{
  auto* button = new PresetBarLabelButton(rect, tag);
  button->setLabel(label);
  button->setFont(globalFontArial14);
  return button;
}

// Pages are frame containers with mouse input enabled; a null container is passed back so the
// caller skips building its contents.
ZEMViewContainer* makePage(ZEMPresetBarEditor* bar, const ZEMRect& rect, const ColourRecord& colour)
{
  ZEMViewContainer* page = bar->createFrameContainer(rect);
  if (page == nullptr) return nullptr;
  page->setBackgroundColor(colour);
  page->setMouseEnabled(true);
  return page;
}

// The zoom menu's view of the bar: the panel's size and the window's extra height.
class BarZoomHost : public PresetBarZoomHost
{
public:
  // Holds the editor without owning it; the editor deletes this host in its destructor.
  explicit BarZoomHost(ZEMPresetBarEditor* owner) : bar(owner) {}
  // Returns the rectangle from the latest layoutControls, so a zoom picked after a resize sees the
  // new panel size.
  ZEMRect getConfigPageRect() override { return bar->pageRect; }
  int getExtraEditorHeight() override { return bar->getExtraEditorHeight(); }

private:
  ZEMPresetBarEditor* bar;
};

}  // namespace

// Both helpers are created once and live until destruction; the messages callback captures this,
// so a dialog is raised through the editor's bringDialogIntoSight.
ZEMPresetBarEditor::ZEMPresetBarEditor(ZEMMasterGraphicalEngine* graphicalEngine)
    : engine(graphicalEngine),
      zoomHost(new BarZoomHost(this)),
      messages(new PresetBarMessages([this](long processId) { bringDialogIntoSight(processId); }))
{
}

ZEMPresetBarEditor::~ZEMPresetBarEditor()
{
  // Pages go first, then the zoom host, and the messages last; deletePages leaves null pointers,
  // so running it again after releaseOpenedViews does nothing more.
  deletePages();
  delete zoomHost;
  // Dialogs still up go with it; no answer reaches the bar any more.
  delete messages;
}

void ZEMPresetBarEditor::deletePages()
{
  // The pages' destructors only forget their controls, which belong to the frame.
  delete presetBrowser;
  // Pointers are reset to null so a second call deletes nothing twice.
  presetBrowser = nullptr;
  delete configPage;
  configPage = nullptr;
}

// Only computes rectangles; callers apply them. Bar controls are in the bar container's
// coordinates, where tops of -1 put the upper row one point above the strip and the lower row
// spans 25..53.
void ZEMPresetBarEditor::layoutControls(int width, int height)
{
  const double w = width;
  const double h = height;
  barRect = ZEMRect{0.0, 0.0, w, kBarHeight};
  zoomButtonRect = ZEMRect{0.0, -1.0, 60.0, 27.0};
  nudgeRect = ZEMRect{62.0, -1.0, 122.0, 27.0};
  // 238 x 20, centred in the 28-point row that starts one point above the strip.
  const double nameTop = (28.0 - 20.0) / 2.0 - 1.0;
  nameRect = ZEMRect{128.0, nameTop, 366.0, nameTop + 20.0};
  // The config button reaches one point past the right edge; for a width of 800 it spans 771..801.
  configButtonRect = ZEMRect{w - 29.0, -1.0, w + 1.0, 27.0};
  saveRect = ZEMRect{0.0, 25.0, 60.0, 53.0};
  copyRect = ZEMRect{62.0, 25.0, 122.0, 53.0};
  pasteRect = ZEMRect{124.0, 25.0, 184.0, 53.0};
  abSwitchRect = ZEMRect{186.0, 25.0, 246.0, 53.0};
  abCopyRect = ZEMRect{248.0, 25.0, 308.0, 53.0};
  undoRedoRect = ZEMRect{310.0, 25.0, 370.0, 53.0};
  // The page covers the full panel height and is shifted down by the bar height; with the 52-point
  // strip, a 600-point panel gives a page from 52 to 652.
  pageRect = ZEMRect{0.0, 0.0, w, h}.normalised();
  pageRect.top += kBarHeight;
  pageRect.bottom += kBarHeight;
  // Relative to the corner container, whose origin is the page's top-left, so it is the panel's
  // lower-right 20 x 20 points.
  cornerRect = ZEMRect{w - 20.0, h - 20.0, w, h};
  // The zoom menu handler is a one-point sliver just right of the zoom button, from x 61 to 62
  // over the button's height.
  zoomMenuHandlerRect = ZEMRect{zoomButtonRect.right + 1.0, zoomButtonRect.top, zoomButtonRect.right + 2.0,
                                zoomButtonRect.bottom};
}

void ZEMPresetBarEditor::open(int width, int height)
{
  // Without an engine nothing is built and opened stays false, so a later resize returns at once.
  if (engine == nullptr) return;
  barContainer = createFrameContainer(ZEMRect{0.0, 0.0, static_cast<double>(width), kBarHeight});
  if (barContainer != nullptr) {
    barContainer->setBackgroundColor(kBarColour);
    engine->addViewContainer(barContainer);
  }
  // Layout runs after the bar container exists, but every rectangle below is computed even when
  // that container could not be made.
  layoutControls(width, height);

  if (barContainer != nullptr) {
    // An extension view set beforehand joins the bar strip ahead of the bar's own controls.
    if (extensionView != nullptr) barContainer->addViewContainer(extensionView);
    zoomButton = addBarControl(
        barContainer, new PresetBarScaleMenuButton(zoomButtonRect),
        "Scroll this percentage up or down to change the GUIs zoom factor. Double click to reset its state to the "
        "default size (100%)");
    // The handler is linked to the zoom button and the zoom host before it is added, and gets no
    // tooltip.
    zoomMenuHandler = new PresetBarScaleOptionMenuHandler(zoomMenuHandlerRect);
    zoomMenuHandler->setUp(zoomButton, zoomHost);
    barContainer->addControl(zoomMenuHandler);
    saveButton = addBarControl(barContainer, labelButton(saveRect, 52, "Save"),
                               "Click to save current setup as a *.zem preset file");
    nameControl = addBarControl(barContainer, new PresetBarNameControl(nameRect, 46), PresetBarNameControl::kTooltip);
    nudgeControl = addBarControl(barContainer, new PresetBarNudgeControl(nudgeRect, 48),
                                 "Click the left/right arrow to switch the prev/next preset from the list");
    nudgeControl->setReleaseOnPress(true);
    undoRedoControl = addBarControl(barContainer, new PresetBarUndoRedoControl(undoRedoRect, 97),
                                    "Click the left/right arrow to undo/redo action");
    copyButton = addBarControl(barContainer, labelButton(copyRect, 65, "Copy"),
                               "Click to copy the current preset to clipboard");
    pasteButton = addBarControl(barContainer, labelButton(pasteRect, 67, "Paste"),
                                "Click to paste the preset from clipboard");
    abSwitch = addBarControl(barContainer, new ABCompPresetBarControl(abSwitchRect, 98),
                             "Click to switch between A and B setups");
    abCopyControl = addBarControl(barContainer, new ABCopyPresetBarControl(abCopyRect, 99),
                                  "Click to copy settings between A and B setups");
    // The A/B copy control starts with A shown as active.
    abCopyControl->setAActive(true);
    configButton = addBarControl(barContainer, new PresetBarConfigMenuButton(configButtonRect, 79),
                                 "Click to open configuration menu");
  }

  // Both pages are built hidden: their containers exist but are added to the engine only when
  // toggled; each page object is laid out before it opens into its container.
  browserPageContainer = makePage(this, pageRect, kBrowserPageColour);
  browserPageShown = false;
  if (browserPageContainer != nullptr) {
    presetBrowser = new PresetBarPresetMenu(this);
    presetBrowser->layout(pageRect);
    presetBrowser->open(browserPageContainer);
  }
  configPageContainer = makePage(this, pageRect, kConfigPageColour);
  configPageShown = false;
  if (configPageContainer != nullptr) {
    configPage = new PresetBarConfigMenu(this);
    configPage->layout(pageRect);
    configPage->open(configPageContainer);
  }
  cornerContainer = makePage(this, pageRect, kCornerColour);
  cornerContainerShown = false;
  if (cornerContainer != nullptr) {
    // The corner lies in the corner container, whose origin is the panel's top-left corner.
    resizeCorner = addBarControl(cornerContainer, new PresetBarScaleCornerControl(cornerRect),
                                 "Drag to change the GUIs zoom factor");
  }

  // opened is set only here; resize checks it before touching any container.
  opened = true;
  updateNameDisplay();
  refreshBrowser();
  updateABDisplay();
  syncZoomFromPresetState();
  // The first idle tick applies the state's zoom again, now that the frame exists.
  requestedZoom = -1.0;
}

void ZEMPresetBarEditor::resize(int width, int height)
{
  // A resize before open, or when the bar container could not be made, does nothing.
  if (!opened || engine == nullptr || barContainer == nullptr) return;
  // The bar container is taken out of the engine while its size and children change, and added
  // back at the end.
  engine->removeViewContainer(barContainer);
  barContainer->setViewSize(ZEMRect{0.0, 0.0, static_cast<double>(width), kBarHeight});
  layoutControls(width, height);
  if (browserPageContainer != nullptr) browserPageContainer->setViewSize(pageRect);
  if (presetBrowser != nullptr) presetBrowser->layout(pageRect);
  if (configPageContainer != nullptr) configPageContainer->setViewSize(pageRect);
  if (configPage != nullptr) configPage->layout(pageRect);
  if (cornerContainer != nullptr) cornerContainer->setViewSize(pageRect);
  // The corner keeps its own rectangle inside the corner container, which is resized to the page
  // like the other pages.
  if (resizeCorner != nullptr) resizeCorner->setViewSize(cornerRect);
  if (configButton != nullptr) configButton->setViewSize(configButtonRect);
  engine->addViewContainer(barContainer);
}

void ZEMPresetBarEditor::releaseOpenedViews()
{
  // A drag cut short by the close still ends its gesture.
  if (dragging) storeDraggedZoom();
  // Every view pointer is cleared and the shown and drag flags reset, so later commands find a
  // closed bar and return early.
  presetState = nullptr;
  barContainer = nullptr;
  browserPageContainer = nullptr;
  configPageContainer = nullptr;
  cornerContainer = nullptr;
  zoomButton = nullptr;
  resizeCorner = nullptr;
  zoomMenuHandler = nullptr;
  copyButton = nullptr;
  pasteButton = nullptr;
  saveButton = nullptr;
  undoRedoControl = nullptr;
  abSwitch = nullptr;
  abCopyControl = nullptr;
  nameControl = nullptr;
  nudgeControl = nullptr;
  configButton = nullptr;
  browserPageShown = false;
  configPageShown = false;
  dragging = false;
  deletePages();
  // A reply now would act on a closed editor.
  messages->endAll();
}

// No extra editor height here, so the zoom host adds nothing beyond the panel and the bar strip.
int ZEMPresetBarEditor::getExtraEditorHeight() { return 0; }

// 0 is what the save question below receives as its owner window.
uint64_t ZEMPresetBarEditor::getDialogOwnerWindow() { return 0; }

void ZEMPresetBarEditor::bringDialogIntoSight(long) {}

// Does nothing while no browser page object exists, before open or after release.
void ZEMPresetBarEditor::refreshBrowser()
{
  if (presetBrowser != nullptr) presetBrowser->refresh();
}
