// The analyser panel's meters in the VST3 deliverable while a host processes and after it stops:
// the processor and the edit controller linked directly, the processor's output parameters handed
// to the controller after every block as hosts hand them on, and the editor opened offscreen with
// its own timer on a test clock. A host that stops processing stops handing on anything.
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EditorHostSetup.h"
#include "format/vst3/ZEMVST3EditorWrapper.h"
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "tests/editor/support/PanelShowsSilence.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/ParameterChanges.h"
#include "vstgui/lib/timerservice.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Corvelind::ZEMVST3ControllerWrapper;
using Corvelind::ZEMVST3EditorWrapper;
using Corvelind::ZEMVST3EffectWrapper;

constexpr int kBlock = 512;

class EditorMeters : public ::testing::Test
{
protected:
	void SetUp () override
	{
		Corvelind::setUpZEMVST3EditorHost ();
		processor = new ZEMVST3EffectWrapper ();
		ASSERT_EQ (processor->initialize (&host), kResultOk);
		ProcessSetup setup {kRealtime, kSample32, kBlock, 48000.0};
		ASSERT_EQ (processor->setupProcessing (setup), kResultOk);
		ASSERT_EQ (processor->setActive (true), kResultOk);
		controller = new ZEMVST3ControllerWrapper ();
		ASSERT_EQ (controller->initialize (&host), kResultOk);
		controller->setComponentHandler (&handler);
		openEditor ();
	}
	void TearDown () override
	{
		closeEditor ();
		controller->terminate ();
		controller->release ();
		processor->setActive (false);
		processor->terminate ();
		processor->release ();
	}
	void openEditor ()
	{
		editor = dynamic_cast<ZEMVST3EditorWrapper*> (controller->createView (ViewType::kEditor));
		ASSERT_NE (editor, nullptr);
		ASSERT_EQ (editor->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
		ASSERT_NE (panel (), nullptr);
		ASSERT_NE (panel ()->getLevelMeter (), nullptr);
	}
	void closeEditor ()
	{
		if (!editor)
			return;
		editor->removed ();
		editor->release ();
		editor = nullptr;
	}
	ZEMAlgorithmsTesterEditor* panel () const
	{
		return editor ? static_cast<ZEMAlgorithmsTesterEditor*> (editor->getProductEditor ()) : nullptr;
	}

	// One block: an identical sine of the given amplitude on both channels (0 is silence); then
	// the block's output parameters go to the controller, as the host hands them on.
	void runBlock (double amplitude)
	{
		std::vector<float> left (kBlock), right (kBlock), outLeft (kBlock), outRight (kBlock);
		for (int i = 0; i < kBlock; ++i)
			left[static_cast<size_t> (i)] = right[static_cast<size_t> (i)] =
			    static_cast<float> (amplitude * std::sin (0.06 * static_cast<double> (framesDone + i)));
		framesDone += kBlock;
		float* ins[2] = {left.data (), right.data ()};
		float* outs[2] = {outLeft.data (), outRight.data ()};
		AudioBusBuffers input {}, output {};
		input.numChannels = output.numChannels = 2;
		input.channelBuffers32 = ins;
		output.channelBuffers32 = outs;
		outputChanges.clear ();
		ProcessData data;
		data.numSamples = kBlock;
		data.numInputs = data.numOutputs = 1;
		data.inputs = &input;
		data.outputs = &output;
		data.outputParameterChanges = &outputChanges;
		ASSERT_EQ (processor->process (data), kResultOk);
		for (int32 i = 0; i < outputChanges.getParameterCount (); ++i)
		{
			auto* queue = static_cast<vst3host::ParameterValueQueue*> (outputChanges.getParameterData (i));
			double value = 0.0;
			if (queue && queue->lastValue (value))
				controller->setParamNormalized (queue->getParameterId (), value);
		}
	}

	void expectSilenceShown (const std::string& when) { expectPanelShowsSilence (*panel (), when); }
	// What the -6 dBFS in-phase sine shows.
	void expectSineShown (const std::string& when)
	{
		EXPECT_FALSE (panel ()->isAudioStopped ()) << when;
		EXPECT_NEAR (panel ()->getLevelMeter ()->getReading (StereoMeter::kLevelL), std::sqrt (0.5), 0.01) << when;
		EXPECT_NEAR (panel ()->getCorrelationMeter ()->getValue (), 1.0, 1e-3) << when;
		EXPECT_GT (panel ()->getGoniometer ()->getPointCount (), 0) << when;
	}
	// Two seconds of the -6 dBFS sine, the editor's timer running alongside.
	void playSine ()
	{
		for (int block = 0; block < 188; ++block)
		{
			runBlock (0.5);
			clock.advance (block % 2 == 0 ? 10 : 11);
		}
	}

	VSTGUI::TestClock clock;
	HostApplication host;
	vst3host::ComponentHandler handler;
	vst3host::ParameterChanges outputChanges {64};
	ZEMVST3EffectWrapper* processor = nullptr;
	ZEMVST3ControllerWrapper* controller = nullptr;
	ZEMVST3EditorWrapper* editor = nullptr;
	long long framesDone = 0;
};

TEST_F (EditorMeters, AHostThatStopsProcessingLeavesSilenceShownUntilTheNextBlock)
{
	playSine ();
	expectSineShown ("while playing");

	// The host stops processing; the editor's 30 ms timer runs on.
	clock.advance ((ZEMAudioStoppedWatch::kQuietTicksBeforeStop + 1) * 30);
	EXPECT_TRUE (panel ()->isAudioStopped ()) << "16 ticks after the last block";
	expectSilenceShown ("16 ticks after the last block");
	clock.advance (4000);
	expectSilenceShown ("four seconds after the last block");

	runBlock (0.5);
	expectSineShown ("after one more block");
}

TEST_F (EditorMeters, ProcessingNeverStopsTheMetersWhateverTheBlocksCarry)
{
	// Sine and silence by turns, half a second each, for six seconds.
	for (int block = 0; block < 564; ++block)
	{
		runBlock ((block / 47) % 2 == 0 ? 0.5 : 0.0);
		clock.advance (block % 2 == 0 ? 10 : 11);
		ASSERT_FALSE (panel ()->isAudioStopped ()) << "block " << block;
	}
}

TEST_F (EditorMeters, AnEditorOpenedWhileAudioIsStoppedShowsSilenceAtOnce)
{
	playSine ();
	clock.advance ((ZEMAudioStoppedWatch::kQuietTicksBeforeStop + 1) * 30);
	ASSERT_TRUE (controller->isAudioStopped ());
	closeEditor ();
	// The new editor is given the controller's values, among them meter values of no block.
	openEditor ();
	EXPECT_TRUE (panel ()->isAudioStopped ());
	expectSilenceShown ("in an editor opened after the stop");
}

} // namespace
