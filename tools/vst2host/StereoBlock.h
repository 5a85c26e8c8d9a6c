// Two input and two output channels of one sample type, sized once for the largest block, with
// the channel-pointer arrays a VST2 process call takes.
#pragma once

#include <vector>

namespace vst2host {

template <typename Sample>
class StereoBlock
{
public:
	explicit StereoBlock (int maxFrames)
	: in {std::vector<Sample> (static_cast<size_t> (maxFrames)), std::vector<Sample> (static_cast<size_t> (maxFrames))},
	  out {std::vector<Sample> (static_cast<size_t> (maxFrames)), std::vector<Sample> (static_cast<size_t> (maxFrames))}
	{
		for (int c = 0; c < 2; ++c)
		{
			inPointers[c] = in[c].data ();
			outPointers[c] = out[c].data ();
		}
	}

	Sample** inputs () { return inPointers; }
	Sample** outputs () { return outPointers; }
	std::vector<Sample>& input (int channel) { return in[channel]; }
	std::vector<Sample>& output (int channel) { return out[channel]; }

private:
	std::vector<Sample> in[2];
	std::vector<Sample> out[2];
	Sample* inPointers[2];
	Sample* outPointers[2];
};

} // namespace vst2host
