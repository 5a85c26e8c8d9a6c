// The editor host with the preset bar: view routing, zoom, editor size, file dialogs.
#include "gui/host/ZEMVSTGUIEditorWrapperV4_PresetBar.h"

#include <cstring>
#include <string>
#include <utility>

#include "gui/host/ZEMFrame.h"
#include "gui/host/ZEMZoomSnapping.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/kit/ZEMKitConversions.h"
#include "vstgui/lib/cdialogowner.h"
#include "vstgui/lib/cfileselector.h"
#include "vstgui/lib/controls/ccontrol.h"

namespace Corvelind
{
namespace
{
CZEMViewContainerWrapper* wrapperOf(ZEMViewContainer* container)
{
  return dynamic_cast<CZEMViewContainerWrapper*>(container);
}
}  // namespace

ZEMVSTGUIEditorWrapperV4_PresetBar::ZEMVSTGUIEditorWrapperV4_PresetBar(void* controller, void* reserved,
                                                                       ZEMProductEditorFactory factory)
  : ZEMVSTGUIEditorWrapperV2(controller, reserved, factory), ZEMPresetBarEditor(this)
{
}

ZEMVSTGUIEditorWrapperV4_PresetBar::~ZEMVSTGUIEditorWrapperV4_PresetBar()
{
  // Closed here, while the bar is still whole, so its references go with the frame.
  if (frame)
    close();
  cancelFileDialog();
}

int ZEMVSTGUIEditorWrapperV4_PresetBar::panelWidth() const
{
  if (!productEditor)
    return 0;
  const ZEMEditorViewRect r = productEditor->getViewRect();
  return wholePoints(r.right - r.left);
}

int ZEMVSTGUIEditorWrapperV4_PresetBar::panelHeight() const
{
  if (!productEditor)
    return 0;
  const ZEMEditorViewRect r = productEditor->getViewRect();
  return wholePoints(r.bottom - r.top);
}

bool PLUGIN_API ZEMVSTGUIEditorWrapperV4_PresetBar::open(void* parent, const VSTGUI::PlatformType& type)
{
  if (!productEditor)
    return false;
  if (!ZEMVSTGUIEditorWrapperV2::open(parent, type))
    return false;
  if (frame)
    ZEMPresetBarEditor::open(panelWidth(), panelHeight());
  return true;
}

void PLUGIN_API ZEMVSTGUIEditorWrapperV4_PresetBar::close()
{
  // Its answer would reach a bar without views or state.
  cancelFileDialog();
  ZEMVSTGUIEditorWrapperV2::close();
  // The bar's views went with the frame; the adapters give the bar its state again at open.
  releaseOpenedViews();
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::addViewContainer(ZEMViewContainer* container)
{
  CZEMViewContainerWrapper* wrapper = wrapperOf(container);
  if (!wrapper)
    return;
  if (!wrapper->isFrameContainer())
  {
    ZEMVSTGUIEditorWrapperV2::addViewContainer(container);
    return;
  }
  CZEMViewContainer* kit = wrapper->getKitContainer();
  if (!frame || !kit || kit->getParentView())
    return;
  CZEMViewContainer::unparkView(kit);
  frame->addView(kit);
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::removeViewContainer(ZEMViewContainer* container)
{
  CZEMViewContainerWrapper* wrapper = wrapperOf(container);
  if (!wrapper)
    return;
  if (!wrapper->isFrameContainer())
  {
    ZEMVSTGUIEditorWrapperV2::removeViewContainer(container);
    return;
  }
  CZEMViewContainer* kit = wrapper->getKitContainer();
  if (!frame || !kit || kit->getParentView() != frame)
    return;
  // Kept by the container store, which releases it at close unless it is added again.
  frame->removeView(kit, false);
}

ZEMPoint ZEMVSTGUIEditorWrapperV4_PresetBar::getMousePosition()
{
  const ZEMPoint window = ZEMVSTGUIEditorWrapperV1::mousePosition;
  return ZEMPoint{window.x * mouseFactor, window.y * mouseFactor - kPresetBarHeight};
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::resizeFrame(int width, int height)
{
  Steinberg::ViewRect sdk = getRect();
  sdk.right = wholePoints(static_cast<double>(sdk.left) + width);
  sdk.bottom = wholePoints(static_cast<double>(sdk.top) + height);
  setRect(sdk);
  // What the host may ask for follows the size the frame now has.
  setFixedSize(width, height);
  frame->setSize(width, height);
  viewRect = ZEMRect{static_cast<double>(sdk.left), static_cast<double>(sdk.top), static_cast<double>(sdk.right),
                     static_cast<double>(sdk.bottom)}
                 .normalised();
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::setEditorSize(int width, int height)
{
  if (zoomResizeInProgress)
  {
    if (frame)
      resizeFrame(width, height);
    return;
  }
  if (resizeBatch)
  {
    ZEMVSTGUIEditorWrapperV2::setEditorSize(width, height);
    return;
  }
  // The new panel size at the zoom in force, snapped as a zoom change snaps it: the frame gets
  // the size the same zoom would give it from the zoom menu, and its scale fits that height.
  const int frameHeight = wholePoints(static_cast<double>(height) + kPresetBarHeight);
  const ZEMZoomSnap snap = snapZoomToFramePixels(appliedZoom, width, frameHeight);
  currentZoom = snap.current;
  mouseFactor = 1.0 / currentZoom;
  if (ZEMFrame* zemFrame = getZEMFrame())
  {
    if (zemFrame->getZoomFactor() != currentZoom)
      zemFrame->setZoom(currentZoom);
    resizeFrame(snap.frameWidth, snap.frameHeight);
  }
  if (mainContainer)
  {
    const VSTGUI::CRect panel(0.0, kPresetBarHeight, width, frameHeight);
    mainContainer->setViewSize(panel, true);
    mainContainer->setMouseableArea(panel);
    mainContainer->setDirty(true);
  }
  ZEMPresetBarEditor::resize(width, height);
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::attachPresetBarExtension(ZEMViewContainer* view, ZEMBaseControl* control)
{
  if (barContainer)
  {
    if (!extensionView && view)
    {
      extensionView = view;
      barContainer->addViewContainer(view);
    }
  }
  else
  {
    extensionView = view;
  }
  extensionControl = control;
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::onIdleTick()
{
  ZEMVSTGUIEditorWrapperV2::onIdleTick();
  // The product's tick may have closed the editor.
  if (frame)
    ZEMPresetBarEditor::idle();
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::setParameter(int id, double value)
{
  if (productEditor)
    productEditor->setParameter(id, value);
  ZEMPresetBarEditor::setParameter(id, value);
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::setPresetState(PresetState* state) { presetState = state; }

double ZEMVSTGUIEditorWrapperV4_PresetBar::getEditorZoom() { return currentZoom; }

bool ZEMVSTGUIEditorWrapperV4_PresetBar::setHintsShown(bool shown)
{
  hintsShown = shown ? 1 : 0;
  return shown;
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::setZoomFactor(double factor)
{
  ZEMFrame* zemFrame = getZEMFrame();
  if (!zemFrame)
    return;
  const int width = panelWidth();
  const int frameHeight = wholePoints(static_cast<double>(panelHeight()) + kPresetBarHeight);
  const ZEMZoomSnap snap = snapZoomToFramePixels(factor, width, frameHeight);
  requestedZoom = snap.requested;
  appliedZoom = snap.requested;
  currentZoom = snap.current;
  mouseFactor = 1.0 / currentZoom;
  // A factor that gives the frame the scale and size it already has changes nothing: the
  // resize corner held still reports such factors on every tick.
  const VSTGUI::CRect size = zemFrame->getViewSize();
  if (zemFrame->getZoomFactor() == currentZoom && wholePoints(size.getWidth()) == snap.frameWidth &&
      wholePoints(size.getHeight()) == snap.frameHeight)
    return;
  zemFrame->setZoom(currentZoom);
  zoomResizeInProgress = true;
  setEditorSize(snap.frameWidth, snap.frameHeight);
  zoomResizeInProgress = false;
  if (frame)
  {
    frame->setDirty(true);
    frame->invalid();
  }
}

ZEMViewContainer* ZEMVSTGUIEditorWrapperV4_PresetBar::createFrameContainer(const ZEMRect& rect)
{
  ZEMViewContainer* container = createViewContainer(rect);
  if (CZEMViewContainerWrapper* wrapper = wrapperOf(container))
    wrapper->setFrameContainer(true);
  return container;
}

uint64_t ZEMVSTGUIEditorWrapperV4_PresetBar::getDialogOwnerWindow()
{
  return VSTGUI::getDialogOwnerWindow(frame);
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::bringDialogIntoSight(long processId)
{
  VSTGUI::bringProcessWindowIntoSight(processId);
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::valueChanged(VSTGUI::CControl* control)
{
  if (!control)
    return;
  const int tag = control->getTag();
  const double value = static_cast<double>(control->getValue());
  ZEMPresetBarEditor::controlValueChanged(tag, value);
  if (productEditor)
    productEditor->controlValueChanged(tag, value);
}

bool ZEMVSTGUIEditorWrapperV4_PresetBar::startOpenFileDialog(const char* title, const char* initialFolder,
                                                             const char* filterDescription, const char* extension,
                                                             size_t pathCapacity, FileDialogDone done)
{
  return startFileDialog(false, title, initialFolder, nullptr, filterDescription, extension, pathCapacity,
                         std::move(done));
}

bool ZEMVSTGUIEditorWrapperV4_PresetBar::startSaveFileDialog(const char* title, const char* initialFolder,
                                                             const char* defaultFileName,
                                                             const char* filterDescription, const char* extension,
                                                             size_t pathCapacity, FileDialogDone done)
{
  return startFileDialog(true, title, initialFolder, defaultFileName, filterDescription, extension, pathCapacity,
                         std::move(done));
}

bool ZEMVSTGUIEditorWrapperV4_PresetBar::startFileDialog(bool save, const char* title, const char* initialFolder,
                                                         const char* defaultFileName, const char* filterDescription,
                                                         const char* extension, size_t pathCapacity,
                                                         FileDialogDone done)
{
  if (!frame)
    return false;
  if (fileDialog)
  {
    // Asked for again while it is up: the user may have minimised it or left it on another
    // workspace, and sees it come back instead of a button that does nothing. Still one dialog.
    fileDialog->bringIntoSight();
    return false;
  }
  if (!done)
    return false;
  if (!VSTGUI::CNewFileSelector::isAvailable())
  {
    // Without zenity no dialog can carry this message either: it is worded to fit the name field.
    showMessage("Install zenity for file dialogs", title ? title : "");
    return false;
  }
  VSTGUI::CNewFileSelector* selector = VSTGUI::CNewFileSelector::create(
      frame, save ? VSTGUI::CNewFileSelector::kSelectSaveFile : VSTGUI::CNewFileSelector::kSelectFile);
  if (!selector)
    return false;
  if (title)
    selector->setTitle(title);
  if (initialFolder)
    selector->setInitialDirectory(initialFolder);
  if (save && defaultFileName)
    selector->setDefaultSaveName(defaultFileName);
  const VSTGUI::CFileExtension filter(filterDescription ? filterDescription : "", extension ? extension : "");
  if (save)
  {
    selector->setDefaultExtension(filter);
  }
  else
  {
    selector->addFileExtension(filter);
    selector->setAllowMultiFileSelection(false);
  }
  const std::string caption = title ? title : "";
  const bool started = selector->run([this, pathCapacity, caption, done = std::move(done)](
                                         VSTGUI::CNewFileSelector* ended) {
    // The dialog is over before its answer is acted on: the answer may start the next one.
    fileDialog = nullptr;
    const char* path = ended->getNumSelectedFiles() == 1 ? ended->getSelectedFile(0) : nullptr;
    // A path that does not fit is refused whole.
    if (path && std::strlen(path) + 1 > pathCapacity)
    {
      showMessage("The chosen path is too long.", caption.c_str());
      path = nullptr;
    }
    done(path);
    ended->forget();
  });
  if (!started)
  {
    selector->forget();
    showMessage("The file dialog could not be started.", caption.c_str());
    return false;
  }
  fileDialog = selector;
  return true;
}

void ZEMVSTGUIEditorWrapperV4_PresetBar::cancelFileDialog()
{
  if (!fileDialog)
    return;
  VSTGUI::CNewFileSelector* selector = fileDialog;
  fileDialog = nullptr;
  selector->cancel();
  selector->forget();
}

}  // namespace Corvelind
