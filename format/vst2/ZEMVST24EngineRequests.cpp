// Engine requests of the GUI thread, applied by the next processing call.
#include "format/vst2/ZEMVST24EngineRequests.h"

#include "core/ZEMAlgorithmsTesterEffect.h"

void ZEMVST24EngineRequests::requestSampleRate (double rate)
{
	pendingRate.store (rate, std::memory_order_release);
}

void ZEMVST24EngineRequests::requestReset ()
{
	pendingReset.store (true, std::memory_order_release);
}

void ZEMVST24EngineRequests::applyTo (ZEMAlgorithmsTesterEffect& processor)
{
	// Taken before they are applied: a request arriving meanwhile waits for the next call.
	const double rate = pendingRate.exchange (kNoRate, std::memory_order_acquire);
	if (rate != kNoRate)
		processor.setSampleRate (rate);   // prepares the engine for the rate
	if (pendingReset.exchange (false, std::memory_order_acquire))
		processor.resetProcessing ();
}
