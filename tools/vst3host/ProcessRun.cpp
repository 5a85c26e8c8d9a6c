// Runs audio through one plug-in instance as a host would.
#include "tools/vst3host/ProcessRun.h"

#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/MeterReadings.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/common/SignalGenerator.h"
#include "tools/common/WavFile.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace vst3host {

using namespace Steinberg;

namespace {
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

bool loadStates (PluginInstance& instance, const std::string& prefix, std::FILE* out, std::FILE* err)
{
	std::vector<char> component, controller;
	if (!readBytes (prefix + ".component", component) || !readBytes (prefix + ".controller", controller))
	{
		std::fprintf (err, "cannot read %s.component / %s.controller\n", prefix.c_str (), prefix.c_str ());
		return false;
	}
	const tresult componentResult = instance.setComponentState (component);
	const tresult controllerResult = instance.setControllerState (controller);
	std::fprintf (out, "loaded state: component %s, controller %s\n", componentResult == kResultOk ? "ok" : "refused",
	              controllerResult == kResultOk ? "ok" : "refused");
	return componentResult == kResultOk && controllerResult == kResultOk;
}

bool saveStates (PluginInstance& instance, const std::string& prefix, std::FILE* out, std::FILE* err)
{
	std::vector<char> component, controller;
	if (!instance.componentState (component) || !instance.controllerState (controller) ||
	    !writeBytes (prefix + ".component", component) || !writeBytes (prefix + ".controller", controller))
	{
		std::fprintf (err, "cannot save the state to %s.*\n", prefix.c_str ());
		return false;
	}
	std::fprintf (out, "saved state: %s.component (%zu bytes), %s.controller (%zu bytes)\n", prefix.c_str (),
	              component.size (), prefix.c_str (), controller.size ());
	return true;
}
} // namespace

int runProcess (PluginInstance& instance, const ProcessOptions& options, std::FILE* out, std::FILE* err)
{
	zemtools::WavFile input;
	std::string error;
	if (!options.inputFile.empty () && !input.read (options.inputFile, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	const bool fromFile = !options.inputFile.empty ();
	const double rate = fromFile ? input.sampleRate : options.sampleRate;
	zemtools::SignalGenerator::Kind kind;
	if (!fromFile && !zemtools::SignalGenerator::kindFromName (options.signal, kind))
	{
		std::fprintf (err, "unknown signal \"%s\"\n", options.signal.c_str ());
		return 1;
	}
	zemtools::SignalGenerator generator (fromFile ? zemtools::SignalGenerator::Kind::Silence : kind, options.frequency,
	                           std::pow (10.0, options.levelDb / 20.0), rate);
	const long long totalFrames = fromFile ? input.frames () : static_cast<long long> (options.seconds * rate);
	const int block = options.blockSize > 0 ? options.blockSize : 512;

	if (!options.loadState.empty () && !loadStates (instance, options.loadState, out, err))
		return 1;
	if (instance.setArrangement (Vst::SpeakerArr::kStereo, Vst::SpeakerArr::kStereo) != kResultTrue)
		std::fprintf (out, "note: the plug-in refused a stereo arrangement\n");
	if (instance.setup (rate, block, options.doublePrecision) != kResultOk || instance.activate (true) != kResultOk)
	{
		std::fprintf (err, "the plug-in refused %.0f Hz, block %d, %d-bit samples\n", rate, block,
		              options.doublePrecision ? 64 : 32);
		return 1;
	}
	std::fprintf (out, "processing %.2f s at %.0f Hz in blocks of %d, %d-bit, %s\n",
	              static_cast<double> (totalFrames) / rate, rate, block, options.doublePrecision ? 64 : 32,
	              fromFile ? options.inputFile.c_str () : ("signal " + options.signal).c_str ());

	AudioBuffers buffers (2, 2, block, options.doublePrecision);
	ParameterChanges inputChanges (64), outputChanges (128);
	MeterReadings meters;
	zemtools::WavFile output;
	output.channels = 2;
	output.sampleRate = rate;
	output.format = fromFile ? input.format : 0;
	output.samples.reserve (static_cast<size_t> (totalFrames) * 2);
	std::vector<bool> applied (options.changes.size (), false);
	long long nextReport = static_cast<long long> (rate);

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
			buffers.setInput (0, frame, left);
			buffers.setInput (1, frame, right);
		}
		inputChanges.clear ();
		outputChanges.clear ();
		for (size_t i = 0; i < options.changes.size (); ++i)
		{
			const auto& change = options.changes[i];
			const long long at = static_cast<long long> (change.atSeconds * rate);
			if (!applied[i] && at < start + frames)
			{
				inputChanges.add (change.id, static_cast<int32> (std::max<long long> (0, at - start)), change.value);
				// A host shows an automation change in the controller too.
				instance.controller ()->setParamNormalized (change.id, change.value);
				applied[i] = true;
				std::fprintf (out, "%6.2f s  parameter %u = %.4f\n", static_cast<double> (start) / rate, change.id, change.value);
			}
		}
		instance.process (&buffers, frames, &inputChanges, &outputChanges);
		instance.forwardToController (outputChanges);
		meters.update (outputChanges);
		for (int frame = 0; frame < frames; ++frame)
		{
			output.samples.push_back (buffers.output (0, frame));
			output.samples.push_back (buffers.output (1, frame));
		}
		if (start + frames >= nextReport || start + frames >= totalFrames)
		{
			std::fprintf (out, "%s\n", meters.format (static_cast<double> (start + frames) / rate).c_str ());
			while (nextReport <= start + frames)
				nextReport += static_cast<long long> (rate);
		}
	}
	instance.activate (false);

	if (!options.outputFile.empty ())
	{
		if (!output.write (options.outputFile, error))
		{
			std::fprintf (err, "%s\n", error.c_str ());
			return 1;
		}
		std::fprintf (out, "wrote %s\n", options.outputFile.c_str ());
	}
	if (!options.saveState.empty () && !saveStates (instance, options.saveState, out, err))
		return 1;
	return 0;
}

} // namespace vst3host
