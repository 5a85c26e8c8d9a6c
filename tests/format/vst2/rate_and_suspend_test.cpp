// Sample-rate changes and suspend/resume as hosts send them: between processing calls, where the
// new rate must really reach the engine, and from another thread while the audio thread is
// inside a processing call, where the output must stay the band-limited input and never turn
// into garbage.
#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kInputPeak = 0.5;

// A host callback that records nothing: two threads call into the effect at once.
VstIntPtr quietHost (AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
	return opcode == audioMasterVersion ? 2400 : 0;
}

// Block b of two sines (300 Hz left, 2 kHz right, at 48 kHz's sample spacing), peak 0.5.
void fillBlock (int b, std::vector<float> (&in)[2])
{
	const size_t frames = in[0].size ();
	for (size_t i = 0; i < frames; ++i)
	{
		const double n = static_cast<double> (b) * static_cast<double> (frames) + static_cast<double> (i);
		in[0][i] = static_cast<float> (kInputPeak * std::sin (kTwoPi * 300.0 * n / 48000.0));
		in[1][i] = static_cast<float> (kInputPeak * std::sin (kTwoPi * 2000.0 * n / 48000.0));
	}
}

// Band monitoring on, so the output is the band-limited signal that the engine's filters
// (designed for the sample rate) make of the input.
const std::pair<int, float> kSettings[] = {
	{kParamBandMonitoring, 1.0f},
	{kParamHighPassFreq, 0.3f},
	{kParamLowPassFreq, 0.6f},
};

// Both channels of a block's output, one after the other.
std::vector<float> bothChannels (const std::vector<float> (&out)[2])
{
	std::vector<float> both (out[0]);
	both.insert (both.end (), out[1].begin (), out[1].end ());
	return both;
}

// An effect with the settings, as a host drives it.
class Monitoring
{
public:
	explicit Monitoring (float rate, int frames)
	: effect (&quietHost), record (effect.getAeffect ())
	{
		dispatch (effSetSampleRate, 0, rate);
		dispatch (effSetBlockSize, frames, 0.0f);
		for (const auto& setting : kSettings)
			record->setParameter (record, setting.first, setting.second);
		dispatch (effMainsChanged, 1, 0.0f);
		for (auto& channel : in)
			channel.resize (static_cast<size_t> (frames));
		for (auto& channel : out)
			channel.resize (static_cast<size_t> (frames));
	}
	void dispatch (VstInt32 opcode, VstIntPtr value, float opt)
	{
		record->dispatcher (record, opcode, 0, value, nullptr, opt);
	}
	void run (int b)
	{
		fillBlock (b, in);
		float* ins[2] = {in[0].data (), in[1].data ()};
		float* outs[2] = {out[0].data (), out[1].data ()};
		record->processReplacing (record, ins, outs, static_cast<VstInt32> (in[0].size ()));
	}
	std::vector<float> output () const { return bothChannels (out); }

	ZEMVST24EffectWrapper effect;
	AEffect* record;
	std::vector<float> in[2];
	std::vector<float> out[2];
};

// The processor alone, driven step by step on one thread: what the effect must sound like.
class Direct
{
public:
	Direct (double rate, int frames)
	{
		processor.setSampleRate (rate);
		processor.resetProcessing ();
		for (const auto& setting : kSettings)
			processor.setParameter (setting.first, static_cast<double> (setting.second));
		for (auto& channel : in)
			channel.resize (static_cast<size_t> (frames));
		for (auto& channel : out)
			channel.resize (static_cast<size_t> (frames));
	}
	void run (int b)
	{
		fillBlock (b, in);
		float* ins[2] = {in[0].data (), in[1].data ()};
		float* outs[2] = {out[0].data (), out[1].data ()};
		processor.processBlock (ins, outs, static_cast<int> (in[0].size ()));
	}
	std::vector<float> output () const { return bothChannels (out); }

	ZEMAlgorithmsTesterEffect processor;
	std::vector<float> in[2];
	std::vector<float> out[2];
};

