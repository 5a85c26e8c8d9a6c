// The editor host: the graphical engine of all GUI code, on the VST3 SDK's editor base and the
// kit. It creates the product editor (through the factory it is given), opens a ZEMFrame with
// one main container on the host's window, passes control changes to the product editor and
// runs the idle tick: mouse poll, product idle, hint tooltips and a periodic full redraw.
//
// Coordinates: the mouse position the tick polls, the tooltip's place and the view search under
// the mouse are all in the frame window's own (zoomed) coordinates; getMousePosition divides
// the zoom out again through the mouse factor. A press sets the position to the click before the
// views get it, so a view that asks during the press gets the click, not the last tick's poll.
//
// Ownership: the host owns the product editor, the frame while open, and every container it
// makes (ZEMEditorContainerStore); the controls belong to their peers in the view tree.
#pragma once

#include <cstdint>

#include "core/ZEMBaseEditor.h"
#include "gui/host/ZEMEditorContainerStore.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "vstgui/lib/controls/icontrollistener.h"
#include "vstgui/plugin-bindings/vstguieditor.h"

struct PresetState;

namespace VSTGUI
{
class CView;
class CViewContainer;
}  // namespace VSTGUI

namespace Corvelind
{

class ZEMFrame;

class ZEMVSTGUIEditorWrapperV1 : public ZEMMasterGraphicalEngine,
                                 public Steinberg::Vst::VSTGUIEditor,
                                 public VSTGUI::IControlListener
{
public:
  // The frame's background colour, behind the main container.
  static constexpr uint8_t kFrameGrey = 30;
  // Ticks of a resting mouse before a hint shows.
  static constexpr uint32_t kTooltipDelayTicks = 16;
  // The whole frame is redrawn on every (kRedrawEveryTicks + 1)-th tick.
  static constexpr int32_t kRedrawEveryTicks = 100;
  // The mouse bits that reach controls, and those of the buttons alone.
  static constexpr int32_t kControlButtonMask = 0x7fe;
  static constexpr int32_t kButtonBitsMask = 0x30e;
  static constexpr int32_t kModifierBits = 0xf0;

  // controller: the SDK edit controller or null (the VST3 editor passes its own). reserved is
  // ignored. factory makes the product editor; without one the process-wide factory of
  // editorHostSettings() is used; with neither there is no product editor and open fails.
  ZEMVSTGUIEditorWrapperV1(void* controller, void* reserved, ZEMProductEditorFactory factory = nullptr);
  ~ZEMVSTGUIEditorWrapperV1() override;

  // ---- the SDK editor base. A null parent opens the frame offscreen (rendered to memory).
  bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) override;
  void PLUGIN_API close() override;

  // ---- graphical engine, slots 1 to 19 (20 and 21 belong to the classes above)
  void setBackgroundBitmap(ZEMBitmap* bitmap) override;
  void setBackgroundBitmapId(int imageId) override;
  void addViewContainer(ZEMViewContainer* container) override;
  void removeViewContainer(ZEMViewContainer* container) override;
  ZEMViewContainer* createViewContainer(const ZEMRect& rect) override;
  bool containsViewContainer(ZEMViewContainer* container, bool deep) override;
  ZEMBitmap* createBitmap(int imageId, int variant) override;
  ZEMPoint getMousePosition() override;
  int getMouseButtons() override;
  void setKnobMode(int mode) override;
  void automateParameter(int id, double value) override;
  void setEditorSize(int width, int height) override;
  void setResizeBatch(bool begin) override;
  void invalidateAll() override;
  ZEMBaseParametersController* getParametersController() override;
  ZEMBaseEditor* getProductEditor() override;
  bool moveFrameTo(double x, double y) override;
  bool getFrameScreenPosition(double& x, double& y) override;
  int onParameterMouseDown(int tag, const int& buttons) override;

  // ---- slots 22 to 26
  virtual void onIdleTick();
  virtual void setParameter(int id, double value);
  virtual void setPresetState(PresetState* state);
  virtual void setParametersController(ZEMBaseParametersController* controller);
  virtual double getEditorZoom();

  // ---- kit control listener
  void valueChanged(VSTGUI::CControl* control) override;

  // ---- state, for the classes above and for tests
  ZEMFrame* getZEMFrame() const;
  VSTGUI::CViewContainer* getMainContainer() const { return mainContainer; }
  void* getNativeWindow() const { return nativeWindow; }
  const ZEMRect& getViewRectField() const { return viewRect; }
  bool isMouseOverEditor() const { return mouseOverEditor; }
  bool isTooltipShown() const { return tooltipShown; }
  uint32_t getTooltipCounter() const { return tooltipCounter; }
  int32_t getRedrawCountdown() const { return redrawCountdown; }
  bool isResizeBatchOpen() const { return resizeBatch; }
  int32_t getHintsShown() const { return hintsShown; }

protected:
  // Opens a frame of frameRect with a main container of mainRect (closing an open one first).
  bool openFrame(void* parent, const VSTGUI::PlatformType& type, const ZEMRect& frameRect, const ZEMRect& mainRect);
  // Closes the product editor and the frame, and releases every container made while open.
  void closeFrame();
  // Hides a shown hint and starts the quiet-tick count again.
  void resetTooltip();

  bool resizeBatch = false;
  bool mouseOverEditor = false;
  void* nativeWindow = nullptr;
  ZEMBaseEditor* productEditor = nullptr;
  ZEMPoint mousePosition{-1.0, -1.0};
  ZEMPoint previousMousePosition{-1.0, -1.0};
  int32_t buttonState = 0;
  double mouseFactor = 1.0;
  bool tooltipShown = false;
  uint32_t tooltipCounter = 0;
  uint32_t tooltipDelay = kTooltipDelayTicks;
  // Kept referenced, so a view freed in between never compares equal to a new one.
  VSTGUI::SharedPointer<VSTGUI::CView> viewUnderMouse;
  int32_t hintsShown = 1;
  ZEMRect viewRect;
  VSTGUI::CViewContainer* mainContainer = nullptr;
  ZEMRect pendingSize;
  ZEMBaseParametersController* parametersController = nullptr;
  int32_t redrawCountdown = kRedrawEveryTicks;
  ZEMEditorContainerStore containers;
};

// The integer part of a size or position in points; 0 for a value that is not finite, and
// clamped to the range of a 32-bit integer, so no such value reaches a cast.
int32_t wholePoints(double value);

}  // namespace Corvelind
