// A key as a VST3 host passes it to IPlugView::onKeyDown/onKeyUp (a UTF-16 character, a virtual
// key code and modifier bits) turned into the kit's VstKeyCode. The host's virtual key codes 1..22
// (back, tab, clear, return, pause, escape, space, next, end, home, left, up, right, down, page up,
// page down, select, print, enter, snapshot, insert, delete) are numbered as the kit's, and so are
// the modifier bits (shift 1, alternate 2, command 4, control 8).
#pragma once

#include "vstgui/lib/vstkeycode.h"

#include "pluginterfaces/base/ftypes.h"

namespace Steinberg {
namespace Vst {

// False for a key the kit has no name for (a virtual key beyond delete without a character, or
// nothing at all): such a key is left to the host.
bool toKitKeyCode (char16 key, int16 keyCode, int16 modifiers, VSTGUI::VstKeyCode& out);

} // namespace Vst
} // namespace Steinberg
