// Mouse buttons and modifier keys of one mouse event, the answers a view gives to mouse events,
// and the wheel axes.
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

enum CButton : int32_t
{
	kLButton = 1 << 1,
	kMButton = 1 << 2,
	kRButton = 1 << 3,
	kShift = 1 << 4,
	kControl = 1 << 5,
	kAlt = 1 << 6,
	kApple = 1 << 7,
	kButton4 = 1 << 8,
	kButton5 = 1 << 9,
	kDoubleClick = 1 << 10,
	kMouseWheelInverted = 1 << 11
};

// The button and modifier bits above, as one word.
class CButtonState
{
public:
	constexpr CButtonState (int32_t state = 0) : state (state) {}

	constexpr int32_t getButtonState () const { return state & (kLButton | kMButton | kRButton | kButton4 | kButton5); }
	constexpr int32_t getModifierState () const { return state & (kShift | kControl | kAlt | kApple); }
	constexpr bool isLeftButton () const { return (state & kLButton) != 0; }
	constexpr bool isRightButton () const { return (state & kRButton) != 0; }
	constexpr bool isDoubleClick () const { return (state & kDoubleClick) != 0; }
	constexpr int32_t operator() () const { return state; }
	constexpr int32_t operator& (int32_t mask) const { return state & mask; }
	CButtonState& operator|= (int32_t bits)
	{
		state |= bits;
		return *this;
	}
	CButtonState& operator&= (int32_t mask)
	{
		state &= mask;
		return *this;
	}
	constexpr bool operator== (const CButtonState& other) const { return state == other.state; }
	constexpr bool operator!= (const CButtonState& other) const { return state != other.state; }

private:
	int32_t state;
};

// What a view answers to a mouse event. A mouse-down answered kMouseEventHandled makes the view
// the receiver of the moved and up events until the button is released;
// kMouseEventHandledDontNeedMovedOrUpEvents takes the click without that capture.
enum CMouseEventResult
{
	kMouseEventNotImplemented = 0,
	kMouseEventHandled = 1,
	kMouseEventNotHandled = 2,
	kMouseEventHandledDontNeedMovedOrUpEvents = 3
};

enum CMouseWheelAxis
{
	kMouseWheelAxisX = 0,
	kMouseWheelAxisY
};

} // namespace VSTGUI
