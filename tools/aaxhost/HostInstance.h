// One plug-in instance in host memory, as an AAX host keeps it: the parameters object and the
// direct-data object made by the description's create functions, the algorithm context with
// its ports, audio, meter taps, MIDI nodes and private data blocks (allocated here, filled with
// a pattern rather than zeros, and initialised by the parameters object), and the host services
// the objects get: this instance is their controller and private-data access, HostAutomation
// their automation. Removing the instance tells the algorithm first, then releases the objects
// and frees the blocks.
#pragma once

#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IPrivateDataAccess.h"
#include "tools/aaxhost/FakeTransport.h"
#include "tools/aaxhost/HostAutomation.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class AAX_IEffectParameters;
class AAX_IEffectDirectData;

namespace aaxhost {

class PluginModule;
class RecordedComponent;

class HostInstance : public AAX_IController, public AAX_IPrivateDataAccess
{
public:
	static constexpr int kChannels = 2;
	static constexpr unsigned char kFreshMemoryPattern = 0xA5;

	// Null (and the reason in error) when an object cannot be made or a block not initialised.
	static std::unique_ptr<HostInstance> create (const PluginModule& module, double sampleRate, int maxFrames,
	                                             std::string& error);
	~HostInstance () override;
	HostInstance (const HostInstance&) = delete;
	HostInstance& operator= (const HostInstance&) = delete;

	AAX_IEffectParameters* parameters () const { return effectParameters; }
	AAX_IEffectDirectData* directData () const { return effectDirectData; }
	HostAutomation& automation () { return hostAutomation; }
	FakeTransport& transport () { return hostTransport; }
	const PluginModule& module () const { return plugin; }

	int maxFrames () const { return frames; }
	float* input (int channel) { return inputs[static_cast<size_t> (channel)].data (); }
	float* output (int channel) { return outputs[static_cast<size_t> (channel)].data (); }
	void setSampleRate (float rate) { sampleRate = rate; }

	// One block of this instance alone, and several instances in one callback (every one's
	// block the same length). Both post changed parameters first and move the transport after.
	void process (int blockFrames);
	static void processTogether (const std::vector<HostInstance*>& instances, int blockFrames);
	// The host's periodic call of the direct-data object.
	AAX_Result timerWakeup ();

	// Meter taps as the algorithm left them (index in the description's meter list).
	float meterTap (int index) const;
	int meterCount () const { return static_cast<int> (taps.size ()); }
	void resetPeakTaps (bool on) { resettingPeakTaps = on; }

	// The private block or port of a field (null when the field is none of these), its size.
	void* fieldData (AAX_CFieldIndex field) const;
	uint32_t fieldSize (AAX_CFieldIndex field) const;

	// Chunks, as a host saves and restores them.
	AAX_Result saveChunk (AAX_CTypeID id, std::vector<char>& data);
	// GetChunk into an allocation of capacity data bytes; overrun tells whether the plug-in wrote
	// beyond it.
	AAX_Result saveChunkInto (AAX_CTypeID id, uint32_t capacity, std::vector<char>& data, bool& overrun);
	AAX_Result loadChunk (AAX_CTypeID id, const std::vector<char>& data);

	int32_t hostLatency () const { return latency; }
	int latencyChanges () const { return latencySets; }

	// AAX_IController
	AAX_Result GetSampleRate (AAX_CSampleRate* outSampleRate) const override;
	AAX_Result GetSignalLatency (int32_t* outSamples) const override;
	AAX_Result SetSignalLatency (int32_t inSamples) override;
	AAX_Result GetCurrentMeterValue (AAX_CTypeID inMeterID, float* outMeterValue) const override;
	AAX_Result PostPacket (AAX_CFieldIndex inFieldIndex, const void* inPayload, uint32_t inSize) override;
	// AAX_IPrivateDataAccess
	AAX_Result ReadPortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize, void* outBuffer) override;
	AAX_Result WritePortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize,
	                            const void* inBuffer) override;

private:
	struct Block
	{
		AAX_CFieldIndex field;
		uint32_t size;
		bool isPort;
		unsigned char* data;
	};

	HostInstance (const PluginModule& module, double sampleRate, int maxFrames);
	bool build (std::string& error);
	const Block* block (AAX_CFieldIndex field) const;
	void beforeBlock (int blockFrames);
	void afterBlock ();

	const PluginModule& plugin;
	const RecordedComponent& component;
	float sampleRate;
	int frames;
	int32_t blockLength = 0;
	std::vector<std::vector<float>> inputs;
	std::vector<std::vector<float>> outputs;
	float* inputPointers[kChannels] = {};
	float* outputPointers[kChannels] = {};
	std::vector<float> taps;
	std::vector<float*> tapPointers;
	bool resettingPeakTaps = true;
	std::vector<Block> blocks;
	std::vector<void*> context;
	FakeTransport hostTransport;
	FakeMIDINode transportNode {&hostTransport};
	FakeMIDINode plainNode {nullptr};
	HostAutomation hostAutomation;
	AAX_IEffectParameters* effectParameters = nullptr;
	AAX_IEffectDirectData* effectDirectData = nullptr;
	bool added = false;
	int32_t latency = 0;
	int latencySets = 0;
};

} // namespace aaxhost
