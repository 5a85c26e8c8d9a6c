// Types shared by every control and its peer: mouse results, control kinds and button bits.
#pragma once

#include <cstdint>

// Result of a control's mouse operation. The peer treats any other value of a mouse-down as
// not handled, and anything but 1 from the other mouse operations as not handled.
enum MouseResult : int32_t
{
  kMouseHandled = 1,            // keep sending moves and the button-up of this press
  kMouseNotHandled = 2,
  kMouseHandledNoTracking = 3   // handled, no further move or up events for this press
};

// Chooses the peer a view container builds for a control: 1..9 and 13 the plain control peer,
// 10 a text label, 11 a text edit, 12 an option menu; 0 and above 13 get none.
enum ControlKind : int32_t
{
  kControlKindNone = 0,
  kControlKindSwitch = 4,
  kControlKindKickButton = 8,
  kControlKindTextLabel = 10,
  kControlKindTextEdit = 11,
  kControlKindOptionMenu = 12,
  kControlKindCustom = 13
};

// Mouse button bits as they reach a control (the kit's state masked with kButtonMask).
enum ZEMButtonBits : int32_t
{
  kButtonLeft = 2,
  kButtonMiddle = 4,
  kButtonRight = 8,
  kButtonShift = 16,
  kButtonCtrl = 32,
  kButtonAlt = 64,
  kButtonDoubleClick = 1024,
  kButtonMask = 0x7fe
};