TEST (RateAndSuspend, ANewRateTakesEffectAtTheNextProcessingCall)
{
	constexpr int kFrames = 512;
	Monitoring changed (48000.0f, kFrames);
	changed.run (0);
	changed.dispatch (effSetSampleRate, 0, 96000.0f);
	// The audio thread's engine is left alone until its next call.
	EXPECT_EQ (changed.effect.getProcessor ()->getTailSamples (), 4800);
	EXPECT_FLOAT_EQ (changed.effect.getSampleRate (), 96000.0f);
	changed.run (1);
	EXPECT_EQ (changed.effect.getProcessor ()->getTailSamples (), 9600);

	// The processor given the new rate between the two blocks, and one reset there instead.
	Direct at96 (48000.0, kFrames);
	Direct at48 (48000.0, kFrames);
	at96.run (0);
	at48.run (0);
	at96.processor.setSampleRate (96000.0);
	at48.processor.resetProcessing ();
	at96.run (1);
	at48.run (1);
	EXPECT_EQ (changed.output (), at96.output ());
	EXPECT_NE (changed.output (), at48.output ());
}

TEST (RateAndSuspend, SuspendAndResumeResetTheEngineAtTheNextProcessingCall)
{
	constexpr int kFrames = 512;
	Monitoring toggled (48000.0f, kFrames);
	toggled.run (0);
	toggled.dispatch (effMainsChanged, 0, 0.0f);
	toggled.dispatch (effMainsChanged, 1, 0.0f);
	toggled.run (1);

	Direct reset (48000.0, kFrames);
	Direct running (48000.0, kFrames);
	reset.run (0);
	running.run (0);
	reset.processor.resetProcessing ();
	reset.run (1);
	running.run (1);
	EXPECT_EQ (toggled.output (), reset.output ());
	EXPECT_NE (toggled.output (), running.output ());
}

// What another thread does to the effect again and again while the audio thread processes.
struct Interference
{
	const char* name;
	void (*step) (Monitoring& m, int n);
};

const Interference kInterferences[] = {
	{"sample-rate changes",
	 [] (Monitoring& m, int n) {
		 static const float rates[] = {44100.0f, 192000.0f, 48000.0f, 96000.0f, 22050.0f, 384000.0f};
		 m.dispatch (effSetSampleRate, 0, rates[n % 6]);
	 }},
	{"suspend and resume", [] (Monitoring& m, int n) { m.dispatch (effMainsChanged, n % 2, 0.0f); }},
	{"both", [] (Monitoring& m, int n) {
		 m.dispatch (effMainsChanged, 0, 0.0f);
		 m.dispatch (effSetSampleRate, 0, n % 2 == 0 ? 44100.0f : 96000.0f);
		 m.dispatch (effMainsChanged, 1, 0.0f);
	 }},
};

TEST (RateAndSuspend, ChangesFromAnotherThreadWhileProcessingKeepTheOutputSound)
{
	constexpr int kFrames = 64;
	constexpr int kBlocks = 6000;
	constexpr int kStepsWhileProcessing = 500;
	// Band-limiting a 0.5 sine overshoots by far less than this; a filter that runs with
	// coefficients and history of different designs does not.
	constexpr float kBound = 2.0f * static_cast<float> (kInputPeak);
	for (const Interference& interference : kInterferences)
	{
		SCOPED_TRACE (interference.name);
		Monitoring m (48000.0f, kFrames);
		// A thread stuck in the wrapper would hold the loop below, or the join, for ever.
		zemtest::Watchdog watchdog (zemtest::waitLimit, std::string ("the steps of ") + interference.name +
		                                                    " beside the audio");
		std::atomic<bool> audioDone {false};
		std::atomic<int> blocksDone {0};
		std::atomic<int> steps {0};
		std::thread control ([&] {
			// Starts once the audio thread is running, then never waits for it.
			while (blocksDone.load () == 0)
				std::this_thread::yield ();
			for (int n = 0; !audioDone.load (); ++n)
			{
				interference.step (m, n);
				steps.fetch_add (1);
			}
		});
		float largest = 0.0f;
		bool allFinite = true;
		// The audio thread goes on until the other thread has made its steps meanwhile, however
		// late a loaded machine lets that thread start.
		for (int b = 0; b < kBlocks || steps.load () < kStepsWhileProcessing; ++b)
		{
			m.run (b);
			for (const auto& channel : m.out)
				for (float sample : channel)
				{
					allFinite = allFinite && std::isfinite (sample);
					largest = std::max (largest, std::fabs (sample));
				}
			blocksDone.fetch_add (1);
		}
		audioDone.store (true);
		control.join ();
		EXPECT_TRUE (allFinite);
		EXPECT_LE (largest, kBound);
		// The band-limited signal did come through: the comparison above means something.
		EXPECT_GT (largest, 0.1f);
	}
}

} // namespace
