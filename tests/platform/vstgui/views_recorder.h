// Test fixture for the kit's views: a view that writes every event it receives into a shared log
// ("name:event@x,y") and answers with configurable results, optionally running an action inside
// its mouse-down handler.
#pragma once

#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/cviewcontainer.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace ViewsTest {

using namespace VSTGUI;

using EventLog = std::vector<std::string>;

// Formats one log entry as "name:event@x,y"; %g drops the trailing zeros of whole coordinates, so
// a mouse-down at (20, 20) in view "a" reads "a:down@20,20", and snprintf cuts off anything past
// the 127 characters the buffer holds.
inline std::string at (const char* name, const char* event, const CPoint& p)
{
	char buffer[128];
	std::snprintf (buffer, sizeof (buffer), "%s:%s@%g,%g", name, event, p.x, p.y);
	return buffer;
}

// Every handler first appends its entry to the log passed in, so views sharing one log record
// their events in the order the frame delivered them, and a test compares that log as a whole.
class RecordingView : public CView
{
public:
	RecordingView (const char* name, const CRect& size, EventLog& log) : CView (size), name (name), log (log) {}

	// The results handed back to the frame; a test changes these to make the view decline an event
	// and watch where the frame sends it next.
	CMouseEventResult downResult {kMouseEventHandled};
	CMouseEventResult moveResult {kMouseEventHandled};
	bool wheelResult {true};
	int32_t keyResult {1};
	// Runs inside onMouseDown after the entry is logged and before downResult is returned, so a
	// test can change the frame from within the mouse-down handler.
	std::function<void ()> onDown;
	// Set by down, moved, up and wheel only; entered and exited leave it as it was.
	CButtonState lastButtons;
	CMouseWheelAxis lastAxis {kMouseWheelAxisX};
	float lastDistance {0.f};
	int focusTaken {0};
	int focusLost {0};
	int drawCount {0};

	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override
	{
		log.push_back (at (name, "down", where));
		lastButtons = buttons;
		if (onDown)
			onDown ();
		return downResult;
	}
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override
	{
		log.push_back (at (name, "moved", where));
		lastButtons = buttons;
		return moveResult;
	}
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons) override
	{
		log.push_back (at (name, "up", where));
		lastButtons = buttons;
		return kMouseEventHandled;
	}
	CMouseEventResult onMouseEntered (CPoint& where, const CButtonState&) override
	{
		log.push_back (at (name, "entered", where));
		return kMouseEventHandled;
	}
	CMouseEventResult onMouseExited (CPoint& where, const CButtonState&) override
	{
		log.push_back (at (name, "exited", where));
		return kMouseEventHandled;
	}
	bool onWheel (const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
	              const CButtonState& buttons) override
	{
		log.push_back (at (name, "wheel", where));
		lastAxis = axis;
		lastDistance = distance;
		lastButtons = buttons;
		return wheelResult;
	}
	int32_t onKeyDown (VstKeyCode& key) override
	{
		// Keys log the character as a number, not a glyph: 'a' pressed in view "x" logs "x:key
		// 97".
		log.push_back (std::string (name) + ":key " + std::to_string (key.character));
		return keyResult;
	}
	// These only count calls; neither handler calls the CView versions.
	void takeFocus () override { ++focusTaken; }
	void looseFocus () override { ++focusLost; }
	void draw (CDrawContext* context) override
	{
		// Counted before delegating, so drawCount tells how often the frame asked this view to
		// draw.
		++drawCount;
		CView::draw (context);
	}

private:
	// The pointer is kept as given and never copied, and the log is a reference, so both the name
	// string and the log must outlive the view.
	const char* name;
	EventLog& log;
};

// A frame opened offscreen, closed (and released) when the fixture goes.
struct OpenFrame
{
	// The frame is opened offscreen right away; the destructor closes it only while the pointer is
	// non-null, so a test that closes the frame itself sets frame to nullptr to prevent a second
	// close.
	explicit OpenFrame (const CRect& size = CRect (0, 0, 200, 150)) : frame (new CFrame (size, nullptr))
	{
		frame->openOffscreen ();
	}
	~OpenFrame ()
	{
		if (frame)
			frame->close ();
	}
	CFrame* operator-> () const { return frame; }
	CFrame* frame;
};

// A view that fills its rectangle with one colour.
class FilledView : public CView
{
public:
	FilledView (const CRect& size, CColor color) : CView (size), color (color) {}
	void draw (CDrawContext* context) override
	{
		context->setFillColor (color);
		context->drawRect (getViewSize (), kDrawFilled);
		// Clearing the dirty flag after painting means a later setDirty (true) marks the view for
		// a fresh repaint.
		setDirty (false);
	}
	CColor color;
};

// One device pixel of a bitmap, not premultiplied; transparent black when outside.
inline CColor pixel (CBitmap* bitmap, uint32_t x, uint32_t y)
{
	// Starts as transparent black and is returned unchanged when no pixel access can be made or
	// setPosition rejects the coordinates.
	CColor c (0, 0, 0, 0);
	auto access = CBitmapPixelAccess::create (bitmap, false);
	if (access && access->setPosition (x, y))
		access->getColor (c);
	return c;
}

} // namespace ViewsTest
