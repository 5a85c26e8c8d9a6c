// One effect of a VST2 plug-in as a host drives it.
#include "tools/vst2host/Vst2Instance.h"

#include <cstring>

namespace vst2host {

namespace {
// The instance being created: the plug-in may call the host before its record is known.
thread_local Vst2Instance* instanceBeingCreated = nullptr;
} // namespace

// Two things are set for the whole entry-point call: the thread-local pointer, and the creating
// flag. They let host calls made before the record's user field is set still reach this instance,
// and those calls are logged as made during creation. Both are cleared before the record is
// checked. On failure the record is not stored, so the destructor sends no close. The transport
// starts at the default sample rate, 120 beats per minute and 4/4.
std::unique_ptr<Vst2Instance> Vst2Instance::create (PluginEntry entry, std::string& error)
{
	if (!entry)
	{
		error = "no entry point";
		return nullptr;
	}
	std::unique_ptr<Vst2Instance> instance (new Vst2Instance ());
	instance->creating = true;
	instanceBeingCreated = instance.get ();
	AEffect* effect = entry (&Vst2Instance::hostCallback);
	instanceBeingCreated = nullptr;
	instance->creating = false;
	if (!effect)
	{
		error = "the entry point returned no effect";
		return nullptr;
	}
	if (effect->magic != kEffectMagic || !effect->dispatcher)
	{
		error = "the entry point returned no valid effect record";
		return nullptr;
	}
	// From here on the callback finds this instance through the record's user field, not through
	// the thread-local pointer.
	effect->user = instance.get ();
	instance->record = effect;
	instance->transport.sampleRate = instance->sampleRate;
	instance->transport.tempo = 120.0;
	instance->transport.timeSigNumerator = 4;
	instance->transport.timeSigDenominator = 4;
	return instance;
}

Vst2Instance::~Vst2Instance ()
{
	// Only an instance whose record passed the checks in create sends the close opcode.
	if (record)
		record->dispatcher (record, effClose, 0, 0, nullptr, 0.0f);
}

VstIntPtr Vst2Instance::hostCallback (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* /*ptr*/,
                                      float opt)
{
	// The record's user field wins. During the entry-point call, before create has set it, the
	// callback falls back to the instance this thread is creating. With neither, only the version
	// question gets an answer, so a plug-in asking early still learns a host version.
	Vst2Instance* instance = effect && effect->user ? static_cast<Vst2Instance*> (effect->user) : instanceBeingCreated;
	if (!instance)
		return opcode == audioMasterVersion ? kHostVersion : 0;
	return instance->answer (opcode, index, value, opt);
}

VstIntPtr Vst2Instance::answer (VstInt32 opcode, VstInt32 index, VstIntPtr value, float opt)
{
	{
		// Every call is logged under the lock, because processing may run on another thread while
		// the log is read here.
		std::lock_guard<std::mutex> guard (logLock);
		log.push_back ({opcode, index, value, opt, creating});
	}
	switch (opcode)
	{
		case audioMasterVersion: return kHostVersion;
		// The plug-in gets a pointer into this instance, so what it reads follows samplePos as
		// process advances it and lives as long as the instance.
		case audioMasterGetTime: return reinterpret_cast<VstIntPtr> (&transport);
		// The rate is truncated to an integer, e.g. 44100.0 answers 44100.
		case audioMasterGetSampleRate: return static_cast<VstIntPtr> (sampleRate);
		case audioMasterGetBlockSize: return blockSize;
		case audioMasterAutomate:
		case audioMasterBeginEdit:
		case audioMasterEndEdit:
		case audioMasterIOChanged:
		case audioMasterSizeWindow:
		// These notifications are acknowledged with 1 and nothing else is done; every other opcode
		// answers 0.
		case audioMasterUpdateDisplay: return 1;
		default: return 0;
	}
}

VstIntPtr Vst2Instance::dispatch (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
	return record->dispatcher (record, opcode, index, value, ptr, opt);
}

// The first byte is zeroed, so a plug-in that writes nothing reads back as an empty, terminated
// string. The buffer then reports whether its guard bytes survived and whether a terminator lies
// inside it.
HostText Vst2Instance::text (VstInt32 opcode, VstInt32 index, size_t maxChars, VstIntPtr value)
{
	HostTextBuffer buffer (maxChars);
	buffer.data ()[0] = 0;
	dispatch (opcode, index, value, buffer.data ());
	return {buffer.text (), buffer.guardIntact (), buffer.terminated ()};
}

// The rate and block size are stored before any opcode is sent, so get-sample-rate, get-block-size
// and get-time already answer the new values if the plug-in asks during the opcodes that follow.
void Vst2Instance::start (float rate, VstInt32 block)
{
	sampleRate = rate;
	blockSize = block;
	transport.sampleRate = rate;
	dispatch (effOpen);
	dispatch (effSetSampleRate, 0, 0, nullptr, rate);
	dispatch (effSetBlockSize, 0, block);
	dispatch (effMainsChanged, 0, 1);
	dispatch (effStartProcess);
}

void Vst2Instance::stop ()
{
	dispatch (effStopProcess);
	dispatch (effMainsChanged, 0, 0);
}

// samplePos advances by the frame count given, so get-time reports the position of the next block.
void Vst2Instance::process (float** inputs, float** outputs, VstInt32 frames)
{
	record->processReplacing (record, inputs, outputs, frames);
	transport.samplePos += frames;
}

void Vst2Instance::process (double** inputs, double** outputs, VstInt32 frames)
{
	record->processDoubleReplacing (record, inputs, outputs, frames);
	transport.samplePos += frames;
}

void Vst2Instance::setParameter (VstInt32 index, float value)
{
	record->setParameter (record, index, value);
}

float Vst2Instance::getParameter (VstInt32 index)
{
	return record->getParameter (record, index);
}

// The plug-in keeps the chunk's memory, so the bytes are copied out at once. A size of zero or
// below, or a null pointer, counts as no chunk and leaves the vector untouched.
bool Vst2Instance::getChunk (std::vector<char>& chunk)
{
	void* data = nullptr;
	const VstIntPtr size = dispatch (effGetChunk, 0, 0, &data);
	if (size <= 0 || !data)
		return false;
	chunk.assign (static_cast<const char*> (data), static_cast<const char*> (data) + size);
	return true;
}

// The plug-in's answer is returned unchanged; the callers here treat 0 as accepted. An empty chunk
// is passed as a null pointer with size 0.
VstIntPtr Vst2Instance::setChunk (std::vector<char> chunk)
{
	// The host's own copy: the plug-in must not rely on it outliving the call.
	return dispatch (effSetChunk, 0, static_cast<VstIntPtr> (chunk.size ()), chunk.empty () ? nullptr : chunk.data ());
}

// A copy is returned so the caller can walk it while the plug-in keeps logging.
std::vector<HostCall> Vst2Instance::calls () const
{
	std::lock_guard<std::mutex> guard (logLock);
	return log;
}

void Vst2Instance::clearCalls ()
{
	std::lock_guard<std::mutex> guard (logLock);
	log.clear ();
}

// Counts every logged call with this opcode, whether made during creation or later.
size_t Vst2Instance::countCalls (VstInt32 opcode) const
{
	std::lock_guard<std::mutex> guard (logLock);
	size_t count = 0;
	for (const HostCall& call : log)
		count += call.opcode == opcode ? 1 : 0;
	return count;
}

} // namespace vst2host
