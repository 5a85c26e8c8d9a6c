// The host's check mode.
#include "tools/aaxhost/StrictHostChecks.h"

#include "platform/aax/AAX_IEffectDirectData.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IString.h"
#include "tools/aaxhost/EditorChecks.h"
#include "tools/aaxhost/HostInstance.h"
#include "tools/aaxhost/MeterPolling.h"
#include "tools/aaxhost/PluginModule.h"
#include "tools/common/RepeatableNoise.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace aaxhost {

namespace {

// Sample rate and block size that every instance here is created with; each process call runs a
// full kBlock frames, and the buffers are filled and compared over that same count.
constexpr double kRate = 48000.0;
constexpr int kBlock = 256;
// The chunk that badChunksChangeNothing treats apart: it must accept chunks of other sizes, while
// every other chunk must refuse them.
constexpr AAX_CTypeID kStateChunk = AAX_FourChar ("All ");
// sixtyFourAtOnce creates one instance more than this and expects only that extra one to get no
// slot. removedInstancesFreeSlots expects this many live instances to each get a slot.
constexpr int kScopeSlots = 64;

// Each name must resolve through module.symbol, or entryPointsAnswer fails on the first missing
// one.
const char* const kEntryPoints[] = {"ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory",
                                    "ACFCanUnloadNow",   "ACFStartup",           "ACFShutdown",
                                    "ACFGetSDKVersion",  "InitDll",              "ExitDll"};

// Repeatable noise, so a failing check fails the same way every run.
struct Noise : zemtools::RepeatableNoise
{
	using RepeatableNoise::RepeatableNoise;
	// Maps unit() linearly: 0 gives -0.8, 0.5 gives 0.0 and 1 gives 0.8.
	float sample () { return static_cast<float> (unit () * 1.6 - 0.8); }
};

// Formats up to two integers into a fixed buffer; snprintf cuts anything past 199 characters. The
// format may only consume long long arguments, since a and b are always passed as such.
std::string text (const char* format, long long a = 0, long long b = 0)
{
	char buffer[200];
	std::snprintf (buffer, sizeof (buffer), format, a, b);
	return buffer;
}

// On failure returns null and writes the reason into detail, so callers only need to return false.
std::unique_ptr<HostInstance> makeInstance (const PluginModule& module, std::string& detail)
{
	std::string error;
	auto instance = HostInstance::create (module, kRate, kBlock, error);
	if (!instance)
		detail = "cannot create an instance: " + error;
	return instance;
}

// Gives each channel a fresh block of noise and fills the outputs with 1234.5, far outside the
// ±0.8 the noise is scaled to. A process call that leaves an output untouched therefore never
// looks like a pass-through.
void fillNoise (HostInstance& instance, Noise& noise)
{
	for (int channel = 0; channel < HostInstance::kChannels; ++channel)
		for (int frame = 0; frame < kBlock; ++frame)
		{
			instance.input (channel)[frame] = noise.sample ();
			instance.output (channel)[frame] = 1234.5f;
		}
}

// Compares every sample exactly, with no tolerance, and names the first channel and frame that
// differ. With the value fillNoise writes to the outputs, this also catches outputs that were
// never written.
bool outputsEqualInputs (HostInstance& instance, std::string& detail)
{
	for (int channel = 0; channel < HostInstance::kChannels; ++channel)
		for (int frame = 0; frame < kBlock; ++frame)
			if (instance.output (channel)[frame] != instance.input (channel)[frame])
			{
				detail = text ("output differs from input at channel %lld frame %lld", channel, frame);
				return false;
			}
	return true;
}

// Collects parameter ids by index. An index whose lookup fails is skipped, so the list can be
// shorter than the reported count, and a failed count leaves it empty.
std::vector<std::string> parameterIDs (AAX_IEffectParameters& parameters)
{
	std::vector<std::string> ids;
	int32_t count = 0;
	parameters.GetNumberOfParameters (&count);
	for (int32_t i = 0; i < count; ++i)
	{
		AAX_CString id;
		if (parameters.GetParameterIDFromIndex (i, &id) == AAX_SUCCESS)
			ids.emplace_back (id.Get ());
	}
	return ids;
}

// Same pattern for chunk ids: failed indices are dropped, and a failed count gives an empty list,
// on which every chunk check passes without testing anything.
std::vector<AAX_CTypeID> chunkIDs (AAX_IEffectParameters& parameters)
{
	std::vector<AAX_CTypeID> ids;
	int32_t count = 0;
	parameters.GetNumberOfChunks (&count);
	for (int32_t i = 0; i < count; ++i)
	{
		AAX_CTypeID id = 0;
		if (parameters.GetChunkIDFromIndex (i, &id) == AAX_SUCCESS)
			ids.push_back (id);
	}
	return ids;
}

// Checks the recorded registration: no recorded problem anywhere, exactly one native process
// callback, component meter taps that match the effect's meter descriptions in number and order,
// and a parameters factory.
bool describedConsistently (const PluginModule& module, std::string& detail)
{
	const RecordedDescription& description = module.description ();
	const RecordedEffect* effect = module.effect ();
	const RecordedComponent* component = module.component ();
	std::vector<std::string> problems = description.problems;
	// Problems from the description, the effect and the component are joined in that order, and
	// only the first is reported.
	problems.insert (problems.end (), effect->problems.begin (), effect->problems.end ());
	problems.insert (problems.end (), component->problems.begin (), component->problems.end ());
	if (!problems.empty ())
	{
		detail = problems.front ();
		return false;
	}
	if (!component->processProc || component->processProcCount != 1)
	{
		detail = "no single native process callback";
		return false;
	}
	const RecordedField* meters = nullptr;
	// If several Meters fields exist, the last one is the one compared.
	for (const RecordedField& field : component->fields)
		if (field.kind == RecordedField::Kind::Meters)
			meters = &field;
	if (!meters || meters->meterIDs.size () != effect->meters.size ())
	{
		detail = "the component's meter taps and the meter descriptions differ in number";
		return false;
	}
	// Order matters: meter i of the effect must carry the same id as tap i, not merely appear
	// somewhere.
	for (size_t i = 0; i < effect->meters.size (); ++i)
		if (effect->meters[i].id != meters->meterIDs[i])
		{
			detail = "meter description " + std::to_string (i) + " is not the component's meter " + std::to_string (i);
			return false;
		}
	if (!effect->procPtr (kAAX_ProcPtrID_Create_EffectParameters))
	{
		detail = "no parameters object";
		return false;
	}
	return true;
}

// Every listed entry point must exist, and the version and factory calls must then behave
// correctly on edge arguments.
bool entryPointsAnswer (const PluginModule& module, std::string& detail)
{
	for (const char* name : kEntryPoints)
		if (!module.symbol (name))
		{
			detail = std::string ("missing ") + name;
			return false;
		}
	uint64_t version = 0;
	// The version call must succeed with a nonzero value and must refuse a null out pointer;
	// either failure ends the check.
	if (module.getSDKVersion (&version) != ACF_OK || version == 0 || module.getSDKVersion (nullptr) == ACF_OK)
	{
		detail = "ACFGetSDKVersion gives no version, or takes a null pointer";
		return false;
	}
	// factory starts out pointing at a local rather than null, so the check can see whether the
	// call cleared it. The call must both fail and leave factory null.
	void* factory = &version;
	if (module.getClassFactory (nullptr, nullptr, nullptr, &factory) == ACF_OK || factory)
	{
		detail = "ACFGetClassFactory claims a factory";
		return false;
	}
	return true;
}

// For each private-data field of a fresh instance, checks its first bytes, then checks that resets
// at a wrong size or with no memory are refused.
bool blocksInitialised (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	for (const RecordedField& field : module.component ()->fields)
	{
		if (field.kind != RecordedField::Kind::PrivateData)
			continue;
		auto* data = static_cast<unsigned char*> (instance->fieldData (field.index));
		const uint32_t size = instance->fieldSize (field.index);
		// No byte of the fresh-memory pattern may survive in a small block; a large one (the
		// processor) is allowed padding, but its first word must have been written.
		if (size <= 8)
			for (uint32_t i = 0; i < size; ++i)
				if (data[i] == HostInstance::kFreshMemoryPattern)
				{
					// The field index and byte position are widened to long long to match the %lld
					// in the format.
					detail = text ("private block %lld byte %lld left as the host gave it", field.index, i);
					return false;
				}
		// A reset at a wrong size may be refused; a refused one leaves the block as it was.
		std::vector<unsigned char> before (data, data + size);
		// Resets with one byte too few. Only a refusal that still alters the block fails; an
		// accepted reset is not judged here. Blocks of one byte or none skip this step, since size
		// - 1 would be zero or wrap.
		if (size > 1 && instance->parameters ()->ResetFieldData (field.index, data, size - 1) != AAX_SUCCESS &&
		    std::memcmp (before.data (), data, size) != 0)
		{
			detail = text ("private block %lld changed by a refused reset", field.index);
			return false;
		}
		// A null pointer with the right size must be refused outright.
		if (instance->parameters ()->ResetFieldData (field.index, nullptr, size) == AAX_SUCCESS)
		{
			detail = text ("private block %lld reset without memory", field.index);
			return false;
		}
	}
	return true;
}

// True on the first sample that differs; used where any change counts, without reporting where it
// happened.
bool outputsDifferFromInputs (HostInstance& instance)
{
	for (int channel = 0; channel < HostInstance::kChannels; ++channel)
		for (int frame = 0; frame < kBlock; ++frame)
			if (instance.output (channel)[frame] != instance.input (channel)[frame])
				return true;
	return false;
}

// Three phases on one instance with one noise stream: pass-through at the defaults, an audible
// change with band monitoring, and pass-through again once bypassed.
bool processesAndBypasses (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	Noise noise (1);
	// Each of the eight blocks gets new noise and must come out bit-identical.
	for (int round = 0; round < 8; ++round)
	{
		fillNoise (*instance, noise);
		instance->process (kBlock);
		if (!outputsEqualInputs (*instance, detail))
			return false;
	}
	// At these settings the audio passes unchanged, so a bypass that ran the normal path would
	// pass as well: the band is made audible first (100 Hz .. 5 kHz), and what is heard then
	// differs from the input.
	for (const auto& [id, value] : {std::pair<const char*, double> {"5: HPF Freq", 0.302936},
	                                std::pair<const char*, double> {"6: LPF Freq", 0.72642},
	                                std::pair<const char*, double> {"4: Band Monit", 1.0}})
		if (instance->automation ().surfaceSet (id, value) != AAX_SUCCESS)
		{
			// Fails on the first parameter the host cannot set; the parameters after it are not
			// tried.
			detail = std::string ("\"") + id + "\" cannot be set";
			return false;
		}
	// Outputs are not checked per block here; only the last of these eight blocks is compared
	// below.
	for (int round = 0; round < 8; ++round)
	{
		fillNoise (*instance, noise);
		instance->process (kBlock);
	}
	if (!outputsDifferFromInputs (*instance))
	{
		detail = "band monitoring does not change the audio";
		return false;
	}
	// Bypass is set while band monitoring stays on, so a pass-through now shows that the bypass
	// path was taken.
	if (instance->automation ().surfaceSet ("MasterBypassID", 1.0) != AAX_SUCCESS)
	{
		detail = "the master bypass cannot be set";
		return false;
	}
	fillNoise (*instance, noise);
	instance->process (kBlock);
	// Field 0 is read as the bypass port; a null pointer or a zero there fails before the audio is
	// compared.
	auto* bypassPort = static_cast<int32_t*> (instance->fieldData (0));
	if (!bypassPort || *bypassPort == 0)
	{
		detail = "the bypass port does not show the bypass";
		return false;
	}
	if (!outputsEqualInputs (*instance, detail))
	{
		// Keeps the channel and frame that outputsEqualInputs reported, behind a prefix.
		detail = "bypassed with band monitoring on, " + detail;
		return false;
	}
	return true;
}

// Asks every parameter for its text at each limit and value, including negative and zero limits,
// out-of-range values and NaN.
bool valueTextsBounded (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	AAX_IEffectParameters& parameters = *instance->parameters ();
	const int32_t limits[] = {-5, 0, 1, 3, 8, 31, 255};
	const double values[] = {0.0, 0.37, 1.0, -2.0, 7.0, NAN};
	for (const std::string& id : parameterIDs (parameters))
		for (int32_t limit : limits)
			for (double value : values)
			{
				// The string starts non-empty, so a call that reports success without writing
				// still gets measured, and at small limits it fails.
				AAX_CString shown ("untouched");
				const AAX_Result result = parameters.GetParameterStringFromValue (id.c_str (), value, &shown, limit);
				// A negative limit counts as zero, so a successful call at limit -5 or 0 must give
				// an empty text; at limit 3, a text of four characters fails. A refused call is
				// not judged.
				if (result == AAX_SUCCESS && shown.Length () > static_cast<uint32_t> (limit > 0 ? limit : 0))
				{
					detail = "\"" + id + "\" gave \"" + shown.Get () + "\" for a limit of " + std::to_string (limit);
					return false;
				}
			}
	AAX_CString shown;
	const std::string longID (200, '1');
	// Each must be refused with exactly AAX_ERROR_INVALID_PARAMETER_ID: the empty id, a made-up
	// one, a known id with a trailing space, and a 200-character id.
	const char* unknown[] = {"", "no such parameter", "2: Zoom ", longID.c_str ()};
	for (const char* id : unknown)
		if (parameters.GetParameterStringFromValue (id, 0.5, &shown, 31) != AAX_ERROR_INVALID_PARAMETER_ID)
		{
			detail = std::string ("an unknown id \"") + id + "\" was accepted";
			return false;
		}
	return true;
}

// Sets every parameter to four values as a control surface would. The automation counters must
// then show no set requests back to the host, no cut loops and no release without a touch.
bool surfaceNotEchoed (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	HostAutomation& automation = instance->automation ();
	// Only growth in setRequests counts. loopsCut and unbalancedReleases are compared with zero,
	// so a fresh instance must start them at zero.
	const int requestsBefore = automation.setRequests;
	for (const std::string& id : parameterIDs (*instance->parameters ()))
		for (double value : {0.25, 0.75, 1.0, 0.0})
			automation.surfaceSet (id, value);
	if (automation.setRequests != requestsBefore || automation.loopsCut != 0)
	{
		detail = text ("%lld values pushed back to the host for control-surface updates, %lld loops cut",
		               automation.setRequests - requestsBefore, automation.loopsCut);
		return false;
	}
	if (automation.unbalancedReleases != 0)
	{
		detail = "a parameter released more often than touched";
		return false;
	}
	return true;
}

bool playbackReachesPort (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	const std::vector<std::string> ids = parameterIDs (*instance->parameters ());
	// Port 1 + i carries host parameter i + 1 (the bypass is parameter 0, on port 0).
	for (size_t i = 1; i < ids.size (); ++i)
	{
		// Each parameter is automated to 1.0 and one block is processed before its port is read,
		// so the value must have reached the port by the end of that block. With one parameter or
		// none, nothing is checked.
		if (instance->automation ().playback (ids[i], 1.0) != AAX_SUCCESS)
		{
			detail = "automation of \"" + ids[i] + "\" refused";
			return false;
		}
		instance->process (kBlock);
		const float* port = static_cast<const float*> (instance->fieldData (static_cast<AAX_CFieldIndex> (i)));
		// Exact float comparison: the port must hold 1.0f, not merely a value near it.
		if (!port || *port != 1.0f)
		{
			detail = "the port of \"" + ids[i] + "\" does not hold the automated value";
			return false;
		}
	}
	return true;
}

// Saves each chunk from an instance moved off its defaults, loads it into a second fresh instance,
// saves it again and requires identical bytes.
bool chunksRoundTrip (const PluginModule& module, std::string& detail)
{
	auto first = makeInstance (module, detail);
	auto second = makeInstance (module, detail);
	// Both instances write to the same detail, so it holds the message of whichever creation
	// failed last.
	if (!first || !second)
		return false;
	// The results of these sets are not checked; if one is refused, the chunks are compared at the
	// values that remain.
	first->automation ().surfaceSet ("2: Zoom", 0.8);
	first->automation ().surfaceSet ("5: HPF Freq", 0.3);
	for (AAX_CTypeID id : chunkIDs (*first->parameters ()))
	{
		std::vector<char> saved, again;
		AAX_Result result = first->saveChunk (id, saved);
		if (result != AAX_SUCCESS)
		{
			detail = "chunk '" + fourCharText (id) + "' not saved: " + std::to_string (result);
			return false;
		}
		result = second->loadChunk (id, saved);
		if (result != AAX_SUCCESS || second->saveChunk (id, again) != AAX_SUCCESS)
		{
			detail = "chunk '" + fourCharText (id) + "' not restored: " + std::to_string (result);
			return false;
		}
		if (again != saved)
		{
			detail = "chunk '" + fourCharText (id) + "' differs after a round trip";
			return false;
		}
	}
	return true;
}

// Saves each chunk into allocations around its reported size. For a size of 40, the capacities are
// 0, 1, 20, 39, 40 and 140, and only 40 and 140 may succeed.
bool chunkAllocationsKept (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	for (AAX_CTypeID id : chunkIDs (*instance->parameters ()))
	{
		uint32_t size = 0;
		instance->parameters ()->GetChunkSize (id, &size);
		// For a size of zero the list becomes 0, 1, 0, 0, 0, 100, and every capacity must then
		// succeed.
		for (uint32_t capacity : {0u, 1u, size / 2, size > 0 ? size - 1 : 0u, size, size + 100})
		{
			std::vector<char> data;
			bool overrun = false;
			// saveChunkInto reports in overrun whether bytes went past the capacity, and that is
			// checked before the result.
			const AAX_Result result = instance->saveChunkInto (id, capacity, data, overrun);
			if (overrun)
			{
				detail = "chunk '" + fourCharText (id) + "' written beyond an allocation of " + std::to_string (capacity);
				return false;
			}
			// Success must match exactly whether the allocation holds the whole chunk, so a
			// failure at a capacity large enough also fails the check.
			if ((result == AAX_SUCCESS) != (capacity >= size))
			{
				detail = "chunk '" + fourCharText (id) + "' into " + std::to_string (capacity) + " bytes of " +
				         std::to_string (size) + " gave " + std::to_string (result);
				return false;
			}
		}
	}
	return true;
}

// Feeds each chunk short, cut, garbage and padded data and requires that none of it changes the
// saved state. Unknown chunk ids and indices must then be refused.
bool badChunksChangeNothing (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	// Sets a non-default value, so a bad load that resets to the defaults shows up as a change.
	instance->automation ().surfaceSet ("1: Nonlinearity", 0.6);
	Noise noise (7);
	for (AAX_CTypeID id : chunkIDs (*instance->parameters ()))
	{
		std::vector<char> before;
		instance->saveChunk (id, before);
		// Always bad: empty, eleven bytes of 1, and the first half of the saved chunk.
		std::vector<std::vector<char>> bad = {{}, std::vector<char> (11, 1),
		                                      std::vector<char> (before.begin (), before.begin () + before.size () / 2)};
		// Twelve zero bytes, zeros of the saved size, noise of the saved size, and the saved chunk
		// followed by sixteen zero bytes.
		std::vector<std::vector<char>> otherSizes = {std::vector<char> (12, 0), std::vector<char> (before.size (), 0)};
		std::vector<char> garbage (before.size ());
		for (char& c : garbage)
			c = static_cast<char> (noise.bits ());
		otherSizes.push_back (garbage);
		std::vector<char> padded = before;
		padded.insert (padded.end (), 16, 0);
		otherSizes.push_back (padded);
		// The state chunk restores what a chunk of another size holds (its image, when whole);
		// only one whose image runs past its bytes is refused. The controls state must match.
		if (id == kStateChunk)
		{
			// Each must load, and the chunk saved afterwards must keep the original size, although
			// its contents may change.
			for (size_t i = 0; i < otherSizes.size (); ++i)
			{
				std::vector<char> after;
				if (instance->loadChunk (id, otherSizes[i]) != AAX_SUCCESS || instance->saveChunk (id, after) != AAX_SUCCESS ||
				    after.size () != before.size ())
				{
					detail = "chunk '" + fourCharText (id) + "' of another size, case " + std::to_string (i) + ", not restored";
					return false;
				}
			}
			// Restores the original state that the bad cases below are compared against. Without
			// this, every later comparison would see the last load from otherSizes.
			if (instance->loadChunk (id, before) != AAX_SUCCESS)
			{
				detail = "chunk '" + fourCharText (id) + "' not restored";
				return false;
			}
		}
		else
			bad.insert (bad.end (), otherSizes.begin (), otherSizes.end ());
		// Every bad case must be refused and must leave the state byte-identical to before.
		for (size_t i = 0; i < bad.size (); ++i)
		{
			if (instance->loadChunk (id, bad[i]) == AAX_SUCCESS)
			{
				detail = "chunk '" + fourCharText (id) + "' accepted bad case " + std::to_string (i);
				return false;
			}
			std::vector<char> after;
			instance->saveChunk (id, after);
			if (after != before)
			{
				detail = "chunk '" + fourCharText (id) + "' changed the state on bad case " + std::to_string (i);
				return false;
			}
		}
	}
	AAX_CTypeID unknown = 0;
	std::vector<char> data;
	uint32_t size = 1;
	// Index 5 must not yield a chunk. The size query for 'none' must fail and also write zero,
	// since size starts at 1. Loading 64 bytes into 'none' must fail too.
	if (instance->parameters ()->GetChunkIDFromIndex (5, &unknown) == AAX_SUCCESS ||
	    instance->parameters ()->GetChunkSize (AAX_FourChar ("none"), &size) == AAX_SUCCESS || size != 0 ||
	    instance->loadChunk (AAX_FourChar ("none"), std::vector<char> (64, 0)) == AAX_SUCCESS)
	{
		detail = "an unknown chunk index or id was accepted";
		return false;
	}
	return true;
}

// Creates kScopeSlots + 1 instances and processes them all in one callback. The first 64 must pass
// audio unchanged and hold distinct scope slots, while the last holds none.
bool sixtyFourAtOnce (const PluginModule& module, std::string& detail)
{
	std::vector<std::unique_ptr<HostInstance>> instances;
	std::vector<HostInstance*> running;
	// The <= makes 65 instances: 64 that fill the slots and one beyond them.
	for (int i = 0; i <= kScopeSlots; ++i)
	{
		instances.push_back (makeInstance (module, detail));
		if (!instances.back ())
			return false;
		running.push_back (instances.back ().get ());
	}
	Noise noise (3);
	for (HostInstance* instance : running)
		fillNoise (*instance, noise);
	// One call processes every instance together, so slots are taken while all 65 are alive.
	HostInstance::processTogether (running, kBlock);
	std::set<int> slots;
	for (int i = 0; i < kScopeSlots; ++i)
	{
		if (!outputsEqualInputs (*running[static_cast<size_t> (i)], detail))
			return false;
		const int slot = pollScopeSlot (*running[static_cast<size_t> (i)]);
		// The set catches two instances reporting the same slot; any value outside 0..63 fails as
		// well.
		if (slot < 0 || slot >= kScopeSlots || !slots.insert (slot).second)
		{
			detail = text ("instance %lld reports scope slot %lld", i, slot);
			return false;
		}
	}
	HostInstance& last = *running.back ();
	if (!outputsEqualInputs (last, detail))
		return false;
	// -1 is the only answer accepted from the instance beyond the slots.
	if (pollScopeSlot (last) != -1)
	{
		detail = text ("the 65th instance reports scope slot %lld instead of none", pollScopeSlot (last));
		return false;
	}
	return true;
}

// Creates, runs and destroys 200 instances one after another, then requires each of 64 live
// instances to get a slot after one block.
bool removedInstancesFreeSlots (const PluginModule& module, std::string& detail)
{
	Noise noise (5);
	for (int i = 0; i < 200; ++i)
	{
		// The unique_ptr dies at the end of each iteration, so at most one of these instances
		// exists at a time.
		auto instance = makeInstance (module, detail);
		if (!instance)
			return false;
		fillNoise (*instance, noise);
		instance->process (kBlock);
	}
	std::vector<std::unique_ptr<HostInstance>> instances;
	for (int i = 0; i < kScopeSlots; ++i)
	{
		instances.push_back (makeInstance (module, detail));
		if (!instances.back ())
			return false;
		// The inputs are not filled here; the block runs on whatever the buffers hold.
		instances.back ()->process (kBlock);
		if (pollScopeSlot (*instances.back ()) < 0)
		{
			detail = text ("after 200 removed instances, instance %lld of 64 gets no scope slot", i);
			return false;
		}
	}
	return true;
}

// Sets a latency of 5, then requires that a timer wakeup before any processing reports no latency
// change, and that after one block the host's latency is 0.
bool latencyThroughTimer (const PluginModule& module, std::string& detail)
{
	auto instance = makeInstance (module, detail);
	if (!instance)
		return false;
	instance->SetSignalLatency (5);
	// The count is taken after SetSignalLatency, so only changes reported by the wakeup itself
	// count.
	const int sets = instance->latencyChanges ();
	if (instance->timerWakeup () != AAX_SUCCESS || instance->latencyChanges () != sets)
	{
		detail = "the timer reported a latency before any block was processed";
		return false;
	}
	instance->process (kBlock);
	if (instance->timerWakeup () != AAX_SUCCESS || instance->hostLatency () != 0)
	{
		detail = text ("after a block the host latency is %lld, not the processor's 0", instance->hostLatency ());
		return false;
	}
	return true;
}

// The instance lives in an inner scope, so it is destroyed before the second query.
bool unloadWaitsForInstances (const PluginModule& module, std::string& detail)
{
	{
		auto instance = makeInstance (module, detail);
		if (!instance)
			return false;
		// canUnloadNow must refuse while the instance exists and agree once it is gone.
		if (module.canUnloadNow (nullptr) == ACF_OK)
		{
			detail = "ACFCanUnloadNow agrees while an instance lives";
			return false;
		}
	}
	if (module.canUnloadNow (nullptr) != ACF_OK)
	{
		detail = "ACFCanUnloadNow refuses after every instance is gone";
		return false;
	}
	return true;
}

} // namespace

