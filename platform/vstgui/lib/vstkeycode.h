// A key event as the kit delivers it to the focused view: either a character (UTF-32 code point
// in `character`, `virt` 0) or a virtual key (`virt` one of VirtualKey), plus modifier bits.
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

enum VirtualKey : unsigned char
{
	VKEY_NONE = 0,
	VKEY_BACK = 1,
	VKEY_TAB,
	VKEY_CLEAR,
	VKEY_RETURN,
	VKEY_PAUSE,
	VKEY_ESCAPE,
	VKEY_SPACE,
	VKEY_NEXT,
	VKEY_END,
	VKEY_HOME,
	VKEY_LEFT,
	VKEY_UP,
	VKEY_RIGHT,
	VKEY_DOWN,
	VKEY_PAGEUP,
	VKEY_PAGEDOWN,
	VKEY_SELECT,
	VKEY_PRINT,
	VKEY_ENTER,
	VKEY_SNAPSHOT,
	VKEY_INSERT,
	VKEY_DELETE
};

enum KeyModifier : unsigned char
{
	MODIFIER_SHIFT = 1 << 0,
	MODIFIER_ALTERNATE = 1 << 1,
	MODIFIER_COMMAND = 1 << 2,
	MODIFIER_CONTROL = 1 << 3
};

struct VstKeyCode
{
	int32_t character {0};
	unsigned char virt {VKEY_NONE};
	unsigned char modifier {0};
};

inline VstKeyCode makeCharKey (int32_t character, unsigned char modifier = 0)
{
	VstKeyCode key;
	key.character = character;
	key.modifier = modifier;
	return key;
}

inline VstKeyCode makeVirtualKey (VirtualKey virt, unsigned char modifier = 0)
{
	VstKeyCode key;
	key.virt = virt;
	key.modifier = modifier;
	return key;
}

} // namespace VSTGUI
