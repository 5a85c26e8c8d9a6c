// The AAX deliverable's services for the product's processor. It lives inside the algorithm's
// private block 17, constructed in place there: the transport record the callback fills each
// block, and a one-message mailbox to the controller side that the callback empties into
// block 21 once the controller has taken the previous message. Latency needs no notice: the
// callback reports it through block 18 every block.
#pragma once

#include "core/MessageLimits.h"
#include "core/ZEMMasterAudioProcessor.h"

#include <cstdint>

class ZEM_AAX_MasterAudioEffectWrapper : public ZEMMasterAudioProcessor
{
public:
	// Zeroes the time information and the message.
	ZEM_AAX_MasterAudioEffectWrapper ();

	const TimeInfo* getTimeInfo (int requestMask) override;
	bool sendMessageToController (const void* data, int size) override;
	void notifyLatencyChanged () override;

	TimeInfo timeInfo;
	char message[kMaxServiceMessageSize];
	int64_t messageLength;   // 0 = none
};
