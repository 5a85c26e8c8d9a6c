// The processor component seen from inside: what reaches the engine from states, messages and
// parameter queues, the channel counts the arrangements leave, and the transport the product
// is offered.
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "format/vst3/ZEMVST3MasterAudioEffect.h"
#include "core/ParameterMessage.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"
#include "tools/vst3host/ParameterChanges.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Corvelind::ZEMVST3EffectWrapper;

class ProcessorWrapper : public ::testing::Test
{
protected:
	void SetUp () override
	{
		wrapper = new ZEMVST3EffectWrapper ();
		ASSERT_EQ (wrapper->initialize (&host), kResultOk);
	}
	void TearDown () override
	{
		wrapper->terminate ();
		wrapper->release ();
	}
	// The engine as the wrapper's processor holds it; the tests read its fields directly after
	// each call.
	const ZEMvornaScope& engine () const { return wrapper->getProcessor ()->getEngine (); }

	tresult loadState (std::initializer_list<double> values)
	{
		// Each value is copied as its eight raw bytes in the machine's byte order, back to back,
		// so nine values make a 72-byte stream for setState.
		std::vector<char> bytes (values.size () * 8);
		size_t at = 0;
		for (double value : values)
			std::memcpy (bytes.data () + (at++) * 8, &value, 8);
		MemoryStream stream (bytes.data (), static_cast<TSize> (bytes.size ()));
		return wrapper->setState (&stream);
	}

	// Builds a one-entry list message of the given size, zero-padded past the entry, and hands it
	// to notify as the binary "MyCntData" attribute of a "CntToProc" message; the size lets tests
	// probe the limit.
	tresult sendParameterMessage (int size, int id, double value)
	{
		std::vector<char> message (static_cast<size_t> (size), 0);
		message[ParameterMessage::kKindOffset] = static_cast<char> (ParameterMessage::kKindList);
		message[ParameterMessage::kCountOffset] = 1;
		const int32_t entryId = id;
		std::memcpy (message.data () + ParameterMessage::kFirstEntryOffset, &entryId, 4);
		std::memcpy (message.data () + ParameterMessage::kFirstEntryOffset + ParameterMessage::kEntryValueOffset, &value, 8);
		HostMessage note;
		note.setMessageID ("CntToProc");
		note.getAttributes ()->setBinary ("MyCntData", message.data (), static_cast<uint32> (message.size ()));
		return wrapper->notify (&note);
	}

	// One stereo block of 32-bit audio, both channels fed by signal(frame); answers the largest
	// output magnitude, or infinity when an output sample is not finite.
	template <typename Signal>
	float runBlock (int frames, Signal signal, IParameterChanges* changes = nullptr)
	{
		// The buffers are local to each call, so every block starts from zeroed outputs.
		std::vector<float> inL (frames), inR (frames), outL (frames), outR (frames);
		for (int i = 0; i < frames; ++i)
			inL[i] = inR[i] = signal (i);
		float* ins[2] = {inL.data (), inR.data ()};
		float* outs[2] = {outL.data (), outR.data ()};
		AudioBusBuffers input {}, output {};
		input.numChannels = output.numChannels = 2;
		input.channelBuffers32 = ins;
		output.channelBuffers32 = outs;
		ProcessData data;
		data.numSamples = frames;
		data.numInputs = data.numOutputs = 1;
		data.inputs = &input;
		data.outputs = &output;
		data.inputParameterChanges = changes;
		// No precision is set, so symbolicSampleSize keeps ProcessData's constructor default of
		// 32-bit samples, which matches the buffers filled here.
		EXPECT_EQ (wrapper->process (data), kResultOk);
		float largest = 0.f;
		// Once a non-finite sample sets the result to infinity, std::max keeps it there for the
		// remaining samples.
		for (const std::vector<float>* channel : {&outL, &outR})
			for (float sample : *channel)
				largest = std::isfinite (sample) ? std::max (largest, std::fabs (sample))
				                                 : std::numeric_limits<float>::infinity ();
		return largest;
	}

