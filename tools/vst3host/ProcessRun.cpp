// Runs audio through one plug-in instance as a host would.
#include "tools/vst3host/ProcessRun.h"

#include "tools/common/FileBytes.h"
#include "tools/common/ProcessSchedule.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/MeterReadings.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginInstance.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>

namespace vst3host {

using namespace Steinberg;

namespace {
// Both files are read before anything is applied, so a missing file changes nothing; the
// controller state is applied even when the component refused its own.
bool loadStates (PluginInstance& instance, const std::string& prefix, std::FILE* out, std::FILE* err)
{
	std::vector<char> component, controller;
	if (!zemtools::readFileBytes (prefix + ".component", component) || !zemtools::readFileBytes (prefix + ".controller", controller))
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

// All four steps must succeed, but the component file may already be written when a later step
// fails.
bool saveStates (PluginInstance& instance, const std::string& prefix, std::FILE* out, std::FILE* err)
{
	std::vector<char> component, controller;
	if (!instance.componentState (component) || !instance.controllerState (controller) ||
	    !zemtools::writeFileBytes (prefix + ".component", component) || !zemtools::writeFileBytes (prefix + ".controller", controller))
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
	zemtools::ProcessInput input;
	if (!input.open (options, err))
		return 1;
	const double rate = input.rate ();
	const long long totalFrames = input.totalFrames ();
	// A block size of 0 or less falls back to 512 frames.
	const int block = options.blockSize > 0 ? options.blockSize : 512;

	if (!options.loadState.empty () && !loadStates (instance, options.loadState, out, err))
		return 1;
	// A refused stereo arrangement is only noted; the run goes on with the plug-in's own
	// arrangement.
	if (instance.setArrangement (Vst::SpeakerArr::kStereo, Vst::SpeakerArr::kStereo) != kResultTrue)
		std::fprintf (out, "note: the plug-in refused a stereo arrangement\n");
	// activate is not called when setup is refused.
	if (instance.setup (rate, block, options.doublePrecision) != kResultOk || instance.activate (true) != kResultOk)
	{
		std::fprintf (err, "the plug-in refused %.0f Hz, block %d, %d-bit samples\n", rate, block,
		              options.doublePrecision ? 64 : 32);
		return 1;
	}
	std::fprintf (out, "processing %.2f s at %.0f Hz in blocks of %d, %d-bit, %s\n",
	              static_cast<double> (totalFrames) / rate, rate, block, options.doublePrecision ? 64 : 32,
	              input.description ().c_str ());

	// Buffers are sized for a full block; the last block may use fewer frames of them.
	AudioBuffers buffers (2, 2, block, options.doublePrecision);
	ParameterChanges inputChanges (64), outputChanges (128);
	MeterReadings meters;
	zemtools::WavFile output = input.emptyOutput ();
	zemtools::ChangeSchedule<ProcessOptions::Change> changes (options.changes, rate);
	zemtools::ReportClock reports (rate);

	for (long long start = 0; start < totalFrames; start += block)
	{
		// Example: 1000 frames in blocks of 512 run as one block of 512 and one of 488.
		const int frames = static_cast<int> (std::min<long long> (block, totalFrames - start));
		for (int frame = 0; frame < frames; ++frame)
		{
			double left = 0, right = 0;
			input.next (left, right);
			buffers.setInput (0, frame, left);
			buffers.setInput (1, frame, right);
		}
		// Both lists are emptied each block; their queue slots are reused without allocating.
		inputChanges.clear ();
		outputChanges.clear ();
		changes.applyDue (start, frames, [&] (const ProcessOptions::Change& change, long long at) {
			// The offset is relative to the block start and clamped to 0, so a change due before
			// this block lands on its first frame.
			inputChanges.add (change.id, static_cast<int32> (std::max<long long> (0, at - start)), change.value);
			// A host shows an automation change in the controller too.
			instance.controller ()->setParamNormalized (change.id, change.value);
			std::fprintf (out, "%6.2f s  parameter %u = %.4f\n", static_cast<double> (start) / rate, change.id, change.value);
		});
		// The process result is not checked; the output buffers are copied either way.
		instance.process (&buffers, frames, &inputChanges, &outputChanges);
		// Forwarding and meters both read this block's output changes before the next block clears
		// them.
		instance.forwardToController (outputChanges);
		meters.update (outputChanges);
		for (int frame = 0; frame < frames; ++frame)
		{
			// Output samples are interleaved left, right per frame.
			output.samples.push_back (buffers.output (0, frame));
			output.samples.push_back (buffers.output (1, frame));
		}
		if (reports.due (start + frames, totalFrames))
			std::fprintf (out, "%s\n", meters.format (static_cast<double> (start + frames) / rate).c_str ());
	}
	// Processing stops before the output is written, so any saved state is taken from the
	// deactivated plug-in.
	instance.activate (false);

	if (!zemtools::writeProcessOutput (output, options.outputFile, out, err))
		return 1;
	if (!options.saveState.empty () && !saveStates (instance, options.saveState, out, err))
		return 1;
	return 0;
}

} // namespace vst3host
