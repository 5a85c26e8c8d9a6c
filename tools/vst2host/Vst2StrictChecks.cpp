// The host's check mode.
#include "tools/vst2host/Vst2StrictChecks.h"

#include "tools/vst2host/StereoBlock.h"
#include "tools/vst2host/Vst2EditorSession.h"
#include "tools/vst2host/Vst2Instance.h"

#include <cmath>
#include <cstring>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

namespace vst2host {

namespace {

// Parameter indices 0 to 7 are checked; checkRecord expects exactly this many parameters.
constexpr VstInt32 kParamsToCheck = 8;

// Answers 0 to every opcode, the version question included, so checkEntryPoint can expect the
// plug-in to refuse it.
VstIntPtr versionlessHost (AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float)
{
	return 0;
}

// On failure create's reason is copied into detail, so a check only needs to return false.
std::unique_ptr<Vst2Instance> make (PluginEntry entry, std::string& detail)
{
	std::string error;
	auto instance = Vst2Instance::create (entry, error);
	if (!instance)
		detail = error;
	return instance;
}

// Lets a check set its reason and return false in one statement.
bool fail (std::string& detail, const std::string& text)
{
	detail = text;
	return false;
}

// A sine on the left and a slower one on the right, both within full scale.
template <typename Sample>
void fillInput (StereoBlock<Sample>& block, int frames, long long offset)
{
	// offset is the frame position of the block's first sample, so block b of size n starts at b
	// times n and consecutive blocks continue the same waves.
	for (int i = 0; i < frames; ++i)
	{
		const double t = static_cast<double> (offset + i);
		block.input (0)[static_cast<size_t> (i)] = static_cast<Sample> (0.5 * std::sin (0.05 * t));
		block.input (1)[static_cast<size_t> (i)] = static_cast<Sample> (0.25 * std::sin (0.013 * t));
	}
}

// The output of a pass-through block is the input, sample for sample.
template <typename Sample>
bool passesThrough (StereoBlock<Sample>& block, int frames, std::string& detail)
{
	for (int c = 0; c < 2; ++c)
		for (int i = 0; i < frames; ++i)
		{
			const Sample out = block.output (c)[static_cast<size_t> (i)];
			// Checked first so a NaN is reported as such: it never compares equal to the input.
			if (!std::isfinite (static_cast<double> (out)))
				return fail (detail, "a sample that is not a number");
			if (out != block.input (c)[static_cast<size_t> (i)])
				return fail (detail, "the output differs from the input at channel " + std::to_string (c) + ", frame " +
				                         std::to_string (i));
		}
	return true;
}

template <typename Sample>
bool processBlocks (Vst2Instance& instance, int blockSize, int blocks, std::string& detail)
{
	// A block size of 0 still gets a one-frame buffer so the channel pointers are valid. The
	// plug-in is then asked for 0 frames and the comparison covers none.
	StereoBlock<Sample> block (blockSize > 0 ? blockSize : 1);
	for (int b = 0; b < blocks; ++b)
	{
		fillInput (block, blockSize, static_cast<long long> (b) * blockSize);
		instance.process (block.inputs (), block.outputs (), blockSize);
		if (!passesThrough (block, blockSize, detail))
			return false;
	}
	return true;
}

bool textFits (const HostText& text, const std::string& what, std::string& detail)
{
	// An overrun is reported before a missing terminator.
	if (!text.guardIntact)
		return fail (detail, what + " wrote past its buffer");
	if (!text.terminated)
		return fail (detail, what + " is not terminated within its buffer");
	return true;
}

// Values are compared exactly, so any rounding in a round trip fails.
bool sameParameters (Vst2Instance& a, Vst2Instance& b, std::string& detail)
{
	for (VstInt32 i = 0; i < kParamsToCheck; ++i)
		if (a.getParameter (i) != b.getParameter (i))
			return fail (detail, "parameter " + std::to_string (i) + " differs");
	return true;
}

// A plug-in passes only if it returns null both for a null callback and for one that answers
// version 0 to every question.
bool checkEntryPoint (PluginEntry entry, std::string& detail)
{
	if (entry (nullptr))
		return fail (detail, "an effect for a null host callback");
	if (entry (&versionlessHost))
		return fail (detail, "an effect for a host that answers version 0");
	return true;
}

// The record is compared to fixed expectations for this plug-in: 8 parameters, 1 program, stereo
// in and out, a fixed unique id, VST version, category and vendor version, and the replacing,
// chunk and double flags. The no-sound-in-stop flag is required only once a sample rate has been
// set.
bool checkRecord (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	// e refers to the plug-in's own record, so the flags read after the dispatch below show what
	// the plug-in changed.
	const AEffect& e = *instance->effect ();
	const VstInt32 needed = effFlagsCanReplacing | effFlagsProgramChunks | effFlagsCanDoubleReplacing;
	if (e.numParams != 8 || e.numPrograms != 1 || e.numInputs != 2 || e.numOutputs != 2)
		return fail (detail, "unexpected parameter, program or channel counts");
	if (e.uniqueID != vstFourCharId ('w', '9', 'V', 'k'))
		return fail (detail, "unexpected unique id");
	if ((e.flags & needed) != needed)
		return fail (detail, "flags lack replacing, chunks or double replacing");
	if (!e.object || !e.processReplacing || !e.processDoubleReplacing || !e.setParameter || !e.getParameter)
		return fail (detail, "a missing callback");
	if (instance->dispatch (effGetVstVersion) != 2400 || instance->dispatch (effGetPlugCategory) != kPlugCategSpacializer ||
	    instance->dispatch (effGetVendorVersion) != 0x20001)
		return fail (detail, "unexpected VST version, category or vendor version");
	instance->dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	if ((e.flags & effFlagsNoSoundInStop) == 0)
		return fail (detail, "no no-sound-in-stop flag after the sample rate");
	return true;
}

// Only the version question may come before the entry point returns; any other logged call flagged
// as during creation fails the check.
bool checkNoHostCallDuringCreation (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	for (const HostCall& call : instance->calls ())
		if (call.duringCreation && call.opcode != audioMasterVersion)
			return fail (detail, "host opcode " + std::to_string (call.opcode) + " before the entry point returned");
	return true;
}

bool checkStringOpcodes (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	// Each parameter's name, label and display are read at three values, because the display
	// depends on the value. Every buffer holds exactly the opcode's limit plus a terminator.
	const float values[] = {0.0f, 0.37f, 1.0f};
	for (float value : values)
		for (VstInt32 i = 0; i < kParamsToCheck; ++i)
		{
			instance->setParameter (i, value);
			const std::string at = " of parameter " + std::to_string (i);
			if (!textFits (instance->text (effGetParamName, i, kVstMaxParamStrLen), "the name" + at, detail) ||
			    !textFits (instance->text (effGetParamLabel, i, kVstMaxParamStrLen), "the label" + at, detail) ||
			    !textFits (instance->text (effGetParamDisplay, i, kVstMaxParamStrLen), "the display" + at, detail))
				return false;
		}
	if (!textFits (instance->text (effGetProgramName, 0, kVstMaxProgNameLen), "the program name", detail))
		return false;
	// Indices past the one program, up to 100000, must still answer within the buffer.
	for (VstInt32 i : {0, 1, 7, 8, 511, 512, 100000})
		if (!textFits (instance->text (effGetProgramNameIndexed, i, kVstMaxProgNameLen), "indexed program name " + std::to_string (i),
		               detail))
			return false;
	const HostText effect = instance->text (effGetEffectName, 0, kVstMaxEffectNameLen);
	const HostText vendor = instance->text (effGetVendorString, 0, kVstMaxVendorStrLen);
	const HostText product = instance->text (effGetProductString, 0, kVstMaxProductStrLen);
	if (!textFits (effect, "the effect name", detail) || !textFits (vendor, "the vendor", detail) ||
	    !textFits (product, "the product", detail))
		return false;
	// The names must not only fit but also be non-empty.
	if (effect.text.empty () || vendor.text.empty () || product.text.empty ())
		return fail (detail, "an empty effect name, vendor or product");
	// The parameter-properties record, with guard bytes behind it.
	for (VstInt32 i = 0; i < kParamsToCheck; ++i)
	{
		// 32 guard bytes follow the record and are filled with the canary the text buffers use;
		// the record itself starts zeroed.
		unsigned char bytes[sizeof (VstParameterProperties) + 32];
		std::memset (bytes, 0, sizeof (VstParameterProperties));
		std::memset (bytes + sizeof (VstParameterProperties), HostTextBuffer::kCanary, 32);
		auto* properties = reinterpret_cast<VstParameterProperties*> (bytes);
		// The plug-in must answer 1 for each of the 8 parameters.
		if (instance->dispatch (effGetParameterProperties, i, 0, properties) != 1)
			return fail (detail, "no properties of parameter " + std::to_string (i));
		for (size_t k = sizeof (VstParameterProperties); k < sizeof (bytes); ++k)
			if (bytes[k] != HostTextBuffer::kCanary)
				return fail (detail, "the properties of parameter " + std::to_string (i) + " wrote past the record");
		// memchr looks for a terminator within each label's fixed length.
		if (!std::memchr (properties->label, 0, kVstMaxLabelLen) || !std::memchr (properties->shortLabel, 0, kVstMaxShortLabelLen))
			return fail (detail, "an unterminated label of parameter " + std::to_string (i));
	}
	return true;
}

// Each of the 8 parameters is set to values in range, out of range and non-finite. Every value
// read back must lie in 0..1, and a NaN must leave the previous value unchanged. -0.0 passes the
// range test because it compares equal to 0.
bool checkParameterRange (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	const float inf = std::numeric_limits<float>::infinity ();
	const float nan = std::numeric_limits<float>::quiet_NaN ();
	const float values[] = {0.25f, nan, inf, -inf, -1.0f, 2.0f, 1e30f, -0.0f, 0.75f};
	for (VstInt32 i = 0; i < kParamsToCheck; ++i)
		for (float value : values)
		{
			const float before = instance->getParameter (i);
			instance->setParameter (i, value);
			const float after = instance->getParameter (i);
			// Written as a negation so that a NaN read back also fails, since both comparisons are
			// false for it.
			if (!(after >= 0.0f && after <= 1.0f))
				return fail (detail, "parameter " + std::to_string (i) + " answers a value outside 0..1");
			if (std::isnan (value) && after != before)
				return fail (detail, "a NaN changed parameter " + std::to_string (i));
		}
	// Indices the record does not have answer without harm.
	instance->setParameter (-1, 0.5f);
	// These calls pass as long as the plug-in survives them; only the read at 100000 is judged.
	instance->setParameter (100000, 0.5f);
	const float outside = instance->getParameter (100000);
	return outside >= 0.0f && outside <= 1.0f ? true : fail (detail, "an index outside the record answers outside 0..1");
}

// 6 rates, 4 block sizes and 2 precisions give 48 fresh instances. Each is sent three invalid
// rates, started, run for 3 blocks and required to pass audio through unchanged. The first failure
// appends its case to detail, e.g. " (96000 Hz, block 17, 64-bit)".
bool checkProcessing (PluginEntry entry, std::string& detail)
{
	const float rates[] = {22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f, 384000.0f};
	const int blocks[] = {0, 1, 17, 4096};
	for (float rate : rates)
		for (int block : blocks)
			for (bool doublePrecision : {false, true})
			{
				auto instance = make (entry, detail);
				if (!instance)
					return false;
				// Rates that are no rates come first and must change nothing.
				for (float bad : {std::numeric_limits<float>::quiet_NaN (), 0.0f, -48000.0f})
					instance->dispatch (effSetSampleRate, 0, 0, nullptr, bad);
				instance->start (rate, block);
				instance->dispatch (effSetProcessPrecision, 0, doublePrecision ? 1 : 0);
				const bool passed = doublePrecision ? processBlocks<double> (*instance, block, 3, detail)
				                                    : processBlocks<float> (*instance, block, 3, detail);
				// The instance is stopped before the result is judged, so a failing instance is
				// suspended before it is destroyed.
				instance->stop ();
				if (!passed)
				{
					detail += " (" + std::to_string (static_cast<int> (rate)) + " Hz, block " + std::to_string (block) +
					          (doublePrecision ? ", 64-bit)" : ", 32-bit)");
					return false;
				}
			}
	return true;
}

// In place, the outputs point at the input buffers, so the audio must come back unchanged. The
// calls that follow pass null pointer arrays, null channel pointers and a negative frame count;
// they pass if the plug-in survives them, because nothing is compared.
bool checkInPlaceAndNullBuffers (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	instance->start (48000.0f, 64);
	StereoBlock<float> block (64);
	fillInput (block, 64, 0);
	// The input is copied before processing, because in place the plug-in writes over it.
	std::vector<float> expected[2] = {block.input (0), block.input (1)};
	instance->process (block.inputs (), block.inputs (), 64);
	for (int c = 0; c < 2; ++c)
		if (block.input (c) != expected[c])
			return fail (detail, "in-place processing changed the audio");
	instance->process (static_cast<float**> (nullptr), static_cast<float**> (nullptr), 64);
	instance->process (block.inputs (), static_cast<float**> (nullptr), 64);
	float* none[2] = {nullptr, nullptr};
	instance->process (none, none, 64);
	instance->process (block.inputs (), block.outputs (), -5);
	instance->stop ();
	return true;
}

// Each case gives input and output channel counts and the expected answer. Stereo or mono in with
// mono or stereo out are accepted; more inputs than outputs, no input, and 6 or 8 channels are
// refused. The input arrangement goes through value as a pointer and the output through ptr.
bool checkSpeakerArrangements (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	struct Case
	{
		VstInt32 ins, outs;
		VstIntPtr accepted;
	};
	const Case cases[] = {{2, 2, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 0}, {0, 2, 0}, {6, 6, 0}, {8, 8, 0}};
	for (const Case& c : cases)
	{
		VstSpeakerArrangement in {}, out {};
		in.numChannels = c.ins;
		out.numChannels = c.outs;
		if (instance->dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&in), &out) != c.accepted)
			return fail (detail, "arrangement " + std::to_string (c.ins) + " in, " + std::to_string (c.outs) + " out " +
			                         (c.accepted ? "refused" : "accepted"));
	}
	// Both pointers null must be refused.
	if (instance->dispatch (effSetSpeakerArrangement, 0, 0, nullptr) != 0)
		return fail (detail, "a missing arrangement accepted");
	// Mono in and out: the host hands one channel each; the plug-in reads and writes only those.
	VstSpeakerArrangement mono {};
	mono.numChannels = 1;
	instance->dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&mono), &mono);
	instance->start (48000.0f, 256);
	// Each buffer and each pointer array is its own allocation of exactly the size needed: 256
	// floats and one channel pointer.
	auto input = std::make_unique<std::vector<float>> (256);
	auto output = std::make_unique<std::vector<float>> (256);
	for (size_t i = 0; i < input->size (); ++i)
		(*input)[i] = static_cast<float> (0.5 * std::sin (0.03 * static_cast<double> (i)));
	std::unique_ptr<float*[]> ins (new float*[1] {input->data ()});
	std::unique_ptr<float*[]> outs (new float*[1] {output->data ()});
	instance->process (ins.get (), outs.get (), 256);
	instance->stop ();
	if (*output != *input)
		return fail (detail, "mono audio did not pass through");
	return true;
}

