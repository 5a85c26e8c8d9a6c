// The audio a host's process mode runs through a plug-in: a WAV file, or else a generated
// signal of the options' kind, frequency, level and length at the options' sample rate. Frames
// are read in order; a mono file plays on both channels.
#pragma once

#include "tools/common/SignalGenerator.h"
#include "tools/common/WavFile.h"

#include <cstdio>
#include <string>

namespace zemtools {

// The options every host's process mode takes for its input and output.
struct ProcessIoOptions
{
	std::string inputFile;          // empty: use the generated signal
	std::string outputFile;         // empty: write nothing
	std::string signal = "sine";
	double frequency = 1000.0;
	double levelDb = -6.0;          // peak level of the generated signal
	double seconds = 3.0;
	double sampleRate = 48000.0;    // generated signals only; a file brings its own
	int blockSize = 512;
};

class ProcessInput
{
public:
	// Reads the file or checks the signal's name; false, with the problem printed to err.
	bool open (const ProcessIoOptions& options, std::FILE* err);

	bool fromFile () const { return file; }
	double rate () const { return sampleRate; }
	long long totalFrames () const { return frames; }
	// The file's path or "signal KIND", for the run's first line.
	const std::string& description () const { return name; }
	// The next frame of the input.
	void next (double& left, double& right);
	// An empty stereo output at the input's rate, in the input file's format (32-bit float for a
	// generated signal), with room for the whole run.
	WavFile emptyOutput () const;

private:
	WavFile input;
	SignalGenerator generator {SignalGenerator::Kind::Silence, 1000.0, 0.0, 48000.0};
	bool file = false;
	double sampleRate = 48000.0;
	long long frames = 0;
	long long position = 0;
	std::string name;
};

// Writes the run's output when a path is given and says so; false, with the problem printed to
// err, when it cannot be written.
bool writeProcessOutput (const WavFile& output, const std::string& path, std::FILE* out, std::FILE* err);

} // namespace zemtools
