// The host's check mode.
#include "tools/vst3host/StrictHostChecks.h"

#include "tools/common/RepeatableNoise.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PluginInstance.h"

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstunits.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// fillOutputs writes this value into every output sample before each block, and outputsWritten
// flags any sample still exactly equal to it afterwards; a plug-in that wrote exactly 1234.5 would
// be reported as not writing.
constexpr double kSentinel = 1234.5;   // what output buffers hold before a block; never a valid output

// A check name, plus the speaker arrangements offered for the first input bus and the first output
// bus.
struct Arrangement
{
	const char* name;
	SpeakerArrangement input;
	SpeakerArrangement output;
};

// Each entry becomes its own check in checks(). A plug-in may accept or refuse each one. In the
// "25 speakers" entry the low 25 bits are set, one bit per speaker, so channelsOf gives 25
// channels. "zero speakers" gives 0-channel buffers.
const Arrangement kArrangements[] = {
	{"mono", SpeakerArr::kMono, SpeakerArr::kMono},
	{"stereo", SpeakerArr::kStereo, SpeakerArr::kStereo},
	{"5.1", SpeakerArr::k51, SpeakerArr::k51},
	{"7.1.4", SpeakerArr::k71_4, SpeakerArr::k71_4},
	{"25 speakers", (SpeakerArrangement (1) << 25) - 1, (SpeakerArrangement (1) << 25) - 1},
	{"mono in, stereo out", SpeakerArr::kMono, SpeakerArr::kStereo},
	{"stereo in, 5.1 out", SpeakerArr::kStereo, SpeakerArr::k51},
	{"zero speakers", SpeakerArr::kEmpty, SpeakerArr::kEmpty},
};

// Repeatable noise, so a failing check fails the same way every run.
struct Noise : zemtools::RepeatableNoise
{
	using RepeatableNoise::RepeatableNoise;
	// A linear map of unit(): 0 gives -0.9 and 1 gives 0.9, which keeps the test signal below full
	// scale.
	double sample () { return unit () * 1.8 - 0.9; }
};

// Both values always reach snprintf as long long, so every placeholder in format must be %lld. Int
// and unsigned ids convert implicitly, and an unused second value is ignored. The text is cut at
// 159 characters.
std::string text (const char* format, long long a = 0, long long b = 0)
{
	char buffer[160];
	std::snprintf (buffer, sizeof (buffer), format, a, b);
	return buffer;
}

// Sets detail only when creation fails; callers then return false with the reason already in
// place.
std::unique_ptr<PluginInstance> makeInstance (IPluginFactory* factory, std::string& detail)
{
	std::string error;
	auto instance = PluginInstance::create (factory, error);
	if (!instance)
		detail = "cannot create an instance: " + error;
	return instance;
}

// Used to size AudioBuffers from the arrangement the buses report, which is not always the one
// that was offered.
int channelsOf (SpeakerArrangement arrangement)
{
	return SpeakerArr::getChannelCount (arrangement);
}

// Fills channel by channel, so a given seed always yields the same samples in the same places.
// Each call consumes inputChannels × frames draws, and none when frames is 0.
void fillInputs (AudioBuffers& buffers, int frames, Noise& noise)
{
	for (int channel = 0; channel < buffers.inputChannels (); ++channel)
		for (int frame = 0; frame < frames; ++frame)
			buffers.setInput (channel, frame, noise.sample ());
}

// Every output sample of the block written, and finite.
bool outputsWritten (const AudioBuffers& buffers, int frames, std::string& detail)
{
	// Checks only the first frames samples of each channel, not the buffers' whole capacity.
	for (int channel = 0; channel < buffers.outputChannels (); ++channel)
		for (int frame = 0; frame < frames; ++frame)
		{
			const double value = buffers.output (channel, frame);
			if (value == kSentinel || !std::isfinite (value))
			{
				detail = text ("output channel %lld frame %lld not written or not finite", channel, frame);
				return false;
			}
		}
	return true;
}

// Compares only the channels present on both sides: for mono in, stereo out, only channel 0 is
// compared. Equality is exact, so a bypass must copy bit for bit. With no shared channels the
// result is true.
bool outputsEqualInputs (const AudioBuffers& buffers, int frames, std::string& detail)
{
	const int channels = std::min (buffers.inputChannels (), buffers.outputChannels ());
	for (int channel = 0; channel < channels; ++channel)
		for (int frame = 0; frame < frames; ++frame)
			if (buffers.output (channel, frame) != buffers.input (channel, frame))
			{
				detail = text ("output differs from input at channel %lld frame %lld", channel, frame);
				return false;
			}
	return true;
}

