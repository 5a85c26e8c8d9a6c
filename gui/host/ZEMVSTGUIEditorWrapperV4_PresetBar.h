// The editor host every deliverable's editor derives from: the editor host with the preset bar
// strip, carrying the preset bar as a mixin and implementing what the bar asks of it: the
// hints switch, the file dialogs, the GUI zoom (70..400 %, snapped to whole frame pixels) and
// containers that sit on the frame itself above the product's view. Views go either into the
// main container or onto the frame; every parameter value, control change and idle tick goes to
// both the product editor and the bar.
#pragma once

#include "gui/host/ZEMPresetBarEditor.h"
#include "gui/host/ZEMVSTGUIEditorWrapperV2.h"

namespace VSTGUI
{
class CNewFileSelector;
}

namespace Corvelind
{

class ZEMVSTGUIEditorWrapperV4_PresetBar : public ZEMVSTGUIEditorWrapperV2, public ZEMPresetBarEditor
{
public:
  ZEMVSTGUIEditorWrapperV4_PresetBar(void* controller, void* reserved, ZEMProductEditorFactory factory = nullptr);
  ~ZEMVSTGUIEditorWrapperV4_PresetBar() override;

  // The host's open, then the bar over the product's panel.
  bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;
  // The host's close; a file dialog still up is taken down unanswered; then the bar forgets its
  // state, containers, controls, pages and the messages it still shows.
  void PLUGIN_API close() override;

  // ---- graphical engine
  // A frame container goes onto the frame itself, any other into the main container.
  void addViewContainer(ZEMViewContainer* container) override;
  void removeViewContainer(ZEMViewContainer* container) override;
  // In the product view's points: the window position unzoomed, below the bar strip.
  ZEMPoint getMousePosition() override;
  // While the zoom resizes: the frame to w x h pixels. In a resize batch: kept for its end.
  // Otherwise: the panel becomes w x h points, the frame the size the zoom in force gives that
  // panel (snapped as a zoom change snaps it), and the bar follows.
  void setEditorSize(int width, int height) override;
  void attachPresetBarExtension(ZEMViewContainer* view, ZEMBaseControl* control) override;

  void onIdleTick() override;
  void setParameter(int id, double value) override;
  void setPresetState(PresetState* state) override;
  double getEditorZoom() override;

  // ---- the bar's host operations
  bool setHintsShown(bool shown) override;
  bool startOpenFileDialog(const char* title, const char* initialFolder, const char* filterDescription,
                           const char* extension, size_t pathCapacity, FileDialogDone done) override;
  bool startSaveFileDialog(const char* title, const char* initialFolder, const char* defaultFileName,
                           const char* filterDescription, const char* extension, size_t pathCapacity,
                           FileDialogDone done) override;
  void setZoomFactor(double factor) override;
  ZEMViewContainer* createFrameContainer(const ZEMRect& rect) override;
  // The top-level window that holds the open frame; 0 while closed.
  uint64_t getDialogOwnerWindow() override;
  // Through the window manager of the display the frame's windows are on.
  void bringDialogIntoSight(long processId) override;

  // ---- kit control listener: the bar, then the product editor.
  void valueChanged(VSTGUI::CControl* control) override;

  bool isZoomResizeInProgress() const { return zoomResizeInProgress; }
  double getMouseFactor() const { return mouseFactor; }

protected:
  bool startFileDialog(bool save, const char* title, const char* initialFolder, const char* defaultFileName,
                       const char* filterDescription, const char* extension, size_t pathCapacity,
                       FileDialogDone done);
  // Takes a file dialog that is still up down; its answer is never delivered.
  void cancelFileDialog();
  // The product panel's size in whole points.
  int panelWidth() const;
  int panelHeight() const;
  // Gives the open frame, the host's view rectangle and the allowed size one size in pixels.
  void resizeFrame(int width, int height);

  bool zoomResizeInProgress = false;
  // The file dialog that is up, if any: one reference, held until it answers or is cancelled.
  VSTGUI::CNewFileSelector* fileDialog = nullptr;
  // The factor the frame's size was last computed from, before snapping: a new panel size is
  // zoomed by it, so the panel resize and the zoom give one size for one zoom. Survives close.
  double appliedZoom = 1.0;
};

}  // namespace Corvelind
