// One plug-in instance in host memory.
#include "tools/aaxhost/HostInstance.h"

#include "platform/aax/AAX_IEffectDirectData.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_SPlugInChunk.h"
#include "tools/aaxhost/PluginModule.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace aaxhost {

namespace {
constexpr size_t kBlockAlignment = 64;
constexpr unsigned char kGuardPattern = 0xCD;
// 4096 guard bytes follow each chunk's data, so a plug-in that writes a whole state past the end
// still lands inside memory that is checked.
constexpr size_t kGuardBytes = 4096;   // room to catch a whole state written beyond the allocation

using CreateParameters = AAX_IEffectParameters* (*) ();
using CreateDirectData = AAX_IEffectDirectData* (*) ();

size_t alignedSize (size_t size)
{
	// Rounds up to a multiple of 64: 100 gives 128, and 64 stays 64.
	return (size + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment;
}

// A chunk allocation: the header and capacity data bytes, then guard bytes that tell whether
// the plug-in wrote beyond.
struct ChunkAllocation
{
	// Every byte starts as the guard pattern. The constructor then zeroes the header and sets
	// fSize to the capacity, which tells the plug-in how much room it has.
	std::vector<char> bytes;
	explicit ChunkAllocation (uint32_t capacity)
	: bytes (AAX_ChunkAllocationSize (capacity) + kGuardBytes, static_cast<char> (kGuardPattern))
	{
		std::memset (bytes.data (), 0, sizeof (AAX_SPlugInChunkHeader));
		chunk ()->fSize = static_cast<int32_t> (capacity);
	}
	AAX_SPlugInChunk* chunk () { return reinterpret_cast<AAX_SPlugInChunk*> (bytes.data ()); }
	bool guardIntact (uint32_t capacity) const
	{
		// Checking starts right after the capacity data bytes, so any byte past them that no
		// longer holds the pattern counts as an overrun.
		const size_t start = sizeof (AAX_SPlugInChunkHeader) + capacity;
		return std::all_of (bytes.begin () + static_cast<long> (start), bytes.end (),
		                    [] (char c) { return c == static_cast<char> (kGuardPattern); });
	}
};
} // namespace

HostInstance::HostInstance (const PluginModule& module, double rate, int maxFrames)
: plugin (module), component (*module.component ()), sampleRate (static_cast<float> (rate)),
  frames (maxFrames > 0 ? maxFrames : 1)
{
	inputs.assign (kChannels, std::vector<float> (static_cast<size_t> (frames), 0.0f));
	outputs.assign (kChannels, std::vector<float> (static_cast<size_t> (frames), 0.0f));
	for (int i = 0; i < kChannels; ++i)
	{
		// The pointer arrays aim into the vectors' storage. The vectors are never resized later,
		// so these pointers stay valid.
		inputPointers[i] = inputs[static_cast<size_t> (i)].data ();
		outputPointers[i] = outputs[static_cast<size_t> (i)].data ();
	}
	hostTransport.setSampleRate (rate);
}

std::unique_ptr<HostInstance> HostInstance::create (const PluginModule& module, double sampleRate, int maxFrames,
                                                    std::string& error)
{
	// The check must come before construction, because the constructor dereferences
	// module.component ().
	if (!module.component () || !module.effect ())
	{
		error = "the module described no component";
		return nullptr;
	}
	std::unique_ptr<HostInstance> instance (new HostInstance (module, sampleRate, maxFrames));
	// On failure the returned null destroys the partial instance. Its destructor releases whatever
	// was made, and it skips the removal call because added is still false.
	if (!instance->build (error))
		return nullptr;
	return instance;
}

bool HostInstance::build (std::string& error)
{
	const RecordedEffect& effect = *plugin.effect ();
	auto createParameters = reinterpret_cast<CreateParameters> (effect.procPtr (kAAX_ProcPtrID_Create_EffectParameters));
	auto createDirectData = reinterpret_cast<CreateDirectData> (effect.procPtr (kAAX_ProcPtrID_Create_EffectDirectData));
	if (!createParameters)
	{
		error = "no parameters object registered";
		return false;
	}
	effectParameters = createParameters ();
	if (!effectParameters)
	{
		error = "the parameters object's create function gave nothing";
		return false;
	}
	// The automation gets the parameters object before Initialize, so a value posted during
	// Initialize can already be echoed.
	hostAutomation.setParameters (effectParameters);
	AAX_Result result = effectParameters->Initialize (this, &hostAutomation);
	if (result != AAX_SUCCESS)
	{
		error = "the parameters object's Initialize failed: " + std::to_string (result);
		return false;
	}
	// The direct-data object is optional, but if one is registered it must be made and
	// initialised.
	if (createDirectData)
	{
		effectDirectData = createDirectData ();
		if (!effectDirectData || effectDirectData->Initialize (this, effectParameters) != AAX_SUCCESS)
		{
			error = "the direct-data object could not be made";
			return false;
		}
	}

	AAX_CFieldIndex highest = 0;
	for (const RecordedField& field : component.fields)
		highest = std::max (highest, field.index);
	// The context is indexed by field index; indices no field uses stay null.
	context.assign (static_cast<size_t> (highest) + 1, nullptr);
	for (const RecordedField& field : component.fields)
	{
		void*& slot = context[static_cast<size_t> (field.index)];
		switch (field.kind)
		{
			case RecordedField::Kind::DataInPort:
			case RecordedField::Kind::PrivateData:
			{
				const size_t size = static_cast<size_t> (field.size);
				// The block size is rounded up to a multiple of 64 as aligned_alloc requires, and
				// the whole rounded block is filled with the fresh pattern.
				auto* data = static_cast<unsigned char*> (std::aligned_alloc (kBlockAlignment, alignedSize (size)));
				if (!data)
				{
					error = "no memory for field " + std::to_string (field.index);
					return false;
				}
				// Host memory is not zeroed: the plug-in's own initialisation must fill it.
				std::memset (data, kFreshMemoryPattern, alignedSize (size));
				blocks.push_back ({field.index, static_cast<uint32_t> (size), field.kind == RecordedField::Kind::DataInPort, data});
				slot = data;
				break;
			}
			case RecordedField::Kind::AudioIn: slot = inputPointers; break;
			case RecordedField::Kind::AudioOut: slot = outputPointers; break;
			case RecordedField::Kind::BufferLength: slot = &blockLength; break;
			case RecordedField::Kind::SampleRate: slot = &sampleRate; break;
			case RecordedField::Kind::Meters:
				// The taps are sized once and never resized, so tapPointers stays valid for the
				// context.
				taps.assign (field.meterIDs.size (), 0.0f);
				tapPointers.clear ();
				for (float& tap : taps)
					tapPointers.push_back (&tap);
				slot = tapPointers.data ();
				break;
			case RecordedField::Kind::MIDINode:
				// A transport-type node gets the node wired to the host transport, and any other
				// type gets the plain one.
				slot = field.nodeType == AAX_eMIDINodeType_Transport ? static_cast<AAX_IMIDINode*> (&transportNode)
				                                                    : static_cast<AAX_IMIDINode*> (&plainNode);
				break;
		}
	}
	// Resets run only after every field has its slot, and the first failure ends the build.
	for (const Block& b : blocks)
	{
		result = effectParameters->ResetFieldData (b.field, b.data, b.size);
		if (result != AAX_SUCCESS)
		{
			error = "ResetFieldData of field " + std::to_string (b.field) + " failed: " + std::to_string (result);
			return false;
		}
	}
	if (component.instanceInitProc)
		component.instanceInitProc (context.data (), AAX_eComponentInstanceInitAction_AddingNewInstance);
	// added marks that the algorithm was told about this instance, so the destructor tells it of
	// the removal only in that case.
	added = true;
	effectParameters->GenerateCoefficients ();
	return true;
}

HostInstance::~HostInstance ()
{
	// The algorithm hears of the removal before the objects are released. The direct-data object,
	// which was initialised with the parameters object, goes first, and the blocks are freed last.
	if (added && component.instanceInitProc)
		component.instanceInitProc (context.data (), AAX_eComponentInstanceInitAction_RemovingInstance);
	if (effectDirectData)
	{
		effectDirectData->Uninitialize ();
		delete effectDirectData;
	}
	if (effectParameters)
	{
		effectParameters->Uninitialize ();
		delete effectParameters;
	}
	for (Block& b : blocks)
		std::free (b.data);
}

// The search is linear over the private blocks and ports only. Audio, meter and MIDI fields are
// not found, so fieldData gives null and fieldSize gives 0 for them.
const HostInstance::Block* HostInstance::block (AAX_CFieldIndex field) const
{
	for (const Block& b : blocks)
		if (b.field == field)
			return &b;
	return nullptr;
}

void* HostInstance::fieldData (AAX_CFieldIndex field) const
{
	const Block* b = block (field);
	return b ? b->data : nullptr;
}

uint32_t HostInstance::fieldSize (AAX_CFieldIndex field) const
{
	const Block* b = block (field);
	return b ? b->size : 0;
}

float HostInstance::meterTap (int index) const
{
	return index >= 0 && index < meterCount () ? taps[static_cast<size_t> (index)] : 0.0f;
}

void HostInstance::beforeBlock (int blockFrames)
{
	// GenerateCoefficients runs before every block, so parameter changes reach the algorithm's
	// ports ahead of the audio.
	effectParameters->GenerateCoefficients ();
	// The length is capped at the buffers' size. For example, 512 frames asked of 256-frame
	// buffers gives a block of 256.
	blockLength = std::min (blockFrames, frames);
	// The peak meters show each block's peak: the host takes them back to 0 before the block.
	if (resettingPeakTaps)
		for (size_t i = 0; i < taps.size () && i < 2; ++i)
			taps[i] = 0.0f;
}

void HostInstance::afterBlock ()
{
	hostTransport.advance (blockLength, sampleRate);
}

void HostInstance::process (int blockFrames)
{
	processTogether ({this}, blockFrames);
}

void HostInstance::processTogether (const std::vector<HostInstance*>& instances, int blockFrames)
{
	if (instances.empty ())
		return;
	std::vector<void*> contexts;
	for (HostInstance* instance : instances)
	{
		instance->beforeBlock (blockFrames);
		contexts.push_back (instance->context.data ());
	}
	// One call of the front instance's processProc handles every context, so all the instances
	// must share one component.
	instances.front ()->component.processProc (contexts.data (), contexts.data () + contexts.size ());
	for (HostInstance* instance : instances)
		instance->afterBlock ();
}

AAX_Result HostInstance::timerWakeup ()
{
	// Without a direct-data object, the wakeup succeeds and does nothing.
	return effectDirectData ? effectDirectData->TimerWakeup (this) : AAX_SUCCESS;
}

AAX_Result HostInstance::saveChunk (AAX_CTypeID id, std::vector<char>& data)
{
	uint32_t size = 0;
	AAX_Result result = effectParameters->GetChunkSize (id, &size);
	if (result != AAX_SUCCESS)
		return result;
	bool overrun = false;
	// The allocation is exactly the size the plug-in reported. Writing past it turns even a
	// successful GetChunk into AAX_ERROR_INCORRECT_CHUNK_SIZE.
	result = saveChunkInto (id, size, data, overrun);
	return overrun ? AAX_ERROR_INCORRECT_CHUNK_SIZE : result;
}

AAX_Result HostInstance::saveChunkInto (AAX_CTypeID id, uint32_t capacity, std::vector<char>& data, bool& overrun)
{
	ChunkAllocation allocation (capacity);
	allocation.chunk ()->fChunkID = id;
	const AAX_Result result = effectParameters->GetChunk (id, allocation.chunk ());
	overrun = !allocation.guardIntact (capacity);
	// The data is cleared first, so any failure leaves it empty.
	data.clear ();
	if (result == AAX_SUCCESS)
	{
		const int32_t written = allocation.chunk ()->fSize;
		// After GetChunk, fSize is the count the plug-in wrote. A negative count, or one above the
		// capacity, is rejected as an overrun.
		if (written < 0 || static_cast<uint32_t> (written) > capacity)
		{
			overrun = true;
			return AAX_ERROR_INCORRECT_CHUNK_SIZE;
		}
		data.assign (allocation.chunk ()->fData, allocation.chunk ()->fData + written);
	}
	return result;
}

AAX_Result HostInstance::loadChunk (AAX_CTypeID id, const std::vector<char>& data)
{
	// The capacity equals the data size, and the constructor sets fSize to it. Empty data gives a
	// chunk with a size of 0.
	ChunkAllocation allocation (static_cast<uint32_t> (data.size ()));
	allocation.chunk ()->fChunkID = id;
	if (!data.empty ())
		std::memcpy (allocation.chunk ()->fData, data.data (), data.size ());
	return effectParameters->SetChunk (id, allocation.chunk ());
}

AAX_Result HostInstance::GetSampleRate (AAX_CSampleRate* outSampleRate) const
{
	if (!outSampleRate)
		return AAX_ERROR_NULL_OBJECT;
	*outSampleRate = sampleRate;
	return AAX_SUCCESS;
}

AAX_Result HostInstance::GetSignalLatency (int32_t* outSamples) const
{
	if (!outSamples)
		return AAX_ERROR_NULL_OBJECT;
	*outSamples = latency;
	return AAX_SUCCESS;
}

AAX_Result HostInstance::SetSignalLatency (int32_t inSamples)
{
	// A negative latency is refused. latencySets counts only accepted calls.
	if (inSamples < 0)
		return AAX_ERROR_INVALID_PARAMETER_INDEX;
	latency = inSamples;
	++latencySets;
	return AAX_SUCCESS;
}

AAX_Result HostInstance::GetCurrentMeterValue (AAX_CTypeID inMeterID, float* outMeterValue) const
{
	if (!outMeterValue)
		return AAX_ERROR_NULL_OBJECT;
	// The meter ID is mapped to its position in the description's meter list, which is the same
	// order the taps use.
	const int index = plugin.effect ()->meterIndex (inMeterID);
	if (index < 0 || index >= meterCount ())
		return AAX_ERROR_INVALID_METER_INDEX;
	*outMeterValue = taps[static_cast<size_t> (index)];
	return AAX_SUCCESS;
}

AAX_Result HostInstance::PostPacket (AAX_CFieldIndex inFieldIndex, const void* inPayload, uint32_t inSize)
{
	const Block* b = block (inFieldIndex);
	// Only ports take packets, and the payload must fill the whole port: for a 16-byte port, 8
	// bytes are refused.
	if (!b || !b->isPort)
		return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
	if (!inPayload || inSize != b->size)
		return AAX_ERROR_INCORRECT_CHUNK_SIZE;
	std::memcpy (b->data, inPayload, inSize);
	return AAX_SUCCESS;
}

AAX_Result HostInstance::ReadPortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize,
                                         void* outBuffer)
{
	const Block* b = block (inFieldIndex);
	// Direct access works on private data blocks only, not on ports.
	if (!b || b->isPort)
		return AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS;
	// The bounds are checked without adding offset and size, so the sum cannot wrap. For a
	// 100-byte block, offset 90 with size 20 fails because 20 is more than 10, and an offset above
	// 100 fails first.
	if (!outBuffer || inOffset > b->size || inSize > b->size - inOffset)
		return AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS;
	std::memcpy (outBuffer, b->data + inOffset, inSize);
	return AAX_SUCCESS;
}

AAX_Result HostInstance::WritePortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize,
                                          const void* inBuffer)
{
	const Block* b = block (inFieldIndex);
	if (!b || b->isPort)
		return AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS;
	// The same checks as ReadPortDirect apply here.
	if (!inBuffer || inOffset > b->size || inSize > b->size - inOffset)
		return AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS;
	std::memcpy (b->data + inOffset, inBuffer, inSize);
	return AAX_SUCCESS;
}

} // namespace aaxhost
