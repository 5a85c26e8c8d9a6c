// The real-time algorithm of the AAX bundle driven through host memory: what the first block
// applies, how pending slots are consumed, the transport in the time information, the meter
// taps, latency through the timer, and the private blocks' life with the instance.
#include "tests/format/aax/support/LoadedAAXBundle.h"

#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "tools/aaxhost/MeterPolling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace {

AlgorithmParameterBlock& parameterBlock (aaxhost::HostInstance& instance)
{
	// Reads the instance's parameter-block field data as an AlgorithmParameterBlock.
	return *static_cast<AlgorithmParameterBlock*> (instance.fieldData (kFieldParameterBlock));
}

const TimeInfo& timeInfo (aaxhost::HostInstance& instance)
{
	// The transport test keeps this reference across process calls and reads the updated fields
	// through it.
	return parameterBlock (instance).wrapper ()->timeInfo;
}

void fillSine (aaxhost::HostInstance& instance, int frames, float amplitude, long long& at)
{
	for (int i = 0; i < frames; ++i, ++at)
	{
		// A 1 kHz sine at 48 kHz, the same on both inputs. at carries the phase from one call to
		// the next.
		const float s = amplitude * static_cast<float> (std::sin (6.283185307179586 * 1000.0 * static_cast<double> (at) / 48000.0));
		instance.input (0)[i] = s;
		instance.input (1)[i] = s;
	}
}

TEST (AAXAlgorithm, ResetLeavesNeverSetMarksAndTheFirstBlockAppliesEveryPortAndTheRate)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	AlgorithmParameterBlock& block = parameterBlock (*instance);
	// Before any block, every slot and the stored rate hold kSlotNeverSet, and the latency field
	// holds -1.
	for (float slot : block.slots)
		EXPECT_EQ (slot, kSlotNeverSet);
	EXPECT_EQ (*static_cast<float*> (instance->fieldData (kFieldLastSampleRate)), kSlotNeverSet);
	EXPECT_EQ (*static_cast<int32_t*> (instance->fieldData (kFieldLatency)), -1);

	// The first block puts each preset parameter's default into both its slot and its port, and
	// records the rate 48000 and latency 0.
	instance->process (64);
	for (int i = 0; i < kPresetParameterCount; ++i)
	{
		double expected = 0;
		ASSERT_EQ (instance->parameters ()->GetParameterDefaultNormalizedValue (aaxtest::parameterID (*instance, i).c_str (), &expected), AAX_SUCCESS);
		EXPECT_EQ (block.slots[i], static_cast<float> (expected)) << i;
		EXPECT_EQ (*static_cast<float*> (instance->fieldData (kFieldFirstParameterPort + i)), block.slots[i]) << i;
	}
	EXPECT_EQ (*static_cast<float*> (instance->fieldData (kFieldLastSampleRate)), 48000.0f);
	EXPECT_EQ (*static_cast<int32_t*> (instance->fieldData (kFieldLatency)), 0);
}

TEST (AAXAlgorithm, OnlySlotsHoldingZeroOrMoreAreAppliedAndMarked)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	AlgorithmParameterBlock& block = parameterBlock (*instance);
	// Marker values are left alone, values of zero or more are applied and replaced by
	// kSlotApplied, and NaN stays NaN.
	const struct { int slot; float value; float after; } cases[] = {
		{9, kSlotNeverSet, kSlotNeverSet}, {10, kSlotApplied, kSlotApplied}, {11, 0.0f, kSlotApplied},
		{12, 0.75f, kSlotApplied},         {13, NAN, NAN},                   {44, 1.0f, kSlotApplied},
	};
	for (const auto& c : cases)
		block.slots[c.slot] = c.value;
	instance->process (64);
	for (const auto& c : cases)
	{
		// NaN never compares equal, so it is checked with isnan.
		if (std::isnan (c.after))
			EXPECT_TRUE (std::isnan (block.slots[c.slot])) << c.slot;
		else
			EXPECT_EQ (block.slots[c.slot], c.after) << c.slot;
	}
}

TEST (AAXAlgorithm, TransportFillsTempoPositionAndPlayingFlags)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	aaxhost::FakeTransport& transport = instance->transport ();
	transport.setTempo (90.0);
	transport.setPlaying (false);
	instance->process (480);
	const TimeInfo& info = timeInfo (*instance);
	EXPECT_EQ (info.tempo, 90.0);
	EXPECT_NE (info.flags & kTimeTempoValid, 0);
	// With the transport at tick 0, the musical position is not flagged valid.
	EXPECT_EQ (info.flags & kTimeMusicalPositionValid, 0);   // tick position 0
	EXPECT_EQ (info.musicalPosition, 0.0);
	EXPECT_EQ (info.flags & (kTimeTransportChanged | kTimeTransportPlaying), 0);

	transport.setPlaying (true);
	instance->process (480);
	// Starting playback sets both the changed and the playing flag in that block.
	EXPECT_EQ (info.flags & (kTimeTransportChanged | kTimeTransportPlaying), kTimeTransportChanged | kTimeTransportPlaying);
	// samplePosition is 480 because the previous played block moved the position on by 480
	// samples.
	instance->process (480);   // the position moved on while playing
	EXPECT_EQ (info.samplePosition, 480.0);
	EXPECT_NE (info.flags & kTimeMusicalPositionValid, 0);
	// 480 samples at 48 kHz and 90 bpm are 0.015 quarter notes, computed in single precision.
	EXPECT_EQ (info.musicalPosition, static_cast<double> (static_cast<float> (14400) / 960000.0f));

	transport.setPlaying (false);
	instance->process (480);
	EXPECT_EQ (info.flags & kTimeTransportPlaying, 0);
	EXPECT_NE (info.flags & kTimeTransportChanged, 0);   // nothing clears it
	// Locating back to 0 clears the musical-position flag again.
	transport.locate (0);
	instance->process (480);
	EXPECT_EQ (info.flags & kTimeMusicalPositionValid, 0);
}

