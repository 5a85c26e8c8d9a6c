// The VST2 editor object and its view, driven through the effect record as a host drives them.
// The view opens offscreen (a null parent window), so no display is needed; the host's window
// resize goes to a recording stand-in.
#include "tests/format/vst2/RecordingHost.h"

#include "core/ParameterIds.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "core/ZoomFactor.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "format/vst2/ZEMVST24EditorHostSetup.h"
#include "tests/format/support/DeliverableVersionText.h"
#include "tests/editor/support/PanelShowsSilence.h"
#include "tests/format/support/EditorTestClock.h"
#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/vst2/ZEMVST24EditorWrapper.h"
#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24MasterController.h"
#include "format/vst2/ZEMViewWrapper.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "gui/host/ZEMFrame.h"
#include "platform/window/ZEMSetWindowPos.h"
#include "vstgui/lib/timerservice.h"
#include "vstgui/lib/vstguiinit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace {

using vst2test::recordedCalls;

struct WindowResize
{
	void* window;
	int width;
	int height;
};

std::vector<WindowResize>& windowResizes ()
{
	static std::vector<WindowResize> resizes;
	return resizes;
}

bool recordWindowResize (void* window, int width, int height)
{
	windowResizes ().push_back ({window, width, height});
	return true;
}

std::vector<vst2test::RecordedCall> callsOf (VstInt32 opcode)
{
	std::vector<vst2test::RecordedCall> found;
	for (const auto& call : recordedCalls ())
		if (call.opcode == opcode)
			found.push_back (call);
	return found;
}

class EditorWrapper : public ::testing::Test
{
protected:
	void SetUp () override
	{
		installVST24EditorHostSettings ();
		previousResize = setWindowSizeFunction (&recordWindowResize);
		windowResizes ().clear ();
		recordedCalls ().clear ();
		effect = new ZEMVST24EffectWrapper (&vst2test::recordingHost);
		record = effect->getAeffect ();
		editor = static_cast<ZEMVST24EditorWrapper*> (effect->getEditor ());
	}
	void TearDown () override
	{
		if (record)
			dispatch (effClose);
		setWindowSizeFunction (previousResize);
	}

	VstIntPtr dispatch (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f)
	{
		return record->dispatcher (record, opcode, index, value, ptr, opt);
	}
	ERect rect ()
	{
		ERect* answer = nullptr;
		EXPECT_EQ (dispatch (effEditGetRect, 0, 0, &answer), 1);
		return answer ? *answer : ERect {};
	}
	// Opens the view offscreen, as the host's open opcode does with a window.
	bool openOffscreen () { return dispatch (effEditOpen) == 1; }
	ZEMAlgorithmsTesterEditor* panel () const
	{
		return editor->getView () ? static_cast<ZEMAlgorithmsTesterEditor*> (editor->getView ()->getProductEditor ()) : nullptr;
	}
	// Two seconds of an identical sine on both channels.
	void processInPhaseSine ()
	{
		dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
		dispatch (effMainsChanged, 0, 1);
		std::vector<float> left (512), right (512), outLeft (512), outRight (512);
		float* ins[2] = {left.data (), right.data ()};
		float* outs[2] = {outLeft.data (), outRight.data ()};
		for (int block = 0; block < 188; ++block)
		{
			for (int i = 0; i < 512; ++i)
				left[static_cast<size_t> (i)] = right[static_cast<size_t> (i)] =
				    static_cast<float> (0.5 * std::sin (0.06 * (block * 512 + i)));
			record->processReplacing (record, ins, outs, 512);
		}
	}