// Any point that getPoint cannot read, or that is NaN, infinite or outside 0..1, fails the check.
// A null queue is skipped.
bool outputParametersSane (ParameterChanges& changes, std::string& detail)
{
	for (int32 i = 0; i < changes.getParameterCount (); ++i)
	{
		IParamValueQueue* queue = changes.getParameterData (i);
		for (int32 p = 0; queue && p < queue->getPointCount (); ++p)
		{
			int32 offset = 0;
			ParamValue value = 0;
			if (queue->getPoint (p, offset, value) != kResultOk || !std::isfinite (value) || value < 0 || value > 1)
			{
				// The unsigned 32-bit id widens to long long for %lld.
				detail = text ("output parameter %lld reported a value outside 0..1", queue->getParameterId ());
				return false;
			}
		}
	}
	return true;
}

// One block of noise through the instance; false with a reason when the outputs are not sane.
bool processNoiseBlock (PluginInstance& instance, AudioBuffers& buffers, int frames, Noise& noise,
                        ParameterChanges* inputChanges, std::string& detail)
{
	// A fresh list for each block, so outputParametersSane sees only the points reported by this
	// block.
	ParameterChanges outputChanges (256);
	fillInputs (buffers, frames, noise);
	// Inputs are filled and outputs set to the sentinel before process, so any sample the plug-in
	// leaves untouched still holds the sentinel afterwards.
	buffers.fillOutputs (kSentinel);
	if (instance.process (&buffers, frames, inputChanges, &outputChanges) != kResultOk)
	{
		detail = text ("process refused a block of %lld frames", frames);
		return false;
	}
	// The parameter check runs only if the audio passed, so detail carries the first failure.
	return outputsWritten (buffers, frames, detail) && outputParametersSane (outputChanges, detail);
}

// setupProcessing has to come before setActive (true) in the VST3 call order. Both steps must
// answer kResultOk, and the instance is left active.
bool prepare (PluginInstance& instance, double rate, int maxBlock, bool doublePrecision, std::string& detail)
{
	if (instance.setup (rate, maxBlock, doublePrecision) != kResultOk)
	{
		// The rate is truncated for the message; 44100.0 prints as 44100.
		detail = text ("setupProcessing refused %lld Hz, block %lld", static_cast<long long> (rate), maxBlock);
		return false;
	}
	if (instance.activate (true) != kResultOk)
	{
		detail = "setActive (true) refused";
		return false;
	}
	return true;
}

// The return code is not checked: if the call fails, the result is whatever the plug-in left in
// arrangement, or kEmpty if it left nothing.
SpeakerArrangement busArrangement (PluginInstance& instance, BusDirection direction)
{
	SpeakerArrangement arrangement = SpeakerArr::kEmpty;
	instance.processor ()->getBusArrangement (direction, 0, arrangement);
	return arrangement;
}

// Takes the first parameter flagged kIsBypass and ignores any later ones.
bool findBypass (IEditController* controller, ParamID& id)
{
	for (int32 i = 0; i < controller->getParameterCount (); ++i)
	{
		ParameterInfo info {};
		if (controller->getParameterInfo (i, info) == kResultOk && (info.flags & ParameterInfo::kIsBypass))
		{
			id = info.id;
			return true;
		}
	}
	return false;
}

// The parameter whose title is the ASCII text title.
bool findParameter (IEditController* controller, const char* title, ParamID& id)
{
	// Widens each byte as unsigned char before comparing it with the UTF-16 title. The match is
	// case-sensitive and must end where the title ends: "HPF Freq" does not match "HPF Frequency",
	// because info.title[c] must be 0 there.
	for (int32 i = 0; i < controller->getParameterCount (); ++i)
	{
		ParameterInfo info {};
		if (controller->getParameterInfo (i, info) != kResultOk)
			continue;
		size_t c = 0;
		while (title[c] && info.title[c] == static_cast<char16> (static_cast<unsigned char> (title[c])))
			++c;
		if (!title[c] && info.title[c] == 0)
		{
			id = info.id;
			return true;
		}
	}
	return false;
}

// The reason is dropped; the bypass check writes its own message.
bool outputsDifferFromInputs (const AudioBuffers& buffers, int frames)
{
	std::string ignored;
	return !outputsEqualInputs (buffers, frames, ignored);
}

// Collected in index order. The list includes the bypass parameter if there is one, so setting
// "all" parameters also moves the bypass.
std::vector<ParamID> writableParameters (IEditController* controller)
{
	std::vector<ParamID> ids;
	for (int32 i = 0; i < controller->getParameterCount (); ++i)
	{
		ParameterInfo info {};
		if (controller->getParameterInfo (i, info) == kResultOk && !(info.flags & ParameterInfo::kIsReadOnly))
			ids.push_back (info.id);
	}
	return ids;
}

