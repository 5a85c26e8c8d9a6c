// Audio through the bundle: what passes bit-exactly, what the arrangements do to the channels,
// what happens with buffers a careless host hands over, and the "Processing" heartbeat.
#include "tests/format/vst3/support/HostFixture.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Repeatable noise in -0.8..0.8.
double noiseAt (long long frame, int channel)
{
	// Multiplies frame and channel by separate constants with 64-bit wrap-around, then xor-shifts
	// and multiplies again. Each (frame, channel) pair therefore gives the same value on every
	// run, and neighbouring frames or channels give unrelated values.
	uint64_t x = static_cast<uint64_t> (frame) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t> (channel) * 0xD1B54A32D192ED03ull + 1;
	x ^= x >> 31;
	x *= 0xBF58476D1CE4E5B9ull;
	x ^= x >> 29;
	// The top 53 bits divided by 2^53 give a value in [0, 1), and times 1.6 minus 0.8 that lands
	// in [-0.8, 0.8). For example, x >> 11 equal to 2^52 gives 0.5, and 0.5 * 1.6 - 0.8 = 0.0.
	return static_cast<double> (x >> 11) / static_cast<double> (1ull << 53) * 1.6 - 0.8;
}

void noise (long long frame, double& left, double& right)
{
	// Channels 0 and 1 are keyed apart, so left and right differ while each stays reproducible per
	// frame.
	left = noiseAt (frame, 0);
	right = noiseAt (frame, 1);
}

class BundleAudio : public vst3test::HostFixture
{
protected:
	// Compares with != and no tolerance, because passthrough must be bit-exact. Only channels 0
	// and 1 and the first frames samples are checked, and the first mismatch returns false.
	bool outputEqualsInput (int frames)
	{
		for (int channel = 0; channel < 2; ++channel)
			for (int frame = 0; frame < frames; ++frame)
				if (buffers->output (channel, frame) != buffers->input (channel, frame))
					return false;
		return true;
	}
	void runNoiseBlock ()
	{
		// Frame numbers are offset by framesDone as it stands when the block starts, so the noise
		// is indexed from that count rather than from zero.
		const long long base = framesDone;
		runBlock (block, [base] (int frame, double& l, double& r) { noise (base + frame, l, r); });
	}
};

// A host bus of n channels of 32-bit samples, every input channel a different noise, every
// output channel pre-filled with a value no plug-in writes.
struct MultiChannelBlock
{
	// A channel that still holds this value after process was never written, which tells it apart
	// from a channel cleared to zero.
	static constexpr float kUnwritten = 1234.5f;
	MultiChannelBlock (int inputs, int outputs, int frames) : frames (frames), in (inputs), out (outputs)
	{
		for (int c = 0; c < inputs; ++c)
		{
			in[c].resize (frames);
			for (int f = 0; f < frames; ++f)
				in[c][f] = static_cast<float> (noiseAt (f, c));
			// Each pointer is taken after its channel vector has its final size, so it stays valid
			// while that vector is not resized.
			inPointers.push_back (in[c].data ());
		}
		for (int c = 0; c < outputs; ++c)
		{
			out[c].assign (frames, kUnwritten);
			outPointers.push_back (out[c].data ());
		}
		inBus.numChannels = inputs;
		// A bus with no channels gets an explicitly null channel array.
		inBus.channelBuffers32 = inPointers.empty () ? nullptr : inPointers.data ();
		outBus.numChannels = outputs;
		outBus.channelBuffers32 = outPointers.empty () ? nullptr : outPointers.data ();
		data.processMode = kRealtime;
		data.symbolicSampleSize = kSample32;
		data.numSamples = frames;
		// One bus each way; the channel counts live in inBus and outBus.
		data.numInputs = 1;
		data.numOutputs = 1;
		data.inputs = &inBus;
		data.outputs = &outBus;
	}
	int frames;
	// The initialiser list sizes these to the channel counts before the constructor body takes
	// pointers into their elements.
	std::vector<std::vector<float>> in, out;
	std::vector<float*> inPointers, outPointers;
	AudioBusBuffers inBus {}, outBus {};
	ProcessData data;
};

TEST_F (BundleAudio, PassesAudioBitExactlyWhileNotMonitoringTheBand)
{
	// Both sample sizes run the same check, and each round ends deactivated so start can set up
	// the next.
	for (bool doublePrecision : {false, true})
	{
		SCOPED_TRACE (doublePrecision ? "64-bit" : "32-bit");
		start (48000, 256, doublePrecision);
		inputChanges.add (3, 0, 1.0);   // band indication changes the meters only
		inputChanges.add (5, 0, 0.5);
		for (int i = 0; i < 8; ++i)
		{
			runNoiseBlock ();
			ASSERT_TRUE (outputEqualsInput (256)) << "block " << i;
		}
		instance->activate (false);
	}
}

