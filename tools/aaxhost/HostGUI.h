// The GUI object of one host instance, as an AAX host shows it: made by the description's create
// function and initialised with the instance's controller and parameters object, it is handed a
// view container when its window opens (an X11 window of the host's when a display is there,
// else none: the editor then opens offscreen) and taken back when it closes, is told every
// parameter update the host applies, and is woken periodically. The view container records
// what the plug-in asks of the host window (sizes, mouse-downs).
#pragma once

#include "platform/aax/AAX_IViewContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AAX_IEffectGUI;

namespace aaxhost {

class HostInstance;

class HostGUI : public AAX_IViewContainer
{
public:
	enum class WindowKind { Offscreen, X11 };

	// Null, with the reason, when the module registered no GUI object or it cannot be made.
	static std::unique_ptr<HostGUI> create (HostInstance& instance, std::string& error);
	// Closes the view, uninitialises and deletes the object.
	~HostGUI () override;
	HostGUI (const HostGUI&) = delete;
	HostGUI& operator= (const HostGUI&) = delete;

	// X11 when the host has a display, else offscreen.
	static WindowKind preferredKind ();
	// Gives the object a view container of the kind (X11 fails without a display).
	bool open (WindowKind kind, std::string& error);
	void close ();
	bool isOpen () const { return opened; }
	WindowKind kind () const { return windowKind; }

	AAX_Result wake ();
	AAX_Point viewSize () const;
	AAX_IEffectGUI* object () const { return gui; }
	HostInstance& instance () const { return owner; }

	// The window's pixels (0x00RRGGBB, row by row) as the screen shows them; X11 only.
	bool capture (std::vector<uint32_t>& pixels, int& width, int& height) const;
	bool writePng (const std::string& path, std::string& error) const;

	int sizeRequests = 0;
	AAX_Point requestedSize;
	int mouseDownRequests = 0;

	// AAX_IViewContainer
	int32_t GetType () override { return AAX_eViewContainer_Type_HWND; }
	void* GetPtr () override;
	AAX_Result SetViewSize (AAX_Point& inSize) override;
	AAX_Result HandleParameterMouseDown (AAX_CParamID inParamID, uint32_t inModifiers) override;

private:
	HostGUI (HostInstance& instance, AAX_IEffectGUI* gui);

	HostInstance& owner;
	AAX_IEffectGUI* gui;
	bool opened = false;
	WindowKind windowKind = WindowKind::Offscreen;
	unsigned long window = 0;
};

} // namespace aaxhost
