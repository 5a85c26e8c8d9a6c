// The URL opener over the platform's shell open.
#include "core/UrlOpener.h"

#include "platform/win32/ZEMShellOpen.h"

intptr_t openUrl(const char* address) { return ZEMPlatform::shellOpen(address != nullptr ? address : kMakerWebSite); }