// The first instance gets fixed values and its chunk goes to the second. The second's chunk must
// then equal it byte for byte, and its 8 parameters must equal the first's.
bool checkChunkRoundTrip (PluginEntry entry, std::string& detail)
{
	auto first = make (entry, detail);
	auto second = make (entry, detail);
	if (!first || !second)
		return false;
	const float values[] = {1.0f, 0.3f, 0.8f, 1.0f, 0.0f, 0.2f, 0.6f, 1.0f};
	for (VstInt32 i = 0; i < kParamsToCheck; ++i)
		first->setParameter (i, values[i]);
	std::vector<char> saved, restored;
	if (!first->getChunk (saved))
		return fail (detail, "no chunk");
	if (second->setChunk (saved) != 0)
		return fail (detail, "its own chunk refused");
	if (!second->getChunk (restored))
		return fail (detail, "no chunk after restoring");
	if (restored != saved)
		return fail (detail, "the restored chunk differs from the saved one (" + std::to_string (saved.size ()) + " / " +
		                         std::to_string (restored.size ()) + " bytes)");
	return sameParameters (*first, *second, detail);
}

// The good chunk is taken with parameter 2 at 0.9. Before each test parameter 2 is set to 0.1, so
// a restored image shows as 0.9. At least 16 bytes are needed so that the 8-byte prefix and the
// half are shorter than the whole.
bool checkDamagedChunks (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	instance->setParameter (2, 0.9f);
	std::vector<char> good;
	if (!instance->getChunk (good) || good.size () < 16)
		return fail (detail, "no chunk");
	// Damaged so that its image runs past its bytes, or no chunk at all: refused.
	std::vector<std::pair<std::string, std::vector<char>>> damaged = {
		{"no data", {}},
		{"the prefix only", std::vector<char> (good.begin (), good.begin () + 8)},
		{"the first half", std::vector<char> (good.begin (), good.begin () + static_cast<long> (good.size () / 2))},
	};
	// Of another size or without an image: each restores what it holds, and the setups only
	// from a whole image.
	struct OtherSize
	{
		std::string what;
		std::vector<char> bytes;
		// True where parameter 2 must afterwards read the saved 0.9; false where it must stay at
		// 0.1.
		bool hasImage;
	};
	// The entries are altered below by position: 2 gains a trailing zero byte, 3 has byte 5
	// replaced and 4 is filled with noise. Reordering them breaks those edits.
	std::vector<OtherSize> otherSizes = {
		{"one byte", {good[0]}, false},
		{"one byte short", std::vector<char> (good.begin (), good.end () - 1), true},
		{"one byte long", good, true},
		{"a wrong magic", good, false},
		{"noise", std::vector<char> (good.size ()), false},
	};
	otherSizes[2].bytes.push_back (0);
	otherSizes[3].bytes[5] = 'X';
	// A linear congruential step seeded with 12345 gives the same noise on every run. Each byte
	// takes the top 8 bits of the 32-bit state, which wraps on overflow.
	uint32_t noise = 12345;
	for (char& byte : otherSizes[4].bytes)
	{
		noise = noise * 1664525u + 1013904223u;
		byte = static_cast<char> (noise >> 24);
	}
	// Each chunk goes to an instance set apart from the chunk's values.
	for (const auto& [what, bytes] : damaged)
	{
		// Each damaged chunk must be refused with a non-zero answer, and must leave both the chunk
		// and parameter 2 as they were.
		instance->setParameter (2, 0.1f);
		std::vector<char> before, after;
		instance->getChunk (before);
		if (instance->setChunk (bytes) == 0)
			return fail (detail, "a chunk with " + what + " accepted");
		instance->getChunk (after);
		if (after != before || instance->getParameter (2) != 0.1f)
			return fail (detail, "a chunk with " + what + " changed the instance");
	}
	// Each chunk of another size must be accepted with 0 and must leave parameter 2 at 0.9 only
	// where it holds an image. The chunk read back must have the good chunk's size, e.g. after
	// "one byte long" of a 40-byte chunk it must read back 40 bytes.
	for (const auto& [what, bytes, hasImage] : otherSizes)
	{
		instance->setParameter (2, 0.1f);
		std::vector<char> after;
		if (instance->setChunk (bytes) != 0)
			return fail (detail, "a chunk with " + what + " refused");
		if (instance->getParameter (2) != (hasImage ? 0.9f : 0.1f))
			return fail (detail, "a chunk with " + what + (hasImage ? " did not restore its setups" : " changed the setups"));
		if (!instance->getChunk (after) || after.size () != good.size ())
			return fail (detail, "no whole chunk after one with " + what);
	}
	return true;
}