	HostApplication host;
	ZEMVST3EffectWrapper* wrapper = nullptr;
};

// Before any state arrives, all eight cached values read -1, the mark for never set, and both
// sides start at two channels.
TEST_F (ProcessorWrapper, StartsWithPlaceholdersNoBypassAndStereoChannels)
{
	for (int id = 0; id < 8; ++id)
		EXPECT_EQ (wrapper->getCachedValue (id), -1.0);
	EXPECT_EQ (wrapper->getBypass (), 0);
	EXPECT_EQ (wrapper->getHeartbeat (), 0.0);
	EXPECT_EQ (wrapper->getInputChannelCount (), 2);
	EXPECT_EQ (wrapper->getOutputChannelCount (), 2);
}

TEST_F (ProcessorWrapper, HasOneActiveStereoMainBusEachWay)
{
	struct Case { BusDirection direction; const char16_t* name; };
	for (const Case& c : {Case {kInput, u"AudioInput"}, Case {kOutput, u"AudioOutput"}})
	{
		SCOPED_TRACE (c.direction == kInput ? "input" : "output");
		ASSERT_EQ (wrapper->getBusCount (kAudio, c.direction), 1);
		EXPECT_EQ (wrapper->getBusCount (kEvent, c.direction), 0);
		BusInfo info {};
		ASSERT_EQ (wrapper->getBusInfo (kAudio, c.direction, 0, info), kResultTrue);
		EXPECT_EQ (std::u16string (info.name), c.name);
		EXPECT_EQ (info.mediaType, kAudio);
		EXPECT_EQ (info.direction, c.direction);
		EXPECT_EQ (info.channelCount, 2);
		EXPECT_EQ (info.busType, kMain);
		EXPECT_EQ (info.flags, static_cast<uint32> (BusInfo::kDefaultActive));
		SpeakerArrangement arrangement = 0;
		ASSERT_EQ (wrapper->getBusArrangement (c.direction, 0, arrangement), kResultTrue);
		EXPECT_EQ (arrangement, SpeakerArr::kStereo);
	}
	TUID controllerId {};
	ASSERT_EQ (wrapper->getControllerClassId (controllerId), kResultTrue);
	// The returned identifier is compared byte for byte with the one the controller class is
	// expected to carry.
	const unsigned char expected[16] = {0x3c, 0x1d, 0x5d, 0xa6, 0xfa, 0xa1, 0x49, 0xc6,
	                                    0x90, 0xbf, 0x69, 0x87, 0xc9, 0x1d, 0x07, 0x8b};
	EXPECT_EQ (std::memcmp (controllerId, expected, 16), 0);
}

