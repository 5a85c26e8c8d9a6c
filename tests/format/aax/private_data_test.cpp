// The algorithm's private blocks as the parameters object initialises them and the direct-data
// object carries values and messages through them, with the adapter linked in and our host
// holding the blocks.
#include "tests/format/aax/support/InProcessPlugin.h"

#include "core/ScopeBufferRegistry.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmProcessProc.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_DirectData.h"
#include "platform/aax/AAX_IController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace {

int slotsInUse ()
{
	int count = 0;
	for (int slot = 0; slot < ScopeBufferRegistry::kSlotCount; ++slot)
		count += ScopeBufferRegistry::isSlotInUse (slot) ? 1 : 0;
	return count;
}

AlgorithmParameterBlock& parameterBlock (aaxtest::InProcessPlugin& plugin)
{
	return *static_cast<AlgorithmParameterBlock*> (plugin.host ().fieldData (kFieldParameterBlock));
}

AlgorithmMessageBlock& messageBlock (aaxtest::InProcessPlugin& plugin)
{
	return *static_cast<AlgorithmMessageBlock*> (plugin.host ().fieldData (kFieldMessages));
}

TEST (AAXPrivateData, EachBlockIsInitialisedOnlyAtItsOwnSize)
{
	aaxtest::InProcessPlugin plugin;
	const AAX_IEffectParameters& p = plugin.parameters ();
	const struct { AAX_CFieldIndex field; uint32_t size; } blocks[] = {
		{kFieldParameterBlock, sizeof (AlgorithmParameterBlock)}, {kFieldLatency, 4}, {kFieldLastSampleRate, 4},
		{kFieldProcessor, sizeof (ProcessorBlock)}, {kFieldMessages, sizeof (AlgorithmMessageBlock)}};
	for (const auto& b : blocks)
	{
		SCOPED_TRACE (b.field);
		std::vector<unsigned char> memory (b.size + 16, 0xA5);
		const std::vector<unsigned char> untouched = memory;
		for (uint32_t wrong : {b.size - 1, b.size + 1, 0u})
		{
			EXPECT_EQ (p.ResetFieldData (b.field, memory.data (), wrong), AAX_ERROR_PORT_ID_OUT_OF_RANGE) << wrong;
			EXPECT_EQ (memory, untouched);
		}
		EXPECT_EQ (p.ResetFieldData (b.field, nullptr, b.size), AAX_ERROR_PORT_ID_OUT_OF_RANGE);
	}
	// Any other field is zeroed, whatever its size.
	for (AAX_CFieldIndex field : {0, 5, 16, 22})
	{
		std::vector<unsigned char> memory (40, 0xA5);
		EXPECT_EQ (p.ResetFieldData (field, memory.data (), 40), AAX_SUCCESS);
		EXPECT_EQ (memory, std::vector<unsigned char> (40, 0));
	}

	aaxhost::HostInstance& host = plugin.host ();
	EXPECT_EQ (*static_cast<int32_t*> (host.fieldData (kFieldLatency)), -1);
	EXPECT_EQ (*static_cast<float*> (host.fieldData (kFieldLastSampleRate)), -1.666f);
	const AlgorithmMessageBlock& messages = messageBlock (plugin);
	EXPECT_EQ (messages.toProcessorLength, 0);
	EXPECT_EQ (messages.toControllerLength, 0);
	const ZEM_AAX_MasterAudioEffectWrapper& master = *parameterBlock (plugin).wrapper ();
	EXPECT_EQ (master.messageLength, 0);
	EXPECT_EQ (master.timeInfo.flags, 0);
	EXPECT_EQ (master.timeInfo.tempo, 0.0);
	EXPECT_TRUE (static_cast<ProcessorBlock*> (host.fieldData (kFieldProcessor))->holdsProcessor ());
}

