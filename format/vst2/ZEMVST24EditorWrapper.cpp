// The VST2 deliverable's editor object.
#include "format/vst2/ZEMVST24EditorWrapper.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24MasterController.h"
#include "format/vst2/ZEMViewWrapper.h"
#include "platform/window/ZEMSetWindowPos.h"
#include "vstgui/lib/timerservice.h"
#include "vstgui/lib/vstguiinit.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <limits>

namespace
{
std::atomic<uint32_t> liveEditors{0};

// The shared object this code is part of, as the kit's module handle.
void* thisModule()
{
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&thisModule), &info) == 0)
    return nullptr;
  return info.dli_fbase;
}

int16_t toRectField(Steinberg::int32 value)
{
  if (value < std::numeric_limits<int16_t>::min())
    return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max())
    return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}
}  // namespace

ZEMVST24EditorWrapper::ZEMVST24EditorWrapper(ZEMVST24EffectWrapper* effect) : AEffEditor(effect), owner(effect)
{
  if (liveEditors.fetch_add(1) == 0)
    VSTGUI::init(thisModule());
}

ZEMVST24EditorWrapper::~ZEMVST24EditorWrapper()
{
  if (view)
    close();
  if (liveEditors.fetch_sub(1) == 1)
    VSTGUI::exit();
}

uint32_t ZEMVST24EditorWrapper::liveCount() { return liveEditors.load(); }

bool ZEMVST24EditorWrapper::createView()
{
  ZEMVST24MasterController* master = owner ? owner->getMasterController() : nullptr;
  if (!master)
    return false;
  auto* wrapper = new ZEMViewWrapper(master);
  // The current values first: the panel's size follows them (the expanded view), and the view's
  // size, which the host is told before opening, follows the panel and the instance's zoom.
  for (int i = 0; i < ZEMVST24EffectWrapper::kCachedParameterCount; ++i)
    wrapper->setParameter(i, static_cast<double>(owner->getParameter(i)));
  wrapper->setPresetState(master->getPresetState());
  wrapper->setParametersController(master->getParametersController());
  master->setEditor(wrapper->getProductEditor());
  viewWrapper = wrapper;
  view = wrapper;
  view->setFrame(this);
  // A new view takes the size it will open with, even when an older one was told to the host:
  // a value or the zoom may have changed while the editor was closed.
  Steinberg::ViewRect size;
  if (view->getSize(&size) == Steinberg::kResultTrue && size.getWidth() > 0 && size.getHeight() > 0)
  {
    viewWidth = size.getWidth();
    viewHeight = size.getHeight();
  }
  return true;
}

void ZEMVST24EditorWrapper::releaseView()
{
  if (owner)
  {
    owner->setOpenView(nullptr);
    if (ZEMVST24MasterController* master = owner->getMasterController())
      master->setEditor(nullptr);
  }
  openView = nullptr;
  if (!view)
    return;
  Steinberg::IPlugView* closing = view;
  view = nullptr;
  viewWrapper = nullptr;
  closing->setFrame(nullptr);
  closing->removed();
  closing->release();
}

bool ZEMVST24EditorWrapper::getRect(ERect** rect)
{
  if (rect)
    *rect = nullptr;
  if (!view && !createView())
    return false;
  Steinberg::ViewRect size;
  if (view->getSize(&size) != Steinberg::kResultTrue)
    return false;
  if (viewWidth > 0 && viewHeight > 0)
    editorRect = ERect{0, 0, toRectField(viewHeight), toRectField(viewWidth)};
  else
    editorRect = ERect{toRectField(size.top), toRectField(size.left), toRectField(size.bottom), toRectField(size.right)};
  if (editorRect.right <= editorRect.left || editorRect.bottom <= editorRect.top)
    return false;
  if (rect)
    *rect = &editorRect;
  return true;
}

