// The AAX GUI object and its editor, linked in and driven through the host's classes: meters
// polled into the editor (the slot meter decoding to each engine's own slot), sizes told to the
// host, views of several instances counted together and ticked by the idle handler, the
// editor's edits pushed to the host once and the host's updates never pushed back, and the
// host's parameter ids read bounded.
#include "core/ParameterIds.h"
#include "core/ParameterTables.h"
#include "editor/AboutBoxFormatCredit.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI.h"
#include "tests/format/support/DeliverableVersionText.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "gui/host/IdleUpdate_ZEM_Handler.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "gui/host/ZEMOpenEditorList.h"
#include "platform/aax/AAX_IController.h"
#include "platform/vst3sdk/ModuleInit.h"
#include "tests/format/aax/support/InProcessPlugin.h"
#include "tools/aaxhost/MeterPolling.h"
#include "vstgui/lib/cview.h"
#include "vstgui/lib/vstguiinit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using GUIObject = ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI;

// A host controller whose meters read what the test sets.
class MeterController : public AAX_IController
{
public:
	AAX_Result GetSampleRate (AAX_CSampleRate* out) const override
	{
		*out = 48000.0f;
		return AAX_SUCCESS;
	}
	AAX_Result GetSignalLatency (int32_t* out) const override
	{
		*out = 0;
		return AAX_SUCCESS;
	}
	AAX_Result SetSignalLatency (int32_t) override { return AAX_SUCCESS; }
	AAX_Result GetCurrentMeterValue (AAX_CTypeID id, float* out) const override
	{
		auto it = values.find (id);
		if (it == values.end ())
			return AAX_ERROR_INVALID_METER_INDEX;
		*out = it->second;
		return AAX_SUCCESS;
	}
	AAX_Result PostPacket (AAX_CFieldIndex, const void*, uint32_t) override { return AAX_SUCCESS; }

	// The tap of output parameter id, as the algorithm writes it for a reading.
	void setReading (int id, double reading)
	{
		values[kZEMAAXMeters.ids[kZEMAAXFirstCustomMeter + id - kParamFirstOutput]] =
			static_cast<float> (reading + static_cast<double> (0.1f));
	}
	void setTap (int id, float tap) { values[kZEMAAXMeters.ids[kZEMAAXFirstCustomMeter + id - kParamFirstOutput]] = tap; }

	std::map<AAX_CTypeID, float> values;
};

// A host window of type 3 without a native window: the editor opens offscreen.
class OffscreenContainer : public AAX_IViewContainer
{
public:
	int32_t GetType () override { return type; }
	void* GetPtr () override { return nullptr; }
	AAX_Result SetViewSize (AAX_Point&) override { return AAX_SUCCESS; }
	AAX_Result HandleParameterMouseDown (AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
	int32_t type = AAX_eViewContainer_Type_HWND;
};

// A GUI object of the plug-in's own, on a test controller, with its view open offscreen.
struct GUIOnMeters
{
	explicit GUIOnMeters (aaxtest::InProcessPlugin& plugin)
	{
		gui.Initialize (&meters, &plugin.parameters ());
		gui.SetViewContainer (&container);
	}
	~GUIOnMeters () { gui.Uninitialize (); }

	ZEMAlgorithmsTesterEditor* panel ()
	{
		return dynamic_cast<ZEMAlgorithmsTesterEditor*> (gui.getEditor ()->getCurrentEditor ());
	}

	MeterController meters;
	OffscreenContainer container;
	GUIObject gui;
};

class AAXGUIObject : public ::testing::Test
{
protected:
	GUIObject& guiObject () { return *dynamic_cast<GUIObject*> (plugin.gui ().object ()); }
	ZEM_AAX_EditorWrapper& editor () { return *guiObject ().getEditor (); }
	ZEMAlgorithmsTesterEditor& panel () { return *dynamic_cast<ZEMAlgorithmsTesterEditor*> (editor ().getCurrentEditor ()); }
	void openOffscreen ()
	{
		std::string error;
		ASSERT_TRUE (plugin.gui ().open (aaxhost::HostGUI::WindowKind::Offscreen, error)) << error;
	}
	double hostValue (int index)
	{
		double value = -1.0;
		plugin.host ().parameters ()->GetParameterNormalizedValue (parameterIdStrings[index], &value);
		return value;
	}

