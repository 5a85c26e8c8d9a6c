// The X display the host shows plug-in windows on: the one DISPLAY names, or a private Xvfb
// server the host starts itself (for checks that need windows where no desktop runs). Without
// either, editors open offscreen.
#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace aaxhost {

// The host's own connection, opened on first use; null when no display can be reached.
Display* hostDisplay ();
// Starts a private Xvfb server for the rest of the process and points DISPLAY at it (the
// plug-in's windows connect through DISPLAY too). False, with the reason, when it cannot start.
bool startPrivateXServer (std::string& error);

} // namespace aaxhost
