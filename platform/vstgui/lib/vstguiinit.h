// Start and stop of the kit for a module (a plug-in deliverable). On this platform the kit keeps
// no global window-system state (each frame has its own X connection, timers run on the timer
// service), so starting records the module's handle and stopping drops it; both exist so that
// format adapters start and stop the kit where their hosts expect it.
#pragma once

namespace VSTGUI {

void init (void* moduleHandle);
void exit ();
// The handle given to init, null before init and after exit.
void* getModuleHandle ();

} // namespace VSTGUI
