// The algorithm's private blocks as the parameters object initialises them and the direct-data
// object carries values and messages through them, with the adapter linked in and our host
// holding the blocks.
#include "tests/format/aax/support/InProcessPlugin.h"

#include "core/ScopeBufferRegistry.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmProcessProc.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_DirectData.h"

#include <gtest/gtest.h>

#include <cstring>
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

} // namespace