TEST (AAXPrivateData, TheProcessorIsDestroyedBeforeItsBlockIsReusedAndWhenTheInstanceGoes)
{
	const int before = slotsInUse ();
	{
		aaxtest::InProcessPlugin plugin;
		EXPECT_EQ (slotsInUse (), before + 1);
		aaxhost::HostInstance& host = plugin.host ();
		for (int i = 0; i < 3; ++i)
		{
			ASSERT_EQ (plugin.parameters ().ResetFieldData (kFieldProcessor, host.fieldData (kFieldProcessor),
			                                                host.fieldSize (kFieldProcessor)),
			           AAX_SUCCESS);
			EXPECT_EQ (slotsInUse (), before + 1);
		}
		// Removing the instance (what the host tells the algorithm) destroys the processor once.
		void* context[kFieldCount] = {};
		context[kFieldProcessor] = host.fieldData (kFieldProcessor);
		context[kFieldParameterBlock] = host.fieldData (kFieldParameterBlock);
		EXPECT_EQ (AlgorithmInstanceInitProc (context, AAX_eComponentInstanceInitAction_RemovingInstance), AAX_SUCCESS);
		EXPECT_EQ (slotsInUse (), before);
		EXPECT_FALSE (static_cast<ProcessorBlock*> (host.fieldData (kFieldProcessor))->holdsProcessor ());
		EXPECT_EQ (AlgorithmInstanceInitProc (context, AAX_eComponentInstanceInitAction_RemovingInstance), AAX_SUCCESS);
		host.process (64);   // an instance without a processor processes nothing and does not crash
		// The host's own removal of the instance follows and finds nothing left to destroy.
	}
	EXPECT_EQ (slotsInUse (), before);
}

TEST (AAXPrivateData, TimerCarriesPendingValuesIntoTheirSlotsOnly)
{
	aaxtest::InProcessPlugin plugin;
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	AlgorithmParameterBlock& block = parameterBlock (plugin);
	plugin.host ().process (64);
	const float portValue = block.slots[3];
	w.setParameter (12, 0.25);
	w.setParameter (12, 0.5);   // written twice before the algorithm runs: the later value
	w.setParameter (30, 0.0);
	block.slots[20] = 0.75f;    // written by the algorithm's side meanwhile; the timer leaves it alone
	ASSERT_TRUE (w.pendingDirty);
	EXPECT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_FALSE (w.pendingDirty);
	EXPECT_EQ (w.pendingValues[12], -1.0);
	EXPECT_EQ (block.slots[12], 0.5f);
	EXPECT_EQ (block.slots[30], 0.0f);
	EXPECT_EQ (block.slots[20], 0.75f);
	EXPECT_EQ (block.slots[9], kSlotNeverSet);
	EXPECT_EQ (block.slots[3], portValue);
	plugin.host ().process (64);
	EXPECT_EQ (block.slots[12], kSlotApplied);
	EXPECT_EQ (block.slots[30], kSlotApplied);
	// Nothing new: the next wake-up writes nothing.
	block.slots[12] = 0.9f;
	EXPECT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (block.slots[12], 0.9f);
}

// A host that counts every call the plug-in makes into it: its controller and its direct access
// to private blocks of the right sizes, holding zeros.
class CountingHost : public AAX_IController, public AAX_IPrivateDataAccess
{
public:
	AAX_Result GetSampleRate (AAX_CSampleRate* out) const override
	{
		++calls;
		*out = 48000.0f;
		return AAX_SUCCESS;
	}
	AAX_Result GetSignalLatency (int32_t* out) const override
	{
		++calls;
		*out = 0;
		return AAX_SUCCESS;
	}
	AAX_Result SetSignalLatency (int32_t) override
	{
		++calls;
		return AAX_SUCCESS;
	}
	AAX_Result GetCurrentMeterValue (AAX_CTypeID, float* out) const override
	{
		++calls;
		*out = 0.0f;
		return AAX_SUCCESS;
	}
	AAX_Result PostPacket (AAX_CFieldIndex, const void*, uint32_t) override
	{
		++calls;
		return AAX_SUCCESS;
	}
	AAX_Result ReadPortDirect (AAX_CFieldIndex, uint32_t, uint32_t size, void* out) override
	{
		++calls;
		std::memset (out, 0, size);
		return AAX_SUCCESS;
	}
	AAX_Result WritePortDirect (AAX_CFieldIndex, uint32_t, uint32_t, const void*) override
	{
		++calls;
		++writes;
		return AAX_SUCCESS;
	}