	// One block of 512 frames: an identical sine of the given amplitude on both channels (0 is
	// silence), continuing the sine of the blocks before.
	void processBlock (double amplitude, int frames = 512)
	{
		const size_t n = static_cast<size_t> (frames);
		std::vector<float> left (n), right (n), outLeft (n), outRight (n);
		float* ins[2] = {left.data (), right.data ()};
		float* outs[2] = {outLeft.data (), outRight.data ()};
		for (size_t i = 0; i < n; ++i)
			left[i] = right[i] = static_cast<float> (amplitude * std::sin (0.06 * static_cast<double> (framesDone + static_cast<long long> (i))));
		framesDone += frames;
		record->processReplacing (record, ins, outs, frames);
	}
	// The host's editor idle after the given time: the kit's timers due by then fire in it.
	void idleAfter (VSTGUI::TestClock& clock, uint64_t milliseconds)
	{
		clock.jump (milliseconds);
		dispatch (effEditIdle);
	}
	void expectSilenceShown (const std::string& when) { expectPanelShowsSilence (*panel (), when); }

	ZEMVST24EffectWrapper* effect = nullptr;
	AEffect* record = nullptr;
	ZEMVST24EditorWrapper* editor = nullptr;
	long long framesDone = 0;
	ZEMWindowSizeFunction previousResize = nullptr;
};

TEST_F (EditorWrapper, RecordAnnouncesTheEditorAndTheKitRunsWhileEditorObjectsLive)
{
	EXPECT_EQ (record->flags & effFlagsHasEditor, effFlagsHasEditor);
	ASSERT_NE (editor, nullptr);
	const uint32_t before = ZEMVST24EditorWrapper::liveCount ();
	EXPECT_GE (before, 1u);
	EXPECT_NE (VSTGUI::getModuleHandle (), nullptr);
	auto* second = new ZEMVST24EffectWrapper (&vst2test::recordingHost);
	EXPECT_EQ (ZEMVST24EditorWrapper::liveCount (), before + 1);
	second->getAeffect ()->dispatcher (second->getAeffect (), effClose, 0, 0, nullptr, 0.0f);
	EXPECT_EQ (ZEMVST24EditorWrapper::liveCount (), before);
	EXPECT_NE (VSTGUI::getModuleHandle (), nullptr);
	dispatch (effClose);
	record = nullptr;
	EXPECT_EQ (ZEMVST24EditorWrapper::liveCount (), before - 1);
	if (before == 1)
	{
		EXPECT_EQ (VSTGUI::getModuleHandle (), nullptr);
	}
}

// The rectangle the host sizes its window by is the size the frame has once open, at every
// zoom of the instance, and it stays the same after closing and reopening.
TEST_F (EditorWrapper, GetRectAnswersTheZoomedSizeTheOpenFrameHas)
{
	for (double zoom : {1.0, 0.7, 1.5, 2.0, 4.0})
	{
		SCOPED_TRACE (zoom);
		TearDown ();
		SetUp ();
		storeZoomFactor (effect->getPresetState (), zoom);
		const ERect before = rect ();
		EXPECT_EQ (before.top, 0);
		EXPECT_EQ (before.left, 0);
		EXPECT_GT (before.right, 0);
		EXPECT_GT (before.bottom, 0);
		ASSERT_TRUE (openOffscreen ());
		Corvelind::ZEMFrame* frame = editor->getView ()->getZEMFrame ();
		ASSERT_NE (frame, nullptr);
		const VSTGUI::CRect frameSize = frame->getViewSize ();
		EXPECT_EQ (static_cast<int> (frameSize.getWidth ()), before.right);
		EXPECT_EQ (static_cast<int> (frameSize.getHeight ()), before.bottom);
		const ERect open = rect ();
		EXPECT_EQ (open.right, before.right);
		EXPECT_EQ (open.bottom, before.bottom);
		// Opening at the announced size asks the host for nothing.
		EXPECT_TRUE (callsOf (audioMasterSizeWindow).empty ());
		dispatch (effEditClose);
		const ERect reopened = rect ();
		EXPECT_EQ (reopened.right, before.right);
		EXPECT_EQ (reopened.bottom, before.bottom);
	}
	// The zoom is also the process's default for new instances: back to 100 %.
	storeZoomFactor (effect->getPresetState (), 1.0);
}

