// The meter readings the VST2 editor's idle shows, with the host's idles and processing calls
// interleaved as hosts interleave them: on one thread in any order, and on two threads at once.
// Whatever the order, an idle shows the readings the processor gives when its outputs are read
// after every block (as the VST3 and AAX deliverables read them): the levels' peaks and the overs
// as the highest of every block since the previous idle, so a short peak is never missed, the
// other meters as of the last block done.
#include "tests/format/vst2/RecordingHost.h"
#include "tests/format/support/EditorTestClock.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "format/vst2/ZEMVST24EffectWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using vst2test::RecordingView;

constexpr int kBlock = 480;
constexpr float kRate = 48000.0f;
// The meters 10..19; output 20 names each instance's goniometer buffer and differs between them.
constexpr int kLastMeter = kParamBalance;
constexpr int kMeterCount = kLastMeter - kParamFirstOutput + 1;
using Readings = std::array<double, kMeterCount>;

// A host callback that records nothing: the audio thread of the threaded test may not share the
// recording host's list with the GUI thread.
VstIntPtr quietHost (AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
	return opcode == audioMasterVersion ? 2400 : 0;
}

// Block b: a 1 kHz sine whose amplitude falls from block to block, so the level meters' peaks
// fall too, and a reading that kept an older peak would be seen.
void fillBlock (int b, std::vector<float>& left, std::vector<float>& right)
{
	const double amplitude = 0.9 / (1.0 + b);
	for (int i = 0; i < kBlock; ++i)
	{
		const double t = static_cast<double> (b * kBlock + i) / static_cast<double> (kRate);
		left[static_cast<size_t> (i)] = static_cast<float> (amplitude * std::sin (6.283185307179586 * 1000.0 * t));
		right[static_cast<size_t> (i)] = static_cast<float> (0.5 * amplitude * std::sin (6.283185307179586 * 700.0 * t));
	}
}

