// Instances with their GUI objects running as a host runs them.
#include "tools/aaxhost/EditorSession.h"

#include <chrono>
#include <set>
#include <thread>

namespace aaxhost {

EditorSession::~EditorSession ()
{
	// The GUI objects go before the instances they belong to.
	entries.clear ();
	hosted.clear ();
}

HostInstance* EditorSession::addInstance (std::string& error)
{
	auto instance = HostInstance::create (plugin, kRate, kBlock, error);
	if (!instance)
		return nullptr;
	hosted.push_back (std::move (instance));
	Entry entry;
	entry.instance = hosted.back ().get ();
	entries.push_back (std::move (entry));
	return hosted.back ().get ();
}

EditorSession::Entry* EditorSession::entryOf (HostInstance& instance)
{
	for (Entry& entry : entries)
		if (entry.instance == &instance)
			return &entry;
	return nullptr;
}

HostGUI* EditorSession::guiOf (HostInstance& instance, std::string& error)
{
	Entry* entry = entryOf (instance);
	if (!entry)
	{
		error = "not an instance of this session";
		return nullptr;
	}
	if (!entry->gui)
		entry->gui = HostGUI::create (instance, error);
	return entry->gui.get ();
}

bool EditorSession::openAll (HostGUI::WindowKind kind, std::string& error)
{
	for (Entry& entry : entries)
		if (entry.gui && !entry.gui->isOpen () && !entry.gui->open (kind, error))
			return false;
	return true;
}

void EditorSession::closeAll ()
{
	for (Entry& entry : entries)
		if (entry.gui)
			entry.gui->close ();
}

void EditorSession::setSignal (HostInstance& instance, zemtools::SignalGenerator::Kind kind, double amplitude)
{
	if (Entry* entry = entryOf (instance))
		entry->signal = zemtools::SignalGenerator (kind, 997.0, amplitude, kRate);
}

void EditorSession::run (int milliseconds)
{
	using Clock = std::chrono::steady_clock;
	const auto blockTime = std::chrono::microseconds (static_cast<int64_t> (kBlock * 1e6 / kRate));
	// The whole span of audio is processed, paced to real time where the machine keeps up: a
	// slow run (a loaded machine, a sanitizer build) plays late rather than short, so what the
	// meters read at the end does not depend on the machine.
	const int64_t blocks = (static_cast<int64_t> (milliseconds) * static_cast<int64_t> (kRate) / 1000 + kBlock - 1) / kBlock;
	auto next = Clock::now ();
	std::vector<HostInstance*> running;
	for (Entry& entry : entries)
		running.push_back (entry.instance);
	for (int64_t block = 0; block < blocks; ++block)
	{
		for (Entry& entry : entries)
			for (int frame = 0; frame < kBlock; ++frame)
			{
				double left = 0.0, right = 0.0;
				entry.signal.next (left, right);
				entry.instance->input (0)[frame] = static_cast<float> (left);
				entry.instance->input (1)[frame] = static_cast<float> (right);
			}
		HostInstance::processTogether (running, kBlock);
		for (Entry& entry : entries)
		{
			entry.instance->timerWakeup ();
			if (entry.gui)
				entry.gui->wake ();
		}
		next += blockTime;
		std::this_thread::sleep_until (next);
	}
}

int WindowPicture::colourCount () const
{
	std::set<uint32_t> colours (pixels.begin (), pixels.end ());
	return static_cast<int> (colours.size ());
}

int WindowPicture::differences (const WindowPicture& other, int left, int top, int right, int bottom) const
{
	if (width != other.width || height != other.height)
		return -1;
	int count = 0;
	for (int y = std::max (0, top); y < std::min (height, bottom); ++y)
		for (int x = std::max (0, left); x < std::min (width, right); ++x)
		{
			const size_t at = static_cast<size_t> (y) * static_cast<size_t> (width) + static_cast<size_t> (x);
			count += pixels[at] != other.pixels[at] ? 1 : 0;
		}
	return count;
}

} // namespace aaxhost
