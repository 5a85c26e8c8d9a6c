// The platform side of a frame opened without a window: it records what a window would have
// been asked to do (invalidated areas, tooltips, size) so that tests and tools can see it. Asked
// to, it also paints as a window does: each flush paints the invalid areas into a back buffer
// that keeps the picture, so tests and benchmarks see the redraws a window would make.
#pragma once

#include "vstgui/lib/platform/cairo/cairobackbuffer.h"
#include "vstgui/lib/platform/iplatformframe.h"

#include <string>
#include <vector>

namespace VSTGUI {

class OffscreenPlatformFrame : public IPlatformFrame
{
public:
	// frame: the frame painted at the flushes, when painting is switched on.
	explicit OffscreenPlatformFrame (const CRect& size, CFrame* frame = nullptr) : size (size), frame (frame) {}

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
	// Flushes that had areas to paint so far.
	uint32_t getFlushCount () const { return flushCount; }

	// Painting at the flushes (off by default); switching it on paints the whole window at the
	// next flush.
	void setPaintsOnFlush (bool paints);
	// The picture painted so far (null before the first painting flush), one pixel a point.
	cairo_surface_t* getPicture () const { return backBuffer.getSurface (); }
	// The rectangles the last painting flush painted, and the pixels painted by all of them.
	const std::vector<CRect>& getLastPaintedRects () const { return lastPainted; }
	uint64_t getPaintedPixels () const { return paintedPixels; }
	bool isTooltipShown () const { return tooltipShown; }
	const std::string& getTooltipText () const { return tooltipText; }
	const CRect& getTooltipRect () const { return tooltipRect; }
	// Whether the frame holds the keyboard focus, and how often it gave it back to the parent.
	bool hasKeyboardFocus () const { return keyboardFocus; }
	uint32_t getKeyboardFocusReturns () const { return keyboardFocusReturns; }

private:
	CRect size;
	CFrame* frame;
	std::vector<CRect> invalidRects;
	bool paints {false};
	Cairo::BackBuffer backBuffer;
	std::vector<CRect> lastPainted;
	uint64_t paintedPixels {0};
	uint32_t flushCount {0};
	std::string tooltipText;
	CRect tooltipRect;
	bool tooltipShown {false};
	bool keyboardFocus {false};
	uint32_t keyboardFocusReturns {0};
};

} // namespace VSTGUI