TEST_F (EditorWrapper, ClosingAndReopeningMakesANewView)
{
	rect ();
	ZEMViewWrapper* first = editor->getView ();
	ASSERT_NE (first, nullptr);
	ASSERT_TRUE (openOffscreen ());
	EXPECT_EQ (editor->getView (), first);
	EXPECT_EQ (effect->getOpenView (), first);
	EXPECT_NE (effect->getMasterController ()->getEditor (), nullptr);
	dispatch (effEditClose);
	EXPECT_EQ (editor->getView (), nullptr);
	EXPECT_EQ (effect->getOpenView (), nullptr);
	// The product editor went with the view; the master controller no longer names it.
	EXPECT_EQ (effect->getMasterController ()->getEditor (), nullptr);
	ASSERT_TRUE (openOffscreen ());
	EXPECT_NE (editor->getView (), nullptr);
	EXPECT_EQ (effect->getOpenView (), editor->getView ());
}

TEST_F (EditorWrapper, OpeningShowsTheCachedValuesAndAsksTheHostForTheExpandedSize)
{
	const ERect collapsed = rect ();
	record->setParameter (record, kParamZoom, 0.8f);
	record->setParameter (record, kParamExpandView, 1.0f);
	record->setParameter (record, kParamBandIndication, 1.0f);
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	EXPECT_FLOAT_EQ (static_cast<float> (panel ()->getZoomKnob ()->getValue ()), 0.8f);
	EXPECT_EQ (panel ()->getExpandButton ()->getValue (), 1.0);
	EXPECT_EQ (panel ()->getBandButton ()->getValue (), 1.0);
	// The expanded panel is taller: the host is asked for exactly the frame's new size.
	const auto sizes = callsOf (audioMasterSizeWindow);
	ASSERT_FALSE (sizes.empty ());
	const VSTGUI::CRect frameSize = editor->getView ()->getZEMFrame ()->getViewSize ();
	EXPECT_EQ (sizes.back ().index, static_cast<VstInt32> (frameSize.getWidth ()));
	EXPECT_EQ (sizes.back ().value, static_cast<VstIntPtr> (frameSize.getHeight ()));
	EXPECT_GT (sizes.back ().value, collapsed.bottom);
	const ERect expanded = rect ();
	EXPECT_EQ (expanded.bottom, sizes.back ().value);
}

TEST_F (EditorWrapper, ZoomChangeAsksTheHostForTheFramesNewSize)
{
	ASSERT_TRUE (openOffscreen ());
	recordedCalls ().clear ();
	editor->getView ()->setZoomFactor (2.0);
	const VSTGUI::CRect frameSize = editor->getView ()->getZEMFrame ()->getViewSize ();
	const auto sizes = callsOf (audioMasterSizeWindow);
	ASSERT_EQ (sizes.size (), 1u);
	EXPECT_EQ (sizes[0].index, static_cast<VstInt32> (frameSize.getWidth ()));
	EXPECT_EQ (sizes[0].value, static_cast<VstIntPtr> (frameSize.getHeight ()));
	const ERect zoomed = rect ();
	EXPECT_EQ (zoomed.right, sizes[0].index);
	EXPECT_EQ (zoomed.bottom, sizes[0].value);
	editor->getView ()->setZoomFactor (1.0);
	storeZoomFactor (effect->getPresetState (), 1.0);
}

TEST_F (EditorWrapper, IdleBringsTheProcessorsMeterReadingsToTheView)
{
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	const double correlationBefore = panel ()->getCorrelationMeter ()->getValue ();
	processInPhaseSine ();
	dispatch (effEditIdle);
	// Identical channels correlate fully (1.0 on the meter's 0..1 scale) and stand in the centre.
	EXPECT_NEAR (panel ()->getCorrelationMeter ()->getValue (), 1.0, 1e-3);
	EXPECT_NE (panel ()->getCorrelationMeter ()->getValue (), correlationBefore);
	EXPECT_NEAR (panel ()->getBalanceMeter ()->getValue (), 0.5, 1e-3);
}