// States of one side of an instance, for the round-trip and damaged-state checks.
struct StateSide
{
	const char* name;
	// Pointers to members let roundTrip and damagedStates handle either side with the same code.
	bool (PluginInstance::*get) (std::vector<char>&);
	tresult (PluginInstance::*set) (const std::vector<char>&);
};

// The name appears only in failure messages.
const StateSide kComponentSide {"component", &PluginInstance::componentState, &PluginInstance::setComponentState};
const StateSide kControllerSide {"controller", &PluginInstance::controllerState, &PluginInstance::setControllerState};

// Every writable parameter set to value, in the processor through a block and in the controller
// as a host shows it.
bool setAllParameters (PluginInstance& instance, double value, std::string& detail)
{
	// Leaves the instance set up but inactive. The processor receives the values through one block
	// with a change at offset 0, and the controller receives them directly.
	if (!prepare (instance, 48000, 256, false, detail))
		return false;
	ParameterChanges changes (256);
	for (ParamID id : writableParameters (instance.controller ()))
	{
		changes.add (id, 0, value);
		instance.controller ()->setParamNormalized (id, value);
	}
	AudioBuffers buffers (2, 2, 256, false);
	// Each check uses its own seed, so adding a check does not change the noise any other check
	// sees.
	Noise noise (14);
	if (!processNoiseBlock (instance, buffers, 256, noise, &changes, detail))
		return false;
	if (instance.activate (false) != kResultOk)
	{
		detail = "setActive (false) refused";
		return false;
	}
	return true;
}

bool roundTrip (IPluginFactory* factory, const StateSide& side, std::string& detail)
{
	auto instance = makeInstance (factory, detail);
	// A state of the defaults would survive a restore that ignored it: the instance is set apart.
	if (!instance || !setAllParameters (*instance, 0.375, detail))
		return false;
	// first is taken after setAllParameters, so it holds the 0.375 values and not the defaults.
	std::vector<char> first, second;
	if (!((*instance).*side.get) (first))
	{
		detail = std::string ("getState of the ") + side.name + " failed";
		return false;
	}
	if (((*instance).*side.set) (first) != kResultOk || !((*instance).*side.get) (second))
	{
		detail = std::string ("the ") + side.name + " refused its own state";
		return false;
	}
	// Byte-exact: a state that embeds anything varying between saves (a counter, for instance)
	// fails here.
	if (first != second)
	{
		detail = text ("state changed in a round trip (%lld bytes, then %lld)", static_cast<long long> (first.size ()),
		               static_cast<long long> (second.size ()));
		return false;
	}
	// A fresh instance given the state saves the same bytes.
	auto other = makeInstance (factory, detail);
	// other is neither set up nor activated, so this tests restoring a state into a freshly
	// created instance.
	std::vector<char> third;
	if (!other || ((*other).*side.set) (first) != kResultOk || !((*other).*side.get) (third) || third != first)
	{
		detail = "another instance given the state saves different bytes";
		return false;
	}
	return true;
}

