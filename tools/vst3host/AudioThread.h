// Audio running while an editor is open, as in a host: a thread of its own processes blocks of a
// generated signal at the pace of real time, and the output parameters of its blocks (meters,
// the goniometer slot, the heartbeat) reach the controller on the GUI thread when that thread
// asks (forwardToController), some blocks later, as hosts hand them over.
#pragma once

#include "tools/common/SignalGenerator.h"

#include "pluginterfaces/vst/vsttypes.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace vst3host {

class PluginInstance;

class AudioThread
{
public:
	AudioThread (PluginInstance& instance, zemtools::SignalGenerator::Kind kind, double sampleRate = 48000.0,
	             int blockSize = 512);
	~AudioThread ();
	AudioThread (const AudioThread&) = delete;
	AudioThread& operator= (const AudioThread&) = delete;

	// Stereo arrangement, setup, activation, then the thread; false with a reason.
	bool start (std::string& error);
	// Ends the thread and deactivates the instance (also done by the destructor).
	void stop ();
	// GUI thread: the newest value of every output parameter since the last call, to the controller.
	void forwardToController ();
	long long blocksProcessed () const { return blocks.load (); }

private:
	void run ();

	PluginInstance& instance;
	zemtools::SignalGenerator generator;
	double rate;
	int block;
	std::thread thread;
	std::atomic<bool> running {false};
	std::atomic<long long> blocks {0};
	std::mutex pendingLock;   // between the host's two threads; the plug-in never waits on it
	std::map<Steinberg::Vst::ParamID, double> pending;
};

} // namespace vst3host