// The log is cleared after start so only calls made during the thread's processing count. The
// thread sets parameter 2 to 0.05 times b before each of 20 blocks, ending at 19 times 0.05, i.e.
// 0.95. No automate, begin-edit or end-edit may be logged. A chunk taken on this thread after the
// join must then carry 0.95 into the second instance.
bool checkAutomationFromProcessingThread (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	auto other = make (entry, detail);
	if (!instance || !other)
		return false;
	instance->start (48000.0f, 128);
	instance->clearCalls ();
	std::thread audio ([&] {
		StereoBlock<float> block (128);
		for (int b = 0; b < 20; ++b)
		{
			instance->setParameter (2, 0.05f * static_cast<float> (b));
			fillInput (block, 128, b * 128);
			instance->process (block.inputs (), block.outputs (), 128);
		}
	});
	// Joining before the log and the chunk are read makes the thread's work visible here.
	audio.join ();
	for (const HostCall& call : instance->calls ())
		if (call.opcode == audioMasterAutomate || call.opcode == audioMasterBeginEdit || call.opcode == audioMasterEndEdit)
			return fail (detail, "host opcode " + std::to_string (call.opcode) + " from the processing thread");
	instance->stop ();
	// The GUI thread's chunk holds the last value the processing thread set.
	std::vector<char> chunk;
	if (!instance->getChunk (chunk) || other->setChunk (chunk) != 0)
		return fail (detail, "the chunk did not travel");
	if (other->getParameter (2) != 0.95f)
		return fail (detail, "the chunk lacks the automated value");
	return true;
}

