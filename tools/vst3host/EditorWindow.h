// A plug-in's editor shown the way a Linux VST3 host shows it: a top-level X11 window of the
// host's own (on its own X connection), the view attached to it as "X11EmbedWindowID", and the
// host's plug-in frame, which offers the host's run loop and honours resizeView by resizing the
// window and calling the view's onSize. It records every resize the view asks for, closes when
// the window manager asks, and writes what the window shows to a PNG file.
#pragma once

#include "tools/vst3host/HostObject.h"
#include "tools/vst3host/HostRunLoop.h"

#include "pluginterfaces/gui/iplugview.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace vst3host {

class EditorWindow : public Steinberg::IPlugFrame
{
public:
	// A window host on the display named by DISPLAY, running from loop. Null with a reason.
	static std::unique_ptr<EditorWindow> create (HostRunLoop& loop, std::string& error);
	~EditorWindow ();
	EditorWindow (const EditorWindow&) = delete;
	EditorWindow& operator= (const EditorWindow&) = delete;

	// Takes the view (one reference, released at close): a window of the view's size, mapped,
	// then setFrame and attached. False with a reason (the view released).
	bool open (Steinberg::IPlugView* view, const std::string& title, std::string& error);
	// Where the next window opens on the screen (several editors side by side).
	void placeAt (int x, int y)
	{
		placeX = x;
		placeY = y;
	}
	// removed, setFrame (null), the view released, the window destroyed.
	void close ();
	bool isOpen () const { return view != nullptr; }
	// The user closed the window (window manager's delete request).
	bool closeRequested () const { return deleteRequested; }

	Display* display () const { return xDisplay; }
	unsigned long window () const { return xWindow; }
	// The window's size as the host gave it.
	int width () const { return windowWidth; }
	int height () const { return windowHeight; }
	// The window's position on the screen (for pointers injected at a point of the view).
	bool screenPosition (int& x, int& y) const;
	const std::vector<Steinberg::ViewRect>& resizeRequests () const { return requests; }
	// Echo each resize request on standard output.
	void setEcho (bool on) { echo = on; }

	// What the window shows now (its children included), as a PNG file; false with a reason.
	bool writePng (const std::string& path, std::string& error) const;

	// IPlugFrame
	Steinberg::tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	class XEvents;
	explicit EditorWindow (HostRunLoop& loop);
	void drainEvents ();
	bool resizeWindow (int width, int height);

	HostRunLoop& loop;
	Display* xDisplay = nullptr;
	unsigned long xWindow = 0;
	unsigned long deleteAtom = 0;
	int placeX = 0;
	int placeY = 0;
	int windowWidth = 0;
	int windowHeight = 0;
	bool deleteRequested = false;
	bool echo = false;
	Steinberg::IPlugView* view = nullptr;
	std::vector<Steinberg::ViewRect> requests;
	std::unique_ptr<XEvents> events;
};

} // namespace vst3host