// Offers damaged states: refused ones must leave the state as it was, accepted ones must save
// back unchanged, and the instance must still process afterwards.
bool damagedStates (IPluginFactory* factory, const StateSide& side, bool truncated, std::string& detail)
{
	// The instance under test is active (prepare), so setState is exercised while processing is
	// running.
	auto instance = makeInstance (factory, detail);
	// The damaged states come from an instance set apart from this one's values, so that a
	// refused state applied in part shows.
	auto source = makeInstance (factory, detail);
	if (!instance || !source || !setAllParameters (*source, 0.375, detail) || !prepare (*instance, 48000, 256, false, detail))
		return false;
	AudioBuffers buffers (2, 2, 256, false);
	// Different seeds for the two variants. The same stream feeds both the random blobs and the
	// audio blocks in between.
	Noise noise (truncated ? 11 : 12);
	std::vector<char> valid;
	if (!((*source).*side.get) (valid))
	{
		detail = "getState failed";
		return false;
	}
	std::vector<std::vector<char>> candidates;
	if (truncated)
	{
		// Every proper prefix: a 40-byte state gives 40 candidates, from empty up to all but the
		// last byte. An empty state gives none.
		for (size_t length = 0; length < valid.size (); ++length)
			candidates.emplace_back (valid.begin (), valid.begin () + static_cast<long> (length));
	}
	else
	{
		// 150 blobs of random length from 0 to 4095 bytes, each byte taken from the low bits of
		// one draw.
		for (int i = 0; i < 150; ++i)
		{
			std::vector<char> blob (static_cast<size_t> (noise.bits () % 4096));
			for (char& byte : blob)
				byte = static_cast<char> (noise.bits ());
			candidates.push_back (blob);
		}
		// 150 copies of the real state with 1 to 4 bytes XORed by a mask from 1 to 255, so each
		// chosen byte changes. Skipped when the state is empty, because % blob.size () would
		// divide by zero.
		for (int i = 0; i < 150 && !valid.empty (); ++i)
		{
			std::vector<char> blob (valid);
			for (int flips = 1 + static_cast<int> (noise.bits () % 4); flips > 0; --flips)
				blob[noise.bits () % blob.size ()] ^= static_cast<char> (1 + noise.bits () % 255);
			candidates.push_back (blob);
		}
	}
	for (size_t i = 0; i < candidates.size (); ++i)
	{
		// before is taken again on every pass, because an accepted candidate changes the state for
		// the next one.
		std::vector<char> before, after;
		((*instance).*side.get) (before);
		const tresult result = ((*instance).*side.set) (candidates[i]);
		if (!((*instance).*side.get) (after))
		{
			detail = text ("getState failed after damaged state %lld", static_cast<long long> (i));
			return false;
		}
		// A refused state must leave the saved bytes exactly as they were before the attempt.
		if (result != kResultOk && after != before)
		{
			detail = text ("a refused state (candidate %lld, %lld bytes) changed the state", static_cast<long long> (i),
			               static_cast<long long> (candidates[i].size ()));
			return false;
		}
		std::vector<char> again;
		// An accepted state need not match the candidate, but what is saved from it must reload
		// and save back unchanged.
		if (result == kResultOk && (((*instance).*side.set) (after) != kResultOk || !((*instance).*side.get) (again) || again != after))
		{
			detail = text ("the state saved after accepting candidate %lld does not round-trip", static_cast<long long> (i));
			return false;
		}
		// nullptr sends the block with no parameter changes.
		if (!processNoiseBlock (*instance, buffers, 256, noise, nullptr, detail))
		{
			detail += text (" (after damaged state %lld)", static_cast<long long> (i));
			return false;
		}
	}
	((*instance).*side.set) (valid);
	return true;
}

} // namespace

// Each check creates its own instances from this factory, so no check depends on what another left
// behind.
StrictHostChecks::StrictHostChecks (IPluginFactory* factory) : factory (factory)
{
}

bool StrictHostChecks::allPassed (const std::vector<Result>& results)
{
	return zemtools::allChecksPassed (results);
}

std::vector<StrictHostChecks::Result> StrictHostChecks::run (std::FILE* out, const std::string& filter)
{
	// Wraps every check so that an exception escaping the plug-in counts as that check's failure
	// and the remaining checks still run.
	return zemtools::runChecks (checks (), filter, out, "PASS", [] (const Check& check, std::string& detail) {
		try
		{
			return check (detail);
		}
		catch (...)
		{
			detail = "an exception reached the host";
			return false;
		}
	});
}