// 64 instances are started, each with parameter 2 at i/63, which runs from 0 to 1. Four rounds
// process one block through each in turn, followed by an editor idle, all sharing one buffer set,
// and each block must pass through. Afterwards each parameter must still hold its own value.
bool checkManyInstances (PluginEntry entry, std::string& detail)
{
	std::vector<std::unique_ptr<Vst2Instance>> instances;
	for (int i = 0; i < 64; ++i)
	{
		instances.push_back (make (entry, detail));
		// detail already holds create's reason; the instance number is put in front of it.
		if (!instances.back ())
			return fail (detail, "instance " + std::to_string (i) + ": " + detail);
		instances.back ()->start (48000.0f, 256);
		instances.back ()->setParameter (2, static_cast<float> (i) / 63.0f);
	}
	StereoBlock<float> block (256);
	for (int b = 0; b < 4; ++b)
		for (auto& instance : instances)
		{
			fillInput (block, 256, b * 256);
			instance->process (block.inputs (), block.outputs (), 256);
			instance->dispatch (effEditIdle);
			if (!passesThrough (block, 256, detail))
				return false;
		}
	for (int i = 0; i < 64; ++i)
		if (instances[static_cast<size_t> (i)]->getParameter (2) != static_cast<float> (i) / 63.0f)
			return fail (detail, "instances share a parameter");
	for (auto& instance : instances)
		instance->stop ();
	// Clearing destroys all 64 instances, and each sends the close opcode.
	instances.clear ();
	return true;
}