TEST_F (BundleAudio, BypassPassesAudioBitExactlyEvenWhileMonitoringTheBand)
{
	start (48000, 256);
	inputChanges.add (4, 0, 1.0);
	inputChanges.add (5, 0, 0.6);
	runNoiseBlock ();
	runNoiseBlock ();
	// This confirms monitoring really alters the audio, so the later equality shows bypass at
	// work.
	EXPECT_FALSE (outputEqualsInput (256)) << "band monitoring should filter the output";
	inputChanges.add (45, 0, 0.7);   // rounds to bypassed
	for (int i = 0; i < 4; ++i)
	{
		runNoiseBlock ();
		EXPECT_TRUE (outputEqualsInput (256)) << "bypassed block " << i;
	}
	// Bypass goes off with monitoring still set, and the output differs again, so bypass alone
	// caused the passthrough.
	inputChanges.add (45, 0, 0.2);
	runNoiseBlock ();
	EXPECT_FALSE (outputEqualsInput (256));
}

TEST_F (BundleAudio, AHostThatNeverSetsAnArrangementGetsBothChannelsThrough)
{
	start ();
	MultiChannelBlock audio (2, 2, 64);
	// No setArrangement call, so the plug-in runs with its own default bus layout against a 2-in,
	// 2-out block.
	ASSERT_EQ (instance->processor ()->process (audio.data), kResultOk);
	EXPECT_EQ (audio.out[0], audio.in[0]);
	EXPECT_EQ (audio.out[1], audio.in[1]);
}

TEST_F (BundleAudio, SurroundArrangementsAnalyseTwoChannelsAndPassTheRestThrough)
{
	struct Case { const char* name; SpeakerArrangement arrangement; int channels; };
	// Each case pairs an arrangement with its channel count: 6 for 5.1 and 12 for 7.1.4.
	for (const Case& c : {Case {"5.1", SpeakerArr::k51, 6}, Case {"7.1.4", SpeakerArr::k71_4, 12}})
	{
		SCOPED_TRACE (c.name);
		// The arrangement is set while inactive: before start, and after the previous round's
		// activate (false).
		ASSERT_EQ (instance->setArrangement (c.arrangement, c.arrangement), kResultTrue);
		start ();
		MultiChannelBlock audio (c.channels, c.channels, 64);
		ASSERT_EQ (instance->processor ()->process (audio.data), kResultOk);
		for (int channel = 0; channel < c.channels; ++channel)
			EXPECT_EQ (audio.out[channel], audio.in[channel]) << "channel " << channel;
		instance->activate (false);
	}
}

TEST_F (BundleAudio, RefusedArrangementKeepsTheChannelsOfTheLastAcceptedOne)
{
	ASSERT_EQ (instance->setArrangement (SpeakerArr::k51, SpeakerArr::k51), kResultTrue);
	// Mono in with stereo out is refused.
	EXPECT_EQ (instance->setArrangement (SpeakerArr::kMono, SpeakerArr::kStereo), kResultFalse);
	// Setting the low 25 bits asks for 25 speakers per bus; this too is refused.
	EXPECT_EQ (instance->setArrangement ((SpeakerArrangement (1) << 25) - 1, (SpeakerArrangement (1) << 25) - 1), kResultFalse);
	SpeakerArrangement input = 0, output = 0;
	// Return values are ignored, but both values start at 0, so a call that fails shows up as a
	// mismatch with k51.
	instance->processor ()->getBusArrangement (kInput, 0, input);
	instance->processor ()->getBusArrangement (kOutput, 0, output);
	EXPECT_EQ (input, SpeakerArr::k51);
	EXPECT_EQ (output, SpeakerArr::k51);
	start ();
	// Six channels match k51, the last arrangement accepted.
	MultiChannelBlock audio (6, 6, 32);
	ASSERT_EQ (instance->processor ()->process (audio.data), kResultOk);
	for (int channel = 0; channel < 6; ++channel)
		EXPECT_EQ (audio.out[channel], audio.in[channel]) << "channel " << channel;
}

TEST_F (BundleAudio, OutputChannelsWithoutAnInputAreCleared)
{
	ASSERT_EQ (instance->setArrangement (SpeakerArr::k51, SpeakerArr::k51), kResultTrue);
	start ();
	MultiChannelBlock audio (4, 6, 32);   // the host gives fewer inputs than the arrangement
	ASSERT_EQ (instance->processor ()->process (audio.data), kResultOk);
	for (int channel = 0; channel < 4; ++channel)
		EXPECT_EQ (audio.out[channel], audio.in[channel]) << "channel " << channel;
	// Outputs 4 and 5 have no input and must be zeroed, not left holding kUnwritten.
	for (int channel = 4; channel < 6; ++channel)
		EXPECT_EQ (audio.out[channel], std::vector<float> (32, 0.0f)) << "channel " << channel;
}

TEST_F (BundleAudio, MonoArrangementPassesTheOneChannel)
{
	ASSERT_EQ (instance->setArrangement (SpeakerArr::kMono, SpeakerArr::kMono), kResultTrue);
	start ();
	MultiChannelBlock audio (1, 1, 64);
	ASSERT_EQ (instance->processor ()->process (audio.data), kResultOk);
	EXPECT_EQ (audio.out[0], audio.in[0]);
}