TEST_F (EditorWrapper, MetersShowSilenceWhenBlocksStopComingUntilTheNextBlock)
{
	EditorTestClock clock;
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	dispatch (effMainsChanged, 0, 1);
	// Two seconds of a -6 dBFS sine in blocks of 10.7 ms, an idle every 30 ms.
	for (int block = 0; block < 188; ++block)
	{
		processBlock (0.5);
		if (block % 3 == 2)
			idleAfter (clock, 32);
	}
	idleAfter (clock, 30);
	StereoMeter* meter = panel ()->getLevelMeter ();
	ASSERT_NEAR (meter->getReading (StereoMeter::kLevelL), std::sqrt (0.5), 0.01) << "-6 dB while playing";
	ASSERT_NEAR (panel ()->getCorrelationMeter ()->getValue (), 1.0, 1e-3);
	ASSERT_GT (panel ()->getGoniometer ()->getPointCount (), 0);

	// The host stops processing and only idles the editor, every 30 ms: the editor's timer
	// ticks with each idle, and the first tick the quiet time after the idle that saw the last
	// block stops.
	uint64_t waited = 0;
	for (; waited + 30 < ZEMAudioStoppedWatch::kQuietMilliseconds; waited += 30)
		idleAfter (clock, 30);
	EXPECT_FALSE (panel ()->isAudioStopped ()) << waited << " ms without a block";
	idleAfter (clock, 30);
	EXPECT_TRUE (panel ()->isAudioStopped ()) << waited + 30 << " ms without a block";
	expectSilenceShown ("the quiet time after the last block");
	// Four seconds later the processor's last readings have not come back.
	for (int tick = 0; tick < 134; ++tick)
		idleAfter (clock, 30);
	expectSilenceShown ("four seconds after the last block");

	processBlock (0.5);
	idleAfter (clock, 30);
	EXPECT_FALSE (panel ()->isAudioStopped ());
	EXPECT_GT (meter->getReading (StereoMeter::kLevelL), 0.6) << "one block brings the level back";
	EXPECT_NEAR (panel ()->getCorrelationMeter ()->getValue (), 1.0, 1e-3);
	EXPECT_GT (panel ()->getGoniometer ()->getPointCount (), 0);
}

// However seldom the host idles the editor, the stop comes at its first idle the quiet time
// after the idle that saw the last block, not after a number of idles.
TEST_F (EditorWrapper, TheStopComesTheQuietTimeAfterTheLastBlockWhateverTheHostsIdleRate)
{
	EditorTestClock clock;
	ASSERT_TRUE (openOffscreen ());
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	dispatch (effMainsChanged, 0, 1);
	// The editor's timer ticks every 30 ms at most, at the host's idles.
	for (uint64_t idleMilliseconds : {30u, 69u, 100u})
	{
		SCOPED_TRACE ("an idle every " + std::to_string (idleMilliseconds) + " ms");
		processBlock (0.5);
		idleAfter (clock, idleMilliseconds);
		ASSERT_FALSE (panel ()->isAudioStopped ());
		uint64_t waited = 0;
		for (; waited + idleMilliseconds < ZEMAudioStoppedWatch::kQuietMilliseconds; waited += idleMilliseconds)
		{
			idleAfter (clock, idleMilliseconds);
			ASSERT_FALSE (panel ()->isAudioStopped ()) << waited + idleMilliseconds << " ms without a block";
		}
		idleAfter (clock, idleMilliseconds);
		EXPECT_TRUE (panel ()->isAudioStopped ()) << waited + idleMilliseconds << " ms without a block";
	}
}

// Blocks longer than the quiet time, the editor idled far more often than they come: the
// meters never stop between them, and do stop when they no longer come.
struct LongBlocks
{
	float rate;
	int frames;
	uint64_t idleMilliseconds;
};