std::vector<StrictHostChecks::NamedCheck> StrictHostChecks::checks ()
{
	std::vector<NamedCheck> list;
	// The lambdas capture the raw factory pointer rather than this, so they stay usable as long as
	// the factory does.
	IPluginFactory* f = factory;

	list.push_back ({"factory and class information", [f] (std::string& detail) {
		PFactoryInfo info {};
		if (f->getFactoryInfo (&info) != kResultOk)
			return detail = "getFactoryInfo failed", false;
		const int32 count = f->countClasses ();
		if (count < 1)
			return detail = "no classes", false;
		void* object = nullptr;
		// queryInterface gives back a referenced pointer when it answers kResultOk; both are
		// released before the lambda returns.
		IPluginFactory2* f2 = f->queryInterface (IPluginFactory2::iid, &object) == kResultOk ? static_cast<IPluginFactory2*> (object) : nullptr;
		object = nullptr;
		IPluginFactory3* f3 = f->queryInterface (IPluginFactory3::iid, &object) == kResultOk ? static_cast<IPluginFactory3*> (object) : nullptr;
		bool ok = true;
		for (int32 i = 0; i < count && ok; ++i)
		{
			PClassInfo one {};
			ok = f->getClassInfo (i, &one) == kResultOk;
			PClassInfo2 two {};
			if (ok && f2)
				ok = f2->getClassInfo2 (i, &two) == kResultOk && std::memcmp (two.cid, one.cid, sizeof (TUID)) == 0 &&
				     std::strcmp (two.name, one.name) == 0 && std::strcmp (two.category, one.category) == 0;
			PClassInfoW wide {};
			if (ok && f3)
			{
				ok = f3->getClassInfoUnicode (i, &wide) == kResultOk && std::memcmp (wide.cid, one.cid, sizeof (TUID)) == 0;
				// Compares the Unicode name with the ASCII name widened byte by byte, up to and
				// including the terminator. For example, "EQ" must appear as 'E', 'Q', 0 in the
				// wide name.
				for (size_t c = 0; ok && c < sizeof (one.name); ++c)
				{
					ok = wide.name[c] == static_cast<char16> (static_cast<unsigned char> (one.name[c]));
					if (one.name[c] == 0)
						break;
				}
			}
			// The loop stops at the first disagreeing class, so the message names that class.
			if (!ok)
				detail = text ("class %lld: the ASCII, version 2 and Unicode information disagree", i);
		}
		// count is one past the last valid index; with null arguments, createInstance must also
		// fail.
		if (ok && (f->getClassInfo (count, nullptr) == kResultOk || f->createInstance (nullptr, nullptr, nullptr) == kResultOk))
			ok = false, detail = "out-of-range or null queries answered OK";
		TUID unknown = {};
		object = nullptr;
		if (ok && f->createInstance (unknown, IComponent::iid, &object) == kResultOk)
			ok = false, detail = "created an instance of an unknown class";
		if (f2)
			f2->release ();
		if (f3)
			f3->release ();
		return ok;
	}});

	// Only audio buses are queried. For each direction, index count and index -1 must be refused
	// by both getBusInfo and getBusArrangement.
	list.push_back ({"bus information", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance)
			return false;
		IComponent* component = instance->component ();
		for (BusDirection direction : {kInput, kOutput})
		{
			const int32 count = component->getBusCount (kAudio, direction);
			for (int32 i = 0; i < count; ++i)
			{
				BusInfo info {};
				if (component->getBusInfo (kAudio, direction, i, info) != kResultOk)
					return detail = text ("getBusInfo of bus %lld failed", i), false;
			}
			BusInfo info {};
			SpeakerArrangement arrangement = 0;
			if (component->getBusInfo (kAudio, direction, count, info) == kResultOk ||
			    instance->processor ()->getBusArrangement (direction, count, arrangement) == kResultOk ||
			    instance->processor ()->getBusArrangement (direction, -1, arrangement) == kResultOk)
				return detail = "a bus that does not exist answered OK", false;
		}
		return true;
	}});

	list.push_back ({"initialize and terminate, repeated", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance)
			return false;
		IComponent* component = instance->component ();
		// The check treats this call as a second initialize of an already initialized component,
		// which must be refused.
		if (component->initialize (instance->hostApplication ()) == kResultOk)
			return detail = "a second initialize was accepted", false;
		// The count is taken before the cycles, and each of the three cycles must report the same
		// number.
		const int32 parameters = instance->controller ()->getParameterCount ();
		for (int cycle = 0; cycle < 3; ++cycle)
		{
			if (component->terminate () != kResultOk || component->initialize (instance->hostApplication ()) != kResultOk)
				return detail = text ("component cycle %lld failed", cycle), false;
			if (instance->controller ()->terminate () != kResultOk ||
			    instance->controller ()->initialize (instance->hostApplication ()) != kResultOk)
				return detail = text ("controller cycle %lld failed", cycle), false;
			if (instance->controller ()->getParameterCount () != parameters)
				return detail = "the parameter list changed across initialize/terminate", false;
		}
		// After the cycles the instance must still set up and process a normal block.
		AudioBuffers buffers (2, 2, 512, false);
		Noise noise (1);
		return prepare (*instance, 48000, 512, false, detail) && processNoiseBlock (*instance, buffers, 512, noise, nullptr, detail);
	}});

	for (const Arrangement& arrangement : kArrangements)
	{
		list.push_back ({arrangement.name, [f, arrangement] (std::string& detail) {
			auto instance = makeInstance (f, detail);
			if (!instance)
				return false;
			const SpeakerArrangement beforeIn = busArrangement (*instance, kInput);
			const SpeakerArrangement beforeOut = busArrangement (*instance, kOutput);
			// Either answer passes; what matters is that the buses then report the outcome
			// consistently.
			const bool accepted = instance->setArrangement (arrangement.input, arrangement.output) == kResultTrue;
			const SpeakerArrangement nowIn = busArrangement (*instance, kInput);
			const SpeakerArrangement nowOut = busArrangement (*instance, kOutput);
			if (accepted && (nowIn != arrangement.input || nowOut != arrangement.output))
				return detail = "accepted, but the buses do not report it", false;
			if (!accepted && (nowIn != beforeIn || nowOut != beforeOut))
				return detail = "refused, but the buses changed", false;
			// Sized from what the buses report now, so a refused arrangement is processed with the
			// plug-in's own layout.
			AudioBuffers buffers (channelsOf (nowIn), channelsOf (nowOut), 512, false);
			Noise noise (2);
			// prepare is repeated before each of the four blocks, so setup and activation are sent
			// again while the instance is already active.
			for (int block = 0; block < 4; ++block)
				if (!prepare (*instance, 48000, 512, false, detail) ||
				    !processNoiseBlock (*instance, buffers, 512, noise, nullptr, detail))
					return false;
			// On a pass, detail records whether the arrangement was accepted or refused.
			detail = accepted ? "accepted" : "refused";
			return true;
		}});
	}

	for (int32 size : {kSample32, kSample64})
	{
		list.push_back ({size == kSample32 ? "32-bit samples" : "64-bit samples", [f, size] (std::string& detail) {
			auto instance = makeInstance (f, detail);
			if (!instance)
				return false;
			// The two answers must agree. An unsupported size passes with "not supported", and a
			// supported one must process a block at that precision.
			const bool can = instance->processor ()->canProcessSampleSize (size) == kResultTrue;
			const bool doublePrecision = size == kSample64;
			const bool setUp = instance->setup (48000, 512, doublePrecision) == kResultOk;
			if (can != setUp)
				return detail = "canProcessSampleSize and setupProcessing disagree", false;
			if (!can)
				return detail = "not supported", true;
			AudioBuffers buffers (2, 2, 512, doublePrecision);
			Noise noise (3);
			// setup has already succeeded here, so only activation is left before the block.
			return instance->activate (true) == kResultOk && processNoiseBlock (*instance, buffers, 512, noise, nullptr, detail);
		}});
	}

	list.push_back ({"unknown sample size refused", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance)
			return false;
		// The fields in order are processMode, symbolicSampleSize, maxSamplesPerBlock and
		// sampleRate; 7 is neither kSample32 nor kSample64.
		ProcessSetup setup {kRealtime, 7, 512, 48000};
		if (instance->processor ()->canProcessSampleSize (7) == kResultTrue ||
		    instance->processor ()->setupProcessing (setup) == kResultOk)
			return detail = "sample size 7 accepted", false;
		return true;
	}});

	for (double rate : {22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0, 352800.0, 384000.0})
	{
		// Names come out as, for example, "sample rate 22050 Hz". Each rate gets its own instance
		// and eight blocks of 1024 frames.
		list.push_back ({text ("sample rate %lld Hz", static_cast<long long> (rate)), [f, rate] (std::string& detail) {
			auto instance = makeInstance (f, detail);
			if (!instance)
				return false;
			AudioBuffers buffers (2, 2, 1024, false);
			Noise noise (4);
			if (!prepare (*instance, rate, 1024, false, detail))
				return false;
			for (int block = 0; block < 8; ++block)
				if (!processNoiseBlock (*instance, buffers, 1024, noise, nullptr, detail))
					return false;
			return true;
		}});
	}

	list.push_back ({"block sizes 0, 1, 17 and 4096", [f] (std::string& detail) {
		// A fresh instance for each precision, both set up for 4096 frames.
		for (bool doublePrecision : {false, true})
		{
			auto instance = makeInstance (f, detail);
			if (!instance || !prepare (*instance, 44100, 4096, doublePrecision, detail))
				return false;
			AudioBuffers buffers (2, 2, 4096, doublePrecision);
			Noise noise (5);
			// Includes empty blocks, one frame, an odd size and the maximum, then smaller sizes
			// again after the largest.
			for (int frames : {0, 1, 17, 4096, 1, 0, 17})
				if (!processNoiseBlock (*instance, buffers, frames, noise, nullptr, detail))
					return false;
		}
		return true;
	}});

	list.push_back ({"parameter changes without audio buses", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance || !prepare (*instance, 48000, 512, false, detail))
			return false;
		ParameterChanges changes (256), outputs (256);
		for (ParamID id : writableParameters (instance->controller ()))
			changes.add (id, 0, 0.25);
		// No audio buffers at all, with 0 and then 64 frames. The same change list, every writable
		// parameter at 0.25, goes with both calls, and outputs collects points from both.
		for (int frames : {0, 64})
			if (instance->process (nullptr, frames, &changes, &outputs) != kResultOk)
				return detail = "process without buses refused", false;
		if (!outputParametersSane (outputs, detail))
			return false;
		AudioBuffers buffers (2, 2, 512, false);
		Noise noise (6);
		// A normal block must still work afterwards.
		return processNoiseBlock (*instance, buffers, 512, noise, nullptr, detail);
	}});

	list.push_back ({"no room for output parameters", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance || !prepare (*instance, 48000, 512, false, detail))
			return false;
		AudioBuffers buffers (2, 2, 512, false);
		// Built with 0, the value the check's name ties to having no room. Only the audio is
		// checked, not the output parameters.
		ParameterChanges full (0);
		Noise noise (7);
		fillInputs (buffers, 512, noise);
		buffers.fillOutputs (kSentinel);
		if (instance->process (&buffers, 512, nullptr, &full) != kResultOk)
			return detail = "process refused", false;
		return outputsWritten (buffers, 512, detail);
	}});

	list.push_back ({"values outside 0..1 from the host", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance || !prepare (*instance, 48000, 512, false, detail))
			return false;
		// Sent both to the controller and, as changes at offset 0, to the processor. One block
		// runs per value.
		const double nasty[] = {std::numeric_limits<double>::quiet_NaN (), std::numeric_limits<double>::infinity (),
		                        -std::numeric_limits<double>::infinity (), 2.0, -1.0, 1e300};
		AudioBuffers buffers (2, 2, 512, false);
		Noise noise (8);
		for (double value : nasty)
		{
			ParameterChanges changes (256);
			for (ParamID id : writableParameters (instance->controller ()))
			{
				changes.add (id, 0, value);
				instance->controller ()->setParamNormalized (id, value);
				// Whatever arrives, the controller must hold a finite value in 0..1 afterwards.
				const double now = instance->controller ()->getParamNormalized (id);
				if (!std::isfinite (now) || now < 0 || now > 1)
					return detail = text ("controller parameter %lld holds a value outside 0..1", id), false;
			}
			if (!processNoiseBlock (*instance, buffers, 512, noise, &changes, detail))
				return false;
		}
		std::vector<char> state;
		// The component state saved after all these values must still load.
		if (!instance->componentState (state) || instance->setComponentState (state) != kResultOk)
			return detail = "the state after bad values does not load", false;
		return true;
	}});

	list.push_back ({"bypass on and off mid-stream", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance || !prepare (*instance, 48000, 256, false, detail))
			return false;
		ParamID bypass = 0;
		if (!findBypass (instance->controller (), bypass))
			return detail = "no bypass parameter", true;
		// At the default settings the audio passes unchanged, so a bypass that ran the normal
		// path would pass as well: the band is made audible first (100 Hz .. 5 kHz), and what is
		// heard then differs from the input whenever the bypass is off.
		const std::pair<const char*, double> band[] = {{"HPF Freq", 0.302936}, {"LPF Freq", 0.72642}, {"Band Monit", 1.0}};
		// These three settings are sent once, with block 0.
		ParameterChanges bandOn (8);
		for (const auto& [title, value] : band)
		{
			ParamID id = 0;
			if (!findParameter (instance->controller (), title, id))
				return detail = std::string ("no parameter \"") + title + "\"", false;
			bandOn.add (id, 0, value);
		}
		AudioBuffers buffers (2, 2, 256, false);
		Noise noise (9);
		// Blocks 0–5 run normally, the bypass turns on at block 6 and off at block 14. Blocks 6 to
		// 13 must equal the input exactly, including block 6 itself, where the change arrives at
		// offset 0. Blocks 5 and 23 must differ from it.
		for (int block = 0; block < 24; ++block)
		{
			ParameterChanges changes (8);
			const bool bypassed = block >= 6 && block < 14;
			if (block == 6 || block == 14)
				changes.add (bypass, 0, bypassed ? 1.0 : 0.0);
			// After block 0, changes is empty except at blocks 6 and 14.
			if (!processNoiseBlock (*instance, buffers, 256, noise, block == 0 ? &bandOn : &changes, detail))
				return false;
			if (bypassed && !outputsEqualInputs (buffers, 256, detail))
				return detail += text (" while bypassed with band monitoring on (block %lld)", block), false;
			if ((block == 5 || block == 23) && !outputsDifferFromInputs (buffers, 256))
				return detail = text ("band monitoring does not change the audio (block %lld)", block), false;
		}
		return true;
	}});

	// Each state check runs for both sides; the truncated and random variants differ only in how
	// damaged states are made.
	list.push_back ({"component state round trip", [f] (std::string& detail) { return roundTrip (f, kComponentSide, detail); }});
	list.push_back ({"controller state round trip", [f] (std::string& detail) { return roundTrip (f, kControllerSide, detail); }});
	list.push_back ({"truncated component states", [f] (std::string& detail) { return damagedStates (f, kComponentSide, true, detail); }});
	list.push_back ({"random component states", [f] (std::string& detail) { return damagedStates (f, kComponentSide, false, detail); }});
	list.push_back ({"truncated controller states", [f] (std::string& detail) { return damagedStates (f, kControllerSide, true, detail); }});
	list.push_back ({"random controller states", [f] (std::string& detail) { return damagedStates (f, kControllerSide, false, detail); }});

	// Five cycles alternate between 44100 Hz (even cycles) and 96000 Hz (odd cycles), each with
	// three blocks followed by deactivation.
	list.push_back ({"activate and deactivate, repeated", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance)
			return false;
		AudioBuffers buffers (2, 2, 512, false);
		Noise noise (10);
		for (int cycle = 0; cycle < 5; ++cycle)
		{
			if (!prepare (*instance, cycle % 2 ? 96000 : 44100, 512, false, detail))
				return false;
			for (int block = 0; block < 3; ++block)
				if (!processNoiseBlock (*instance, buffers, 512, noise, nullptr, detail))
					return false;
			if (instance->activate (false) != kResultOk)
				return detail = "setActive (false) refused", false;
		}
		return true;
	}});

	list.push_back ({"two instances in one process", [f] (std::string& detail) {
		auto first = makeInstance (f, detail);
		auto second = makeInstance (f, detail);
		// The two instances differ in rate and in precision: the first runs at 32 bits, the second
		// at 64.
		if (!first || !second || !prepare (*first, 48000, 256, false, detail) || !prepare (*second, 44100, 256, true, detail))
			return false;
		std::vector<char> secondBefore, secondAfter;
		second->componentState (secondBefore);
		// Ids come from the first instance only, and only its first block carries them.
		const std::vector<ParamID> ids = writableParameters (first->controller ());
		AudioBuffers buffers32 (2, 2, 256, false), buffers64 (2, 2, 256, true);
		Noise noise (13);
		// Both instances draw from one noise stream in turn, so neither sees the same audio as the
		// other.
		for (int block = 0; block < 16; ++block)
		{
			ParameterChanges changes (256);
			for (ParamID id : ids)
				changes.add (id, 0, 0.375);
			if (!processNoiseBlock (*first, buffers32, 256, noise, block == 0 ? &changes : nullptr, detail) ||
			    !processNoiseBlock (*second, buffers64, 256, noise, nullptr, detail))
				return false;
		}
		second->componentState (secondAfter);
		// The second instance receives no parameter changes, so its component state must stay
		// identical.
		if (secondAfter != secondBefore)
			return detail = "changing one instance changed the other's state", false;
		return true;
	}});

	list.push_back ({"parameter list", [f] (std::string& detail) {
		auto instance = makeInstance (f, detail);
		if (!instance)
			return false;
		IEditController* controller = instance->controller ();
		std::vector<ParamID> seen;
		// Ids must be unique; the scan compares each id against all earlier ones.
		for (int32 i = 0; i < controller->getParameterCount (); ++i)
		{
			ParameterInfo info {};
			if (controller->getParameterInfo (i, info) != kResultOk)
				return detail = text ("getParameterInfo (%lld) failed", i), false;
			for (ParamID id : seen)
				if (id == info.id)
					return detail = text ("parameter id %lld listed twice", info.id), false;
			seen.push_back (info.id);
			// Written as a negated range test so that a NaN default also fails.
			if (!(info.defaultNormalizedValue >= 0 && info.defaultNormalizedValue <= 1))
				return detail = text ("parameter %lld has a default outside 0..1", info.id), false;
			// Display text must exist at 0, at the default and at 1.
			for (double value : {0.0, info.defaultNormalizedValue, 1.0})
			{
				String128 string {};
				if (controller->getParamStringByValue (info.id, value, string) != kResultOk)
					return detail = text ("parameter %lld has no display text", info.id), false;
			}
		}
		ParameterInfo info {};
		// One past the end and -1 must both be refused.
		if (controller->getParameterInfo (controller->getParameterCount (), info) == kResultOk ||
		    controller->getParameterInfo (-1, info) == kResultOk)
			return detail = "a parameter index outside the list answered OK", false;
		void* object = nullptr;
		// IUnitInfo is optional; it is released before its answer is acted on.
		if (controller->queryInterface (IUnitInfo::iid, &object) == kResultOk && object)
		{
			auto* units = static_cast<IUnitInfo*> (object);
			UnitInfo unit {};
			const bool answered = units->getUnitInfo (units->getUnitCount (), unit) == kResultOk;
			units->release ();
			if (answered)
				return detail = "a unit index past the end answered OK", false;
		}
		return true;
	}});

	return list;
}

} // namespace vst3host
