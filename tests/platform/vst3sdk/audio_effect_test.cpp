// The audio-effect base: the process setup it assumes before the host's, the bus arrangement
// answers, and 32-bit samples as its only default.
#include "platform/vst3sdk/AudioEffect.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Subclassed only to read the protected processSetup, which the base keeps as the current
// processing setup.
class Effect : public AudioEffect
{
public:
	const ProcessSetup& setup () const { return processSetup; }
};

// Each test gets a fresh effect initialised with a host application context and given one stereo
// input and one stereo output bus, so bus index 0 is the only valid index in either direction.
class AudioEffectTest : public ::testing::Test
{
protected:
	void SetUp () override
	{
		effect = new Effect ();
		ASSERT_EQ (effect->initialize (&host), kResultOk);
		effect->addAudioInput (STR16 ("In"), SpeakerArr::kStereo);
		effect->addAudioOutput (STR16 ("Out"), SpeakerArr::kStereo);
	}
	// The effect comes from new and is reference counted: terminate undoes initialize, and release
	// drops the only reference.
	void TearDown () override
	{
		effect->terminate ();
		effect->release ();
	}
	HostApplication host;
	Effect* effect = nullptr;
};

TEST_F (AudioEffectTest, AssumesBlocksOf1024At44100UntilTheHostSaysOtherwise)
{
	EXPECT_EQ (effect->setup ().maxSamplesPerBlock, 1024);
	EXPECT_EQ (effect->setup ().sampleRate, 44100.0);
	EXPECT_EQ (effect->setup ().symbolicSampleSize, kSample32);
	// Fields in order are process mode, sample size, block size and sample rate; a 32-bit setup is
	// taken whole.
	ProcessSetup wanted {kOffline, kSample32, 256, 96000.0};
	EXPECT_EQ (effect->setupProcessing (wanted), kResultTrue);
	EXPECT_EQ (effect->setup ().maxSamplesPerBlock, 256);
	// A 64-bit setup is refused and leaves the previous setup in place, so the rate stays 96000
	// instead of becoming 48000.
	ProcessSetup doubles {kRealtime, kSample64, 64, 48000.0};
	EXPECT_EQ (effect->setupProcessing (doubles), kResultFalse);
	EXPECT_EQ (effect->setup ().sampleRate, 96000.0);
}

TEST_F (AudioEffectTest, AnswersArrangementQueriesForExistingBusesOnly)
{
	SpeakerArrangement arrangement = 0;
	EXPECT_EQ (effect->getBusArrangement (kInput, 0, arrangement), kResultTrue);
	EXPECT_EQ (arrangement, SpeakerArr::kStereo);
	// Only index 0 exists per direction; a negative index, or a direction that is neither input
	// nor output, is refused the same way.
	EXPECT_EQ (effect->getBusArrangement (kInput, 1, arrangement), kInvalidArgument);
	EXPECT_EQ (effect->getBusArrangement (kOutput, -1, arrangement), kInvalidArgument);
	EXPECT_EQ (effect->getBusArrangement (7, 0, arrangement), kInvalidArgument);
	EXPECT_EQ (effect->getAudioInput (1), nullptr);
}

TEST_F (AudioEffectTest, TakesArrangementsThatMatchTheBuses)
{
	SpeakerArrangement mono = SpeakerArr::kMono;
	SpeakerArrangement pair[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
	// One mono arrangement per direction matches the one bus each way and replaces its stereo
	// arrangement.
	EXPECT_EQ (effect->setBusArrangements (&mono, 1, &mono, 1), kResultTrue);
	SpeakerArrangement arrangement = 0;
	effect->getBusArrangement (kOutput, 0, arrangement);
	EXPECT_EQ (arrangement, SpeakerArr::kMono);
	// Two arrangements per direction are refused because only one bus exists each way.
	EXPECT_EQ (effect->setBusArrangements (pair, 2, pair, 2), kResultFalse);
	EXPECT_EQ (effect->setBusArrangements (nullptr, 1, nullptr, 1), kInvalidArgument);
	EXPECT_EQ (effect->canProcessSampleSize (kSample64), kResultFalse);
	EXPECT_EQ (effect->getTailSamples (), kNoTail);
}

TEST (AudioEffectLife, SecondInitializeIsRefusedEvenWithoutAHostContext)
{
	// Hosts pass a context, but one that passes none must still get one set of buses.
	HostApplication host;
	// With no context and with one alike, a second initialize is refused until terminate, after
	// which the next initialize succeeds.
	for (FUnknown* context : {static_cast<FUnknown*> (nullptr), static_cast<FUnknown*> (&host)})
	{
		auto* effect = new Effect ();
		EXPECT_EQ (effect->initialize (context), kResultOk);
		EXPECT_EQ (effect->initialize (context), kResultFalse);
		EXPECT_EQ (effect->terminate (), kResultOk);
		EXPECT_EQ (effect->initialize (context), kResultOk);   // a terminate allows the next one
		effect->terminate ();
		effect->release ();
	}
}

} // namespace
