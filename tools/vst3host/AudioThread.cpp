// Audio on a thread of its own while the editor is open.
#include "tools/vst3host/AudioThread.h"

#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginInstance.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <chrono>
#include <cmath>

namespace vst3host {

using namespace Steinberg;

namespace {
// 0.5 is about -6 dBFS peak.
constexpr double kSignalAmplitude = 0.5;   // -6 dBFS peak
constexpr double kSignalFrequency = 440.0;
} // namespace

AudioThread::AudioThread (PluginInstance& instance, zemtools::SignalGenerator::Kind kind, double sampleRate, int blockSize)
: instance (instance), generator (kind, kSignalFrequency, kSignalAmplitude, sampleRate), rate (sampleRate), block (blockSize)
{
}

AudioThread::~AudioThread ()
{
	stop ();
}

bool AudioThread::start (std::string& error)
{
	// A second start while running does nothing and reports success.
	if (running)
		return true;
	instance.setArrangement (Vst::SpeakerArr::kStereo, Vst::SpeakerArr::kStereo);
	// The arrangement is set before setup. If setup or activation fails, running stays false and
	// no thread is started.
	if (instance.setup (rate, block, false) != kResultOk || instance.activate (true) != kResultOk)
	{
		error = "the plug-in refused the process setup";
		return false;
	}
	// Set before the thread starts so that run's loop does not exit at once.
	running = true;
	thread = std::thread (&AudioThread::run, this);
	return true;
}

void AudioThread::stop ()
{
	if (!running)
		return;
	// Clearing running ends run's loop after its current block and sleep. The join comes before
	// deactivation so no process call overlaps it.
	running = false;
	thread.join ();
	instance.activate (false);
}

void AudioThread::run ()
{
	AudioBuffers buffers (2, 2, block, false);
	ParameterChanges inputChanges (8), outputChanges (64);
	using Clock = std::chrono::steady_clock;
	const auto blockTime = std::chrono::duration<double> (block / rate);
	auto due = Clock::now ();
	while (running)
	{
		for (int frame = 0; frame < block; ++frame)
		{
			double left = 0, right = 0;
			generator.next (left, right);
			buffers.setInput (0, frame, left);
			buffers.setInput (1, frame, right);
		}
		// Both change lists are emptied every block, so the forwarded values come only from the
		// block just processed.
		inputChanges.clear ();
		outputChanges.clear ();
		instance.process (&buffers, block, &inputChanges, &outputChanges);
		{
			// Only the last value per parameter is kept. A later block overwrites a value not yet
			// forwarded.
			std::lock_guard<std::mutex> guard (pendingLock);
			for (int32 i = 0; i < outputChanges.getParameterCount (); ++i)
			{
				auto* queue = static_cast<ParameterValueQueue*> (outputChanges.getParameterData (i));
				double value = 0;
				if (queue && queue->lastValue (value))
					pending[queue->getParameterId ()] = value;
			}
		}
		++blocks;
		// due advances by a fixed block time (512 / 48000 ≈ 10.7 ms by default) from the first
		// block, not from now, so drift does not build up. A late block makes sleep_until return
		// at once.
		due += std::chrono::duration_cast<Clock::duration> (blockTime);
		std::this_thread::sleep_until (due);
	}
}

void AudioThread::forwardToController ()
{
	std::map<Vst::ParamID, double> values;
	{
		std::lock_guard<std::mutex> guard (pendingLock);
		// The map is swapped out under the lock and the controller is called outside it. The audio
		// thread therefore waits on the lock only for the swap.
		values.swap (pending);
	}
	for (const auto& [id, value] : values)
		instance.controller ()->setParamNormalized (id, value);
}

} // namespace vst3host
