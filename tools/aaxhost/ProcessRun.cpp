// Runs audio through one AAX instance as a host would.
#include "tools/aaxhost/ProcessRun.h"

#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/MeterPolling.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/common/FileBytes.h"
#include "tools/common/ProcessSchedule.h"

#include <algorithm>
#include <memory>

namespace aaxhost {

using zemtools::WavFile;

namespace {
// The chunk id used for both the chunk loaded before processing and the one saved after it.
constexpr AAX_CTypeID kStateChunk = AAX_FourChar ("All ");
// The timer interval is counted in audio frames, not wall time: at 48000 Hz it becomes a step of
// 1584 frames.
constexpr double kTimerSeconds = 0.033;
} // namespace

int runProcess (const PluginModule& module, const ProcessOptions& options, std::FILE* out, std::FILE* err)
{
	zemtools::ProcessInput input;
	if (!input.open (options, err))
		return 1;
	const double rate = input.rate ();
	const long long totalFrames = input.totalFrames ();
	// A block size of zero or less falls back to 512 frames.
	const int block = options.blockSize > 0 ? options.blockSize : 512;
	std::string error;

	std::vector<std::unique_ptr<HostInstance>> instances;
	std::vector<HostInstance*> running;
	// At least one instance is made even when options.instances is zero or negative; any failure
	// ends the run, and the instances made so far are destroyed with the vector.
	for (int i = 0; i < std::max (1, options.instances); ++i)
	{
		instances.push_back (HostInstance::create (module, rate, block, error));
		if (!instances.back ())
		{
			std::fprintf (err, "instance %d: %s\n", i + 1, error.c_str ());
			return 1;
		}
		instances.back ()->transport ().setTempo (options.tempo);
		instances.back ()->transport ().setPlaying (options.playing);
		running.push_back (instances.back ().get ());
	}
	// The first instance takes the chunk, the parameter changes, the meter polling and the output
	// file; the others only process the same input alongside it.
	HostInstance* const instance = running.front ();
	if (!options.loadChunk.empty ())
	{
		std::vector<char> chunk;
		if (!zemtools::readFileBytes (options.loadChunk, chunk))
		{
			std::fprintf (err, "cannot read %s\n", options.loadChunk.c_str ());
			return 1;
		}
		const AAX_Result result = instance->loadChunk (kStateChunk, chunk);
		std::fprintf (out, "loaded chunk 'All ' (%zu bytes): %s (%d)\n", chunk.size (), result == AAX_SUCCESS ? "ok" : "refused",
		              result);
		if (result != AAX_SUCCESS)
			return 1;
	}
	std::fprintf (out, "processing %.2f s at %.0f Hz in blocks of %d, %s, %zu instance(s)\n",
	              static_cast<double> (totalFrames) / rate, rate, block,
	              input.description ().c_str (), running.size ());

	zemtools::MeterValues meters;
	WavFile output = input.emptyOutput ();
	zemtools::ChangeSchedule<ProcessOptions::Change> changes (options.changes, rate);
	zemtools::ReportClock reports (rate);
	long long nextTimer = 0;

	for (long long start = 0; start < totalFrames; start += block)
	{
		// The last block is shorter when totalFrames is not a multiple of block.
		const int frames = static_cast<int> (std::min<long long> (block, totalFrames - start));
		for (int frame = 0; frame < frames; ++frame)
		{
			double left = 0, right = 0;
			input.next (left, right);
			// Every instance receives identical input samples.
			for (HostInstance* each : running)
			{
				each->input (0)[frame] = static_cast<float> (left);
				each->input (1)[frame] = static_cast<float> (right);
			}
		}
		// Changes due in this block are applied before it is processed and are logged with the
		// block's start time, not their own.
		changes.applyDue (start, frames, [&] (const ProcessOptions::Change& change, long long) {
			const AAX_Result result = instance->automation ().surfaceSet (change.parameterID, change.value);
			std::fprintf (out, "%6.2f s  \"%s\" = %.4f%s\n", static_cast<double> (start) / rate, change.parameterID.c_str (),
			              change.value, result == AAX_SUCCESS ? "" : " (refused)");
		});
		// nextTimer advances from its own previous target, not from start, so wakeups do not
		// drift: with a 1584-frame step and 512-frame blocks they fire at the blocks starting at
		// 0, 2048 and 3584.
		if (start >= nextTimer)
		{
			for (HostInstance* each : running)
				each->timerWakeup ();
			nextTimer += static_cast<long long> (kTimerSeconds * rate);
		}
		// All instances are processed in one call, after their inputs are filled and their timers
		// woken.
		HostInstance::processTogether (running, frames);
		// Only the first instance's meters are read, once per block, so the printed report shows
		// its latest readings.
		pollMeters (*instance, meters);
		for (int frame = 0; frame < frames; ++frame)
		{
			output.samples.push_back (instance->output (0)[frame]);
			output.samples.push_back (instance->output (1)[frame]);
		}
		if (reports.due (start + frames, totalFrames))
			std::fprintf (out, "%s\n", meters.format (static_cast<double> (start + frames) / rate).c_str ());
	}
	// A slot below -1 means the meter held no reading and nothing is printed; -1, meaning no slot,
	// is printed, and the instance prefix appears only when several run.
	for (size_t i = 0; i < running.size (); ++i)
	{
		const int slot = pollScopeSlot (*running[i]);
		if (slot < -1)
			continue;
		const std::string who = running.size () > 1 ? "instance " + std::to_string (i + 1) + ": " : "";
		std::fprintf (out, "%sgoniometer slot %d\n", who.c_str (), slot);
	}

	// The output file is written before the chunk is saved, so a failed write returns without
	// saving.
	if (!zemtools::writeProcessOutput (output, options.outputFile, out, err))
		return 1;
	if (!options.saveChunk.empty ())
	{
		std::vector<char> chunk;
		const AAX_Result result = instance->saveChunk (kStateChunk, chunk);
		if (result != AAX_SUCCESS || !zemtools::writeFileBytes (options.saveChunk, chunk))
		{
			std::fprintf (err, "cannot save the 'All ' chunk to %s (%d)\n", options.saveChunk.c_str (), result);
			return 1;
		}
		std::fprintf (out, "saved chunk 'All ' to %s (%zu bytes)\n", options.saveChunk.c_str (), chunk.size ());
	}
	return 0;
}

} // namespace aaxhost