TEST_F (BundleAudio, CarelessBuffersNeverCrashAndPassWhatTheyCan)
{
	start ();
	{
		SCOPED_TRACE ("null channel arrays");
		MultiChannelBlock audio (2, 2, 32);
		// The channel counts stay 2 while both arrays are null, and process must still return
		// kResultOk.
		audio.inBus.channelBuffers32 = nullptr;
		audio.outBus.channelBuffers32 = nullptr;
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
	}
	{
		SCOPED_TRACE ("null input channel array: outputs cleared");
		MultiChannelBlock audio (2, 2, 32);
		audio.inBus.channelBuffers32 = nullptr;
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
		// The outputs held kUnwritten, so all zeros shows they were actively cleared.
		EXPECT_EQ (audio.out[0], std::vector<float> (32, 0.0f));
		EXPECT_EQ (audio.out[1], std::vector<float> (32, 0.0f));
	}
	{
		SCOPED_TRACE ("null first output channel: the second still passes");
		MultiChannelBlock audio (2, 2, 32);
		// This works because outBus.channelBuffers32 points into outPointers' storage. out[0] is
		// not checked.
		audio.outPointers[0] = nullptr;
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
		EXPECT_EQ (audio.out[1], audio.in[1]);
	}
	{
		SCOPED_TRACE ("one input channel for a stereo bus: analysed as mono, both outputs written");
		MultiChannelBlock audio (1, 2, 32);
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
		EXPECT_EQ (audio.out[0], audio.in[0]);
		// The single input is copied to both outputs.
		EXPECT_EQ (audio.out[1], audio.in[0]);
	}
	{
		SCOPED_TRACE ("zero channels and negative counts");
		MultiChannelBlock audio (0, 0, 32);
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
		// The arrays are already null from the zero-channel block; negative counts must not be
		// taken as channels.
		audio.inBus.numChannels = -3;
		audio.outBus.numChannels = -3;
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
	}
	{
		SCOPED_TRACE ("a null output change list and a full one");
		MultiChannelBlock audio (2, 2, 32);
		vst3host::ParameterChanges full (0);
		// Even with this change list attached, channel 1 must still pass through unchanged.
		audio.data.outputParameterChanges = &full;
		EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
		EXPECT_EQ (audio.out[1], audio.in[1]);
	}
}

TEST_F (BundleAudio, ZeroSpeakerArrangementProcessesNothingAndKeepsReporting)
{
	ASSERT_EQ (instance->setArrangement (SpeakerArr::kEmpty, SpeakerArr::kEmpty), kResultTrue);
	start ();
	MultiChannelBlock audio (0, 0, 32);
	vst3host::ParameterChanges outputs (64);
	audio.data.outputParameterChanges = &outputs;
	EXPECT_EQ (instance->processor ()->process (audio.data), kResultOk);
	// Parameter 89 is still reported with no audio channels at all; the heartbeat test reads the
	// same id.
	EXPECT_NE (outputs.find (89), nullptr);
}

TEST_F (BundleAudio, HeartbeatClimbsByAThousandthAndWrapsOnTheThousandthBlock)
{
	start (48000, 16);
	// Runs 1001 silent blocks of 16 frames and reads parameter 89 after each one.
	for (int blockNumber = 1; blockNumber <= 1001; ++blockNumber)
	{
		runBlock (16, [] (int, double& l, double& r) { l = r = 0; });
		const double heartbeat = lastOutput (89);
		// Block 1 gives 0.001, block 999 gives 0.999, block 1000 gives exactly 0.0 and block 1001
		// gives 0.001 again. So block n reports (n mod 1000) / 1000.
		if (blockNumber == 1 || blockNumber == 1001)
		{
			EXPECT_NEAR (heartbeat, 0.001, 1e-12) << "block " << blockNumber;
		}
		else if (blockNumber == 999)
		{
			EXPECT_NEAR (heartbeat, 0.999, 1e-9);
		}
		else if (blockNumber == 1000)
		{
			EXPECT_EQ (heartbeat, 0.0);
		}
	}
}

TEST_F (BundleAudio, ParameterChangesWithoutAudioBusesApplyAndReportNothing)
{
	start ();
	inputChanges.add (2, 0, 0.25);
	inputChanges.add (45, 0, 1.0);
	// Cleared first, so any entry afterwards could only come from this process call.
	outputChanges.clear ();
	// A null audio pointer with 64 frames: the parameter changes must still be applied.
	ASSERT_EQ (instance->process (nullptr, 64, &inputChanges, &outputChanges), kResultOk);
	EXPECT_EQ (outputChanges.getParameterCount (), 0);
	std::vector<char> state;
	ASSERT_TRUE (instance->componentState (state));
	// 72 bytes is nine 8-byte doubles.
	ASSERT_EQ (state.size (), 72u);
	double zoom = 0, bypass = 0;
	// The zoom, set through parameter 2, is at byte 16; bypass, set through parameter 45, is the
	// ninth and last double at byte 64. memcpy reads each one without assuming alignment.
	std::memcpy (&zoom, state.data () + 2 * 8, 8);
	std::memcpy (&bypass, state.data () + 8 * 8, 8);
	EXPECT_EQ (zoom, 0.25);
	EXPECT_EQ (bypass, 1.0);
}

} // namespace
