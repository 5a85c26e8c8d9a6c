// The host's editor window under X11: a top-level window on a display connection of the host's
// own, whose id the editor's open opcode receives. It follows the size the plug-in asks for,
// answers how many child windows the plug-in has made in it, and can be saved as a PNG (the
// window's contents with the plug-in's child window in it).
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace vst2host {

class HostEditorWindow
{
public:
	// True when a display can be reached ($DISPLAY).
	static bool displayAvailable ();

	HostEditorWindow () = default;
	~HostEditorWindow ();
	HostEditorWindow (const HostEditorWindow&) = delete;
	HostEditorWindow& operator= (const HostEditorWindow&) = delete;

	// Makes and maps the window; false without a display.
	bool create (int width, int height, const std::string& title);
	// The window id as the open opcode passes it.
	void* parentPointer () const;
	void resize (int width, int height);
	// Handles the host connection's pending events.
	void pump ();
	// The plug-in's windows in this one.
	unsigned int childCount ();
	// The window's size as the server has it.
	bool size (int& width, int& height);
	bool savePng (const std::string& path, std::string& error);

private:
	Display* display = nullptr;
	Window window = 0;
};

} // namespace vst2host
