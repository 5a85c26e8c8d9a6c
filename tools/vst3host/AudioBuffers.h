// The audio of one block as a host hands it over: one input and one output bus, each with its
// channels in 32-bit or 64-bit samples, in storage sized once for the largest block.
#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <vector>

namespace vst3host {

class AudioBuffers
{
public:
	AudioBuffers (int inputChannels, int outputChannels, int maxFrames, bool doublePrecision);

	int inputChannels () const { return numInputs; }
	int outputChannels () const { return numOutputs; }
	int maxFrames () const { return frames; }
	bool isDouble () const { return doublePrecision; }

	// Sample access as doubles, whatever the precision.
	double input (int channel, int frame) const;
	double output (int channel, int frame) const;
	void setInput (int channel, int frame, double value);
	void fillOutputs (double value);

	Steinberg::Vst::AudioBusBuffers& inputBus () { return inBus; }
	Steinberg::Vst::AudioBusBuffers& outputBus () { return outBus; }

private:
	int numInputs;
	int numOutputs;
	int frames;
	bool doublePrecision;
	std::vector<std::vector<float>> in32, out32;
	std::vector<std::vector<double>> in64, out64;
	std::vector<float*> inPointers32, outPointers32;
	std::vector<double*> inPointers64, outPointers64;
	Steinberg::Vst::AudioBusBuffers inBus {};
	Steinberg::Vst::AudioBusBuffers outBus {};
};

} // namespace vst3host
