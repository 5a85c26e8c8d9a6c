// The VST2 deliverable's editor object: what the effect's editor opcodes talk to, and the plug
// frame of the editor view (a ZEMViewWrapper) that it creates while the host's editor window is
// open. The effect owns it for its whole life; the view lives from the first get-rect or open
// until close, and a new one is made for the next opening. The size the host was last given
// survives closing, so the host gets the same rectangle again.
//
// Where the host offers no run loop (VST2 has none), the editor-idle opcode drives the kit: it
// pumps the kit's timers (the editor's own tick, the idle handler) and drains the frame's X
// events.
//
// Process-wide, the live editor objects are counted: the first starts the kit's platform layer,
// the last stops it. GUI thread only.
#pragma once

#include "platform/vst2/AEffEditor.h"
#include "pluginterfaces/gui/iplugview.h"

#include <cstdint>

class ZEMVST24EffectWrapper;
class ZEMViewWrapper;

class ZEMVST24EditorWrapper : public AEffEditor, public Steinberg::IPlugFrame
{
public:
  explicit ZEMVST24EditorWrapper(ZEMVST24EffectWrapper* effect);
  ~ZEMVST24EditorWrapper() override;
  ZEMVST24EditorWrapper(const ZEMVST24EditorWrapper&) = delete;
  ZEMVST24EditorWrapper& operator=(const ZEMVST24EditorWrapper&) = delete;

  // ---- the editor opcodes
  // The editor's rectangle (top 0, left 0): the size last given to the host, else the view's.
  bool getRect(ERect** rect) override;
  // parent: the host's X11 window id. Then every cached value goes to the view.
  bool open(void* parent) override;
  void close() override;
  bool isOpen() override { return openView != nullptr; }
  // The effect's editor idle, then the kit's timers and the frame's window events.
  void idle() override;
  bool onKeyDown(VstKeyCode& keyCode) override;
  bool onKeyUp(VstKeyCode& keyCode) override;
  bool onWheel(float distance) override;
  bool setKnobMode(VstInt32 mode) override;

  // ---- the view's plug frame: owned by this object, so references are not counted.
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** object) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
  Steinberg::uint32 PLUGIN_API release() override { return 1; }
  // A new size: the host's window follows it (same position and stacking), and the host is asked
  // to resize its editor window.
  Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;

  // The current view (null without one) and the size last given to the host (-1 before any).
  ZEMViewWrapper* getView() const { return viewWrapper; }
  int32_t getViewWidth() const { return viewWidth; }
  int32_t getViewHeight() const { return viewHeight; }

  // Editor objects alive in this process.
  static uint32_t liveCount();

private:
  bool createView();
  void releaseView();
  bool keyToView(const VstKeyCode& keyCode, bool down);

  ZEMVST24EffectWrapper* owner;
  Steinberg::IPlugView* view = nullptr;
  ZEMViewWrapper* viewWrapper = nullptr;
  // The view registered with the effect while the editor is open.
  ZEMViewWrapper* openView = nullptr;
  void* parentWindow = nullptr;
  ERect editorRect{};
  int32_t viewWidth = -1;
  int32_t viewHeight = -1;
};
