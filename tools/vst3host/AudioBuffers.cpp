// The audio of one block: channel storage and the bus records that point into it.
#include "tools/vst3host/AudioBuffers.h"

#include <algorithm>

namespace vst3host {

// A maxFrames of zero or less becomes 1, so every channel holds at least one sample. Only the
// chosen precision's storage is filled; the other stays empty.
AudioBuffers::AudioBuffers (int inputChannels, int outputChannels, int maxFrames, bool doublePrecision)
: numInputs (inputChannels), numOutputs (outputChannels), frames (maxFrames > 0 ? maxFrames : 1),
  doublePrecision (doublePrecision)
{
	const size_t length = static_cast<size_t> (frames);
	if (doublePrecision)
	{
		in64.assign (static_cast<size_t> (numInputs), std::vector<double> (length, 0.0));
		out64.assign (static_cast<size_t> (numOutputs), std::vector<double> (length, 0.0));
		// Pointers are taken once every channel exists at full length. The bus records then point
		// into these vectors.
		for (auto& channel : in64)
			inPointers64.push_back (channel.data ());
		for (auto& channel : out64)
			outPointers64.push_back (channel.data ());
		// A bus with no channels gets a null pointer rather than data() of an empty vector.
		inBus.channelBuffers64 = inPointers64.empty () ? nullptr : inPointers64.data ();
		outBus.channelBuffers64 = outPointers64.empty () ? nullptr : outPointers64.data ();
	}
	else
	{
		in32.assign (static_cast<size_t> (numInputs), std::vector<float> (length, 0.0f));
		out32.assign (static_cast<size_t> (numOutputs), std::vector<float> (length, 0.0f));
		for (auto& channel : in32)
			inPointers32.push_back (channel.data ());
		for (auto& channel : out32)
			outPointers32.push_back (channel.data ());
		inBus.channelBuffers32 = inPointers32.empty () ? nullptr : inPointers32.data ();
		outBus.channelBuffers32 = outPointers32.empty () ? nullptr : outPointers32.data ();
	}
	inBus.numChannels = numInputs;
	outBus.numChannels = numOutputs;
}

// Channel and frame are not checked. They must lie below inputChannels() and maxFrames().
double AudioBuffers::input (int channel, int frame) const
{
	return doublePrecision ? in64[static_cast<size_t> (channel)][static_cast<size_t> (frame)]
	                       : in32[static_cast<size_t> (channel)][static_cast<size_t> (frame)];
}

double AudioBuffers::output (int channel, int frame) const
{
	return doublePrecision ? out64[static_cast<size_t> (channel)][static_cast<size_t> (frame)]
	                       : out32[static_cast<size_t> (channel)][static_cast<size_t> (frame)];
}

void AudioBuffers::setInput (int channel, int frame, double value)
{
	if (doublePrecision)
		in64[static_cast<size_t> (channel)][static_cast<size_t> (frame)] = value;
	else
		in32[static_cast<size_t> (channel)][static_cast<size_t> (frame)] = static_cast<float> (value);
}

// Only one precision's vectors are non-empty, so only the matching loop writes anything.
void AudioBuffers::fillOutputs (double value)
{
	for (auto& channel : out64)
		std::fill (channel.begin (), channel.end (), value);
	for (auto& channel : out32)
		std::fill (channel.begin (), channel.end (), static_cast<float> (value));
}

} // namespace vst3host