const LongBlocks kLongBlocks[] = {
	{44100.0f, 8192, 5},     // 186 ms
	{8000.0f, 8192, 10},     // 1024 ms
	{44100.0f, 32768, 69},   // 743 ms
};

TEST_F (EditorWrapper, BlocksOfAnyLengthNeverShowSilenceBetweenThem)
{
	EditorTestClock clock;
	ASSERT_TRUE (openOffscreen ());
	for (const LongBlocks& blocks : kLongBlocks)
	{
		const uint64_t blockMilliseconds = static_cast<uint64_t> (1000.0 * blocks.frames / blocks.rate);
		SCOPED_TRACE (std::to_string (blocks.frames) + " frames at " + std::to_string (blocks.rate) + " Hz");
		dispatch (effMainsChanged, 0, 0);
		dispatch (effSetSampleRate, 0, 0, nullptr, blocks.rate);
		dispatch (effSetBlockSize, 0, blocks.frames);
		dispatch (effMainsChanged, 0, 1);
		for (int block = 0; block < 6; ++block)
		{
			processBlock (block % 2 == 0 ? 0.5 : 0.0, blocks.frames);
			for (uint64_t waited = 0; waited < blockMilliseconds; waited += blocks.idleMilliseconds)
			{
				idleAfter (clock, blocks.idleMilliseconds);
				ASSERT_FALSE (panel ()->isAudioStopped ()) << "block " << block << ", " << waited << " ms after it";
			}
		}
		const uint64_t quiet = ZEMAudioStoppedWatch::quietMillisecondsFor (static_cast<double> (blockMilliseconds));
		for (uint64_t waited = 0; waited < quiet + 30; waited += blocks.idleMilliseconds)
			idleAfter (clock, blocks.idleMilliseconds);
		EXPECT_TRUE (panel ()->isAudioStopped ()) << "once blocks no longer come";
	}
}

TEST_F (EditorWrapper, AnEditorOpenedWhileAudioIsStoppedShowsSilence)
{
	EditorTestClock clock;
	ASSERT_TRUE (openOffscreen ());
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	dispatch (effMainsChanged, 0, 1);
	for (int block = 0; block < 40; ++block)
		processBlock (0.5);
	// The first idle sees the blocks; the stop comes at the first tick the quiet time after it.
	for (uint64_t waited = 0; waited < ZEMAudioStoppedWatch::kQuietMilliseconds + 2 * 30; waited += 30)
		idleAfter (clock, 30);
	ASSERT_TRUE (effect->isAudioStopped ());
	dispatch (effEditClose);
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	idleAfter (clock, 30);
	EXPECT_TRUE (panel ()->isAudioStopped ());
	expectSilenceShown ("in an editor opened after the stop");
}

TEST_F (EditorWrapper, AnEditorReopenedAfterTheBlocksStoppedWhileItWasClosedShowsSilenceUntilTheNextBlock)
{
	EditorTestClock clock;
	ASSERT_TRUE (openOffscreen ());
	dispatch (effSetSampleRate, 0, 0, nullptr, 48000.0f);
	dispatch (effMainsChanged, 0, 1);
	for (int block = 0; block < 40; ++block)
	{
		processBlock (0.5);
		idleAfter (clock, 11);
	}
	dispatch (effEditClose);
	processBlock (0.5);   // the last block, while the editor is closed
	clock.jump (2000);
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	for (int idle = 0; idle < 3; ++idle)
	{
		idleAfter (clock, 30);
		EXPECT_TRUE (panel ()->isAudioStopped ()) << "idle " << idle;
		expectSilenceShown ("at idle " + std::to_string (idle) + " after the open");
	}
	processBlock (0.5);
	idleAfter (clock, 30);
	EXPECT_FALSE (panel ()->isAudioStopped ());
	EXPECT_GT (panel ()->getLevelMeter ()->getReading (StereoMeter::kLevelL), 0.6) << "the first block after the open";
}

