// The processor component's process call never allocates: this executable replaces the global
// operator new with a counting one and runs blocks of every kind while counting.
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tests/support/ReplacedAllocator.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {
using ReplacedAllocator::counting;
// The counter that the replaced operator new raises while counting is on; it is atomic, so reading
// it here sees increments made on any thread.
std::atomic<long>& allocations = ReplacedAllocator::allocationsCounted;
} // namespace

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// One configuration to run: the sample precision, the speaker arrangement used for both buses, and
// whether every block carries the bypass parameter set on.
struct Case
{
	const char* name;
	bool doublePrecision;
	SpeakerArrangement arrangement;
	bool bypassed;
};

TEST (ProcessAllocation, ProcessNeverAllocates)
{
	// The cases cover both precisions with and without bypass, plus mono and 5.1 beside stereo.
	const Case cases[] = {
		{"stereo 32-bit", false, SpeakerArr::kStereo, false},
		{"stereo 64-bit", true, SpeakerArr::kStereo, false},
		{"stereo 32-bit bypassed", false, SpeakerArr::kStereo, true},
		{"stereo 64-bit bypassed", true, SpeakerArr::kStereo, true},
		{"5.1 32-bit", false, SpeakerArr::k51, false},
		{"mono 64-bit", true, SpeakerArr::kMono, false},
	};
	HostApplication host;
	for (const Case& c : cases)
	{
		SCOPED_TRACE (c.name);
		// Each case gets a fresh wrapper, made with new and given up through release at the end,
		// so no case inherits another's set-up.
		auto* wrapper = new Corvelind::ZEMVST3EffectWrapper ();
		ASSERT_EQ (wrapper->initialize (&host), kResultOk);
		SpeakerArrangement in = c.arrangement, out = c.arrangement;
		ASSERT_EQ (wrapper->setBusArrangements (&in, 1, &out, 1), kResultTrue);
		ProcessSetup setup {kRealtime, c.doublePrecision ? kSample64 : kSample32, 512, 48000};
		ASSERT_EQ (wrapper->setupProcessing (setup), kResultOk);
		ASSERT_EQ (wrapper->setActive (true), kResultOk);
		const int channels = SpeakerArr::getChannelCount (c.arrangement);
		vst3host::AudioBuffers buffers (channels, channels, 512, c.doublePrecision);
		// The input is a fixed pattern from -0.25 up to about 0.22 that differs per channel, so
		// processing sees nonzero audio.
		for (int channel = 0; channel < channels; ++channel)
			for (int frame = 0; frame < 512; ++frame)
				buffers.setInput (channel, frame, 0.5 * ((frame * (channel + 3)) % 17) / 17.0 - 0.25);
		// The change lists are built before counting starts, so their construction is not counted.
		vst3host::ParameterChanges inputs (64), outputs (64);
		ProcessContext context {};
		context.sampleRate = 48000;
		ProcessData data;
		data.symbolicSampleSize = setup.symbolicSampleSize;
		data.numSamples = 512;
		data.numInputs = 1;
		data.numOutputs = 1;
		data.inputs = &buffers.inputBus ();
		data.outputs = &buffers.outputBus ();
		data.inputParameterChanges = &inputs;
		data.outputParameterChanges = &outputs;
		data.processContext = &context;

		// Counting is switched on first and the counter zeroed after, so nothing before this
		// point, including the set-up above, reaches the check.
		counting = true;
		allocations = 0;
		for (int block = 0; block < 50; ++block)
		{
			inputs.clear ();
			outputs.clear ();
			// Each block changes ids 2 and 5, the latter at sample offset 10, and sets id 45, so
			// the process path applies parameter changes every time.
			inputs.add (2, 0, 0.01 * block);
			inputs.add (5, 10, 0.02 * block);
			inputs.add (45, 0, c.bypassed ? 1.0 : 0.0);
			wrapper->process (data);
		}
		counting = false;
		EXPECT_EQ (allocations.load (), 0);
		// Id 89 must appear among the last block's output changes, showing that process did report
		// back to the host.
		EXPECT_NE (outputs.find (89), nullptr);
		wrapper->setActive (false);
		wrapper->terminate ();
		wrapper->release ();
	}
}

} // namespace