	aaxtest::InProcessPlugin plugin;
};

TEST_F (AAXGUIObject, SlotMeterDecodesToTheEnginesOwnSlotForEverySlot)
{
	GUIOnMeters view (plugin);
	ASSERT_NE (view.panel (), nullptr);
	for (int slot = 0; slot < 64; ++slot)
	{
		// What the engine reports for its slot, as the algorithm puts it into the host meter.
		view.meters.setReading (kParamScopeSlot, (slot + 2) / 512.0);
		view.gui.TimerWakeup ();
		EXPECT_EQ (view.panel ()->getScopeSlot (), slot);
	}
}

TEST_F (AAXGUIObject, CustomMeterReadingsReachTheEditorLessTheirTenthAndOtherValuesNot)
{
	GUIOnMeters view (plugin);
	ASSERT_NE (view.panel (), nullptr);
	struct Case
	{
		float tap;
		double shown;   // what the correlation meter shows afterwards
	};
	const Case cases[] = {
		{0.1f, 0.0},  {1.1f, 1.0},        {0.6f, static_cast<double> (0.6f - 0.1f)},
		{1.2345679f, 0.25}, // the algorithm's "no value"
		{0.0f, 0.25},       // a host's meter before the first block
		{1.2f, 0.25},       {0.05f, 0.25}, {std::nanf (""), 0.25},
	};
	for (const Case& c : cases)
	{
		view.gui.getEditor ()->setParameter (kParamCorrelation, 0.25);
		view.meters.setTap (kParamCorrelation, c.tap);
		view.gui.TimerWakeup ();
		EXPECT_DOUBLE_EQ (view.panel ()->getCorrelationMeter ()->getValue (), c.shown) << "tap " << c.tap;
	}
}

TEST_F (AAXGUIObject, MetersInTheEditorEqualTheEnginesReadings)
{
	aaxhost::HostInstance& host = plugin.host ();
	openOffscreen ();
	uint64_t state = 12345;
	for (int block = 0; block < 40; ++block)
	{
		for (int frame = 0; frame < host.maxFrames (); ++frame)
		{
			state = state * 6364136223846793005ull + 1442695040888963407ull;
			const float noise = static_cast<float> (static_cast<double> (state >> 40) / double (1 << 24) - 0.5);
			host.input (0)[frame] = noise;
			host.input (1)[frame] = 0.5f * noise + 0.1f;
		}
		host.process (host.maxFrames ());
	}
	plugin.gui ().wake ();
	for (int id = kParamLevelL; id <= kParamOverR; ++id)
	{
		double engine = 0.0;
		ASSERT_TRUE (aaxhost::pollOutputValue (host, id, engine)) << id;
		EXPECT_DOUBLE_EQ (panel ().getLevelMeter ()->getReading (id - kParamLevelL), StereoMeter::readingFromLevel (engine))
			<< id;
	}
	double correlation = 0.0, balance = 0.0;
	ASSERT_TRUE (aaxhost::pollOutputValue (host, kParamCorrelation, correlation));
	ASSERT_TRUE (aaxhost::pollOutputValue (host, kParamBalance, balance));
	EXPECT_DOUBLE_EQ (panel ().getCorrelationMeter ()->getValue (), correlation);
	EXPECT_DOUBLE_EQ (panel ().getBalanceMeter ()->getValue (), balance);
	EXPECT_GT (correlation, 0.6);   // L and R move together: not a meter left at rest
	EXPECT_EQ (panel ().getScopeSlot (), aaxhost::pollScopeSlot (host));
	EXPECT_GE (panel ().getScopeSlot (), 0);
}

TEST_F (AAXGUIObject, ViewSizeIsTheFrameBeforeOpeningAndFollowsTheZoomToTheHost)
{
	AAX_Point size = plugin.gui ().viewSize ();
	EXPECT_EQ (size.horz, 405.0f);
	EXPECT_EQ (size.vert, 612.0f);
	openOffscreen ();
	// The panel sizes itself at open (collapsed or expanded); the frame adds the bar's strip.
	const ZEMEditorViewRect panelRect = panel ().getViewRect ();
	const float frameHeight = static_cast<float> (panelRect.bottom - panelRect.top) + 52.0f;
	size = plugin.gui ().viewSize ();
	EXPECT_EQ (size.horz, 405.0f);
	EXPECT_EQ (size.vert, frameHeight);
	editor ().setZoomFactor (2.0);
	EXPECT_GE (plugin.gui ().sizeRequests, 1);
	EXPECT_EQ (plugin.gui ().requestedSize.horz, 810.0f);
	EXPECT_EQ (plugin.gui ().requestedSize.vert, 2.0f * frameHeight);
	size = plugin.gui ().viewSize ();
	EXPECT_EQ (size.horz, 810.0f);
	EXPECT_EQ (size.vert, 2.0f * frameHeight);
}

TEST_F (AAXGUIObject, ViewsOfTwoInstancesStartTheKitOnceAndEachOpenEditorTicksOncePerIdleTick)
{
	aaxtest::InProcessPlugin other;
	// The module entered as a host enters it, so the kit is started with the module's handle.
	int handle = 0;
	ASSERT_TRUE (Steinberg::enterModule (&handle));
	ASSERT_EQ (GUIObject::openViewCount (), 0u);
	EXPECT_EQ (VSTGUI::getModuleHandle (), nullptr);
	std::string error;
	ASSERT_TRUE (plugin.gui ().open (aaxhost::HostGUI::WindowKind::Offscreen, error));
	EXPECT_EQ (GUIObject::openViewCount (), 1u);
	EXPECT_EQ (VSTGUI::getModuleHandle (), &handle);
	ASSERT_TRUE (other.gui ().open (aaxhost::HostGUI::WindowKind::Offscreen, error));
	EXPECT_EQ (GUIObject::openViewCount (), 2u);
	auto* first = dynamic_cast<GUIObject*> (plugin.gui ().object ())->getEditor ();
	auto* second = dynamic_cast<GUIObject*> (other.gui ().object ())->getEditor ();
	EXPECT_TRUE (VSTGUI::CView::kDirtyCallAlwaysOnMainThread);

	Corvelind::IdleUpdate_ZEM_Handler* idle = Corvelind::IdleUpdate_ZEM_Handler::instance ();
	int32_t a = first->getRedrawCountdown (), b = second->getRedrawCountdown ();
	idle->onTimer (nullptr);
	EXPECT_EQ (first->getRedrawCountdown (), a - 1);
	EXPECT_EQ (second->getRedrawCountdown (), b - 1);

	plugin.gui ().close ();
	EXPECT_EQ (GUIObject::openViewCount (), 1u);
	EXPECT_EQ (VSTGUI::getModuleHandle (), &handle);
	a = first->getRedrawCountdown ();
	b = second->getRedrawCountdown ();
	idle->onTimer (nullptr);
	EXPECT_EQ (first->getRedrawCountdown (), a);
	EXPECT_EQ (second->getRedrawCountdown (), b - 1);
	other.gui ().close ();
	EXPECT_EQ (GUIObject::openViewCount (), 0u);
	EXPECT_EQ (VSTGUI::getModuleHandle (), nullptr);
	EXPECT_TRUE (Corvelind::openEditorList ().empty ());
	Steinberg::exitModule ();
}

TEST_F (AAXGUIObject, ReopenedViewShowsWhatChangedWhileItWasClosed)
{
	openOffscreen ();
	plugin.gui ().close ();
	// Parameters 8..44 come back from the controller side's cache, 0..7 from the host.
	plugin.wrapper ().setParameter (kParamCorrelation, 0.9);
	plugin.host ().automation ().surfaceSet (parameterIdStrings[kParamZoom], 0.35);
	openOffscreen ();
	EXPECT_DOUBLE_EQ (panel ().getCorrelationMeter ()->getValue (), 0.9);
	EXPECT_FLOAT_EQ (static_cast<float> (panel ().getZoomKnob ()->getValue ()), 0.35f);
}

TEST_F (AAXGUIObject, ContainerOfAnotherTypeOpensNothing)
{
	aaxtest::InProcessPlugin other;
	MeterController meters;
	OffscreenContainer container;
	container.type = AAX_eViewContainer_Type_UIView;
	GUIObject gui;
	gui.Initialize (&meters, &other.parameters ());
	const uint32_t before = GUIObject::openViewCount ();
	gui.SetViewContainer (&container);
	EXPECT_EQ (GUIObject::openViewCount (), before);
	EXPECT_EQ (gui.getEditor ()->getZEMFrame (), nullptr);
	EXPECT_EQ (other.wrapper ().editor, nullptr);
	gui.Uninitialize ();
	EXPECT_EQ (GUIObject::openViewCount (), before);
}

TEST_F (AAXGUIObject, GestureOfThreeEditsPushesEachOnceAndExpectsTwoEchoes)
{
	aaxtest::RecordingController& product = plugin.recordProduct ();
	openOffscreen ();
	aaxhost::HostAutomation& automation = plugin.host ().automation ();
	const int sets = automation.setRequests, touches = automation.touchRequests, releases = automation.releaseRequests;
	editor ().automateParameter (kPseudoGestureBegin, 1.0);
	editor ().automateParameter (kParamZoom, 0.3);
	editor ().automateParameter (kParamHighPassFreq, 0.4);
	editor ().automateParameter (kParamLowPassFreq, 0.6);
	editor ().automateParameter (kPseudoGestureEnd, 1.0);
	EXPECT_EQ (plugin.wrapper ().expectedEchoes, 2);
	EXPECT_EQ (automation.setRequests - sets, 3);
	EXPECT_EQ (automation.touchRequests - touches, 3);
	EXPECT_EQ (automation.releaseRequests - releases, 3);
	EXPECT_EQ (automation.loopsCut, 0);
	EXPECT_FLOAT_EQ (static_cast<float> (hostValue (kParamZoom)), 0.3f);
	// The host's echoes reached the product and the editor.
	int zoomValues = 0;
	for (const auto& [id, value] : product.values)
		zoomValues += id == kParamZoom ? 1 : 0;
	EXPECT_EQ (zoomValues, 1);
	EXPECT_FLOAT_EQ (static_cast<float> (panel ().getZoomKnob ()->getValue ()), 0.3f);
}

TEST_F (AAXGUIObject, HostUpdatesReachTheEditorAndAreNeverPushedBack)
{
	openOffscreen ();
	aaxhost::HostAutomation& automation = plugin.host ().automation ();
	const int sets = automation.setRequests;
	for (int i = 0; i < kPresetParameterCount; ++i)
		for (double value : {0.0, 0.75, 1.0})
		{
			automation.surfaceSet (parameterIdStrings[i], value);
			automation.playback (parameterIdStrings[i], value);
		}
	EXPECT_EQ (automation.setRequests, sets);
	EXPECT_EQ (automation.loopsCut, 0);
	EXPECT_DOUBLE_EQ (panel ().getZoomKnob ()->getValue (), 1.0);
	EXPECT_DOUBLE_EQ (panel ().getNonlinearityKnob ()->getValue (), 1.0);
	EXPECT_DOUBLE_EQ (panel ().getBandButton ()->getValue (), 1.0);
}

TEST_F (AAXGUIObject, OtherIdsGoToTheProductTheEditorAndTheAlgorithmsQueue)
{
	openOffscreen ();
	editor ().automateParameter (kPseudoShowAbout, 1.0);
	EXPECT_EQ (panel ().getAboutState (), ZEMAlgorithmsTesterEditor::kAboutOpen);
	editor ().automateParameter (kPseudoHideAbout, 1.0);
	EXPECT_EQ (panel ().getAboutState (), ZEMAlgorithmsTesterEditor::kAboutClosed);

	ZEM_AAX_ControllerWrapper& w = plugin.wrapper ();
	w.pendingDirty = false;
	editor ().automateParameter (30, 0.5);
	EXPECT_TRUE (w.pendingDirty);
	EXPECT_DOUBLE_EQ (w.pendingValues[30], 0.5);
	EXPECT_DOUBLE_EQ (w.parameterCache[30], 0.5);
}

TEST_F (AAXGUIObject, WithoutAViewTheEditorPushesNothing)
{
	aaxhost::HostAutomation& automation = plugin.host ().automation ();
	const int sets = automation.setRequests;
	editor ().automateParameter (kParamZoom, 0.9);
	EXPECT_EQ (automation.setRequests, sets);
}

TEST_F (AAXGUIObject, ParameterUpdatedReadsTheHostIdNoFurtherThanAnEntry)
{
	openOffscreen ();
	plugin.host ().automation ().surfaceSet (parameterIdStrings[kParamZoom], 0.2);
	// Ids without their end inside the size of any entry: an exact-size buffer (the sanitizer
	// build sees any read beyond it) and an entry's text with more behind it.
	std::unique_ptr<char[]> unterminated (new char[kParameterIdStringSize]);
	std::memset (unterminated.get (), 'Z', kParameterIdStringSize);
	EXPECT_EQ (guiObject ().ParameterUpdated (unterminated.get ()), AAX_SUCCESS);
	std::string longer = std::string (parameterIdStrings[kParamZoom]) + std::string (200, ' ');
	plugin.host ().parameters ()->SetParameterNormalizedValue (parameterIdStrings[kParamZoom], 0.9);
	panel ().setParameter (kParamZoom, 0.2);
	EXPECT_EQ (guiObject ().ParameterUpdated (longer.c_str ()), AAX_SUCCESS);
	EXPECT_FLOAT_EQ (static_cast<float> (panel ().getZoomKnob ()->getValue ()), 0.2f);
	EXPECT_EQ (guiObject ().ParameterUpdated (nullptr), AAX_SUCCESS);
	EXPECT_EQ (guiObject ().ParameterUpdated (kZEMAAXBypassID), AAX_SUCCESS);
}

TEST_F (AAXGUIObject, ControllerForgetsTheEditorOfARemovedGUIObject)
{
	std::string error;
	auto gui = aaxhost::HostGUI::create (plugin.host (), error);
	ASSERT_TRUE (gui) << error;
	ASSERT_TRUE (gui->open (aaxhost::HostGUI::WindowKind::Offscreen, error));
	EXPECT_NE (plugin.wrapper ().editor, nullptr);
	gui.reset ();
	EXPECT_EQ (plugin.wrapper ().editor, nullptr);
	// A later change of the controller side reaches no freed editor.
	plugin.wrapper ().setParameter (30, 0.25);
	EXPECT_EQ (plugin.wrapper ().getEditor (), nullptr);
}

TEST_F (AAXGUIObject, GUIObjectDestroyedWithoutUninitializeLeavesNoEditorInTheController)
{
	MeterController meters;
	OffscreenContainer container;
	const uint32_t viewsBefore = GUIObject::openViewCount ();
	auto gui = std::make_unique<GUIObject> ();
	gui->Initialize (&meters, &plugin.parameters ());
	gui->SetViewContainer (&container);
	ASSERT_NE (plugin.wrapper ().editor, nullptr);
	gui.reset ();   // a host that skips Uninitialize
	EXPECT_EQ (plugin.wrapper ().editor, nullptr);
	EXPECT_EQ (GUIObject::openViewCount (), viewsBefore);
	// A later change of the controller side reaches no freed editor (the sanitizer build sees
	// any write into it).
	plugin.wrapper ().setParameter (30, 0.25);
	EXPECT_EQ (plugin.wrapper ().getEditor (), nullptr);
}

// The parameters object goes while its GUI object stays, with the view open or closed: the GUI
// object closes its view, forgets the instance, and its later calls reach none of it.
TEST_F (AAXGUIObject, GUIObjectOutlivingItsParametersObjectReachesNothingOfIt)
{
	for (const bool viewOpen : {true, false})
	{
		SCOPED_TRACE (viewOpen ? "view open" : "view closed");
		MeterController meters;
		OffscreenContainer container;
		const uint32_t viewsBefore = GUIObject::openViewCount ();
		std::unique_ptr<AAX_IEffectParameters> parameters (ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::Create ());
		ASSERT_TRUE (parameters);
		ASSERT_EQ (parameters->Initialize (&meters, nullptr), AAX_SUCCESS);
		GUIObject gui;
		ASSERT_EQ (gui.Initialize (&meters, parameters.get ()), AAX_SUCCESS);
		gui.SetViewContainer (&container);
		ASSERT_EQ (gui.getEditor ()->controllerWrapper, &dynamic_cast<ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper&> (*parameters).controllerWrapper ());
		if (!viewOpen)
			gui.SetViewContainer (nullptr);

		parameters->Uninitialize ();
		parameters.reset ();

		EXPECT_EQ (gui.GetEffectParameters (), nullptr);
		EXPECT_EQ (gui.GetViewContainer (), nullptr);
		EXPECT_EQ (GUIObject::openViewCount (), viewsBefore);
		ASSERT_NE (gui.getEditor (), nullptr);
		EXPECT_EQ (gui.getEditor ()->controllerWrapper, nullptr);
		EXPECT_EQ (gui.getEditor ()->getParametersController (), nullptr);
		// Host calls that used to read the freed object (the sanitizer build sees any access).
		EXPECT_EQ (gui.ParameterUpdated (parameterIdStrings[kParamZoom]), AAX_SUCCESS);
		EXPECT_EQ (gui.TimerWakeup (), AAX_SUCCESS);
		EXPECT_EQ (gui.SetViewContainer (nullptr), AAX_SUCCESS);
		EXPECT_EQ (gui.Uninitialize (), AAX_SUCCESS);
	}
}

TEST_F (AAXGUIObject, MouseDownReportsNoParameterOfThisProductAndMapsModifiers)
{
	openOffscreen ();
	struct FlagCase
	{
		int tag;
		int answer;   // the parameter's flags AND 17
	};
	for (const FlagCase& c : {FlagCase {kParamOnOff, 16}, FlagCase {kParamZoom, 1}, FlagCase {kParamCorrelation, 0},
	                          FlagCase {30, 0}, FlagCase {-1, 0}, FlagCase {kProductParameterCount, 0}})
	{
		const int buttons = 2;
		EXPECT_EQ (editor ().onParameterMouseDown (c.tag, buttons), c.answer) << c.tag;
	}
	EXPECT_EQ (plugin.gui ().mouseDownRequests, 0);

	struct ModifierCase
	{
		int buttons;
		uint32_t modifiers;
	};
	for (const ModifierCase& c : {ModifierCase {0, 0}, ModifierCase {16, 0}, ModifierCase {32, 8}, ModifierCase {128, 2},
	                              ModifierCase {64, 4}, ModifierCase {8, 16}, ModifierCase {32 | 8, 24},
	                              ModifierCase {32 | 64 | 128, 14}, ModifierCase {32 | 64 | 128 | 8, 14}})
		EXPECT_EQ (ZEM_AAX_EditorWrapper::hostModifiers (c.buttons), c.modifiers) << c.buttons;
}

TEST_F (AAXGUIObject, DeliverableSettingsAtLoad)
{
	EXPECT_TRUE (Corvelind::editorHostSettings ().idleHandlerTicksOpenEditors);
	EXPECT_STREQ (aboutBoxFormatCredit (), "AAX Native by Avid Technology");
	EXPECT_EQ (editor ().getExtraEditorHeight (), 102);
}

} // namespace

// The AAX deliverable sets its settings when the module loads (a static object of the GUI file).
TEST (AAXEditorHostSettings, TheConfigurationPageShowsThisBuildsStampAndTheAaxTag)
{
  expectDeliverableVersionTextWithTag("aax");
}