// Each of 20 rounds creates an instance, starts it and runs 2 float blocks. It then suspends and
// resumes, runs 2 double blocks with no precision opcode sent, stops and destroys the instance.
bool checkRepeatedLife (PluginEntry entry, std::string& detail)
{
	for (int round = 0; round < 20; ++round)
	{
		auto instance = make (entry, detail);
		if (!instance)
			return false;
		instance->start (44100.0f, 512);
		if (!processBlocks<float> (*instance, 512, 2, detail))
			return false;
		instance->dispatch (effMainsChanged, 0, 0);
		instance->dispatch (effMainsChanged, 0, 1);
		if (!processBlocks<double> (*instance, 512, 2, detail))
			return false;
		instance->stop ();
	}
	return true;
}

// The plug-in has one program, so setting program 5 must leave get-program at 0. A name longer
// than the program-name limit must come back as a non-empty prefix of it, within its buffer. The
// last set-name with a null pointer passes if the plug-in survives it.
bool checkPrograms (PluginEntry entry, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	instance->dispatch (effSetProgram, 0, 5);
	if (instance->dispatch (effGetProgram) != 0)
		return fail (detail, "a program other than 0");
	char longName[] = "A program name far longer than twenty-four characters";
	instance->dispatch (effSetProgramName, 0, 0, longName);
	const HostText name = instance->text (effGetProgramName, 0, kVstMaxProgNameLen);
	if (!textFits (name, "the program name", detail))
		return false;
	// compare gives 0 when the first n characters of longName equal the answered name, n being its
	// length.
	if (name.text.empty () || std::string (longName).compare (0, name.text.size (), name.text) != 0)
		return fail (detail, "the program name reads \"" + name.text + "\"");
	instance->dispatch (effSetProgramName, 0, 0, nullptr);
	return true;
}