TEST_F (EditorWrapper, GuiEditOfAHostParameterIsACompletedHostEditAndReachesTheControllerExactly)
{
	ASSERT_TRUE (openOffscreen ());
	recordedCalls ().clear ();
	const double value = 0.123456789;
	editor->getView ()->automateParameter (kParamNonlinearity, value);
	ASSERT_EQ (recordedCalls ().size (), 3u);
	EXPECT_EQ (recordedCalls ()[0].opcode, audioMasterBeginEdit);
	EXPECT_EQ (recordedCalls ()[1].opcode, audioMasterAutomate);
	EXPECT_EQ (recordedCalls ()[1].index, kParamNonlinearity);
	EXPECT_EQ (recordedCalls ()[1].opt, static_cast<float> (value));
	EXPECT_EQ (recordedCalls ()[2].opcode, audioMasterEndEdit);
	EXPECT_EQ (effect->getProductController ()->parameterOneValue (), value);
	EXPECT_EQ (record->getParameter (record, kParamNonlinearity), static_cast<float> (value));
}

TEST_F (EditorWrapper, GuiEditOfParameterZeroStaysWithThePlugIn)
{
	ASSERT_TRUE (openOffscreen ());
	recordedCalls ().clear ();
	editor->getView ()->automateParameter (kParamOnOff, 0.0);
	EXPECT_TRUE (recordedCalls ().empty ());
	EXPECT_EQ (record->getParameter (record, kParamOnOff), 0.0f);
	EXPECT_EQ (effect->getProductController ()->parameterZeroValue (), 0.0);
}

TEST_F (EditorWrapper, HostDirtyRequestAutomatesIndexEightWithZero)
{
	ASSERT_TRUE (openOffscreen ());
	recordedCalls ().clear ();
	editor->getView ()->setHostDirty (true);
	ASSERT_EQ (recordedCalls ().size (), 3u);
	EXPECT_EQ (recordedCalls ()[0].opcode, audioMasterBeginEdit);
	EXPECT_EQ (recordedCalls ()[1].opcode, audioMasterAutomate);
	EXPECT_EQ (recordedCalls ()[1].index, ZEMViewWrapper::kHostDirtyIndex);
	EXPECT_EQ (recordedCalls ()[1].opt, 0.0f);
	EXPECT_EQ (recordedCalls ()[2].opcode, audioMasterEndEdit);
	EXPECT_FALSE (effect->getMasterController ()->isHostPush ());
}

TEST_F (EditorWrapper, ResizeViewAsksTheHostAndMovesItsWindowOnlyWhenItRefuses)
{
	int parentWindow = 0;
	rect ();
	ASSERT_NE (editor->getView (), nullptr);
	// A parent that exists only for the recording stand-in; the view itself opens offscreen.
	editor->getView ()->setFrame (nullptr);
	EXPECT_EQ (editor->resizeView (nullptr, nullptr), Steinberg::kResultFalse);
	Steinberg::ViewRect same (0, 0, editor->getViewWidth (), editor->getViewHeight ());
	recordedCalls ().clear ();
	EXPECT_EQ (editor->resizeView (editor->getView (), &same), Steinberg::kResultOk);
	EXPECT_TRUE (recordedCalls ().empty ());
	EXPECT_TRUE (windowResizes ().empty ());

	ASSERT_TRUE (openOffscreen ());
	static_cast<AEffEditor*> (editor)->close ();
	// With a host window: the host is asked and, as it agrees, resizes its own window (an
	// embedding host such as a GTK socket undoes a resize made behind its back); get-rect
	// already answers the new size while the host asks.
	dispatch (effEditOpen, 0, 0, &parentWindow);
	recordedCalls ().clear ();
	windowResizes ().clear ();
	vst2test::rectDuringSizeWindow = ERect {};
	Steinberg::ViewRect larger (0, 0, 700, 900);
	editor->resizeView (editor->getView (), &larger);
	EXPECT_TRUE (windowResizes ().empty ());
	const auto sizes = callsOf (audioMasterSizeWindow);
	ASSERT_EQ (sizes.size (), 1u);
	EXPECT_EQ (sizes[0].index, 700);
	EXPECT_EQ (sizes[0].value, 900);
	EXPECT_EQ (vst2test::rectDuringSizeWindow.right, 700);
	EXPECT_EQ (vst2test::rectDuringSizeWindow.bottom, 900);
	const ERect after = rect ();
	EXPECT_EQ (after.right, 700);
	EXPECT_EQ (after.bottom, 900);

	// A host that refuses: the plug-in resizes the host's window itself.
	vst2test::sizeWindowAnswer = 0;
	recordedCalls ().clear ();
	Steinberg::ViewRect smaller (0, 0, 600, 800);
	editor->resizeView (editor->getView (), &smaller);
	vst2test::sizeWindowAnswer = 1;
	EXPECT_EQ (callsOf (audioMasterSizeWindow).size (), 1u);
	ASSERT_EQ (windowResizes ().size (), 1u);
	EXPECT_EQ (windowResizes ()[0].window, &parentWindow);
	EXPECT_EQ (windowResizes ()[0].width, 600);
	EXPECT_EQ (windowResizes ()[0].height, 800);
}