TEST (AAXAlgorithm, CustomMetersCarryTheReadingPlusATenthAndPeakTapsKeepTheirMaximum)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	instance->resetPeakTaps (false);
	instance->process (256);   // silence
	// Levels of silence read (almost) 0, correlation and balance the centre; each tap is the
	// reading plus 0.1. (The exact values are compared with the VST3 deliverable's elsewhere.)
	EXPECT_NEAR (instance->meterTap (2), 0.1f, 1e-6f);
	// 0.6 is the centre reading 0.5 plus the tenth.
	EXPECT_NEAR (instance->meterTap (2 + 8), 0.6f, 1e-6f);
	for (int i = 2 + 11; i < instance->meterCount (); ++i)
		EXPECT_EQ (instance->meterTap (i), 0.0f) << i;   // described, never written

	long long at = 0;
	fillSine (*instance, 256, 0.5f, at);
	instance->process (256);
	const float peak = instance->meterTap (0);
	EXPECT_NEAR (peak, 0.5f, 1e-3f);
	EXPECT_EQ (instance->meterTap (1), peak);   // passed through unchanged
	// A constant 0.1 on one channel stays below the earlier 0.5 peak, so the tap must not change.
	std::fill (instance->input (0), instance->input (0) + 256, 0.1f);
	instance->process (256);
	EXPECT_EQ (instance->meterTap (0), peak);   // the host did not reset it: a running maximum
}

TEST (AAXAlgorithm, LatencyReachesTheHostOnlyOnceABlockReportedIt)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	// The host is not given the 7 passed here. It gets the block's latency field, which reads 0
	// after the first block.
	ASSERT_EQ (instance->SetSignalLatency (7), AAX_SUCCESS);
	const int sets = instance->latencyChanges ();
	EXPECT_EQ (instance->timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (instance->latencyChanges (), sets);   // -1: nothing processed yet
	instance->process (64);
	EXPECT_EQ (instance->timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (instance->hostLatency (), 0);
	EXPECT_EQ (instance->timerWakeup (), AAX_SUCCESS);
	// The first wakeup after processing sent one change, and the second found nothing new.
	EXPECT_EQ (instance->latencyChanges (), sets + 1);   // unchanged latency is not sent again
}

TEST (AAXAlgorithm, SixtyFourInstancesProcessInOneCallbackAndTheSixtyFifthHoldsNoScopeSlot)
{
	std::vector<std::unique_ptr<aaxhost::HostInstance>> instances;
	std::vector<aaxhost::HostInstance*> running;
	// Sixty-five instances, each with its sine started at a different offset i.
	for (int i = 0; i < 65; ++i)
	{
		instances.push_back (aaxtest::newInstance (48000.0, 128));
		ASSERT_TRUE (instances.back ());
		running.push_back (instances.back ().get ());
		long long at = i;
		fillSine (*running.back (), 128, 0.25f, at);
	}
	aaxhost::HostInstance::processTogether (running, 128);
	std::set<int> slots;
	for (int i = 0; i < 65; ++i)
	{
		aaxhost::HostInstance& instance = *running[static_cast<size_t> (i)];
		EXPECT_EQ (std::memcmp (instance.input (0), instance.output (0), 128 * sizeof (float)), 0) << i;
		// The first 64 instances must each get a distinct slot from 0 to 63, and the 65th gets -1.
		const int slot = aaxhost::pollScopeSlot (instance);
		if (i < 64)
		{
			EXPECT_TRUE (slot >= 0 && slot < 64) << i << ": " << slot;
			slots.insert (slot);
		}
		else
			EXPECT_EQ (slot, -1);
	}
	EXPECT_EQ (slots.size (), 64u);
}

TEST (AAXAlgorithm, RemovedInstancesGiveTheirScopeSlotsBack)
{
	// Two hundred instances are created and destroyed one after another. The 64 live instances
	// that follow can only all get slots if destroyed instances returned theirs.
	for (int i = 0; i < 200; ++i)
	{
		auto instance = aaxtest::newInstance (48000.0, 64);
		ASSERT_TRUE (instance);
		instance->process (64);
		ASSERT_GE (aaxhost::pollScopeSlot (*instance), 0) << "instance " << i;
	}
	std::vector<std::unique_ptr<aaxhost::HostInstance>> instances;
	for (int i = 0; i < 64; ++i)
	{
		instances.push_back (aaxtest::newInstance (48000.0, 64));
		ASSERT_TRUE (instances.back ());
		instances.back ()->process (64);
		EXPECT_GE (aaxhost::pollScopeSlot (*instances.back ()), 0) << i;
	}
}

TEST (AAXAlgorithm, ResettingTheProcessorBlockAgainReplacesTheProcessorWithoutLosingItsSlot)
{
	auto instance = aaxtest::newInstance (48000.0, 64);
	ASSERT_TRUE (instance);
	instance->process (64);
	const int first = aaxhost::pollScopeSlot (*instance);
	ASSERT_GE (first, 0);
	// Seventy resets are more than the 64 slots, so a slot lost on each reset would exhaust them,
	// and the instance would not keep its first slot.
	for (int i = 0; i < 70; ++i)
		ASSERT_EQ (instance->parameters ()->ResetFieldData (kFieldProcessor, instance->fieldData (kFieldProcessor),
		                                                    instance->fieldSize (kFieldProcessor)),
		           AAX_SUCCESS);
	instance->process (64);
	EXPECT_EQ (aaxhost::pollScopeSlot (*instance), first);   // the old processor gave its slot back each time
}

} // namespace
