// The audio a host's process mode runs through a plug-in.
#include "tools/common/ProcessInput.h"

#include <cmath>

namespace zemtools {

// Sets up one of two sources: with inputFile set it reads the whole file and takes its rate and
// length, so the signal options are not used; otherwise it checks the signal name and builds the
// generator. levelDb becomes a linear peak, so the default -6 dB gives about 0.501.
bool ProcessInput::open (const ProcessIoOptions& options, std::FILE* err)
{
	file = !options.inputFile.empty ();
	std::string error;
	if (file && !input.read (options.inputFile, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return false;
	}
	SignalGenerator::Kind kind = SignalGenerator::Kind::Silence;
	if (!file && !SignalGenerator::kindFromName (options.signal, kind))
	{
		std::fprintf (err, "unknown signal \"%s\"\n", options.signal.c_str ());
		return false;
	}
	sampleRate = file ? input.sampleRate : options.sampleRate;
	generator = SignalGenerator (kind, options.frequency, std::pow (10.0, options.levelDb / 20.0), sampleRate);
	// A generated signal's length is truncated to whole frames: 3 s at 48000 Hz gives 144000, and
	// 0.5 s at 44100 Hz gives 22050.
	frames = file ? input.frames () : static_cast<long long> (options.seconds * sampleRate);
	position = 0;
	name = file ? options.inputFile : "signal " + options.signal;
	return true;
}

// For a file, callers must stop after totalFrames calls, since position indexes the samples
// unchecked.
void ProcessInput::next (double& left, double& right)
{
	if (!file)
	{
		generator.next (left, right);
		return;
	}
	// Frame 10 of a stereo file reads samples 20 and 21; a mono file reads sample 10 and gives it
	// to both sides.
	const size_t at = static_cast<size_t> (position++) * static_cast<size_t> (input.channels);
	left = input.samples[at];
	right = input.channels > 1 ? input.samples[at + 1] : left;
}

WavFile ProcessInput::emptyOutput () const
{
	WavFile output;
	output.channels = 2;
	output.sampleRate = sampleRate;
	// A generated run keeps format 0, which WavFile::write turns into 32-bit float WAV.
	output.format = file ? input.format : 0;
	output.samples.reserve (static_cast<size_t> (frames) * 2);
	return output;
}

// An empty path means no output was asked for, and that counts as success.
bool writeProcessOutput (const WavFile& output, const std::string& path, std::FILE* out, std::FILE* err)
{
	if (path.empty ())
		return true;
	std::string error;
	if (!output.write (path, error))
	{
		std::fprintf (err, "%s\n", error.c_str ());
		return false;
	}
	std::fprintf (out, "wrote %s\n", path.c_str ());
	return true;
}

} // namespace zemtools
