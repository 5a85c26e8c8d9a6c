// The kit's module start and stop.
#include "vstgui/lib/vstguiinit.h"

namespace VSTGUI {

namespace {
void* moduleHandle = nullptr;
}

void init (void* handle) { moduleHandle = handle; }

void exit () { moduleHandle = nullptr; }

void* getModuleHandle () { return moduleHandle; }

} // namespace VSTGUI
