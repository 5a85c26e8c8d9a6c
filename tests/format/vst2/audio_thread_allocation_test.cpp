// What a host may call on its audio thread never allocates: the host's parameter changes, the
// parameter reads and both processing calls, also those that apply a new sample rate or the
// reset of suspend and resume. This executable replaces the global operator new with a counting
// one and runs them while counting.
#include "tests/format/vst2/RecordingHost.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "tests/support/ReplacedAllocator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ReplacedAllocator::counting;

struct Case
{
	const char* name;
	bool doublePrecision;
	VstInt32 inputChannels;
	VstInt32 outputChannels;
};

template <typename Sample>
void runBlocks (AEffect* record, int frames)
{
	std::vector<Sample> in[2] = {std::vector<Sample> (static_cast<size_t> (frames)), std::vector<Sample> (static_cast<size_t> (frames))};
	std::vector<Sample> out[2] = {std::vector<Sample> (static_cast<size_t> (frames)), std::vector<Sample> (static_cast<size_t> (frames))};
	for (size_t i = 0; i < in[0].size (); ++i)
		in[0][i] = in[1][i] = static_cast<Sample> (0.5 * std::sin (0.01 * static_cast<double> (i)));
	Sample* ins[2] = {in[0].data (), in[1].data ()};
	Sample* outs[2] = {out[0].data (), out[1].data ()};
	ReplacedAllocator::allocationsCounted = 0;
	counting = true;
	for (int block = 0; block < 20; ++block)
	{
		for (VstInt32 index = 0; index < 8; ++index)
			record->setParameter (record, index, static_cast<float> ((block + index) % 10) / 9.0f);
		record->setParameter (record, 3, std::numeric_limits<float>::quiet_NaN ());
		record->setParameter (record, 75, 0.5f);
		record->getParameter (record, 2);
		if (block % 7 == 3)
		{
			// The GUI thread's requests; the next processing call applies them.
			counting = false;
			record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, block % 2 == 0 ? 96000.0f : 44100.0f);
			record->dispatcher (record, effMainsChanged, 0, 0, nullptr, 0.0f);
			record->dispatcher (record, effMainsChanged, 0, 1, nullptr, 0.0f);
			counting = true;
		}
		if constexpr (sizeof (Sample) == sizeof (double))
			record->processDoubleReplacing (record, ins, outs, frames);
		else
			record->processReplacing (record, ins, outs, frames);
	}
	counting = false;
}

TEST (AudioThreadAllocation, ChangesAndProcessingNeverAllocate)
{
	const Case cases[] = {
		{"stereo 32-bit", false, 2, 2},
		{"stereo 64-bit", true, 2, 2},
		{"mono to stereo 32-bit", false, 1, 2},
		{"mono 64-bit", true, 1, 1},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (c.name);
		ZEMVST24EffectWrapper effect (&vst2test::recordingHost);
		AEffect* record = effect.getAeffect ();
		VstSpeakerArrangement in {}, out {};
		in.numChannels = c.inputChannels;
		out.numChannels = c.outputChannels;
		ASSERT_EQ (record->dispatcher (record, effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&in), &out, 0.0f), 1);
		record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, 48000.0f);
		record->dispatcher (record, effMainsChanged, 0, 1, nullptr, 0.0f);
		if (c.doublePrecision)
			runBlocks<double> (record, 512);
		else
			runBlocks<float> (record, 512);
		EXPECT_EQ (ReplacedAllocator::allocationsCounted.load (), 0);
		// The GUI thread's idle afterwards hands the changes on (and may allocate).
		effect.editorIdle ();
	}
}

} // namespace