bool ZEMVST24EditorWrapper::open(void* parent)
{
  // Opened again without a close: the old view goes first.
  if (openView)
    close();
  systemWindow = parent;
  parentWindow = parent;
  if (!view && !createView())
    return false;
  const bool attached = view->attached(parent, Steinberg::kPlatformTypeHWND) == Steinberg::kResultTrue;
  if (attached && owner)
  {
    openView = viewWrapper;
    owner->setOpenView(openView);
  }
  if (owner)
  {
    for (int i = 0; i < ZEMVST24EffectWrapper::kCachedParameterCount; ++i)
      viewWrapper->setParameter(i, static_cast<double>(owner->getParameter(i)));
    // The meter values among them are no block's readings, and whether blocks still come is
    // not known until one does: the panel shows silence until the first block after the open.
    owner->editorOpened();
    viewWrapper->setParameter(kPseudoAudioStopped, 1.0);
  }
  return attached;
}

void ZEMVST24EditorWrapper::close()
{
  parentWindow = nullptr;
  systemWindow = nullptr;
  releaseView();
}

void ZEMVST24EditorWrapper::idle()
{
  if (owner)
    owner->editorIdle();
  // No host run loop in this format: the kit's timers and the frame's events run from here.
  VSTGUI::TimerService::get().pump();
}

bool ZEMVST24EditorWrapper::keyToView(const VstKeyCode& keyCode, bool down)
{
  if (!view)
    return false;
  const Steinberg::int16 key = keyCode.virt;
  const Steinberg::char16 character = key >= 0x80 ? static_cast<Steinberg::char16>(key - 0x50) : key == 7 ? 32 : 0;
  const Steinberg::int16 modifiers = keyCode.modifier;
  const Steinberg::tresult result =
      down ? view->onKeyDown(character, key, modifiers) : view->onKeyUp(character, key, modifiers);
  return result == Steinberg::kResultTrue;
}

bool ZEMVST24EditorWrapper::onKeyDown(VstKeyCode& keyCode) { return keyToView(keyCode, true); }

bool ZEMVST24EditorWrapper::onKeyUp(VstKeyCode& keyCode) { return keyToView(keyCode, false); }

bool ZEMVST24EditorWrapper::onWheel(float distance)
{
  return view && view->onWheel(distance) == Steinberg::kResultTrue;
}

bool ZEMVST24EditorWrapper::setKnobMode(VstInt32) { return true; }

Steinberg::tresult PLUGIN_API ZEMVST24EditorWrapper::queryInterface(const Steinberg::TUID iid, void** object)
{
  if (!object)
    return Steinberg::kInvalidArgument;
  if (Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::FUnknown::iid) ||
      Steinberg::FUnknownPrivate::iidEqual(iid, Steinberg::IPlugFrame::iid))
  {
    addRef();
    *object = static_cast<Steinberg::IPlugFrame*>(this);
    return Steinberg::kResultOk;
  }
  *object = nullptr;
  return Steinberg::kNoInterface;
}

Steinberg::tresult PLUGIN_API ZEMVST24EditorWrapper::resizeView(Steinberg::IPlugView* resized,
                                                                Steinberg::ViewRect* newSize)
{
  if (!resized || !newSize)
    return Steinberg::kResultFalse;
  const Steinberg::int32 width = newSize->getWidth();
  const Steinberg::int32 height = newSize->getHeight();
  if (width == viewWidth && height == viewHeight)
    return Steinberg::kResultOk;
  // The new size first: hosts ask get-rect while they handle the request.
  viewWidth = width;
  viewHeight = height;
  // A host that agrees resizes its own window; resizing it behind its back as well undoes
  // the host's work in embedding hosts (a GTK socket shrinks back to the size it last saw).
  // Only for a host that refuses does the plug-in resize the host's window itself.
  const bool hostResized = owner && owner->sizeWindow(width, height);
  if (!hostResized && parentWindow)
    setWindowSizeKeepingPosition(parentWindow, width, height);
  // The same answer as for a request without a view or size.
  return Steinberg::kResultFalse;
}
