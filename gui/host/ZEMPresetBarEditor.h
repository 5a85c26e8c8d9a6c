// The preset bar: the 52-point strip above the product's panel in which the user names, steps,
// saves, copies and pastes presets, undoes and redoes, switches and copies the A/B setups, sets
// the GUI zoom and opens the preset browser and the configuration page. A mixin of the editor
// host, which implements its five pure operations and drives it (open, resize, control events,
// parameter values, idle ticks). It owns no audio state: every preset operation works on the
// instance's PresetState. GUI thread only.
//
// Declared here, beside the editor host that derives from it, and implemented in presetbar/:
// the host only needs the declaration, so the GUI framework never includes the bar's files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "gui/interfaces/ZEMGeometry.h"

class ZEMMasterGraphicalEngine;
class ZEMViewContainer;
class ZEMBaseControl;
struct PresetState;

class PresetBarZoomHost;
class PresetBarPresetMenu;
class PresetBarConfigMenu;
class PresetBarScaleMenuButton;
class PresetBarScaleCornerControl;
class PresetBarScaleOptionMenuHandler;
class PresetBarBasicControl;
class PresetBarLabelButton;
class PresetBarNudgeControl;
class PresetBarNameControl;
class PresetBarUndoRedoControl;
class ABCompPresetBarControl;
class ABCopyPresetBarControl;
class PresetBarConfigMenuButton;
class PresetBarMessages;

class ZEMPresetBarEditor
{
public:
  static constexpr double kBarHeight = 52.0;
  static constexpr size_t kDialogPathSize = 1024;  // 1,023 bytes and the terminator

  explicit ZEMPresetBarEditor(ZEMMasterGraphicalEngine* engine);
  ZEMPresetBarEditor(const ZEMPresetBarEditor&) = delete;
  ZEMPresetBarEditor& operator=(const ZEMPresetBarEditor&) = delete;
  // Deletes the two page objects (their controls belong to the frame).
  virtual ~ZEMPresetBarEditor();

  // ---- implemented by the editor host
  // Stores the hints switch in the editor host; answers shown.
  virtual bool setHintsShown(bool shown) = 0;
  // File dialogs that do not hold up the GUI thread: ticks and host calls keep reaching the
  // editor while one is up. True when the dialog was started; done then gets its answer later, on
  // the GUI thread: the chosen path (terminated, at most pathCapacity - 1 bytes) when the user
  // chose exactly one file, else null. An editor that closes first never gets it. False, and no
  // answer, when none was started (no frame, a dialog is up already: it is brought into sight
  // instead, or no dialog program: that is shown to the user).
  using FileDialogDone = std::function<void(const char* path)>;
  virtual bool startOpenFileDialog(const char* title, const char* initialFolder, const char* filterDescription,
                                   const char* extension, size_t pathCapacity, FileDialogDone done) = 0;
  virtual bool startSaveFileDialog(const char* title, const char* initialFolder, const char* defaultFileName,
                                   const char* filterDescription, const char* extension, size_t pathCapacity,
                                   FileDialogDone done) = 0;
  // Clamps the factor, keeps it as the requested zoom, snaps it to whole frame pixels as the
  // current zoom and applies it; nothing without a frame.
  virtual void setZoomFactor(double factor) = 0;
  // A container that addViewContainer puts on the frame itself, above the product's view; null
  // while the editor is closed.
  virtual ZEMViewContainer* createFrameContainer(const ZEMRect& rect) = 0;

  // Points of editor height beyond the panel and the bar strip that the deliverable's window
  // shows (the zoom menu keeps a picked zoom on the screen with it): 0 here; an editor host whose
  // window adds a header overrides it.
  virtual int getExtraEditorHeight();
  // The window that the bar's message and question dialogs belong to, kept above it by the
  // window system: the top-level window holding the editor (a native window id). 0 here: an
  // editor host with a window overrides it.
  virtual uint64_t getDialogOwnerWindow();
  // Brings the window of a dialog program that is up (its process id) back into sight when the
  // user asks for the same dialog again, as after minimising it or leaving it on another
  // workspace. Nothing here: an editor host with a window overrides it.
  virtual void bringDialogIntoSight(long processId);

