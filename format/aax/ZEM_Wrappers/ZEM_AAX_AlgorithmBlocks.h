// The algorithm's context and its private data blocks, as the description declares them and
// the host allocates them. Neither the controller side nor the algorithm holds a pointer to the
// other: parameters, latency and messages cross only through these blocks and the host's ports.
#pragma once

#include "core/MessageLimits.h"
#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_MasterAudioEffectWrapper.h"
#include "platform/aax/AAX.h"

#include <cstddef>
#include <cstdint>
#include <new>

class AAX_IMIDINode;

// Field indices of the algorithm context.
enum ZEM_AAX_Field : AAX_CFieldIndex
{
	kFieldBypass = 0,
	kFieldFirstParameterPort = 1,   // ports 1..8 carry parameters 0..7
	kFieldAudioIn = 9,
	kFieldAudioOut = 10,
	kFieldBufferLength = 11,
	kFieldSampleRate = 12,
	kFieldMeters = 13,
	kFieldMIDIInput = 14,
	kFieldTransport = 16,
	kFieldParameterBlock = 17,
	kFieldLatency = 18,
	kFieldLastSampleRate = 19,
	kFieldProcessor = 20,
	kFieldMessages = 21,
	kFieldSpareMessages = 22,
	kFieldCount = 23,
};

// Slot values of the parameter block.
constexpr float kSlotNeverSet = -1.666f;
constexpr float kSlotApplied = -1.0f;        // nothing pending
constexpr float kMeterNoValue = 1.2345679f;  // a custom meter the processor gave no value for
constexpr float kMeterOffset = 0.1f;         // a custom meter carries its reading plus this
constexpr int32_t kLatencyNotReported = -1;

// Private block 17: the parameter slots and the processor's services object.
struct AlgorithmParameterBlock
{
	float slots[kProductParameterCount];
	alignas (ZEM_AAX_MasterAudioEffectWrapper) unsigned char wrapperStorage[sizeof (ZEM_AAX_MasterAudioEffectWrapper)];

	ZEM_AAX_MasterAudioEffectWrapper* wrapper ()
	{
		return std::launder (reinterpret_cast<ZEM_AAX_MasterAudioEffectWrapper*> (wrapperStorage));
	}
};
static_assert (sizeof (AlgorithmParameterBlock) == 800, "the parameter block is 800 bytes");
static_assert (offsetof (AlgorithmParameterBlock, wrapperStorage) == 184, "the wrapper follows the 45 slots");

// Private blocks 21 and 22: one message each way.
struct AlgorithmMessageBlock
{
	char toProcessor[kMaxServiceMessageSize];
	int64_t toProcessorLength;   // 0 = none
	char toController[kMaxServiceMessageSize];
	int64_t toControllerLength;  // 0 = none
};
static_assert (sizeof (AlgorithmMessageBlock) == 1040, "the message block is 1040 bytes");

// Private block 20: the product's processor, constructed in place. The mark word tells a block
// holding a live processor (which must be destroyed before the block is reused) from fresh host
// memory: it holds the block's own address mixed with a constant, which garbage does not.
struct ProcessorBlock
{
	uint64_t liveMark;
	alignas (ZEMAlgorithmsTesterEffect) unsigned char storage[sizeof (ZEMAlgorithmsTesterEffect)];

	ZEMAlgorithmsTesterEffect* processor ()
	{
		return std::launder (reinterpret_cast<ZEMAlgorithmsTesterEffect*> (storage));
	}
	uint64_t expectedMark () const
	{
		return 0x5A454D50726F63ull ^ static_cast<uint64_t> (reinterpret_cast<uintptr_t> (this));
	}
	bool holdsProcessor () const { return liveMark == expectedMark (); }
};

// The context the host hands the callback: one pointer per field, in field order (field 15 is
// not described and stays null).
struct ZEM_AAX_AlgorithmContext
{
	int32_t* bypass;                            // 0: nonzero = bypassed
	float* parameterPorts[kPresetParameterCount];  // 1..8
	float** audioIn;                            // 9
	float** audioOut;                           // 10
	int32_t* bufferLength;                      // 11
	AAX_CSampleRate* sampleRate;                // 12
	float** meterTaps;                          // 13: one tap per meter of the description
	AAX_IMIDINode* midiInput;                   // 14
	void* notDescribed;                         // 15
	AAX_IMIDINode* transportNode;               // 16
	AlgorithmParameterBlock* parameterBlock;    // 17
	int32_t* latency;                           // 18
	float* lastSampleRate;                      // 19
	ProcessorBlock* processorBlock;             // 20
	AlgorithmMessageBlock* messages;            // 21
	AlgorithmMessageBlock* spareMessages;       // 22
};
static_assert (sizeof (ZEM_AAX_AlgorithmContext) == kFieldCount * sizeof (void*), "one pointer per field");
static_assert (offsetof (ZEM_AAX_AlgorithmContext, transportNode) == kFieldTransport * sizeof (void*), "field order");
static_assert (offsetof (ZEM_AAX_AlgorithmContext, spareMessages) == kFieldSpareMessages * sizeof (void*), "field order");
