// The process-wide idle handler: a 33 ms timer that runs the VST3 SDK's deferred updates and, in
// the deliverable whose editors have no timer of their own (editorHostSettings()), ticks every
// editor in the open-editor list. Made by the first editor object, released with the SDK's
// singletons at unload. Its timer is a kit timer: it ticks wherever the kit's timers are pumped
// (an open editor's frame on the host's run loop, a format's idle call) and never calls into the
// host itself, so nothing of the host is touched when it stops at unload.
#pragma once

#include "base/source/fobject.h"
#include "vstgui/plugin-bindings/timer.h"

namespace Corvelind
{

class IdleUpdate_ZEM_Handler : public Steinberg::FObject, public Steinberg::ITimerCallback
{
public:
  static constexpr Steinberg::uint32 kTimerMilliseconds = 33;

  IdleUpdate_ZEM_Handler();
  ~IdleUpdate_ZEM_Handler() override;

  void onTimer(Steinberg::Timer* timer) override;

  // Null when the timer could not be made.
  Steinberg::Timer* getTimer() const { return timer; }

  OBJ_METHODS(IdleUpdate_ZEM_Handler, Steinberg::FObject)
  SINGLETON(IdleUpdate_ZEM_Handler)

private:
  Steinberg::Timer* timer = nullptr;
};

}  // namespace Corvelind
