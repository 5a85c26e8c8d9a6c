// The editor of one instance as a host shows it: the rectangle from get-rect, a host window of
// that size (when a display exists; otherwise the editor is opened without a parent window), the
// open opcode with the window's id, the editor idle the host calls periodically (its window
// following the sizes the plug-in asks for) and the close opcode.
#pragma once

#include "tools/vst2host/HostEditorWindow.h"
#include "tools/vst2host/Vst2Instance.h"

#include <memory>
#include <string>

namespace vst2host {

class Vst2EditorSession
{
public:
	explicit Vst2EditorSession (Vst2Instance& instance) : instance (instance) {}
	~Vst2EditorSession ();
	Vst2EditorSession (const Vst2EditorSession&) = delete;
	Vst2EditorSession& operator= (const Vst2EditorSession&) = delete;

	// withWindow: in a host window (needs a display). False with a reason when the editor has no
	// valid rectangle, its get-rect wrote outside its slot, or the open opcode failed.
	bool open (bool withWindow, std::string& error);
	// The host's editor idle; the window takes any size asked for meanwhile.
	void idle ();
	void close ();

	bool isOpen () const { return opened; }
	// The rectangle get-rect answered before opening.
	const EditorRect& rectAtOpen () const { return rect; }
	HostEditorWindow* window () { return hostWindow.get (); }

private:
	Vst2Instance& instance;
	std::unique_ptr<HostEditorWindow> hostWindow;
	EditorRect rect {};
	bool opened = false;
};

} // namespace vst2host
