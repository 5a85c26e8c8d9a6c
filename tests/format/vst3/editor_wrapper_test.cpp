// The VST3 editor bound to its edit controller, opened offscreen through the view interface the
// way a host attaches it: the values pushed at open, GUI edits as host edits, the heartbeat
// standstill on a test clock, the values fanned out to every open editor,
// editors leaving the controller's lists when destroyed and at terminate, and the host resize
// asked with the exact zoomed size.
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EditorWrapper.h"
#include "tests/format/support/DeliverableVersionText.h"
#include "tests/format/support/EditorTestClock.h"
#include "format/common/ZEMAudioStoppedWatch.h"
#include "format/vst3/ZEMVST3EditorHostSetup.h"
#include "core/GlobalSettings.h"
#include "core/PresetState.h"
#include "core/SettingsStore.h"
#include "gui/host/ZEMFrame.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "tests/gui/host/FakeProductEditor.h"
#include "tools/vst3host/ComponentHandler.h"
#include "vstgui/lib/cbuttonstate.h"
#include "vstgui/lib/timerservice.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Corvelind::ZEMVST3ControllerWrapper;
using Corvelind::ZEMVST3EditorWrapper;
using vst3host::ComponentHandler;
using zemtest::FakeProductEditor;

// A host's plug-in frame: records every resize asked of it and answers as told (agreeing hosts
// size the view through onSize inside the call, as Linux hosts do).
struct RecordingPlugFrame : IPlugFrame
{
	std::vector<ViewRect> requests;
	tresult answer {kResultTrue};
	bool callsOnSize {true};
	tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* newSize) override
	{
		requests.push_back (*newSize);
		if (answer == kResultTrue && callsOnSize)
			view->onSize (newSize);
		return answer;
	}
	tresult PLUGIN_API queryInterface (const TUID, void** obj) override
	{
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override { return 1; }
	uint32 PLUGIN_API release () override { return 1; }
};

class EditorWrapper : public ::testing::Test
{
protected:
	void SetUp () override
	{
		Corvelind::editorHostSettings ().productEditorFactory = &FakeProductEditor::make;
		controller = new ZEMVST3ControllerWrapper ();
		ASSERT_EQ (controller->initialize (&host), kResultOk);
		controller->setComponentHandler (&handler);
	}
	void TearDown () override
	{
		for (ZEMVST3EditorWrapper* editor : editors)
		{
			if (editor->isAttached ())
				editor->removed ();
			editor->release ();
		}
		controller->terminate ();
		controller->release ();
		Corvelind::editorHostSettings ().productEditorFactory = nullptr;
	}
	// A view made by the controller, kept until the end of the test.
	ZEMVST3EditorWrapper* create ()
	{
		IPlugView* view = controller->createView (ViewType::kEditor);
		auto* editor = dynamic_cast<ZEMVST3EditorWrapper*> (view);
		if (editor)
			editors.push_back (editor);
		return editor;
	}
	// Attached as a host does, on no window (the frame opens offscreen).
	bool attach (ZEMVST3EditorWrapper* editor)
	{
		editor->setFrame (&plugFrame);
		return editor->attached (nullptr, kPlatformTypeX11EmbedWindowID) == kResultTrue;
	}
	static FakeProductEditor* productOf (ZEMVST3EditorWrapper* editor)
	{
		return static_cast<FakeProductEditor*> (editor->getProductEditor ());
	}
	static int received (ZEMVST3EditorWrapper* editor, int id, double value)
	{
		const auto& seen = productOf (editor)->parameters;
		return static_cast<int> (std::count (seen.begin (), seen.end (), std::make_pair (id, value)));
	}
	static ViewRect sizeOf (ZEMVST3EditorWrapper* editor)
	{
		ViewRect size;
		editor->getSize (&size);
		return size;
	}

	HostApplication host;
	ComponentHandler handler;
	RecordingPlugFrame plugFrame;
	ZEMVST3ControllerWrapper* controller = nullptr;
	std::vector<ZEMVST3EditorWrapper*> editors;
};

