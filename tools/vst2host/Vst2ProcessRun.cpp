// Runs audio through one VST2 effect as a host would.
#include "tools/vst2host/Vst2ProcessRun.h"

#include "tools/common/FileBytes.h"
#include "tools/common/ProcessSchedule.h"
#include "tools/vst2host/OutputLevels.h"
#include "tools/vst2host/StereoBlock.h"
#include "tools/vst2host/Vst2Instance.h"

#include <algorithm>

namespace vst2host {

namespace {
// Each block reads up to blockSize frames from the input and converts them to Sample. Changes due
// within the block are applied before it is processed, and each is printed with the plug-in's
// display text. Then the block is processed and the editor gets an idle. The output is appended
// interleaved left then right as doubles and fed to the levels. A level report is printed when the
// clock says one is due.
template <typename Sample>
void run (Vst2Instance& instance, const Vst2ProcessOptions& options, zemtools::ProcessInput& input,
          zemtools::WavFile& output, std::FILE* out)
{
	const long long totalFrames = input.totalFrames ();
	const double rate = input.rate ();
	const int block = options.blockSize;
	StereoBlock<Sample> buffers (block);
	OutputLevels levels;
	zemtools::ChangeSchedule<Vst2ProcessOptions::Change> changes (options.changes, rate);
	zemtools::ReportClock reports (rate);

	for (long long start = 0; start < totalFrames; start += block)
	{
		// The last block may be shorter, e.g. 1000 frames in blocks of 512 give 512 and then 488.
		const int frames = static_cast<int> (std::min<long long> (block, totalFrames - start));
		for (int frame = 0; frame < frames; ++frame)
		{
			double left = 0, right = 0;
			input.next (left, right);
			buffers.input (0)[static_cast<size_t> (frame)] = static_cast<Sample> (left);
			buffers.input (1)[static_cast<size_t> (frame)] = static_cast<Sample> (right);
		}
		// A VST2 host applies automation before the block it belongs to.
		changes.applyDue (start, frames, [&] (const Vst2ProcessOptions::Change& change, long long) {
			// The change's double value is narrowed to the float that setParameter takes; the
			// display is read afterwards so it shows the value just set.
			instance.setParameter (change.index, static_cast<float> (change.value));
			const HostText display = instance.text (effGetParamDisplay, change.index, kVstMaxParamStrLen);
			std::fprintf (out, "%6.2f s  parameter %d = %.4f (\"%s\")\n", static_cast<double> (start) / rate, change.index,
			              change.value, display.text.c_str ());
		});
		instance.process (buffers.inputs (), buffers.outputs (), frames);
		instance.dispatch (effEditIdle);
		for (int frame = 0; frame < frames; ++frame)
		{
			const double left = static_cast<double> (buffers.output (0)[static_cast<size_t> (frame)]);
			const double right = static_cast<double> (buffers.output (1)[static_cast<size_t> (frame)]);
			output.samples.push_back (left);
			output.samples.push_back (right);
			levels.add (left, right);
		}
		if (reports.due (start + frames, totalFrames))
			std::fprintf (out, "%s\n", levels.report (static_cast<double> (start + frames) / rate).c_str ());
	}
}
} // namespace

// Steps run in a fixed order: open the input, check the block size, load the chunk, check 64-bit
// support, start, set precision, process, stop, write the output and finally save the chunk. The
// saved chunk therefore holds the state after processing, automation included. Every failure
// prints its reason and returns 1.
int runVst2Process (Vst2Instance& instance, const Vst2ProcessOptions& options, std::FILE* out, std::FILE* err)
{
	zemtools::ProcessInput input;
	if (!input.open (options, err))
		return 1;
	if (options.blockSize <= 0)
	{
		std::fprintf (err, "the block size must be positive\n");
		return 1;
	}
	const double rate = input.rate ();

	if (!options.loadChunk.empty ())
	{
		std::vector<char> chunk;
		if (!zemtools::readFileBytes (options.loadChunk, chunk))
		{
			std::fprintf (err, "cannot read %s\n", options.loadChunk.c_str ());
			return 1;
		}
		// Only an answer of 0 counts as loaded; any other answer prints "refused" to out and ends
		// the run with 1.
		const VstIntPtr result = instance.setChunk (chunk);
		std::fprintf (out, "loaded chunk %s: %s\n", options.loadChunk.c_str (), result == 0 ? "ok" : "refused");
		if (result != 0)
			return 1;
	}
	// Checked before start, so a plug-in without double replacing is never started.
	if (options.doublePrecision && (instance.effect ()->flags & effFlagsCanDoubleReplacing) == 0)
	{
		std::fprintf (err, "the plug-in cannot process 64-bit samples\n");
		return 1;
	}
	instance.start (static_cast<float> (rate), options.blockSize);
	// 1 selects 64-bit and 0 selects 32-bit, matching the process overload chosen below.
	instance.dispatch (effSetProcessPrecision, 0, options.doublePrecision ? 1 : 0);
	// With a file input the printed duration comes from its frames; with a generated signal it
	// comes from the requested seconds.
	std::fprintf (out, "processing %.2f s at %.0f Hz in blocks of %d, %d-bit, %s\n",
	              input.fromFile () ? static_cast<double> (input.totalFrames ()) / rate : options.seconds, rate,
	              options.blockSize, options.doublePrecision ? 64 : 32, input.description ().c_str ());

	zemtools::WavFile output = input.emptyOutput ();
	if (options.doublePrecision)
		run<double> (instance, options, input, output, out);
	else
		run<float> (instance, options, input, output, out);
	// The instance is suspended before the output is written and before the chunk below is taken
	// from it.
	instance.stop ();

	if (!zemtools::writeProcessOutput (output, options.outputFile, out, err))
		return 1;
	if (!options.saveChunk.empty ())
	{
		std::vector<char> chunk;
		if (!instance.getChunk (chunk) || !zemtools::writeFileBytes (options.saveChunk, chunk))
		{
			std::fprintf (err, "cannot save the chunk to %s\n", options.saveChunk.c_str ());
			return 1;
		}
		std::fprintf (out, "saved chunk: %s (%zu bytes)\n", options.saveChunk.c_str (), chunk.size ());
	}
	return 0;
}

} // namespace vst2host