// Builds the named checks. Each lambda keeps a reference to the module, so the module must outlive
// the returned list. The last four call the editor checks.
std::vector<StrictHostChecks::NamedCheck> StrictHostChecks::checks ()
{
	const PluginModule& m = module;
	return {
		{"description consistent", [&m] (std::string& d) { return describedConsistently (m, d); }},
		{"module entry points", [&m] (std::string& d) { return entryPointsAnswer (m, d); }},
		{"private blocks initialised, wrong sizes refused", [&m] (std::string& d) { return blocksInitialised (m, d); }},
		{"processing passes audio, bypass passes it with band monitoring on", [&m] (std::string& d) { return processesAndBypasses (m, d); }},
		{"value texts within the host's limit", [&m] (std::string& d) { return valueTextsBounded (m, d); }},
		{"control-surface updates not pushed back", [&m] (std::string& d) { return surfaceNotEchoed (m, d); }},
		{"automation playback reaches the ports", [&m] (std::string& d) { return playbackReachesPort (m, d); }},
		{"chunks round trip byte-exact", [&m] (std::string& d) { return chunksRoundTrip (m, d); }},
		{"chunks never overrun the host's allocation", [&m] (std::string& d) { return chunkAllocationsKept (m, d); }},
		{"bad chunks change nothing", [&m] (std::string& d) { return badChunksChangeNothing (m, d); }},
		{"64 instances at once, the 65th without a scope slot", [&m] (std::string& d) { return sixtyFourAtOnce (m, d); }},
		{"200 removed instances leave every scope slot free", [&m] (std::string& d) { return removedInstancesFreeSlots (m, d); }},
		{"latency through the timer", [&m] (std::string& d) { return latencyThroughTimer (m, d); }},
		{"no unload while an instance lives", [&m] (std::string& d) { return unloadWaitsForInstances (m, d); }},
		{"editor opened and closed 20 times while processing",
		 [&m] (std::string& d) { return editorOpensAndClosesWhileProcessing (m, d); }},
		{"two instances' editors at once", [&m] (std::string& d) { return twoEditorsAtOnce (m, d); }},
		{"each goniometer shows its own engine", [&m] (std::string& d) { return goniometerShowsItsOwnEngine (m, d); }},
		{"host updates with the editor open not pushed back",
		 [&m] (std::string& d) { return hostUpdatesWithEditorOpenNotPushedBack (m, d); }},
	};
}

// Hands the checks, the name filter and the output stream to the shared runner, which calls each
// check with a detail string to fill on failure.
std::vector<StrictHostChecks::Result> StrictHostChecks::run (std::FILE* out, const std::string& filter)
{
	return zemtools::runChecks (checks (), filter, out, "pass", [] (const Check& check, std::string& detail) { return check (detail); });
}

bool StrictHostChecks::allPassed (const std::vector<Result>& results)
{
	return zemtools::allChecksPassed (results);
}

} // namespace aaxhost