bool sameRect (const EditorRect& a, const EditorRect& b)
{
	return a.rect.top == b.rect.top && a.rect.left == b.rect.left && a.rect.bottom == b.rect.bottom &&
	       a.rect.right == b.rect.right;
}

std::string describe (const EditorRect& r)
{
	return std::to_string (r.width ()) + " x " + std::to_string (r.height ());
}

// A few host idles, spaced so the editor's own timers come due.
void idleFor (Vst2EditorSession& session, int idles)
{
	for (int i = 0; i < idles; ++i)
	{
		session.idle ();
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	}
}

// An open editor shows one window of its own in the host's window (when there is one).
bool showsItsWindow (Vst2EditorSession& session, std::string& detail)
{
	// Without a host window there is nothing to count, and the check passes.
	if (session.window () && session.window ()->childCount () != 1)
		return fail (detail, "the editor made " + std::to_string (session.window ()->childCount ()) +
		                         " windows in the host's window");
	return true;
}

// Before opening, get-rect must answer 1 with a rectangle of positive size at the origin, leave
// the guard intact, and also answer 1 when given no place for the pointer. After opening and 4
// idles the rectangle must match a size the plug-in asked for, or else the first rectangle. After
// closing, the host window must be gone and get-rect must still answer the open rectangle.
bool checkEditorRect (PluginEntry entry, bool withWindow, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	const EditorRect first = instance->editorRect ();
	if (!first.guardIntact)
		return fail (detail, "get-rect wrote outside the pointer it was given");
	if (!first.hasRect || first.result != 1 || first.rect.top != 0 || first.rect.left != 0 || first.width () <= 0 ||
	    first.height () <= 0)
		return fail (detail, "get-rect gave no rectangle at the origin");
	if (instance->dispatch (effEditGetRect, 0, 0, nullptr) != 1)
		return fail (detail, "get-rect without a place for the pointer failed");
	Vst2EditorSession session (*instance);
	if (!session.open (withWindow, detail))
		return false;
	idleFor (session, 4);
	int width = 0, height = 0;
	const bool resized = instance->takeRequestedEditorSize (width, height);
	const EditorRect open = instance->editorRect ();
	if (!open.guardIntact || !open.hasRect)
		return fail (detail, "get-rect of the open editor gave no rectangle");
	// After a reported resize only the width and height are compared; without one the whole
	// rectangle must equal the first.
	if (resized ? (open.width () != width || open.height () != height) : !sameRect (open, first))
		return fail (detail, "the open editor answers " + describe (open) + ", announced " + describe (first));
	if (!showsItsWindow (session, detail))
		return false;
	session.close ();
	if (session.window ())
		return fail (detail, "the host window outlived the session");
	const EditorRect closed = instance->editorRect ();
	if (!closed.hasRect || !sameRect (closed, open))
		return fail (detail, "after closing get-rect answers " + describe (closed) + ", open " + describe (open));
	return true;
}

