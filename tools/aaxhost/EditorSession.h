// Instances with their GUI objects running as a host runs them while their windows are open:
// audio in blocks through one callback, every GUI object woken after each block (it polls the
// host meters into its editor and runs the plug-in's timers, which tick the open editors), at
// the pace of real time, so the editors' 33 ms ticks come as they would. Pictures of the
// windows are read back for the checks.
#pragma once

#include "tools/aaxhost/HostGUI.h"
#include "tools/aaxhost/HostInstance.h"
#include "tools/common/SignalGenerator.h"

#include <memory>
#include <string>
#include <vector>

namespace aaxhost {

class PluginModule;

class EditorSession
{
public:
	static constexpr double kRate = 48000.0;
	static constexpr int kBlock = 256;

	explicit EditorSession (const PluginModule& module) : plugin (module) {}
	~EditorSession ();

	// One more instance, without a GUI object; null (and the reason) when it cannot be made.
	HostInstance* addInstance (std::string& error);
	// The instance's GUI object, made on first use.
	HostGUI* guiOf (HostInstance& instance, std::string& error);
	// Opens every GUI object made so far that is closed.
	bool openAll (HostGUI::WindowKind kind, std::string& error);
	void closeAll ();

	// What each instance hears: its own signal (silence until set).
	void setSignal (HostInstance& instance, zemtools::SignalGenerator::Kind kind, double amplitude = 0.5);
	// Runs audio and wakes the GUI objects for that many milliseconds of real time.
	void run (int milliseconds);

	const std::vector<std::unique_ptr<HostInstance>>& instances () const { return hosted; }

private:
	struct Entry
	{
		HostInstance* instance;
		std::unique_ptr<HostGUI> gui;
		zemtools::SignalGenerator signal {zemtools::SignalGenerator::Kind::Silence, 1000.0, 0.0, kRate};
	};
	Entry* entryOf (HostInstance& instance);

	const PluginModule& plugin;
	std::vector<std::unique_ptr<HostInstance>> hosted;
	std::vector<Entry> entries;
};

// A picture's pixels (0x00RRGGBB) and its size.
struct WindowPicture
{
	std::vector<uint32_t> pixels;
	int width = 0;
	int height = 0;

	bool take (const HostGUI& gui) { return gui.capture (pixels, width, height); }
	// The number of different colours (a blank window has one).
	int colourCount () const;
	// Pixels that differ from the other picture inside the rectangle (both the same size).
	int differences (const WindowPicture& other, int left, int top, int right, int bottom) const;
};

} // namespace aaxhost
