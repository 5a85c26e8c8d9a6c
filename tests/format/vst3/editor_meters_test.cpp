// The analyser panel's meters in the VST3 deliverable while a host processes and after it stops:
// the processor and the edit controller linked directly, the processor's output parameters handed
// to the controller after every block as hosts hand them on, and the editor opened offscreen with
// its own timer on a test clock. A host that stops processing stops handing on anything.
#include "core/ParameterIds.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EditorHostSetup.h"
#include "format/vst3/ZEMVST3EditorWrapper.h"
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/host/ZEMFrame.h"
#include "tests/editor/support/PanelShowsSilence.h"
#include "tests/format/support/EditorTestClock.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/ParameterChanges.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/coffscreencontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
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
		ASSERT_EQ (processor->connect (controller), kResultOk);
		ASSERT_EQ (controller->connect (processor), kResultOk);
		openEditor ();
	}
	void TearDown () override
	{
		closeEditor ();
		processor->disconnect (controller);
		controller->disconnect (processor);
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
	// the block's output parameters go to the controller, as the host hands them on (every one,
	// or only those whose value changed, as some hosts do). A block of no frames is a host's
	// parameter flush.
	void runBlock (double amplitude, int frames = kBlock)
	{
		const size_t size = static_cast<size_t> (frames > 0 ? frames : 1);
		std::vector<float> left (size), right (size), outLeft (size), outRight (size);
		for (int i = 0; i < frames; ++i)
			left[static_cast<size_t> (i)] = right[static_cast<size_t> (i)] =
			    static_cast<float> (amplitude * std::sin (0.06 * static_cast<double> (framesDone + i)));
		framesDone += frames;
		float* ins[2] = {left.data (), right.data ()};
		float* outs[2] = {outLeft.data (), outRight.data ()};
		AudioBusBuffers input {}, output {};
		input.numChannels = output.numChannels = 2;
		input.channelBuffers32 = ins;
		output.channelBuffers32 = outs;
		outputChanges.clear ();
		ProcessData data;
		data.numSamples = frames;
		data.numInputs = data.numOutputs = 1;
		data.inputs = &input;
		data.outputs = &output;
		data.outputParameterChanges = &outputChanges;
		ASSERT_EQ (processor->process (data), kResultOk);
		for (int32 i = 0; i < outputChanges.getParameterCount (); ++i)
		{
			auto* queue = static_cast<vst3host::ParameterValueQueue*> (outputChanges.getParameterData (i));
			double value = 0.0;
			if (!queue || !queue->lastValue (value))
				continue;
			const ParamID id = queue->getParameterId ();
			const auto passed = lastPassed.find (id);
			if (passOnlyChanges && passed != lastPassed.end () && passed->second == value)
				continue;
			lastPassed[id] = value;
			++passes[id];
			controller->setParamNormalized (id, value);
		}
	}

	// The pixels of the goniometer's trace in the picture of the editor as it draws now: the
	// in-phase sine is a vertical line through the centre, where only the trace's light colour
	// differs from the blue graticule.
	int goniometerLinePixels ()
	{
		VSTGUI::CFrame* frame = editor->getZEMFrame ();
		if (!frame)
			return -1;
		auto image = frame->render (1.0);
		if (!image)
			return -1;
		image->endDraw ();
		auto pixels = VSTGUI::CBitmapPixelAccess::create (image->getBitmap (), false, true);
		if (!pixels)
			return -1;
		constexpr double kBar = 52.0;                       // the panel's origin in the frame
		constexpr double kCentreX = 162.4, kTop = 44.0 + 30.0, kBottom = 324.8 - 30.0;
		int lit = 0;
		for (double y = kTop; y < kBottom; y += 1.0)
			for (double x = kCentreX - 2.0; x <= kCentreX + 2.0; x += 1.0)
			{
				VSTGUI::CColor c;
				if (pixels->setPosition (static_cast<uint32_t> (x), static_cast<uint32_t> (y + kBar)) &&
				    (pixels->getColor (c), c.red > 120 && c.green > 120 && c.alpha > 30))
				{
					++lit;
					break;
				}
			}
		return lit;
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

	EditorTestClock clock;
	HostApplication host;
	vst3host::ComponentHandler handler;
	vst3host::ParameterChanges outputChanges {64};
	ZEMVST3EffectWrapper* processor = nullptr;
	ZEMVST3ControllerWrapper* controller = nullptr;
	ZEMVST3EditorWrapper* editor = nullptr;
	long long framesDone = 0;
	bool passOnlyChanges = false;
	std::map<ParamID, double> lastPassed;
	std::map<ParamID, int> passes;   // how often each output reached the controller
};

TEST_F (EditorMeters, AHostThatStopsProcessingLeavesSilenceShownUntilTheNextBlock)
{
	playSine ();
	expectSineShown ("while playing");

	// The host stops processing; the editor's 30 ms timer runs on.
	clock.advance (ZEMAudioStoppedWatch::kQuietMilliseconds + 30);
	EXPECT_TRUE (panel ()->isAudioStopped ()) << "the quiet time after the last block";
	expectSilenceShown ("the quiet time after the last block");
	clock.advance (4000);
	expectSilenceShown ("four seconds after the last block");

	runBlock (0.5);
	expectSineShown ("after one more block");
}

TEST_F (EditorMeters, AnEditorMadeWhileAHostPassesOnlyChangedOutputsDrawsTheGoniometerAtOnce)
{
	// The goniometer's slot is an output that changes once in an instance's life: such a host
	// passes it once, to whatever editor is open then.
	passOnlyChanges = true;
	playSine ();
	expectSineShown ("in the editor open while the outputs first came");
	const int firstLine = goniometerLinePixels ();
	EXPECT_GT (firstLine, 100) << "the editor open while the outputs first came draws the line";

	closeEditor ();
	openEditor ();
	EXPECT_EQ (controller->getParamNormalized (kParamScopeSlot), lastPassed[kParamScopeSlot]);
	runBlock (0.5);
	clock.advance (30);
	expectSineShown ("in an editor made after the outputs came, at its first tick with audio");
	EXPECT_GT (goniometerLinePixels (), firstLine / 2) << "the new editor draws the line at its first draw with audio";
	// The host did as such hosts do: the slot once, in the first block, while the levels kept
	// coming.
	EXPECT_EQ (passes[kParamScopeSlot], 1);
	EXPECT_GT (passes[kParamLevelL], 1);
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
	clock.advance (ZEMAudioStoppedWatch::kQuietMilliseconds + 30);
	ASSERT_TRUE (controller->isAudioStopped ());
	closeEditor ();
	// The new editor is given the controller's values, among them meter values of no block.
	openEditor ();
	EXPECT_TRUE (panel ()->isAudioStopped ());
	expectSilenceShown ("in an editor opened after the stop");
}

TEST_F (EditorMeters, AnEditorOnAnInstanceThatNeverProcessedShowsSilence)
{
	expectSilenceShown ("at the open");
	clock.advance (200);
	expectSilenceShown ("200 ms after the open");
	playSine ();
	expectSineShown ("once blocks come");
}

TEST_F (EditorMeters, AnEditorReopenedAfterTheHostStoppedWhileItWasClosedShowsSilenceAtOnce)
{
	playSine ();
	closeEditor ();
	clock.advance (2000);   // stopped, with no editor open to tick
	openEditor ();
	EXPECT_TRUE (panel ()->isAudioStopped ());
	expectSilenceShown ("at the open, two seconds after the last block");
	runBlock (0.5);
	EXPECT_FALSE (panel ()->isAudioStopped ()) << "the first block brings readings";
}

TEST_F (EditorMeters, FlushesWithoutFramesAfterTheStopBringNoReadings)
{
	playSine ();
	// The host stops its transport and flushes parameters every 30 ms, past the quiet time and
	// one tick of the editor's timer.
	for (uint32_t waited = 0; waited < ZEMAudioStoppedWatch::kQuietMilliseconds + 30; waited += 30)
	{
		runBlock (0.5, 0);
		clock.advance (30);
	}
	EXPECT_TRUE (panel ()->isAudioStopped ());
	expectSilenceShown ("after the quiet time of flushes");
	runBlock (0.5, 0);
	clock.advance (30);
	expectSilenceShown ("after one more flush");
}

// However many editors tick, and however seldom the host lets their timers fire, the stop comes
// the quiet time after the last block, give or take one late tick.
struct StopTiming
{
	const char* name;
	int editors;
	uint64_t hostIdleMilliseconds;
};

const StopTiming kStopTimings[] = {
	{"one editor, ticks every 30 ms", 1, 30},
	{"three editors, ticks every 30 ms", 3, 30},
	{"one editor, host idles every 69 ms", 1, 69},
};

TEST_F (EditorMeters, TheStopComesTheQuietTimeAfterTheLastBlockWhateverTheTicks)
{
	for (const StopTiming& timing : kStopTimings)
	{
		SCOPED_TRACE (timing.name);
		std::vector<IPlugView*> more;
		for (int i = 1; i < timing.editors; ++i)
		{
			IPlugView* view = controller->createView (ViewType::kEditor);
			ASSERT_NE (view, nullptr);
			ASSERT_EQ (view->attached (nullptr, kPlatformTypeX11EmbedWindowID), kResultTrue);
			more.push_back (view);
		}
		for (int block = 0; block < 60; ++block)
		{
			runBlock (0.5);
			clock.advance (10, timing.hostIdleMilliseconds);
		}
		runBlock (0.5);
		clock.advance (ZEMAudioStoppedWatch::kQuietMilliseconds - 1, timing.hostIdleMilliseconds);
		EXPECT_FALSE (panel ()->isAudioStopped ()) << "just before the quiet time";
		clock.advance (1 + timing.hostIdleMilliseconds, timing.hostIdleMilliseconds);
		EXPECT_TRUE (panel ()->isAudioStopped ()) << "one host idle after the quiet time";
		for (IPlugView* view : more)
		{
			view->removed ();
			view->release ();
		}
	}
}

TEST_F (EditorMeters, BlocksLongerThanTheQuietTimeNeverShowSilenceBetweenThem)
{
	// 32768 frames at 44.1 kHz: a block every 743 ms.
	constexpr int kLongBlock = 32768;
	ASSERT_EQ (processor->setActive (false), kResultOk);
	ProcessSetup setup {kRealtime, kSample32, kLongBlock, 44100.0};
	ASSERT_EQ (processor->setupProcessing (setup), kResultOk);
	ASSERT_EQ (processor->setActive (true), kResultOk);
	for (int block = 0; block < 8; ++block)
	{
		runBlock (0.5, kLongBlock);
		for (int tick = 0; tick < 25; ++tick)
		{
			clock.advance (30);
			ASSERT_FALSE (panel ()->isAudioStopped ()) << "block " << block << ", " << 30 * (tick + 1) << " ms after it";
		}
	}
	clock.advance (ZEMAudioStoppedWatch::kBlockMarginMilliseconds + 30);
	EXPECT_TRUE (panel ()->isAudioStopped ()) << "the block's length and the margin after the last block";
}

} // namespace
