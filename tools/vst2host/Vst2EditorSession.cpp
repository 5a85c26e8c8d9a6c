// The editor of one instance as a host shows it.
#include "tools/vst2host/Vst2EditorSession.h"

namespace vst2host {

Vst2EditorSession::~Vst2EditorSession ()
{
	// Closing here sends effEditClose for an editor still open when the session ends.
	close ();
}

bool Vst2EditorSession::open (bool withWindow, std::string& error)
{
	if ((instance.effect ()->flags & effFlagsHasEditor) == 0)
	{
		error = "the effect announces no editor";
		return false;
	}
	rect = instance.editorRect ();
	// The rectangle is refused if the plug-in wrote past the pointer it was given, even when a
	// size came back.
	if (!rect.guardIntact)
	{
		error = "get-rect wrote outside the pointer it was given";
		return false;
	}
	// A zero result, a missing rectangle, or a width or height of zero or less all count as no
	// rectangle.
	if (rect.result == 0 || !rect.hasRect || rect.width () <= 0 || rect.height () <= 0)
	{
		error = "get-rect gave no rectangle";
		return false;
	}
	void* parent = nullptr;
	// Without a window, the open opcode receives a null parent.
	if (withWindow)
	{
		hostWindow = std::make_unique<HostEditorWindow> ();
		if (!hostWindow->create (rect.width (), rect.height (), "zem-vst2host editor"))
		{
			error = "no X display";
			hostWindow.reset ();
			return false;
		}
		parent = hostWindow->parentPointer ();
	}
	int width = 0, height = 0;
	// This is called before opening, with its values unused.
	instance.takeRequestedEditorSize (width, height);
	// A zero return is failure; the host window is dropped so no window outlives a failed open.
	if (instance.dispatch (effEditOpen, 0, 0, parent) == 0)
	{
		error = "the open opcode failed";
		hostWindow.reset ();
		return false;
	}
	opened = true;
	return true;
}

void Vst2EditorSession::idle ()
{
	// Each idle gives the plug-in its idle opcode, then applies any size it asked for to the host
	// window, then drains that window's events.
	instance.dispatch (effEditIdle);
	int width = 0, height = 0;
	if (hostWindow && instance.takeRequestedEditorSize (width, height))
		hostWindow->resize (width, height);
	if (hostWindow)
		hostWindow->pump ();
}

void Vst2EditorSession::close ()
{
	// Only an editor whose open succeeded gets the close opcode, so closing twice or after a
	// failed open sends nothing.
	if (!opened)
		return;
	instance.dispatch (effEditClose);
	opened = false;
	hostWindow.reset ();
}

} // namespace vst2host