	mutable int calls = 0;
	int writes = 0;
};

// A parameters object initialised on the host, as the host makes one; null when it cannot be.
std::unique_ptr<AAX_IEffectParameters> initialisedParameters (AAX_IController& host)
{
	std::unique_ptr<AAX_IEffectParameters> parameters (ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::Create ());
	if (parameters && parameters->Initialize (&host, nullptr) != AAX_SUCCESS)
		parameters.reset ();
	return parameters;
}

// The host releases the parameters object while the direct-data object stays: the direct-data
// object forgets the instance and its later wake-ups reach none of it (the freed parameters
// object, its controller wrapper, the host's blocks or latency).
TEST (AAXPrivateData, DirectDataOutlivingItsParametersObjectReachesNothingOfIt)
{
	for (const bool uninitialised : {true, false})
	{
		SCOPED_TRACE (uninitialised ? "Uninitialize, then delete" : "deleted without Uninitialize");
		CountingHost host;
		std::unique_ptr<AAX_IEffectParameters> parameters = initialisedParameters (host);
		ASSERT_TRUE (parameters);
		std::unique_ptr<AAX_IEffectDirectData> directData (ZEM_AAX_DirectData::Create ());
		ASSERT_TRUE (directData);
		ASSERT_EQ (directData->Initialize (&host, parameters.get ()), AAX_SUCCESS);
		auto& object = dynamic_cast<ZEM_AAX_DirectData&> (*directData);

		// Linked, a wake-up carries a pending value into block 17.
		dynamic_cast<ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper&> (*parameters).controllerWrapper ().setParameter (30, 0.25);
		ASSERT_EQ (directData->TimerWakeup (&host), AAX_SUCCESS);
		ASSERT_GT (host.writes, 0);

		if (uninitialised)
			parameters->Uninitialize ();
		parameters.reset ();
		EXPECT_EQ (object.GetEffectParameters (), nullptr);

		host.calls = 0;
		EXPECT_EQ (directData->TimerWakeup (&host), AAX_SUCCESS);
		EXPECT_EQ (directData->TimerWakeup (&host), AAX_SUCCESS);
		EXPECT_EQ (host.calls, 0);
		EXPECT_EQ (directData->Uninitialize (), AAX_SUCCESS);
	}
}

// The direct-data object goes first, with or without Uninitialize: the parameters object,
// released after it, tells no freed object that it goes. The object lives in storage of the
// test's own, filled with a pattern once it is destroyed, so any write into it shows (the
// sanitizer build would see one only in freed heap memory).
TEST (AAXPrivateData, DirectDataReleasedFirstIsNotToldOfTheParametersObjectGoing)
{
	for (const bool uninitialised : {true, false})
	{
		SCOPED_TRACE (uninitialised ? "Uninitialize, then destroy" : "destroyed without Uninitialize");
		CountingHost host;
		std::unique_ptr<AAX_IEffectParameters> parameters = initialisedParameters (host);
		ASSERT_TRUE (parameters);
		alignas (ZEM_AAX_DirectData) unsigned char storage[sizeof (ZEM_AAX_DirectData)];
		auto* directData = new (storage) ZEM_AAX_DirectData ();
		ASSERT_EQ (directData->Initialize (&host, parameters.get ()), AAX_SUCCESS);
		// A second Initialize on the same instance links it once.
		ASSERT_EQ (directData->Initialize (&host, parameters.get ()), AAX_SUCCESS);
		if (uninitialised)
		{
			EXPECT_EQ (directData->Uninitialize (), AAX_SUCCESS);
		}
		directData->~ZEM_AAX_DirectData ();
		constexpr unsigned char kGone = 0xA5;
		std::memset (storage, kGone, sizeof (storage));
		parameters->Uninitialize ();
		parameters.reset ();
		EXPECT_EQ (std::count (std::begin (storage), std::end (storage), kGone), static_cast<std::ptrdiff_t> (sizeof (storage)));
	}
}

