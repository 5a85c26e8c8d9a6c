// The platform side of a frame opened without a window: it records what a window would have
// been asked to do (invalidated areas, tooltips, size) so that tests and tools can see it.
#pragma once

#include "vstgui/lib/platform/iplatformframe.h"

#include <string>
#include <vector>

namespace VSTGUI {

class OffscreenPlatformFrame : public IPlatformFrame
{
public:
	explicit OffscreenPlatformFrame (const CRect& size) : size (size) {}

	void invalidRect (const CRect& rect) override;
	void flushInvalid () override;
	bool setSize (const CRect& newSize) override;
	bool getSize (CRect& outSize) const override;
	bool getGlobalPosition (CPoint& pos) const override;
	// No pointer to ask: the frame uses the last injected event instead.
	bool getCurrentMousePosition (CPoint& mousePosition) const override;
	bool getCurrentMouseButtons (CButtonState& buttons) const override;
	void showTooltip (const CRect& rect, const char* utf8Text) override;
	void hideTooltip () override;
	void* getPlatformRepresentation () const override { return nullptr; }
	void takeKeyboardFocus () override { keyboardFocus = true; }
	void returnKeyboardFocus () override { keyboardFocus = false; ++keyboardFocusReturns; }
	void close () override;

	// Areas asked for since the last flush (frame window coordinates).
	const std::vector<CRect>& getInvalidRects () const { return invalidRects; }
	// Areas painted at the flushes so far.
	uint32_t getFlushCount () const { return flushCount; }
	bool isTooltipShown () const { return tooltipShown; }
	const std::string& getTooltipText () const { return tooltipText; }
	const CRect& getTooltipRect () const { return tooltipRect; }
	// Whether the frame holds the keyboard focus, and how often it gave it back to the parent.
	bool hasKeyboardFocus () const { return keyboardFocus; }
	uint32_t getKeyboardFocusReturns () const { return keyboardFocusReturns; }

private:
	CRect size;
	std::vector<CRect> invalidRects;
	uint32_t flushCount {0};
	std::string tooltipText;
	CRect tooltipRect;
	bool tooltipShown {false};
	bool keyboardFocus {false};
	uint32_t keyboardFocusReturns {0};
};

} // namespace VSTGUI