// The log is cleared after start. Then 50 idles, a close, a get-rect and 50 more idles, all with
// no editor open, must not make the plug-in call automate or size-window. An editor session then
// lives only within the inner block, and 50 further idles after it must be survived.
bool checkEditorIdleWithoutOpen (PluginEntry entry, bool withWindow, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	instance->start (48000.0f, 256);
	instance->clearCalls ();
	for (int i = 0; i < 50; ++i)
		instance->dispatch (effEditIdle);
	instance->dispatch (effEditClose);
	instance->editorRect ();
	for (int i = 0; i < 50; ++i)
		instance->dispatch (effEditIdle);
	for (const HostCall& call : instance->calls ())
		if (call.opcode == audioMasterAutomate || call.opcode == audioMasterSizeWindow)
			return fail (detail, "host opcode " + std::to_string (call.opcode) + " from an idle without an editor");
	{
		Vst2EditorSession session (*instance);
		if (!session.open (withWindow, detail))
			return false;
		idleFor (session, 3);
	}
	for (int i = 0; i < 50; ++i)
		instance->dispatch (effEditIdle);
	instance->stop ();
	return true;
}

// A processing thread runs 256-frame blocks about every millisecond until running is cleared,
// while this thread opens, idles and closes an editor up to 20 times. Any block that does not pass
// through clears audioPassed. The thread is joined before stop, so processing never overlaps the
// suspend. An editor failure is reported in preference to an audio failure.
bool checkEditorOpenCloseWhileProcessing (PluginEntry entry, bool withWindow, std::string& detail)
{
	auto instance = make (entry, detail);
	if (!instance)
		return false;
	instance->start (48000.0f, 256);
	std::atomic<bool> running {true};
	std::atomic<bool> audioPassed {true};
	std::thread audio ([&] {
		StereoBlock<float> block (256);
		std::string audioDetail;
		// b counts blocks so the input waves continue from block to block.
		for (long long b = 0; running.load (); ++b)
		{
			fillInput (block, 256, b * 256);
			instance->process (block.inputs (), block.outputs (), 256);
			if (!passesThrough (block, 256, audioDetail))
				audioPassed = false;
			std::this_thread::sleep_for (std::chrono::milliseconds (1));
		}
	});
	bool passed = true;
	for (int round = 0; round < 20 && passed; ++round)
	{
		Vst2EditorSession session (*instance);
		if (!session.open (withWindow, detail))
		{
			// The round number is put in front of the reason open gave.
			detail = "round " + std::to_string (round) + ": " + detail;
			passed = false;
			break;
		}
		idleFor (session, 3);
		passed = showsItsWindow (session, detail);
		session.close ();
	}
	running = false;
	audio.join ();
	instance->stop ();
	if (passed && !audioPassed)
		return fail (detail, "the audio changed while the editor opened and closed");
	return passed;
}

