// Runs audio through one AAX instance as a host would.
#include "tools/aaxhost/ProcessRun.h"

#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/MeterPolling.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/common/SignalGenerator.h"
#include "tools/common/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

namespace aaxhost {

using zemtools::SignalGenerator;
using zemtools::WavFile;

namespace {
constexpr AAX_CTypeID kStateChunk = AAX_FourChar ("All ");
constexpr double kTimerSeconds = 0.033;

bool readBytes (const std::string& path, std::vector<char>& bytes)
{
	std::ifstream file (path, std::ios::binary);
	if (!file)
		return false;
	bytes.assign (std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char> ());
	return true;
}

bool writeBytes (const std::string& path, const std::vector<char>& bytes)
{
	std::ofstream file (path, std::ios::binary);
	file.write (bytes.data (), static_cast<std::streamsize> (bytes.size ()));
	return static_cast<bool> (file);
}
} // namespace

int runProcess (const PluginModule& module, const ProcessOptions& options, std::FILE* out, std::FILE* err)
{
	WavFile input;
	std::string error;
	const bool fromFile = !options.inputFile.empty ();
	if (fromFile && !input.read (options.inputFile, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	const double rate = fromFile ? input.sampleRate : options.sampleRate;
	SignalGenerator::Kind kind = SignalGenerator::Kind::Silence;
	if (!fromFile && !SignalGenerator::kindFromName (options.signal, kind))
	{
		std::fprintf (err, "unknown signal \"%s\"\n", options.signal.c_str ());
		return 1;
	}
	SignalGenerator generator (kind, options.frequency, std::pow (10.0, options.levelDb / 20.0), rate);
	const long long totalFrames = fromFile ? input.frames () : static_cast<long long> (options.seconds * rate);
	const int block = options.blockSize > 0 ? options.blockSize : 512;

	std::vector<std::unique_ptr<HostInstance>> instances;
	std::vector<HostInstance*> running;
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
	HostInstance* const instance = running.front ();
	if (!options.loadChunk.empty ())
	{
		std::vector<char> chunk;
		if (!readBytes (options.loadChunk, chunk))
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
	              fromFile ? options.inputFile.c_str () : ("signal " + options.signal).c_str (), running.size ());

	zemtools::MeterValues meters;
	WavFile output;
	output.channels = 2;
	output.sampleRate = rate;
	output.format = fromFile ? input.format : 0;
	output.samples.reserve (static_cast<size_t> (totalFrames) * 2);
	std::vector<bool> applied (options.changes.size (), false);
	long long nextReport = static_cast<long long> (rate);
	long long nextTimer = 0;

	for (long long start = 0; start < totalFrames; start += block)
	{
		const int frames = static_cast<int> (std::min<long long> (block, totalFrames - start));
		for (int frame = 0; frame < frames; ++frame)
		{
			double left = 0, right = 0;
			if (fromFile)
			{
				const size_t at = static_cast<size_t> (start + frame) * static_cast<size_t> (input.channels);
				left = input.samples[at];
				right = input.channels > 1 ? input.samples[at + 1] : left;
			}
			else
				generator.next (left, right);
			for (HostInstance* each : running)
			{
				each->input (0)[frame] = static_cast<float> (left);
				each->input (1)[frame] = static_cast<float> (right);
			}
		}
		for (size_t i = 0; i < options.changes.size (); ++i)
		{
			const auto& change = options.changes[i];
			if (!applied[i] && static_cast<long long> (change.atSeconds * rate) < start + frames)
			{
				const AAX_Result result = instance->automation ().surfaceSet (change.parameterID, change.value);
				applied[i] = true;
				std::fprintf (out, "%6.2f s  \"%s\" = %.4f%s\n", static_cast<double> (start) / rate,
				              change.parameterID.c_str (), change.value, result == AAX_SUCCESS ? "" : " (refused)");
			}
		}
		if (start >= nextTimer)
		{
			for (HostInstance* each : running)
				each->timerWakeup ();
			nextTimer += static_cast<long long> (kTimerSeconds * rate);
		}
		HostInstance::processTogether (running, frames);
		pollMeters (*instance, meters);
		for (int frame = 0; frame < frames; ++frame)
		{
			output.samples.push_back (instance->output (0)[frame]);
			output.samples.push_back (instance->output (1)[frame]);
		}
		if (start + frames >= nextReport || start + frames >= totalFrames)
		{
			std::fprintf (out, "%s\n", meters.format (static_cast<double> (start + frames) / rate).c_str ());
			while (nextReport <= start + frames)
				nextReport += static_cast<long long> (rate);
		}
	}
	for (size_t i = 0; i < running.size (); ++i)
	{
		const int slot = pollScopeSlot (*running[i]);
		if (slot < -1)
			continue;
		const std::string who = running.size () > 1 ? "instance " + std::to_string (i + 1) + ": " : "";
		std::fprintf (out, "%sgoniometer slot %d\n", who.c_str (), slot);
	}

	if (!options.outputFile.empty ())
	{
		if (!output.write (options.outputFile, error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			return 1;
		}
		std::fprintf (out, "wrote %s\n", options.outputFile.c_str ());
	}
	if (!options.saveChunk.empty ())
	{
		std::vector<char> chunk;
		const AAX_Result result = instance->saveChunk (kStateChunk, chunk);
		if (result != AAX_SUCCESS || !writeBytes (options.saveChunk, chunk))
		{
			std::fprintf (err, "cannot save the 'All ' chunk to %s (%d)\n", options.saveChunk.c_str (), result);
			return 1;
		}
		std::fprintf (out, "saved chunk 'All ' to %s (%zu bytes)\n", options.saveChunk.c_str (), chunk.size ());
	}
	return 0;
}

} // namespace aaxhost
