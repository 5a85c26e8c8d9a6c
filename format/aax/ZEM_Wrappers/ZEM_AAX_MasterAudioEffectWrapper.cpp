// The AAX deliverable's services for the product's processor.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_MasterAudioEffectWrapper.h"

#include <cstring>

ZEM_AAX_MasterAudioEffectWrapper::ZEM_AAX_MasterAudioEffectWrapper () : timeInfo {}, message {}, messageLength (0)
{
}

// Ignores the mask and hands back the one record, whatever fields were asked for.
const TimeInfo* ZEM_AAX_MasterAudioEffectWrapper::getTimeInfo (int /*requestMask*/)
{
	return &timeInfo;
}

bool ZEM_AAX_MasterAudioEffectWrapper::sendMessageToController (const void* data, int size)
{
	// A null pointer, an empty message or one larger than the mailbox is refused and leaves any
	// earlier message as it was.
	if (!data || size < 1 || size > kMaxServiceMessageSize)
		return false;
	// Zeroing first means a shorter new message leaves no bytes of a longer earlier one behind it.
	std::memset (message, 0, sizeof (message));
	std::memcpy (message, data, static_cast<size_t> (size));
	messageLength = size;
	return true;
}

void ZEM_AAX_MasterAudioEffectWrapper::notifyLatencyChanged ()
{
}