// Two instances each open an editor. They are idled alternately 6 times and must each show one
// window. After the first closes, the second must still show its one window after 3 more idles.
bool checkTwoEditorsAtOnce (PluginEntry entry, bool withWindow, std::string& detail)
{
	auto first = make (entry, detail);
	auto second = make (entry, detail);
	if (!first || !second)
		return false;
	Vst2EditorSession one (*first), two (*second);
	if (!one.open (withWindow, detail) || !two.open (withWindow, detail))
		return false;
	for (int i = 0; i < 6; ++i)
	{
		one.idle ();
		two.idle ();
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	}
	if (!showsItsWindow (one, detail) || !showsItsWindow (two, detail))
		return false;
	one.close ();
	idleFor (two, 3);
	// detail already holds the window count from showsItsWindow; it is kept behind the prefix.
	if (!showsItsWindow (two, detail))
		return fail (detail, "closing one editor disturbed the other: " + detail);
	two.close ();
	return true;
}

} // namespace

// Each entry pairs a name with a lambda that captures this, so every check uses this object's
// entry point when it runs. The editor checks also capture w, so whether a display exists is
// decided once, when the list is built.
std::vector<Vst2StrictChecks::NamedCheck> Vst2StrictChecks::checks ()
{
	// Editors open in host windows where a display exists, else without a parent window.
	const bool w = HostEditorWindow::displayAvailable ();
	const std::string editorPlace = w ? " (in a window)" : " (no display: without a window)";
	return {
		{"entry point refuses a host without a version", [this] (std::string& d) { return checkEntryPoint (entry, d); }},
		{"effect record", [this] (std::string& d) { return checkRecord (entry, d); }},
		{"no host call before the entry point returns", [this] (std::string& d) { return checkNoHostCallDuringCreation (entry, d); }},
		{"string opcodes stay within their sizes", [this] (std::string& d) { return checkStringOpcodes (entry, d); }},
		{"parameter values stay within 0..1", [this] (std::string& d) { return checkParameterRange (entry, d); }},
		{"processing at every rate and block size", [this] (std::string& d) { return checkProcessing (entry, d); }},
		{"processing in place and without buffers", [this] (std::string& d) { return checkInPlaceAndNullBuffers (entry, d); }},
		{"speaker arrangements", [this] (std::string& d) { return checkSpeakerArrangements (entry, d); }},
		{"chunk round trip byte for byte", [this] (std::string& d) { return checkChunkRoundTrip (entry, d); }},
		{"damaged chunks change nothing", [this] (std::string& d) { return checkDamagedChunks (entry, d); }},
		{"automation from the processing thread", [this] (std::string& d) { return checkAutomationFromProcessingThread (entry, d); }},
		{"64 instances at once", [this] (std::string& d) { return checkManyInstances (entry, d); }},
		{"20 lives in a row", [this] (std::string& d) { return checkRepeatedLife (entry, d); }},
		{"programs", [this] (std::string& d) { return checkPrograms (entry, d); }},
		{"editor rectangle" + editorPlace, [this, w] (std::string& d) { return checkEditorRect (entry, w, d); }},
		{"editor idle without open" + editorPlace, [this, w] (std::string& d) { return checkEditorIdleWithoutOpen (entry, w, d); }},
		{"editor open and close 20 times while processing" + editorPlace,
		 [this, w] (std::string& d) { return checkEditorOpenCloseWhileProcessing (entry, w, d); }},
		{"two editors at once" + editorPlace, [this, w] (std::string& d) { return checkTwoEditorsAtOnce (entry, w, d); }},
	};
}

// An exception from a check becomes that check's failure, with its message as the detail, instead
// of leaving run.
std::vector<Vst2StrictChecks::Result> Vst2StrictChecks::run (std::FILE* out, const std::string& filter)
{
	return zemtools::runChecks (checks (), filter, out, "PASS", [] (const Check& check, std::string& detail) {
		try
		{
			return check (detail);
		}
		catch (const std::exception& error)
		{
			detail = std::string ("exception: ") + error.what ();
			return false;
		}
	});
}

bool Vst2StrictChecks::allPassed (const std::vector<Result>& results)
{
	// The pass or fail judgement of each result is left to allChecksPassed.
	return zemtools::allChecksPassed (results);
}

} // namespace vst2host