  // ---- driven by the editor host
  // Builds the bar for a panel of W x H points; nothing without an engine.
  void open(int width, int height);
  void layoutControls(int width, int height);
  void resize(int width, int height);
  // Every control change of the editor; the bar acts on its own tags.
  void controlValueChanged(int tag, double value);
  // Every value pushed to the editor; the bar acts on its own tags.
  void setParameter(int tag, double value);
  void idle();
  // Forgets the state, containers, controls and page flags and deletes the page objects, as the
  // editor host's close requires (the views went with the frame); messages and questions still
  // up are taken down unanswered. Zoom, opened and the extension survive.
  void releaseOpenedViews();

  // Shows a message to the user without holding up the GUI thread: in a dialog of its own, or,
  // when no dialog program can show it, in the name field for a while.
  void showMessage(const char* text, const char* caption);

  void savePresetFile();
  void toggleBrowserPage();
  void toggleConfigPage();
  void updateNameDisplay();
  void updateABDisplay();
  void syncZoomFromPresetState();
  void updateZoomDisplay();

  // ---- fields the editor host and the pages use
  PresetState* presetState = nullptr;  // not owned; set by the editor host before each open
  ZEMMasterGraphicalEngine* engine = nullptr;
  ZEMViewContainer* barContainer = nullptr;
  ZEMViewContainer* browserPageContainer = nullptr;
  ZEMViewContainer* configPageContainer = nullptr;
  ZEMViewContainer* cornerContainer = nullptr;
  ZEMViewContainer* extensionView = nullptr;
  ZEMBaseControl* extensionControl = nullptr;  // name-control-like: a PresetBarNameControl
  PresetBarPresetMenu* presetBrowser = nullptr;  // owned
  PresetBarConfigMenu* configPage = nullptr;     // owned
  PresetBarZoomHost* zoomHost = nullptr;          // owned: what the zoom menu sees of the bar
  PresetBarMessages* messages = nullptr;          // owned: the messages and questions shown

  PresetBarScaleMenuButton* zoomButton = nullptr;
  PresetBarScaleCornerControl* resizeCorner = nullptr;
  PresetBarScaleOptionMenuHandler* zoomMenuHandler = nullptr;
  PresetBarLabelButton* copyButton = nullptr;
  PresetBarLabelButton* pasteButton = nullptr;
  PresetBarLabelButton* saveButton = nullptr;
  PresetBarUndoRedoControl* undoRedoControl = nullptr;
  ABCompPresetBarControl* abSwitch = nullptr;
  ABCopyPresetBarControl* abCopyControl = nullptr;
  PresetBarNameControl* nameControl = nullptr;
  PresetBarNudgeControl* nudgeControl = nullptr;
  PresetBarConfigMenuButton* configButton = nullptr;

  ZEMRect barRect{};
  ZEMRect zoomButtonRect{};
  ZEMRect nudgeRect{};
  ZEMRect nameRect{};
  ZEMRect configButtonRect{};
  ZEMRect saveRect{};
  ZEMRect copyRect{};
  ZEMRect pasteRect{};
  ZEMRect abSwitchRect{};
  ZEMRect abCopyRect{};
  ZEMRect undoRedoRect{};
  ZEMRect pageRect{};  // browser page, configuration page and corner container
  ZEMRect cornerRect{};
  ZEMRect zoomMenuHandlerRect{};

  bool opened = false;
  bool browserPageShown = false;
  bool configPageShown = false;
  bool cornerContainerShown = false;
  bool inPageCommand = false;
  double requestedZoom = 1.0;
  double currentZoom = 1.0;
  ZEMPoint mousePosition{0.0, 0.0};
  int mouseButtons = 0;
  bool dragging = false;
  ZEMPoint dragStart{0.0, 0.0};
  ZEMPoint dragStartOnScreen{0.0, 0.0};  // the pointer's screen pixel at the press
  double zoomAtDragStart = 1.0;

private:
  void closeZoomMenu();
  void applyZoomCommand();
  void copyToClipboard();
  void pasteFromClipboard();
  void refreshBrowser();
  void deletePages();
  void clearPressHighlight(PresetBarBasicControl* control);
  void trackResizeCorner();
  // The pointer's screen pixel, or its window pixel while the window's place is unknown.
  ZEMPoint pointerOnScreen() const;
  void saveChosenPresetFile(const char* chosen);
  void writePresetFileTo(const char* folder, const char* fileName);
  void showUserPresetFolder();
  // Keeps the zoom a corner drag reached as the instance's setting, unless it is stored already.
  void storeDraggedZoom();
  // The button was released: the drag's zoom is stored once and the stored zoom applied.
  void endCornerDrag();
};
