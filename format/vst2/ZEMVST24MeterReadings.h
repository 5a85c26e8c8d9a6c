// The processor's meter readings on their way from the processing call, which reads them after
// every block, to the editor's idle, which comes at its own pace on the GUI thread.
//
// Reading a level's peak restarts the processor's peak measurement, so a peak reading covers
// only its own block. The levels' peaks and the overs therefore keep the highest reading of every
// block since the idle last took them: a short peak followed by blocks of silence shows in full
// at the next idle, however many blocks fell in between. The other meters are states of the
// moment and show as of the last block.
//
// Lock-free: the audio thread never waits for the idle. Each reading is an atomic of its own,
// so an idle may show one meter from a block and the next meter from the block after, which a
// display cannot tell apart.
#pragma once

#include "core/ParameterIds.h"

#include <atomic>

class ZEMVST24MeterReadings
{
public:
	ZEMVST24MeterReadings ();

	// The thread that runs the processor: a reading of output id 10..20 after a block, already
	// within 0..1. Other ids are ignored.
	void publish (int id, double reading);
	// GUI thread, the editor's idle: what id shows now. A peak or over taken here is gone for
	// the next idle, which shows what the blocks after this call bring (or this value again when
	// no block ran in between). 0 for ids that are no output.
	double take (int id);

private:
	static constexpr int kCount = kParamLastOutput - kParamFirstOutput + 1;
	// Marks a kept reading as taken by the idle; every real reading is 0 or more.
	static constexpr double kTaken = -1.0;

	std::atomic<double> readings[kCount];
	// What the idle showed last, for an idle that finds a reading taken: GUI thread only.
	double shown[kCount];
	static_assert (std::atomic<double>::is_always_lock_free, "readings must not lock the audio thread");
};
