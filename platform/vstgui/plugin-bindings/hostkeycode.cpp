// Host keys as the kit's key codes.
#include "vstgui/plugin-bindings/hostkeycode.h"

namespace Steinberg {
namespace Vst {

namespace {
constexpr int16 kLastSharedVirtualKey = VSTGUI::VKEY_DELETE;
constexpr int16 kModifierMask = VSTGUI::MODIFIER_SHIFT | VSTGUI::MODIFIER_ALTERNATE | VSTGUI::MODIFIER_COMMAND |
                                VSTGUI::MODIFIER_CONTROL;
} // namespace

bool toKitKeyCode (char16 key, int16 keyCode, int16 modifiers, VSTGUI::VstKeyCode& out)
{
	VSTGUI::VstKeyCode code;
	code.modifier = static_cast<unsigned char> (modifiers & kModifierMask);
	if (keyCode >= 1 && keyCode <= kLastSharedVirtualKey)
	{
		code.virt = static_cast<unsigned char> (keyCode);
	}
	else if (key != 0)
	{
		// A lone surrogate half is no character of its own.
		if (key >= 0xD800 && key <= 0xDFFF)
			return false;
		code.character = static_cast<int32_t> (key);
	}
	else
		return false;
	out = code;
	return true;
}

} // namespace Vst
} // namespace Steinberg