TEST_F (EditorWrapper, OpenPushesEveryValueBeforeTheFirstTick)
{
	controller->setParamNormalized (3, 1.0);   // band indication on
	controller->setParamNormalized (5, 0.25);
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_NE (editor, nullptr);
	productOf (editor)->parameters.clear ();
	ASSERT_TRUE (attach (editor));
	EXPECT_EQ (productOf (editor)->idles, 0);
	std::vector<int> ids;
	for (const auto& [id, value] : productOf (editor)->parameters)
	{
		if (id < 45)
			ids.push_back (id);
		if (id == 3)
		{
			EXPECT_EQ (value, 1.0);
		}
		if (id == 5)
		{
			EXPECT_EQ (value, 0.25);
		}
		if (id == 6)
		{
			EXPECT_EQ (value, 1.0) << "the low-pass default";
		}
	}
	std::vector<int> expected (45);
	for (int id = 0; id < 45; ++id)
		expected[static_cast<size_t> (id)] = id;
	EXPECT_EQ (ids, expected);
	EXPECT_EQ (controller->getEditor (), editor->getProductEditor ());
}

TEST_F (EditorWrapper, HeartbeatStandstillSendsAudioStoppedEveryQuietTimeUntilABlockArrives)
{
	EditorTestClock clock;
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	controller->setParamNormalized (89, 0.5);   // a processed block
	productOf (editor)->parameters.clear ();      // the silence an opening editor shows
	std::vector<uint64_t> stops;
	for (uint64_t ms = 10; ms <= 2000; ms += 10)
	{
		if (ms == 1200)
			controller->setParamNormalized (89, 0.501);   // one more block
		const int before = received (editor, 88, 1.0);
		clock.advance (10);
		if (received (editor, 88, 1.0) > before)
			stops.push_back (ms);
	}
	// The editor's 30 ms timer looks at 30, 60, ... ms: the first look at or past 500 ms after
	// a block sends the stop, and again 500 ms later; the block at 1200 ms starts anew.
	EXPECT_EQ (stops, (std::vector<uint64_t> {510, 1020, 1710}));
	editor->removed ();
	clock.advance (1000);
	EXPECT_EQ (received (editor, 88, 1.0), 3) << "a removed view has no ticks";
}

TEST_F (EditorWrapper, ThreeOpenEditorsHearTheStopWhenOneWould)
{
	EditorTestClock clock;
	ZEMVST3EditorWrapper* editorsOpen[3] = {create (), create (), create ()};
	for (ZEMVST3EditorWrapper* editor : editorsOpen)
		ASSERT_TRUE (attach (editor));
	controller->setParamNormalized (89, 0.25);
	for (ZEMVST3EditorWrapper* editor : editorsOpen)
		productOf (editor)->parameters.clear ();   // the silence an opening editor shows
	clock.advance (ZEMAudioStoppedWatch::kQuietMilliseconds - 1);
	for (ZEMVST3EditorWrapper* editor : editorsOpen)
		EXPECT_EQ (received (editor, 88, 1.0), 0) << "before the quiet time";
	clock.advance (31);
	for (ZEMVST3EditorWrapper* editor : editorsOpen)
		EXPECT_EQ (received (editor, 88, 1.0), 1) << "at the first tick after the quiet time";
}

TEST_F (EditorWrapper, ValuesReachEveryOpenEditorAndNoneThatWasRemovedOrDestroyed)
{
	ZEMVST3EditorWrapper* first = create ();
	ZEMVST3EditorWrapper* second = create ();
	ASSERT_TRUE (attach (first));
	ASSERT_TRUE (attach (second));
	controller->setParamNormalized (5, 0.3);
	EXPECT_EQ (received (first, 5, 0.3), 1);
	EXPECT_EQ (received (second, 5, 0.3), 1);

	first->removed ();
	controller->setParamNormalized (5, 0.6);
	EXPECT_EQ (received (first, 5, 0.6), 0) << "removed: no longer open";
	EXPECT_EQ (received (second, 5, 0.6), 1);

	// A host that releases a view it never removed: the editor goes, and with it its entries.
	editors.erase (std::find (editors.begin (), editors.end (), second));
	second->release ();
	EXPECT_EQ (controller->getOpenEditors ().size (), 0);
	controller->setParamNormalized (5, 0.9);   // would reach a dead editor otherwise
	EXPECT_EQ (controller->getEditor (), nullptr);
}

