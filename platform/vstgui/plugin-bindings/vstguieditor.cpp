// The VST3 editor base on the kit.
#include "vstgui/plugin-bindings/vstguieditor.h"

#include "vstgui/plugin-bindings/hostkeycode.h"
#include "vstgui/plugin-bindings/runloopadapter.h"

#include <cmath>

#include <cstring>

namespace Steinberg {
namespace Vst {

namespace {

// Hosts on this platform pass an X11 window id; "HWND" is taken as the same (adapters of other
// formats name their parent so), which a Linux parent always is.
bool isSupportedType (FIDString type)
{
	return type && (std::strcmp (type, kPlatformTypeX11EmbedWindowID) == 0 || std::strcmp (type, kPlatformTypeHWND) == 0);
}

} // namespace

// The controller pointer is cast to EditController without a check, so it must be one or null. The
// timer is given this editor as its notification target, fires every 100 ms, and is created
// stopped (false), so its ticks reach notify only after attached starts it.
VSTGUIEditor::VSTGUIEditor (void* controller, ViewRect* size)
: EditorView (static_cast<EditController*> (controller), size),
  timer (new VSTGUI::CVSTGUITimer (static_cast<VSTGUI::CBaseObject*> (this), 100, false))
{
}

VSTGUIEditor::~VSTGUIEditor ()
{
	// Stopping comes first so no tick reaches this editor while it is destroyed; forget then drops
	// the reference that new gave the timer.
	timer->stop ();
	timer->forget ();
}

void VSTGUIEditor::setIdleRate (int32 millisec)
{
	// A zero or negative period is ignored and the current rate stays.
	if (millisec <= 0)
		return;
	// The new period is set while the timer is stopped, and the timer restarts only if it ran
	// before, so a call made before attached does not start it.
	const bool wasRunning = timer->isRunning ();
	timer->stop ();
	timer->setFireTime (static_cast<uint32_t> (millisec));
	if (wasRunning)
		timer->start ();
}

void VSTGUIEditor::beginEdit (int32_t index)
{
	// Without a controller the gesture is dropped; the kit's index is passed on unchanged as the
	// parameter id.
	if (controller)
		controller->beginEdit (static_cast<ParamID> (index));
}

void VSTGUIEditor::endEdit (int32_t index)
{
	if (controller)
		controller->endEdit (static_cast<ParamID> (index));
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported (FIDString type)
{
	return isSupportedType (type) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::attached (void* parent, FIDString type)
{
	if (!isSupportedType (type))
		return kResultFalse;
	// This stays empty when there is no plug frame or the host offers no IRunLoop; the scope below
	// then gets null.
	VSTGUI::SharedPointer<RunLoopAdapter> runLoop;
	if (plugFrame)
	{
		Linux::IRunLoop* hostRunLoop = nullptr;
		if (plugFrame->queryInterface (Linux::IRunLoop::iid, reinterpret_cast<void**> (&hostRunLoop)) == kResultTrue &&
		    hostRunLoop)
		{
			runLoop = VSTGUI::owned (new RunLoopAdapter (hostRunLoop));
			// This releases the reference that queryInterface added to the host's run loop.
			hostRunLoop->release ();
		}
	}
	bool opened = false;
	{
		// The host's run loop is in scope only while open runs, so the kit handlers registered
		// during open go through the adapter.
		VSTGUI::X11::ScopedRunLoop scope (runLoop.get ());
		// The subclass always opens on an X11 embed window, even when the host named the parent
		// HWND.
		opened = open (parent, VSTGUI::kX11EmbedWindowID);
	}
	if (!opened)
		return kResultFalse;
	// This runs only after a successful open: the rectangle is taken from the frame before the
	// base class records the attachment, and the timer starts last.
	takeRectFromFrame ();
	EditorView::attached (parent, type);
	timer->start ();
	return kResultTrue;
}

tresult PLUGIN_API VSTGUIEditor::removed ()
{
	// The timer stops before close, so no idle reaches a frame that is being closed.
	timer->stop ();
	close ();
	return EditorView::removed ();
}

void VSTGUIEditor::takeRectFromFrame ()
{
	if (!frame)
		return;
	const VSTGUI::CRect size = frame->getViewSize ();
	const double width = size.getWidth ();
	const double height = size.getHeight ();
	// A NaN, infinite or sub-pixel size (for example 0.5 wide) leaves the rectangle untouched.
	if (!std::isfinite (width) || !std::isfinite (height) || width < 1. || height < 1.)
		return;
	ViewRect r = getRect ();
	// The origin is kept and the size is truncated, so a width of 300.7 gives right = left + 300.
	r.right = r.left + static_cast<int32> (width);
	r.bottom = r.top + static_cast<int32> (height);
	setRect (r);
}

tresult PLUGIN_API VSTGUIEditor::onKeyDown (char16 key, int16 keyCode, int16 modifiers)
{
	VSTGUI::VstKeyCode code;
	// A key with no kit equivalent (toKitKeyCode false) is reported as unhandled to the host.
	if (!frame || !toKitKeyCode (key, keyCode, modifiers, code))
		return kResultFalse;
	// Only a key a view took counts as handled: the host keeps its own shortcuts otherwise.
	return frame->platformOnKeyDown (code) == 1 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onKeyUp (char16 key, int16 keyCode, int16 modifiers)
{
	VSTGUI::VstKeyCode code;
	if (!frame || !toKitKeyCode (key, keyCode, modifiers, code))
		return kResultFalse;
	// This follows the same rule as onKeyDown: only a key a view took counts as handled.
	return frame->platformOnKeyUp (code) == 1 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onWheel (float distance)
{
	// A NaN or infinite distance is rejected before any frame call.
	if (!frame || !std::isfinite (distance))
		return kResultFalse;
	// At the pointer, in window coordinates, as a wheel event of the window system would be.
	VSTGUI::CPoint where (-1., -1.);
	frame->getCurrentMouseLocation (where);
	// Undoing the frame's transform gives the pointer position the frame's wheel handler expects.
	frame->getTransform ().inverse ().transform (where);
	const VSTGUI::CButtonState buttons = frame->getCurrentMouseButtons ();
	// Host wheel turns always go to the vertical axis.
	return frame->platformOnMouseWheel (where, VSTGUI::kMouseWheelAxisY, distance, buttons) ? kResultTrue
	                                                                                         : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::onSize (ViewRect* newSize)
{
	if (!newSize)
		return kInvalidArgument;
	// In 64 bits: a host's rectangle may span more than a 32-bit integer holds.
	const int64 width = static_cast<int64> (newSize->right) - newSize->left;
	const int64 height = static_cast<int64> (newSize->bottom) - newSize->top;
	// For example, left 10 and right 10 give a width of 0: the call fails and the stored rectangle
	// stays unchanged.
	if (width < 1 || height < 1)
		return kResultFalse;
	if (frame)
	{
		const VSTGUI::CRect current = frame->getViewSize ();
		// The frame is resized only when its size differs, and a failed setSize rejects the host's
		// size without storing it.
		if ((current.getWidth () != width || current.getHeight () != height) &&
		    !frame->setSize (static_cast<VSTGUI::CCoord> (width), static_cast<VSTGUI::CCoord> (height)))
			return kResultFalse;
	}
	// The base class stores the rectangle that getSize later returns.
	return CPluginView::onSize (newSize);
}

VSTGUI::CMessageResult VSTGUIEditor::notify (VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message)
{
	(void)sender;
	// The strings are compared by pointer, not by content, so only the timer's own kMsgTimer
	// constant matches.
	if (message != VSTGUI::CVSTGUITimer::kMsgTimer)
		return VSTGUI::kMessageUnknown;
	if (frame)
		frame->idle ();
	return VSTGUI::kMessageNotified;
}

} // namespace Vst
} // namespace Steinberg
