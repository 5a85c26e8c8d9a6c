// The AAX direct-data object.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_DirectData.h"

#include "core/ZEMAlgorithmsTesterController.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_CreateForHost.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IPrivateDataAccess.h"

#include <cstddef>
#include <cstring>

AAX_IEffectDirectData* ZEM_AAX_DirectData::Create ()
{
	return ZEM_AAX_CreateForHost<ZEM_AAX_DirectData> ();
}

ZEM_AAX_DirectData::~ZEM_AAX_DirectData ()
{
	// Also without an Uninitialize: the controller wrapper keeps no pointer to this object.
	unlink ();
}

AAX_Result ZEM_AAX_DirectData::TimerWakeup_PrivateDataAccess (AAX_IPrivateDataAccess* inDataAccess)
{
	// Unlinked (never initialised on a parameters object of ours, or that object is gone):
	// the instance's blocks and its host latency are no longer this object's to carry.
	ZEM_AAX_ControllerWrapper* wrapper = linkedWrapper;
	if (!wrapper)
		return AAX_SUCCESS;
	AAX_Result result = AAX_SUCCESS;
	if (AAX_IController* controller = Controller ())
	{
		int32_t current = 0;
		AAX_Result step = controller->GetSignalLatency (&current);
		if (step != AAX_SUCCESS)
			result = step;
		step = inDataAccess->ReadPortDirect (kFieldLatency, 0, sizeof (latency), &latency);
		if (step != AAX_SUCCESS)
			result = step;
		else if (latency >= 0 && latency != current)
		{
			step = controller->SetSignalLatency (latency);
			if (step != AAX_SUCCESS)
				result = step;
		}
	}
	AAX_Result step = carryParameters (*wrapper, *inDataAccess);
	if (step != AAX_SUCCESS)
		result = step;
	if (wrapper->messageBlock)
	{
		step = carryMessages (*wrapper, *inDataAccess);
		if (step != AAX_SUCCESS)
			result = step;
	}
	return result;
}

AAX_Result ZEM_AAX_DirectData::carryParameters (ZEM_AAX_ControllerWrapper& wrapper, AAX_IPrivateDataAccess& access)
{
	if (!wrapper.pendingDirty)
		return AAX_SUCCESS;
	double pending[kProductParameterCount];
	std::memcpy (pending, wrapper.pendingValues, sizeof (pending));
	for (int i = kPresetParameterCount; i < kProductParameterCount; ++i)
		wrapper.pendingValues[i] = ZEM_AAX_ControllerWrapper::kNothingPending;
	wrapper.pendingDirty = false;
	// Only the slots that carry a value are written, one by one: the rest of block 17 (slots the
	// algorithm has just marked, its time information and its message) belongs to the audio
	// thread, and writing back an older copy of it would undo what the algorithm did meanwhile.
	AAX_Result result = AAX_SUCCESS;
	for (int i = kPresetParameterCount; i < kProductParameterCount; ++i)
	{
		if (pending[i] == ZEM_AAX_ControllerWrapper::kNothingPending)
			continue;
		const float value = static_cast<float> (pending[i]);
		const AAX_Result step = access.WritePortDirect (kFieldParameterBlock,
		                                                static_cast<uint32_t> (offsetof (AlgorithmParameterBlock, slots) +
		                                                                       sizeof (float) * static_cast<size_t> (i)),
		                                                sizeof (float), &value);
		if (step != AAX_SUCCESS)
			result = step;
	}
	return result;
}

AAX_Result ZEM_AAX_DirectData::carryMessages (ZEM_AAX_ControllerWrapper& wrapper, AAX_IPrivateDataAccess& access)
{
	// Block 21 is a mailbox each way. The algorithm fills the one to the controller while it is
	// empty and empties the one to the processor; the timer empties the first (its length only)
	// and fills the second while it is empty. Each side writes nothing else, so whatever the
	// algorithm does between this read and the writes below stays as it left it.
	AlgorithmMessageBlock& copy = *wrapper.messageBlock;
	const AAX_Result read = access.ReadPortDirect (kFieldMessages, 0, sizeof (AlgorithmMessageBlock), &copy);
	if (read != AAX_SUCCESS)
		return read;
	AAX_Result result = AAX_SUCCESS;
	if (copy.toControllerLength != 0)
	{
		// The length comes from shared memory: only a length the buffer can hold is believed.
		const int64_t length = copy.toControllerLength;
		if (length > 0 && length <= kMaxServiceMessageSize && wrapper.productController)
			wrapper.productController->receiveMessageFromProcessor (copy.toController, static_cast<int> (length));
		const int64_t none = 0;
		result = access.WritePortDirect (kFieldMessages, static_cast<uint32_t> (offsetof (AlgorithmMessageBlock, toControllerLength)),
		                                 sizeof (none), &none);
	}
	// A message the algorithm has not taken yet is not overwritten: ours waits for the next wake-up.
	if (wrapper.outgoingLength > 0 && copy.toProcessorLength == 0)
	{
		const int64_t length = wrapper.outgoingLength;
		// The bytes first, the length that announces them last.
		AAX_Result step = access.WritePortDirect (kFieldMessages, static_cast<uint32_t> (offsetof (AlgorithmMessageBlock, toProcessor)),
		                                          static_cast<uint32_t> (length), wrapper.outgoingMessage);
		if (step == AAX_SUCCESS)
			step = access.WritePortDirect (kFieldMessages,
			                               static_cast<uint32_t> (offsetof (AlgorithmMessageBlock, toProcessorLength)),
			                               sizeof (length), &length);
		if (step != AAX_SUCCESS)
			result = step;   // kept for the next wake-up
		else
		{
			std::memset (wrapper.outgoingMessage, 0, sizeof (wrapper.outgoingMessage));
			wrapper.outgoingLength = 0;
		}
	}
	std::memset (&copy, 0, sizeof (copy));   // the wrapper's copy keeps nothing between wake-ups
	return result;
}