TEST (AAXPrivateData, MessagesTravelBothWaysThroughBlock21)
{
	aaxtest::InProcessPlugin plugin;
	aaxtest::RecordingController& product = plugin.recordProduct ();
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	AlgorithmMessageBlock& messages = messageBlock (plugin);

	const char toProcessor[] = {1, 2, 3, 4, 5};
	ASSERT_TRUE (w.sendMessageToProcessor (toProcessor, 5));
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (messages.toProcessorLength, 5);
	EXPECT_EQ (std::memcmp (messages.toProcessor, toProcessor, 5), 0);
	EXPECT_EQ (w.outgoingLength, 0);
	EXPECT_EQ (w.messageBlock->toProcessorLength, 0);   // the wrapper's copy keeps nothing
	plugin.host ().process (64);
	EXPECT_EQ (messages.toProcessorLength, 0);           // consumed by the algorithm

	const char toController[] = "processor says hello";
	ZEM_AAX_MasterAudioEffectWrapper& master = *parameterBlock (plugin).wrapper ();
	EXPECT_FALSE (master.sendMessageToController (toController, 513));
	EXPECT_FALSE (master.sendMessageToController (nullptr, 3));
	EXPECT_FALSE (master.sendMessageToController (toController, 0));
	ASSERT_TRUE (master.sendMessageToController (toController, sizeof (toController)));
	plugin.host ().process (64);
	EXPECT_EQ (master.messageLength, 0);
	EXPECT_EQ (messages.toControllerLength, static_cast<int64_t> (sizeof (toController)));
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	ASSERT_EQ (product.messages.size (), 1u);
	EXPECT_EQ (product.messages[0], std::vector<char> (toController, toController + sizeof (toController)));
	EXPECT_EQ (messages.toControllerLength, 0);

	// A length that the buffer cannot hold is no message: dropped, and the block cleared.
	for (int64_t length : {int64_t {513}, int64_t {-4}, int64_t {1} << 40})
	{
		messages.toControllerLength = length;
		EXPECT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
		EXPECT_EQ (product.messages.size (), 1u) << length;
		EXPECT_EQ (messages.toControllerLength, 0);
	}
}

// The host's direct access for one wake-up, with the algorithm running in between: after the
// timer has read the message block, and before its first write to any block, `algorithm` runs
// once, as the audio thread may run between the two on a real host.
class InterleavingAccess : public AAX_IPrivateDataAccess
{
public:
	InterleavingAccess (AAX_IPrivateDataAccess& host, std::function<void ()> algorithm)
	: host (host), algorithm (std::move (algorithm))
	{
	}
	AAX_Result ReadPortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, void* out) override
	{
		messagesRead = messagesRead || field == kFieldMessages;
		return host.ReadPortDirect (field, offset, size, out);
	}
	AAX_Result WritePortDirect (AAX_CFieldIndex field, uint32_t offset, uint32_t size, const void* in) override
	{
		runAlgorithmOnce ();
		return host.WritePortDirect (field, offset, size, in);
	}
	// For a wake-up that writes nothing after its read: the algorithm runs after it instead.
	void runAlgorithmOnce ()
	{
		if (messagesRead && !ran)
		{
			ran = true;
			algorithm ();
		}
	}
	bool ran = false;

private:
	AAX_IPrivateDataAccess& host;
	std::function<void ()> algorithm;
	bool messagesRead = false;
};

