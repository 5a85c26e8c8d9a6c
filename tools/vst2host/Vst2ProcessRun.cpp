// Runs audio through one VST2 effect as a host would.
#include "tools/vst2host/Vst2ProcessRun.h"

#include "tools/common/SignalGenerator.h"
#include "tools/common/WavFile.h"
#include "tools/vst2host/OutputLevels.h"
#include "tools/vst2host/StereoBlock.h"
#include "tools/vst2host/Vst2Instance.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace vst2host {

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

template <typename Sample>
int run (Vst2Instance& instance, const Vst2ProcessOptions& options, zemtools::WavFile& input, bool fromFile,
         zemtools::SignalGenerator& generator, double rate, zemtools::WavFile& output, std::FILE* out)
{
	const long long totalFrames = fromFile ? input.frames () : static_cast<long long> (options.seconds * rate);
	const int block = options.blockSize;
	StereoBlock<Sample> buffers (block);
	OutputLevels levels;
	std::vector<bool> applied (options.changes.size (), false);
	long long nextReport = static_cast<long long> (rate);
	output.samples.reserve (static_cast<size_t> (totalFrames) * 2);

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
			buffers.input (0)[static_cast<size_t> (frame)] = static_cast<Sample> (left);
			buffers.input (1)[static_cast<size_t> (frame)] = static_cast<Sample> (right);
		}
		// A VST2 host applies automation before the block it belongs to.
		for (size_t i = 0; i < options.changes.size (); ++i)
		{
			const auto& change = options.changes[i];
			if (!applied[i] && static_cast<long long> (change.atSeconds * rate) < start + frames)
			{
				instance.setParameter (change.index, static_cast<float> (change.value));
				applied[i] = true;
				const HostText display = instance.text (effGetParamDisplay, change.index, kVstMaxParamStrLen);
				std::fprintf (out, "%6.2f s  parameter %d = %.4f (\"%s\")\n", static_cast<double> (start) / rate,
				              change.index, change.value, display.text.c_str ());
			}
		}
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
		if (start + frames >= nextReport || start + frames >= totalFrames)
		{
			std::fprintf (out, "%s\n", levels.report (static_cast<double> (start + frames) / rate).c_str ());
			while (nextReport <= start + frames)
				nextReport += static_cast<long long> (rate);
		}
	}
	return 0;
}
} // namespace

int runVst2Process (Vst2Instance& instance, const Vst2ProcessOptions& options, std::FILE* out, std::FILE* err)
{
	zemtools::WavFile input;
	std::string error;
	const bool fromFile = !options.inputFile.empty ();
	if (fromFile && !input.read (options.inputFile, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return 1;
	}
	zemtools::SignalGenerator::Kind kind = zemtools::SignalGenerator::Kind::Silence;
	if (!fromFile && !zemtools::SignalGenerator::kindFromName (options.signal, kind))
	{
		std::fprintf (err, "unknown signal \"%s\"\n", options.signal.c_str ());
		return 1;
	}
	if (options.blockSize <= 0)
	{
		std::fprintf (err, "the block size must be positive\n");
		return 1;
	}
	const double rate = fromFile ? input.sampleRate : options.sampleRate;
	zemtools::SignalGenerator generator (kind, options.frequency, std::pow (10.0, options.levelDb / 20.0), rate);

	if (!options.loadChunk.empty ())
	{
		std::vector<char> chunk;
		if (!readBytes (options.loadChunk, chunk))
		{
			std::fprintf (err, "cannot read %s\n", options.loadChunk.c_str ());
			return 1;
		}
		const VstIntPtr result = instance.setChunk (chunk);
		std::fprintf (out, "loaded chunk %s: %s\n", options.loadChunk.c_str (), result == 0 ? "ok" : "refused");
		if (result != 0)
			return 1;
	}
	if (options.doublePrecision && (instance.effect ()->flags & effFlagsCanDoubleReplacing) == 0)
	{
		std::fprintf (err, "the plug-in cannot process 64-bit samples\n");
		return 1;
	}
	instance.start (static_cast<float> (rate), options.blockSize);
	instance.dispatch (effSetProcessPrecision, 0, options.doublePrecision ? 1 : 0);
	std::fprintf (out, "processing %.2f s at %.0f Hz in blocks of %d, %d-bit, %s\n",
	              fromFile ? static_cast<double> (input.frames ()) / rate : options.seconds, rate, options.blockSize,
	              options.doublePrecision ? 64 : 32,
	              fromFile ? options.inputFile.c_str () : ("signal " + options.signal).c_str ());

	zemtools::WavFile output;
	output.channels = 2;
	output.sampleRate = rate;
	output.format = fromFile ? input.format : 0;
	if (options.doublePrecision)
		run<double> (instance, options, input, fromFile, generator, rate, output, out);
	else
		run<float> (instance, options, input, fromFile, generator, rate, output, out);
	instance.stop ();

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
		if (!instance.getChunk (chunk) || !writeBytes (options.saveChunk, chunk))
		{
			std::fprintf (err, "cannot save the chunk to %s\n", options.saveChunk.c_str ());
			return 1;
		}
		std::fprintf (out, "saved chunk: %s (%zu bytes)\n", options.saveChunk.c_str (), chunk.size ());
	}
	return 0;
}

} // namespace vst2host