TEST_F (EditorWrapper, TerminateClosesTheEditorsAndNoViewIsMadeAfterIt)
{
	ZEMVST3EditorWrapper* open = create ();
	ZEMVST3EditorWrapper* notYetOpen = create ();
	ASSERT_TRUE (attach (open));
	ASSERT_NE (open->getFrame (), nullptr);
	controller->terminate ();
	EXPECT_EQ (open->getFrame (), nullptr) << "the product objects it showed are gone";
	EXPECT_EQ (controller->getOpenEditors ().size (), 0);
	EXPECT_EQ (controller->createView (ViewType::kEditor), nullptr);
	// What a host may still do with views it holds: tick, remove, attach, release.
	open->onIdleTick ();
	EXPECT_EQ (open->removed (), kResultOk);
	ASSERT_TRUE (attach (notYetOpen));
	notYetOpen->onIdleTick ();
	EXPECT_EQ (controller->getOpenEditors ().size (), 0) << "a terminated controller lists no editor";
	notYetOpen->removed ();
}

TEST_F (EditorWrapper, AViewOfATerminatedControllerTakesNothingOfALaterInitialize)
{
	ZEMVST3EditorWrapper* old = create ();
	ASSERT_TRUE (attach (old));
	old->removed ();
	controller->terminate ();
	ASSERT_EQ (controller->initialize (&host), kResultOk);
	// The host attaches the view it kept: it opens, but holds nothing of the new product
	// objects, which the next terminate could not take back from it.
	ASSERT_TRUE (attach (old));
	EXPECT_EQ (controller->getOpenEditors ().size (), 0);
	controller->terminate ();
	old->onIdleTick ();   // reads no freed preset state (the sanitizer build would report it)
	old->removed ();
	ASSERT_EQ (controller->initialize (&host), kResultOk);
}

TEST_F (EditorWrapper, GuiEditsOfHostParametersBecomeHostEditsAndPseudoIdsStayInside)
{
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	handler.clear ();
	editor->automateParameter (3, 1.0);
	ASSERT_EQ (handler.events ().size (), 3u);
	EXPECT_EQ (handler.events ()[0].kind, ComponentHandler::Event::BeginEdit);
	EXPECT_EQ (handler.events ()[1].kind, ComponentHandler::Event::PerformEdit);
	EXPECT_EQ (handler.events ()[1].value, 1.0);
	EXPECT_EQ (handler.events ()[2].kind, ComponentHandler::Event::EndEdit);
	for (const auto& event : handler.events ())
		EXPECT_EQ (event.id, 3u);
	EXPECT_EQ (controller->getParamNormalized (3), 1.0);
	EXPECT_EQ (received (editor, 3, 1.0), 1);

	handler.clear ();
	editor->automateParameter (105, 1.0);   // the preset browser opens
	EXPECT_TRUE (handler.events ().empty ()) << "no parameter of the host's";
	EXPECT_EQ (received (editor, 105, 1.0), 1) << "the echo the pages work by";

	editor->setHostDirty (true);
	ASSERT_EQ (handler.events ().size (), 1u);
	EXPECT_EQ (handler.events ()[0].kind, ComponentHandler::Event::Dirty);
	EXPECT_EQ (handler.events ()[0].value, 1.0);
}