TEST_F (EditorWrapper, AudioThreadChangesReachTheViewOnlyAtIdle)
{
	ASSERT_TRUE (openOffscreen ());
	ASSERT_NE (panel (), nullptr);
	const double shown = panel ()->getZoomKnob ()->getValue ();
	std::thread audio ([this] { record->setParameter (record, kParamZoom, 0.25f); });
	audio.join ();
	EXPECT_EQ (panel ()->getZoomKnob ()->getValue (), shown);
	dispatch (effEditIdle);
	EXPECT_FLOAT_EQ (static_cast<float> (panel ()->getZoomKnob ()->getValue ()), 0.25f);
}

TEST_F (EditorWrapper, AnswersWithoutAViewWithoutHarm)
{
	VstKeyCode key {0, 0x80, 0};
	EXPECT_EQ (dispatch (effEditKeyDown, 0, 0x80), 0);
	EXPECT_FALSE (editor->onKeyUp (key));
	EXPECT_FALSE (editor->onWheel (1.0f));
	EXPECT_EQ (dispatch (effSetEditKnobMode, 0, 2), 1);
	EXPECT_EQ (dispatch (effEditIdle), 0);
	dispatch (effEditClose);
	// A host that passes no place for the rectangle gets an answer all the same.
	EXPECT_EQ (dispatch (effEditGetRect, 0, 0, nullptr), 1);
}

// A host that deletes the effect with its editor still open: the editor closes first, while the
// product objects its view talks to still stand (the sanitizer build sees any use after free).
TEST_F (EditorWrapper, DeletingTheEffectWithItsEditorOpenClosesTheEditorFirst)
{
	ASSERT_TRUE (openOffscreen ());
	dispatch (effEditIdle);
	const uint32_t live = ZEMVST24EditorWrapper::liveCount ();
	dispatch (effClose);
	record = nullptr;
	EXPECT_EQ (ZEMVST24EditorWrapper::liveCount (), live - 1);
}

TEST_F (EditorWrapper, OpenAndCloseManyTimesWhileProcessing)
{
	for (int round = 0; round < 20; ++round)
	{
		ASSERT_TRUE (openOffscreen ());
		processInPhaseSine ();
		dispatch (effEditIdle);
		dispatch (effEditClose);
	}
	EXPECT_EQ (editor->getView (), nullptr);
}

} // namespace

TEST (VST2EditorHostSettings, TheConfigurationPageShowsThisBuildsStampAndTheVstTag)
{
  installVST24EditorHostSettings();
  expectDeliverableVersionTextWithTag("vst");
}