TEST_F (ProcessorWrapper, ArrangementsSetTheChannelCountsAndRefusalsKeepThem)
{
	// channels is the count expected on both sides after the call, whether or not it was refused.
	struct Case { const char* name; SpeakerArrangement in, out; tresult result; int channels; };
	// The cases run in order on one wrapper, so a refusal keeps the previous count: mono in with
	// stereo out leaves 6 from 5.1, and 25 speakers leaves 24. (1 << 24) - 1 sets the low 24 bits,
	// one per speaker.
	const Case cases[] = {
		{"5.1", SpeakerArr::k51, SpeakerArr::k51, kResultTrue, 6},
		{"1 in, 2 out", SpeakerArr::kMono, SpeakerArr::kStereo, kResultFalse, 6},
		{"7.1.4", SpeakerArr::k71_4, SpeakerArr::k71_4, kResultTrue, 12},
		{"24 speakers", (SpeakerArrangement (1) << 24) - 1, (SpeakerArrangement (1) << 24) - 1, kResultTrue, 24},
		{"25 speakers", (SpeakerArrangement (1) << 25) - 1, (SpeakerArrangement (1) << 25) - 1, kResultFalse, 24},
		{"mono", SpeakerArr::kMono, SpeakerArr::kMono, kResultTrue, 1},
		{"zero speakers", SpeakerArr::kEmpty, SpeakerArr::kEmpty, kResultTrue, 0},
	};
	for (const Case& c : cases)
	{
		SpeakerArrangement in = c.in, out = c.out;
		EXPECT_EQ (wrapper->setBusArrangements (&in, 1, &out, 1), c.result) << c.name;
		EXPECT_EQ (wrapper->getInputChannelCount (), c.channels) << c.name;
		EXPECT_EQ (wrapper->getOutputChannelCount (), c.channels) << c.name;
	}
	SpeakerArrangement two[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
	// Two buses a side and null arrangement arrays are both refused.
	EXPECT_EQ (wrapper->setBusArrangements (two, 2, two, 2), kResultFalse);
	EXPECT_EQ (wrapper->setBusArrangements (nullptr, 1, nullptr, 1), kResultFalse);
	SpeakerArrangement arrangement = 0;
	// Indices 1 and -1 both lie outside the single bus each way.
	EXPECT_EQ (wrapper->getBusArrangement (kInput, 1, arrangement), kInvalidArgument);
	EXPECT_EQ (wrapper->getBusArrangement (kOutput, -1, arrangement), kInvalidArgument);
}

TEST_F (ProcessorWrapper, StatePlaceholdersLeaveTheFiltersWhereTheyAre)
{
	// In this state layout, index 2 feeds zoom and index 5 the high-pass target: 0.5 there gives
	// 10 * 2000^0.5, about 447.2.
	ASSERT_EQ (loadState ({1, 0, 0.5, 0, 0, 0.5, 0.5, 0, 0}), kResultOk);
	const double highPass = engine ().highPassTarget;
	const double lowPass = engine ().lowPassTarget;
	ASSERT_NEAR (highPass, 10.0 * std::pow (2000.0, 0.5), 1e-9);
	// -1 at indices 5 and 6 are placeholders: both filter targets keep their values while zoom
	// still takes 0.75.
	ASSERT_EQ (loadState ({1, 0, 0.75, 0, 0, -1, -1, 0, 0}), kResultOk);
	EXPECT_EQ (engine ().highPassTarget, highPass);
	EXPECT_EQ (engine ().lowPassTarget, lowPass);
	EXPECT_EQ (engine ().zoom, 0.75);
}

TEST_F (ProcessorWrapper, StateValuesOutsideTheUnitRangeNeverReachTheEngine)
{
	ASSERT_EQ (loadState ({1, 0.25, 0.5, 0, 0, 0, 1, 0, 0}), kResultOk);
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	// NaN and 1.5 never reach the engine, which keeps the earlier 0.25 and 0.5, yet the cache
	// treats them differently.
	ASSERT_EQ (loadState ({1, nan, 1.5, 0, 0, 0, 1, 0, 0}), kResultOk);
	EXPECT_EQ (engine ().nonlinearity, 0.25);
	EXPECT_EQ (engine ().zoom, 0.5);
	EXPECT_EQ (wrapper->getCachedValue (1), -1.0);   // not a number: kept as never set
	EXPECT_EQ (wrapper->getCachedValue (2), 1.5);    // kept as saved, not applied
}

TEST_F (ProcessorWrapper, ShortStateAppliesNothing)
{
	ASSERT_EQ (loadState ({1, 0.25, 0.5, 0, 0, 0, 1, 0, 1}), kResultOk);
	ASSERT_EQ (wrapper->getBypass (), 1);
	// Eight values are accepted with bypass off, while seven are refused without touching the
	// engine or the cache.
	EXPECT_EQ (loadState ({1, 0.75, 0.9, 1, 1, 1, 0, 1}), kResultOk);   // no ninth value: not bypassed
	EXPECT_EQ (wrapper->getBypass (), 0);
	EXPECT_EQ (loadState ({1, 0.5, 0.1, 0, 0, 0, 1}), kResultFalse);   // seven values
	EXPECT_EQ (engine ().nonlinearity, 0.75);
	EXPECT_EQ (engine ().zoom, 0.9);
	EXPECT_EQ (wrapper->getCachedValue (1), 0.75);
	EXPECT_EQ (wrapper->setState (nullptr), kResultFalse);
}

TEST_F (ProcessorWrapper, HostQueuesAreSanitisedAndOnlyTheirLastPointCounts)
{
	vst3host::ParameterChanges changes (16);
	changes.add (2, 0, 0.2);
	changes.add (2, 100, 0.3);                                            // the last point wins
	changes.add (1, 0, std::numeric_limits<double>::quiet_NaN ());        // dropped
	changes.add (6, 0, 2.0);                                              // clamped
	changes.add (45, 0, 0.49);                                            // rounds to off
	ProcessData data;
	data.inputParameterChanges = &changes;
	// This ProcessData carries no audio buses, only the change list, so the call just applies the
	// parameters.
	ASSERT_EQ (wrapper->process (data), kResultOk);
	EXPECT_EQ (engine ().zoom, 0.3);
	// Nonlinearity stays at 0.0 because the NaN point for id 1 was dropped.
	EXPECT_EQ (engine ().nonlinearity, 0.0);
	EXPECT_EQ (wrapper->getCachedValue (1), -1.0);
	EXPECT_EQ (wrapper->getCachedValue (6), 1.0);
	EXPECT_EQ (wrapper->getBypass (), 0);
	changes.clear ();
	// 0.5 rounds to bypass on, where 0.49 rounded to off.
	changes.add (45, 0, 0.5);
	ASSERT_EQ (wrapper->process (data), kResultOk);
	EXPECT_EQ (wrapper->getBypass (), 1);
}

TEST_F (ProcessorWrapper, ParameterMessagesUpToTheChannelBoundAreApplied)
{
	// 26 bytes hold one entry; 512 is the largest size applied, and 513 or more is refused with
	// zoom left at 0.25.
	EXPECT_EQ (sendParameterMessage (26, 2, 0.125), kResultOk);
	EXPECT_EQ (engine ().zoom, 0.125);
	EXPECT_EQ (sendParameterMessage (512, 2, 0.25), kResultOk);
	EXPECT_EQ (engine ().zoom, 0.25);
	EXPECT_EQ (sendParameterMessage (513, 2, 0.75), kResultFalse);
	EXPECT_EQ (sendParameterMessage (4096, 2, 0.75), kResultFalse);
	EXPECT_EQ (engine ().zoom, 0.25);
}

TEST_F (ProcessorWrapper, SetupClampsTheRateAndRefusesUnknownSampleSizes)
{
	ProcessData noAudio;
	ProcessSetup setup {kRealtime, kSample64, 2048, 96000.0};
	EXPECT_EQ (wrapper->setupProcessing (setup), kResultOk);
	// The tail is a tenth of a second at the rate set up: 9600 samples at 96000.
	EXPECT_EQ (wrapper->getTailSamples (), 9600u);
	EXPECT_EQ (wrapper->getLatencySamples (), 0u);
	// The engine takes a new rate only inside process, so a call without audio is needed before
	// reading it.
	ASSERT_EQ (wrapper->process (noAudio), kResultOk);   // the engine takes the rate here
	EXPECT_EQ (wrapper->getProcessor ()->getSampleRate (), 96000.0);
	// 22050 is raised to 44100, and the tail follows as 4410 samples.
	setup.sampleRate = 22050.0;
	EXPECT_EQ (wrapper->setupProcessing (setup), kResultOk);
	EXPECT_EQ (wrapper->getTailSamples (), 4410u);
	ASSERT_EQ (wrapper->process (noAudio), kResultOk);
	EXPECT_EQ (wrapper->getProcessor ()->getSampleRate (), 44100.0);
	setup.sampleRate = std::numeric_limits<double>::quiet_NaN ();
	EXPECT_EQ (wrapper->setupProcessing (setup), kResultOk);
	EXPECT_EQ (wrapper->getTailSamples (), 4410u);   // a NaN keeps the rate
	ASSERT_EQ (wrapper->process (noAudio), kResultOk);
	EXPECT_EQ (wrapper->getProcessor ()->getSampleRate (), 44100.0);
	// 3 matches neither kSample32 nor kSample64, so setup is refused; canProcessSampleSize refuses
	// 2 the same way.
	setup.symbolicSampleSize = 3;
	EXPECT_EQ (wrapper->setupProcessing (setup), kResultFalse);
	EXPECT_EQ (wrapper->canProcessSampleSize (kSample32), kResultTrue);
	EXPECT_EQ (wrapper->canProcessSampleSize (kSample64), kResultTrue);
	EXPECT_EQ (wrapper->canProcessSampleSize (2), kResultFalse);
}

// Some hosts set up or reactivate a component while its process call still runs on the audio
// thread. What the host asks then reaches the engine first thing in the next block: nothing of
// the engine changes on the host's thread, and the block after the request runs wholly on the
// new set-up (its own level is read, nothing of the blocks before).
TEST_F (ProcessorWrapper, SetUpAndActivationReachTheEngineAtTheStartOfTheNextBlock)
{
	// A block at 0.5 sets the running maximum before the set-up changes, so a reset is visible
	// afterwards.
	runBlock (256, [] (int) { return 0.5f; });
	ASSERT_EQ (engine ().runningMaxL, 0.5);
	ProcessSetup setup {kRealtime, kSample32, 512, 96000.0};
	ASSERT_EQ (wrapper->setupProcessing (setup), kResultOk);
	EXPECT_EQ (engine ().sampleRate, 44100.0) << "the engine was re-prepared on the host's thread";
	EXPECT_EQ (engine ().runningMaxL, 0.5) << "the engine was reset on the host's thread";
	EXPECT_EQ (wrapper->getTailSamples (), 9600u) << "the tail is told for the rate just set up";

	runBlock (256, [] (int) { return 0.25f; });
	EXPECT_EQ (engine ().sampleRate, 96000.0);
	EXPECT_EQ (engine ().runningMaxL, 0.25);

	// Deactivating and reactivating between blocks changes nothing until the next block, which
	// resets once.
	ASSERT_EQ (wrapper->setActive (false), kResultOk);
	ASSERT_EQ (wrapper->setActive (true), kResultOk);
	EXPECT_EQ (engine ().runningMaxL, 0.25) << "the engine was reset on the host's thread";
	runBlock (256, [] (int) { return 0.125f; });
	EXPECT_EQ (engine ().runningMaxL, 0.125);
	runBlock (256, [] (int) { return 0.0625f; });
	EXPECT_EQ (engine ().runningMaxL, 0.125) << "one activation resets once";
}

// The same from a second thread while the audio thread runs, with the band filters shaping what
// is heard: every output sample stays finite and within the filters' reach of the input.
TEST_F (ProcessorWrapper, SetUpAndActivationWhileTheAudioThreadRunsLeaveTheOutputSound)
{
	// The band settings go through a silent block so the filters are in effect before the threads
	// start.
	vst3host::ParameterChanges band (8);
	band.add (4, 0, 1.0);         // band monitoring on
	band.add (5, 0, 0.302936);    // high-pass at 100 Hz
	band.add (6, 0, 0.72642);     // low-pass at 5 kHz
	runBlock (64, [] (int) { return 0.f; }, &band);
	ASSERT_EQ (engine ().bandMonitoring, 1.0);

	// A thread stuck in the wrapper would hold the loop below, or the join, for ever.
	zemtest::Watchdog watchdog (zemtest::waitLimit, "the host thread's rounds of set-up and activation beside the audio");
	std::atomic<bool> audioDone {false};
	std::atomic<int> rounds {0};
	// Each round alternates between 44100 and 192000, deactivates and reactivates, and counts
	// itself, until the audio loop finishes.
	std::thread hostThread ([&] {
		ProcessSetup setup {kRealtime, kSample32, 64, 44100.0};
		for (int round = 0; !audioDone.load (); ++round)
		{
			setup.sampleRate = round % 2 ? 192000.0 : 44100.0;
			wrapper->setupProcessing (setup);
			wrapper->setActive (false);
			wrapper->setActive (true);
			rounds.fetch_add (1);
		}
	});
	float largest = 0.f;
	long long frame = 0;
	// The audio thread goes on until the host thread has made its rounds meanwhile, however
	// late a loaded machine lets that thread start.
	constexpr int kRoundsWhileProcessing = 500;
	int block = 0;
	// The loop runs at least 4000 blocks and keeps going until the host thread has made 500
	// rounds.
	for (; block < 4000 || rounds.load () < kRoundsWhileProcessing; ++block, frame += 64)
		largest = std::max (largest, runBlock (64, [frame] (int i) {
			                    return static_cast<float> (0.5 * std::sin (0.13 * static_cast<double> (frame + i)));
		                    }));
	// Set only after the loop, so the host thread's loop ends and join returns.
	audioDone = true;
	hostThread.join ();
	EXPECT_TRUE (std::isfinite (largest)) << "an output sample was not finite";
	// The input sine has amplitude 0.5, so the output may reach at most twice that.
	EXPECT_LE (largest, 1.0f);
	// The band-limited signal did come through: the bound above means something.
	EXPECT_GT (largest, 0.1f);
}

// A peer that keeps the messages it is sent, with their "MyProcData" bytes.
class RecordingPeer : public IConnectionPoint
{
public:
	// connect and disconnect accept any peer without keeping it.
	tresult PLUGIN_API connect (IConnectionPoint*) SMTG_OVERRIDE { return kResultOk; }
	tresult PLUGIN_API disconnect (IConnectionPoint*) SMTG_OVERRIDE { return kResultOk; }
	tresult PLUGIN_API notify (IMessage* message) SMTG_OVERRIDE
	{
		const void* data = nullptr;
		uint32 size = 0;
		std::string bytes;
		// A message without "MyProcData" is still recorded, with an empty byte string.
		if (message->getAttributes ()->getBinary ("MyProcData", data, size) == kResultOk)
			bytes.assign (static_cast<const char*> (data), size);
		received.push_back ({message->getMessageID (), bytes});
		return kResultOk;
	}
	tresult PLUGIN_API queryInterface (const TUID, void**) SMTG_OVERRIDE { return kNoInterface; }
	// The counts are fixed because the peer lives on the test's stack and is never freed through
	// release.
	uint32 PLUGIN_API addRef () SMTG_OVERRIDE { return 1; }
	uint32 PLUGIN_API release () SMTG_OVERRIDE { return 1; }
	std::vector<std::pair<std::string, std::string>> received;
};

TEST_F (ProcessorWrapper, ProductMessagesReachTheControllerSideWithinTheBound)
{
	RecordingPeer peer;
	ASSERT_EQ (wrapper->connect (&peer), kResultOk);
	// The master processor is what the product sends through; its messages reach the peer under
	// the ID "ProcToCntr".
	ZEMMasterAudioProcessor* master = wrapper->getProcessor ()->getMasterAudioProcessor ();
	ASSERT_NE (master, nullptr);
	EXPECT_TRUE (master->sendMessageToController ("abc", 3));
	const std::string largest (512, 'x');
	EXPECT_TRUE (master->sendMessageToController (largest.data (), 512));
	// 512 bytes pass and 513 are refused and not delivered, so only two "ProcToCntr" entries are
	// expected.
	EXPECT_FALSE (master->sendMessageToController (std::string (513, 'x').data (), 513));
	// The latency notice arrives under its own message ID, with the same name as its payload.
	master->notifyLatencyChanged ();
	using Received = std::pair<std::string, std::string>;
	const std::vector<Received> expected = {
		{"ProcToCntr", "abc"}, {"ProcToCntr", largest}, {"LatencyChanged", "LatencyChanged"}};
	EXPECT_EQ (peer.received, expected);
	wrapper->disconnect (&peer);
}

TEST (ProcessorWrapperLife, SecondInitializeAddsNoBusesEvenWithoutAHostContext)
{
	auto* wrapper = new ZEMVST3EffectWrapper ();
	// Initialize succeeds without a host context; a second call before terminate fails and adds no
	// bus, and after terminate initialize works again with one bus each way.
	EXPECT_EQ (wrapper->initialize (nullptr), kResultOk);
	EXPECT_NE (wrapper->initialize (nullptr), kResultOk);
	EXPECT_EQ (wrapper->getBusCount (kAudio, kInput), 1);
	EXPECT_EQ (wrapper->getBusCount (kAudio, kOutput), 1);
	wrapper->terminate ();
	EXPECT_EQ (wrapper->initialize (nullptr), kResultOk);
	EXPECT_EQ (wrapper->getBusCount (kAudio, kInput), 1);
	wrapper->terminate ();
	wrapper->release ();
}

TEST (MasterAudioEffect, OffersTheHostTransportOnlyWhileABlockRuns)
{
	// Built with no component, so sending to the controller fails below.
	Corvelind::ZEMVST3MasterAudioEffect master (nullptr);
	EXPECT_EQ (master.getTimeInfo (0), nullptr);
	ProcessContext context {};
	// Each context field reappears in the time info: the state bits become kTime flags, subframes
	// the SMPTE offset, and frames per second the SMPTE frame rate.
	context.state = ProcessContext::kPlaying | ProcessContext::kTempoValid | ProcessContext::kCycleValid;
	context.sampleRate = 48000;
	context.projectTimeSamples = 123456;
	context.systemTime = 987654321;
	context.projectTimeMusic = 12.5;
	context.barPositionMusic = 12.0;
	context.cycleStartMusic = 8.0;
	context.cycleEndMusic = 16.0;
	context.tempo = 133.0;
	context.timeSigNumerator = 7;
	context.timeSigDenominator = 8;
	context.smpteOffsetSubframes = 80;
	context.frameRate.framesPerSecond = 25;
	context.samplesToNextClock = -3;
	master.setProcessContext (&context);
	const TimeInfo* info = master.getTimeInfo (0);
	ASSERT_NE (info, nullptr);
	EXPECT_EQ (info->samplePosition, 123456.0);
	EXPECT_EQ (info->sampleRate, 48000.0);
	EXPECT_EQ (info->systemTimeNanoseconds, 987654321.0);
	EXPECT_EQ (info->musicalPosition, 12.5);
	EXPECT_EQ (info->barStartPosition, 12.0);
	EXPECT_EQ (info->cycleStart, 8.0);
	EXPECT_EQ (info->cycleEnd, 16.0);
	EXPECT_EQ (info->tempo, 133.0);
	EXPECT_EQ (info->timeSignatureNumerator, 7);
	EXPECT_EQ (info->timeSignatureDenominator, 8);
	EXPECT_EQ (info->smpteOffset, 80);
	EXPECT_EQ (info->smpteFrameRate, 25);
	EXPECT_EQ (info->samplesToNextClock, -3);
	EXPECT_EQ (info->flags, kTimeTransportPlaying | kTimeTempoValid | kTimeCycleValid);
	EXPECT_FALSE (master.sendMessageToController ("x", 1));   // no component to send through
	master.setProcessContext (nullptr);
	// With the context cleared, as outside a block, time info is withdrawn again.
	EXPECT_EQ (master.getTimeInfo (0), nullptr);
}

} // namespace