TEST_F (EditorWrapper, ZoomAsksTheHostForExactlyTheZoomedSizeAndTheViewAnswersWithIt)
{
	struct Case
	{
		double zoom;
		int32 width;
		int32 height;
	};
	const Case cases[] = {{2.0, 810, 1224}, {1.25, 506, 765}, {0.7, 283, 428}, {4.0, 1620, 2448}, {1.0, 405, 612}};
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	EXPECT_EQ (editor->canResize (), kResultFalse);
	for (const Case& c : cases)
	{
		plugFrame.requests.clear ();
		editor->setZoomFactor (c.zoom);
		ASSERT_FALSE (plugFrame.requests.empty ()) << c.zoom;
		const ViewRect asked = plugFrame.requests.back ();
		EXPECT_EQ (asked.left, 0);
		EXPECT_EQ (asked.top, 0);
		EXPECT_EQ (asked.right, c.width) << c.zoom;
		EXPECT_EQ (asked.bottom, c.height) << c.zoom;
		EXPECT_EQ (sizeOf (editor).getWidth (), c.width) << c.zoom;
		EXPECT_EQ (sizeOf (editor).getHeight (), c.height) << c.zoom;
		EXPECT_EQ (editor->getFrame ()->getViewSize ().getWidth (), c.width) << c.zoom;
		ViewRect proposed (10, 10, 810, 810);
		EXPECT_EQ (editor->checkSizeConstraint (&proposed), kResultTrue);
		EXPECT_EQ (proposed.getWidth (), c.width) << c.zoom;
		EXPECT_EQ (proposed.getHeight (), c.height) << c.zoom;
	}
}

TEST_F (EditorWrapper, HostAnswersDecideTheSizeTheViewReports)
{
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	// A host that agrees without calling onSize gave the size asked for.
	plugFrame.callsOnSize = false;
	editor->setZoomFactor (2.0);
	EXPECT_EQ (sizeOf (editor).getWidth (), 810);
	EXPECT_EQ (sizeOf (editor).getHeight (), 1224);
	// A host that refuses keeps its window: the frame has the new size, the view the old one.
	plugFrame.answer = kResultFalse;
	editor->setZoomFactor (1.0);
	EXPECT_EQ (editor->getFrame ()->getViewSize ().getWidth (), 405.);
	EXPECT_EQ (sizeOf (editor).getWidth (), 810);
	EXPECT_EQ (sizeOf (editor).getHeight (), 1224);
}

TEST_F (EditorWrapper, SizeConstraintsAreRefusedUpsideDownAndClampTheFrameThroughTheHost)
{
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	plugFrame.requests.clear ();
	EXPECT_FALSE (editor->setSizeConstraints (500, 500, 400, 700));
	EXPECT_FALSE (editor->setSizeConstraints (300, 700, 400, 600));
	EXPECT_TRUE (plugFrame.requests.empty ());
	EXPECT_EQ (editor->getMaximumWidth (), 405.) << "a refused pair changes nothing";
	EXPECT_TRUE (editor->setSizeConstraints (100, 100, 300, 700));
	ASSERT_EQ (plugFrame.requests.size (), 1u);
	EXPECT_EQ (plugFrame.requests[0].getWidth (), 300);
	EXPECT_EQ (plugFrame.requests[0].getHeight (), 612);
	EXPECT_FALSE (editor->requestHostResize (301, 612)) << "outside the limits";
	EXPECT_EQ (plugFrame.requests.size (), 1u);
}

TEST_F (EditorWrapper, AnEditorOpenedAtAStoredZoomReportsThatSizeRightAfterAttaching)
{
	controller->getPresetState ()->zoomPercent = 150;
	ZEMVST3EditorWrapper* editor = create ();
	ASSERT_TRUE (attach (editor));
	EXPECT_EQ (sizeOf (editor).getWidth (), 607);
	EXPECT_EQ (sizeOf (editor).getHeight (), 918);
}