TEST (AAXPrivateData, WhatTheAlgorithmWritesDuringAWakeUpStays)
{
	const char fromController[] = {1, 2, 3, 4, 5};
	const char fromProcessor[] = "processor says hello";
	const char earlier[] = "an earlier message";
	struct Case
	{
		const char* name;
		bool controllerSends;        // the wake-up has a message of its own to post
		bool processorHadSent;       // the block holds a message for the controller at the read
	};
	const Case cases[] = {
		{"the wake-up posts while the algorithm posts", true, false},
		{"the wake-up takes a message while the algorithm posts the next", false, true},
		{"both", true, true},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE (c.name);
		aaxtest::InProcessPlugin plugin;
		aaxtest::RecordingController& product = plugin.recordProduct ();
		ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
		AlgorithmMessageBlock& messages = messageBlock (plugin);
		ZEM_AAX_MasterAudioEffectWrapper& master = *parameterBlock (plugin).wrapper ();
		if (c.processorHadSent)
		{
			ASSERT_TRUE (master.sendMessageToController (earlier, sizeof (earlier)));
			plugin.host ().process (64);
		}
		if (c.controllerSends)
		{
			ASSERT_TRUE (w.sendMessageToProcessor (fromController, sizeof (fromController)));
		}

		InterleavingAccess access (plugin.host (), [&] {
			ASSERT_TRUE (master.sendMessageToController (fromProcessor, sizeof (fromProcessor)));
			plugin.host ().process (64);
		});
		EXPECT_EQ (plugin.host ().directData ()->TimerWakeup (&access), AAX_SUCCESS);
		access.runAlgorithmOnce ();
		ASSERT_TRUE (access.ran);

		// Ours is in the block for the algorithm; the algorithm's own reaches the controller,
		// after any it had sent before, once the audio and the timer have run again.
		if (c.controllerSends)
		{
			EXPECT_EQ (messages.toProcessorLength, static_cast<int64_t> (sizeof (fromController)));
			EXPECT_EQ (std::memcmp (messages.toProcessor, fromController, sizeof (fromController)), 0);
		}
		plugin.host ().process (64);
		EXPECT_EQ (messages.toProcessorLength, 0);
		ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
		std::vector<std::vector<char>> expected;
		if (c.processorHadSent)
			expected.emplace_back (earlier, earlier + sizeof (earlier));
		expected.emplace_back (fromProcessor, fromProcessor + sizeof (fromProcessor));
		EXPECT_EQ (product.messages, expected);
	}
}

TEST (AAXPrivateData, AMessageTheAlgorithmHasNotTakenIsNeitherDroppedNorOverwritten)
{
	aaxtest::InProcessPlugin plugin;
	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	AlgorithmMessageBlock& messages = messageBlock (plugin);
	const char first[] = {1, 2, 3};
	const char second[] = {7, 8, 9, 10};
	ASSERT_TRUE (w.sendMessageToProcessor (first, sizeof (first)));
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	// No audio ran: a wake-up with nothing new leaves the message where it is.
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (messages.toProcessorLength, static_cast<int64_t> (sizeof (first)));
	EXPECT_EQ (std::memcmp (messages.toProcessor, first, sizeof (first)), 0);
	// A newer message waits until the algorithm has taken the first.
	ASSERT_TRUE (w.sendMessageToProcessor (second, sizeof (second)));
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (messages.toProcessorLength, static_cast<int64_t> (sizeof (first)));
	EXPECT_EQ (std::memcmp (messages.toProcessor, first, sizeof (first)), 0);
	plugin.host ().process (64);
	EXPECT_EQ (messages.toProcessorLength, 0);
	ASSERT_EQ (plugin.host ().timerWakeup (), AAX_SUCCESS);
	EXPECT_EQ (messages.toProcessorLength, static_cast<int64_t> (sizeof (second)));
	EXPECT_EQ (std::memcmp (messages.toProcessor, second, sizeof (second)), 0);
	EXPECT_EQ (w.outgoingLength, 0);
}

} // namespace