// The processor on its own, its outputs read after every block.
class Reference
{
public:
	Reference ()
	{
		processor.setSampleRate (kRate);
		processor.resetProcessing ();
	}
	void run (int b)
	{
		std::vector<float> in[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
		std::vector<float> out[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
		fillBlock (b, in[0], in[1]);
		float* ins[2] = {in[0].data (), in[1].data ()};
		float* outs[2] = {out[0].data (), out[1].data ()};
		processor.processBlock (ins, outs, kBlock);
		for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
		{
			double value = 0.0;
			EXPECT_TRUE (processor.getOutputValue (id, &value));
			if (id <= kLastMeter)
				readings[static_cast<size_t> (id - kParamFirstOutput)] = std::min (1.0, std::max (0.0, value));
		}
	}
	Readings readings {};

private:
	ZEMAlgorithmsTesterEffect processor;
};

// A VST2 effect as a host drives it, with a recording view for what its idles show.
class HostedEffect
{
public:
	HostedEffect () : effect (&quietHost), record (effect.getAeffect ())
	{
		record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, kRate);
		record->dispatcher (record, effSetBlockSize, 0, kBlock, nullptr, 0.0f);
		record->dispatcher (record, effMainsChanged, 0, 1, nullptr, 0.0f);
		effect.setOpenView (&view);
	}
	~HostedEffect () { effect.setOpenView (nullptr); }
	void run (int b)
	{
		fillBlock (b, in[0], in[1]);
		float* ins[2] = {in[0].data (), in[1].data ()};
		float* outs[2] = {out[0].data (), out[1].data ()};
		record->processReplacing (record, ins, outs, kBlock);
	}
	Readings idle ()
	{
		view.received.clear ();
		effect.editorIdle ();
		Readings shown {};
		for (int id = kParamFirstOutput; id <= kLastMeter; ++id)
			shown[static_cast<size_t> (id - kParamFirstOutput)] = view.last (id);
		return shown;
	}

	ZEMVST24EffectWrapper effect;
	AEffect* record;
	RecordingView view;
	std::vector<float> in[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
	std::vector<float> out[2] = {std::vector<float> (kBlock), std::vector<float> (kBlock)};
};

// The meters whose idle reading covers every block since the previous idle.
bool coversEveryBlockSinceTheLastIdle (int id)
{
	return id == kParamLevelL || id == kParamLevelR || id == kParamOverL || id == kParamOverR;
}

// What an idle should show, from the reference's readings after every block.
class ExpectedAtIdle
{
public:
	void blockDone (const Readings& readings)
	{
		for (int k = 0; k < kMeterCount; ++k)
		{
			const size_t at = static_cast<size_t> (k);
			const bool keepHigher = blockSinceIdle && coversEveryBlockSinceTheLastIdle (kParamFirstOutput + k);
			held[at] = keepHigher ? std::max (held[at], readings[at]) : readings[at];
		}
		blockSinceIdle = true;
	}
	// With no block since the previous idle, that idle's readings show again.
	const Readings& idle ()
	{
		if (blockSinceIdle)
			shown = held;
		blockSinceIdle = false;
		return shown;
	}

private:
	Readings held {};
	Readings shown {};
	bool blockSinceIdle = false;
};

void expectSame (const Readings& shown, const Readings& expected, const std::string& when)
{
	for (int k = 0; k < kMeterCount; ++k)
		EXPECT_DOUBLE_EQ (shown[static_cast<size_t> (k)], expected[static_cast<size_t> (k)])
			<< "meter " << kParamFirstOutput + k << " " << when;
}

struct IdleSchedule
{
	const char* name;
	// Idles after block b (0-based) of 12: idlesAfter (b) of them.
	int (*idlesAfter) (int b);
};

const IdleSchedule kSchedules[] = {
	{"after every block", [] (int) { return 1; }},
	{"after every third block", [] (int b) { return b % 3 == 2 ? 1 : 0; }},
	{"only after the last block", [] (int b) { return b == 11 ? 1 : 0; }},
	{"three in a row after every other block", [] (int b) { return b % 2 == 1 ? 3 : 0; }},
};

TEST (EditorMeters, AnIdleShowsThePeaksSinceThePreviousIdleAndTheRestOfTheLastBlock)
{
	for (const IdleSchedule& schedule : kSchedules)
	{
		SCOPED_TRACE (schedule.name);
		HostedEffect hosted;
		Reference reference;
		ExpectedAtIdle expected;
		for (int b = 0; b < 12; ++b)
		{
			hosted.run (b);
			reference.run (b);
			expected.blockDone (reference.readings);
			for (int n = 0; n < schedule.idlesAfter (b); ++n)
				expectSame (hosted.idle (), expected.idle (), "at idle " + std::to_string (n) + " after block " + std::to_string (b));
		}
	}
}

// One sample of the given level at the start of a block, then silent blocks, then an idle.
struct ShortPeakCase
{
	const char* name;
	float level;
	int silentBlocks;
};

const ShortPeakCase kShortPeaks[] = {
	{"0.9 then 1 silent block", 0.9f, 1},
	{"0.9 then 4 silent blocks", 0.9f, 4},
	{"0.9 then 19 silent blocks", 0.9f, 19},
	// More than a second of silence: the engine has cleared its over by the idle.
	{"full scale then 100 silent blocks", 1.0f, 100},
};

TEST (EditorMeters, AShortPeakShowsInFullAtTheNextIdle)
{
	constexpr int kHostBlock = 512;
	for (const ShortPeakCase& c : kShortPeaks)
	{
		SCOPED_TRACE (c.name);
		ZEMVST24EffectWrapper effect (&quietHost);
		AEffect* record = effect.getAeffect ();
		record->dispatcher (record, effSetSampleRate, 0, 0, nullptr, kRate);
		record->dispatcher (record, effSetBlockSize, 0, kHostBlock, nullptr, 0.0f);
		record->dispatcher (record, effMainsChanged, 0, 1, nullptr, 0.0f);
		RecordingView view;
		effect.setOpenView (&view);
		// The processor alone, read only when the idle comes.
		ZEMAlgorithmsTesterEffect atIdle;
		atIdle.setSampleRate (kRate);
		atIdle.resetProcessing ();

		std::vector<float> in[2] = {std::vector<float> (kHostBlock), std::vector<float> (kHostBlock)};
		std::vector<float> out[2] = {std::vector<float> (kHostBlock), std::vector<float> (kHostBlock)};
		float* ins[2] = {in[0].data (), in[1].data ()};
		float* outs[2] = {out[0].data (), out[1].data ()};
		for (int b = 0; b <= c.silentBlocks; ++b)
		{
			in[0][0] = b == 0 ? c.level : 0.0f;
			in[1][0] = b == 0 ? -c.level : 0.0f;
			record->processReplacing (record, ins, outs, kHostBlock);
			atIdle.processBlock (ins, outs, kHostBlock);
		}
		effect.editorIdle ();
		for (int id : {kParamLevelL, kParamLevelR})
		{
			double expected = 0.0;
			ASSERT_TRUE (atIdle.getOutputValue (id, &expected));
			EXPECT_DOUBLE_EQ (view.last (id), std::min (1.0, expected)) << "meter " << id;
			EXPECT_GT (view.last (id), 0.99 * c.level) << "meter " << id;
		}
		for (int id : {kParamOverL, kParamOverR})
			EXPECT_EQ (view.last (id) == 1.0, c.level >= 1.0f) << "meter " << id;

		// Taken by that idle: after a silent block the next one shows the peak falling.
		in[0][0] = in[1][0] = 0.0f;
		record->processReplacing (record, ins, outs, kHostBlock);
		view.received.clear ();
		effect.editorIdle ();
		EXPECT_LT (view.last (kParamLevelL), 0.99 * c.level);
		effect.setOpenView (nullptr);
	}
}

// Whether the last tick and idle handed the view "audio stopped", and whether they handed it
// readings.
bool stopSent (const RecordingView& view)
{
	return view.got (kPseudoAudioStopped);
}
bool readingsSent (const RecordingView& view)
{
	for (int id = kParamFirstOutput; id <= kParamLastOutput; ++id)
		if (view.got (id))
			return true;
	return false;
}

// A tick of the editor's timer 30 ms after the previous one, then the host's idle, as a host
// that idles the editor at the timer's pace brings them.
void tickAndIdle (HostedEffect& hosted, EditorTestClock& clock)
{
	clock.jump (30);
	hosted.view.received.clear ();
	hosted.effect.editorTick ();
	const std::vector<std::pair<int, double>> fromTick = hosted.view.received;
	hosted.idle ();
	hosted.view.received.insert (hosted.view.received.begin (), fromTick.begin (), fromTick.end ());
}

TEST (EditorMeters, AudioStoppedComesEveryQuietTimeWithoutABlockAndNoReadingsWithIt)
{
	EditorTestClock clock;
	HostedEffect hosted;
	hosted.run (0);
	std::vector<int> stops;
	for (int tick = 1; tick <= 70; ++tick)
	{
		if (tick == 40)
			hosted.run (1);   // one more block
		tickAndIdle (hosted, clock);
		if (stopSent (hosted.view))
			stops.push_back (tick);
		// Readings until the stop, none from it on, and again with the block.
		const bool stopped = (tick >= 18 && tick < 40) || tick >= 57;
		EXPECT_EQ (readingsSent (hosted.view), !stopped) << "tick " << tick;
		EXPECT_EQ (hosted.effect.isAudioStopped (), stopped) << "tick " << tick;
	}
	// Tick 1 (30 ms) sees the block; tick 18 (540 ms) is the first 500 ms after it, tick 35 the
	// first 500 ms after that; tick 40 sees the next block, and tick 57 is 510 ms after it.
	EXPECT_EQ (stops, (std::vector<int> {18, 35, 57}));
}

// However the ticks fall between the blocks, and whatever the blocks carry (silence too), the
// meters never hear "audio stopped" while blocks come.
TEST (EditorMeters, AudioStoppedNeverComesWhileBlocksCome)
{
	for (int ticksBetween : {1, 4, 15})
	{
		for (bool silent : {false, true})
		{
			SCOPED_TRACE (std::to_string (ticksBetween) + (silent ? " ticks between silent blocks" : " ticks between blocks"));
			EditorTestClock clock;
			HostedEffect hosted;
			for (int b = 0; b < 40; ++b)
			{
				if (silent)
				{
					std::fill (hosted.in[0].begin (), hosted.in[0].end (), 0.0f);
					std::fill (hosted.in[1].begin (), hosted.in[1].end (), 0.0f);
					float* ins[2] = {hosted.in[0].data (), hosted.in[1].data ()};
					float* outs[2] = {hosted.out[0].data (), hosted.out[1].data ()};
					hosted.record->processReplacing (hosted.record, ins, outs, kBlock);
				}
				else
					hosted.run (b);
				for (int n = 0; n < ticksBetween; ++n)
				{
					tickAndIdle (hosted, clock);
					ASSERT_FALSE (stopSent (hosted.view)) << "block " << b << ", tick " << n;
					ASSERT_TRUE (readingsSent (hosted.view)) << "block " << b << ", tick " << n;
				}
			}
		}
	}
}

TEST (EditorMeters, IdlesOnTheGuiThreadWhileTheAudioThreadProcesses)
{
	constexpr int kBlocks = 400;
	HostedEffect hosted;
	// Each thread waits for the other's progress: one stuck in the wrapper would hold both for ever.
	zemtest::Watchdog watchdog (zemtest::waitLimit, "the audio thread's blocks between the idles");
	std::atomic<bool> audioDone {false};
	std::atomic<int> idles {0};
	// Every third block waits for an idle after the previous one, so idles keep falling between
	// and into the blocks however the two threads are scheduled, and some blocks pass unseen.
	std::thread audio ([&] {
		for (int b = 0; b < kBlocks; ++b)
		{
			const int seen = idles.load ();
			while (b % 3 == 0 && idles.load () == seen)
				std::this_thread::yield ();
			hosted.run (b % 24);
		}
		audioDone.store (true);
	});
	bool allInRange = true;
	while (!audioDone.load ())
	{
		// Every reading an idle hands on (none before the first block).
		hosted.idle ();
		for (const auto& [id, value] : hosted.view.received)
			if (id >= kParamFirstOutput && id <= kLastMeter)
				allInRange = allInRange && value >= 0.0 && value <= 1.0;
		idles.fetch_add (1);
	}
	audio.join ();
	EXPECT_TRUE (allInRange);
	EXPECT_GE (idles.load (), kBlocks / 3);

	// However the idles fell between the blocks, an idle after the last of them takes what was
	// left; one block more, and the next idle shows exactly that block's readings.
	hosted.idle ();
	hosted.run (kBlocks % 24);
	Reference reference;
	for (int b = 0; b <= kBlocks; ++b)
		reference.run (b % 24);
	expectSame (hosted.idle (), reference.readings, "after one block following the audio thread's last");
}

} // namespace