// What the host is asked while the resize corner is pressed and held still, at zooms whose
// frame is not a whole number of points: nothing, and the setting is not written.
TEST_F (EditorWrapper, HoldingTheResizeCornerStillAsksTheHostForNothing)
{
	const int32_t zoomBefore = globalZoomPercent;
	for (int percent : {85, 133})
	{
		SCOPED_TRACE (percent);
		controller->getPresetState ()->zoomPercent = percent;
		ZEMVST3EditorWrapper* editor = create ();
		productOf (editor)->rect.bottom = 411.0;   // the collapsed panel: a frame 463 points high
		ASSERT_TRUE (attach (editor));
		editor->onIdleTick ();
		const ViewRect size = sizeOf (editor);
		ASSERT_EQ (size.getWidth (), 405 * percent / 100);
		Corvelind::ZEMFrame* frame = editor->getZEMFrame ();
		VSTGUI::CPoint corner (size.getWidth () - 5, size.getHeight () - 5);
		frame->platformOnMouseMoved (corner, VSTGUI::CButtonState (0));
		editor->onIdleTick ();
		frame->platformOnMouseDown (corner, VSTGUI::CButtonState (VSTGUI::kLButton));
		plugFrame.requests.clear ();
		writeGlobalSetting (kGlobalSettingZoom, 0.05);
		for (int tick = 0; tick < 100; ++tick)
			editor->onIdleTick ();
		frame->platformOnMouseUp (corner, VSTGUI::CButtonState (0));
		editor->onIdleTick ();
		EXPECT_EQ (plugFrame.requests.size (), 0u);
		double stored = -1.0;
		readGlobalSetting (kGlobalSettingZoom, &stored);
		EXPECT_FLOAT_EQ (stored, 0.05f);
		EXPECT_EQ (sizeOf (editor).getWidth (), size.getWidth ());
		EXPECT_EQ (sizeOf (editor).getHeight (), size.getHeight ());
		editor->removed ();
	}
	globalZoomPercent = zoomBefore;
}

// One zoom gives one size whether the zoom changes or the panel does (it collapses and expands),
// and the host is asked once for each new size and never for the size its window has.
TEST_F (EditorWrapper, OneZoomAsksForOneSizeOnEveryPathAndNeverForTheSizeTheHostHas)
{
	controller->getPresetState ()->zoomPercent = 133;
	ZEMVST3EditorWrapper* editor = create ();
	FakeProductEditor* panel = productOf (editor);
	panel->rect.bottom = 411.0;
	ASSERT_TRUE (attach (editor));
	editor->onIdleTick ();
	EXPECT_EQ (sizeOf (editor).getWidth (), 538);
	EXPECT_EQ (sizeOf (editor).getHeight (), 615);
	plugFrame.requests.clear ();
	editor->setZoomFactor (1.33);
	editor->setEditorSize (405, 411);
	panel->rect.bottom = 560.0;
	editor->setEditorSize (405, 560);   // expanded
	editor->setEditorSize (405, 560);
	editor->setZoomFactor (1.33);
	panel->rect.bottom = 411.0;
	editor->setEditorSize (405, 411);   // collapsed
	for (int tick = 0; tick < 5; ++tick)
		editor->onIdleTick ();
	std::vector<std::pair<int32, int32>> asked;
	for (const ViewRect& r : plugFrame.requests)
		asked.emplace_back (r.getWidth (), r.getHeight ());
	EXPECT_EQ (asked, (std::vector<std::pair<int32, int32>> {{538, 813}, {538, 615}}));
	EXPECT_EQ (sizeOf (editor).getWidth (), 538);
	EXPECT_EQ (sizeOf (editor).getHeight (), 615);
}

TEST_F (EditorWrapper, AViewReattachedAfterRemovalOpensWithTheStateAgain)
{
	ZEMVST3EditorWrapper* editor = create ();
	for (int round = 0; round < 3; ++round)
	{
		ASSERT_TRUE (attach (editor)) << round;
		EXPECT_EQ (editor->presetState, controller->getPresetState ()) << round;
		EXPECT_EQ (controller->getOpenEditors ().size (), 1) << round;
		editor->removed ();
		EXPECT_EQ (controller->getOpenEditors ().size (), 0) << round;
	}
}

} // namespace

TEST (VST3EditorHostSettings, TheConfigurationPageShowsThisBuildsStampAndTheVst3Tag)
{
  Corvelind::setUpZEMVST3EditorHost();
  expectDeliverableVersionTextWithTag("vst3");
}
