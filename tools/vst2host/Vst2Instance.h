// One effect of a VST2 plug-in as a host drives it: created through the entry point with this
// host's callback, which answers the plug-in's questions and logs every call it makes; the
// dispatcher's opcodes with canary-guarded text buffers; processing in both precisions; the
// parameters and the chunk. Destroying it closes the effect (the plug-in then deletes itself).
#pragma once

#include "tools/vst2host/HostTextBuffer.h"
#include "tools/vst2host/Vst2Module.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vst2host {

struct HostCall
{
	VstInt32 opcode;
	VstInt32 index;
	VstIntPtr value;
	float opt;
	bool duringCreation;   // made before the entry point returned
};

struct HostText
{
	std::string text;
	bool guardIntact;
	bool terminated;
};

class Vst2Instance
{
public:
	static constexpr VstInt32 kHostVersion = 2400;

	// Null with a reason when the entry point gives no valid effect record.
	static std::unique_ptr<Vst2Instance> create (PluginEntry entry, std::string& error);
	~Vst2Instance ();
	Vst2Instance (const Vst2Instance&) = delete;
	Vst2Instance& operator= (const Vst2Instance&) = delete;

	AEffect* effect () const { return record; }
	VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);
	// A string opcode into a buffer of exactly maxChars characters plus the terminator.
	HostText text (VstInt32 opcode, VstInt32 index, size_t maxChars, VstIntPtr value = 0);

	// The host's usual set-up: open, sample rate, block size, resume, start processing.
	void start (float sampleRate, VstInt32 blockSize);
	// Stop processing, suspend.
	void stop ();
	void process (float** inputs, float** outputs, VstInt32 frames);
	void process (double** inputs, double** outputs, VstInt32 frames);
	void setParameter (VstInt32 index, float value);
	float getParameter (VstInt32 index);

	// The chunk the effect hands out, copied; false when it gives none.
	bool getChunk (std::vector<char>& chunk);
	VstIntPtr setChunk (std::vector<char> chunk);

	// What the plug-in asked of the host, in order.
	std::vector<HostCall> calls () const;
	void clearCalls ();
	size_t countCalls (VstInt32 opcode) const;
	// The transport the host reports through get-time.
	VstTimeInfo& timeInfo () { return transport; }

private:
	Vst2Instance () = default;
	static VstIntPtr hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
	                               float opt);
	VstIntPtr answer (VstInt32 opcode, VstInt32 index, VstIntPtr value, float opt);

	AEffect* record = nullptr;
	bool creating = false;
	float sampleRate = 44100.0f;
	VstInt32 blockSize = 512;
	VstTimeInfo transport {};
	mutable std::mutex logLock;
	std::vector<HostCall> log;
};

} // namespace vst2host
