// The AAX GUI object.
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI.h"

#include "core/ParameterTables.h"
#include "editor/AboutBoxFormatCredit.h"
#include "editor/ProductEditorFactory.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_CreateForHost.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ParameterIndex.h"
#include "gui/host/ZEMEditorHostSettings.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IViewContainer.h"
#include "platform/vst3sdk/ModuleInit.h"
#include "vstgui/lib/timerservice.h"
#include "vstgui/lib/vstguiinit.h"

#include <cmath>

// Set by the build (YYMMDDHHMM, UTC); without it the configuration page shows its placeholder.
#ifndef ZEM_BUILD_STAMP
#define ZEM_BUILD_STAMP nullptr
#endif

namespace {

// A custom meter carries its reading plus this; anything outside [0.1, 1.1] is no reading.
constexpr float kMeterOffset = 0.1f;
constexpr float kMeterHighest = 1.1f;
constexpr double kScopeSlotSteps = 512.0;

uint32_t openViews = 0;

// What differs in the editor host and the panel for this deliverable, set when the module
// loads: the idle handler ticks every open editor (the AAX editor's own timer never runs), the
// panel is the product's, the configuration page shows this build's time and the "aax" tag,
// and the About box credits the AAX format.
struct AAXEditorSettingsAtLoad
{
	AAXEditorSettingsAtLoad ()
	{
		Corvelind::ZEMEditorHostSettings& settings = Corvelind::editorHostSettings ();
		settings.idleHandlerTicksOpenEditors = true;
		settings.productEditorFactory = &createAlgorithmsTesterEditor;
		settings.versionBuildStamp = ZEM_BUILD_STAMP;
		settings.versionFormatTag = "aax";
		setAboutBoxFormat (AboutBoxFormat::Aax);
	}
};
const AAXEditorSettingsAtLoad settingsAtLoad;

} // namespace

ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI ()
{
	for (int i = 0; i < kMeterListSize; ++i)
	{
		meterList[i] = meterParameterIds[i];
		lastMeterValues[i] = 0.0f;
	}
	ensureEditor ();
}

ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::~ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI ()
{
	// A host that destroys the object with its view still open: the view is closed and
	// uncounted here, so the kit's platform layer still stops with the last view.
	if (GetViewContainer ())
		SetViewContainer (nullptr);
	// Also without an Uninitialize: the controller wrapper keeps no pointer to this object or
	// to the editor released here.
	unlinkFromParameters ();
	if (editor)
		editor->release ();
	editor = nullptr;
}

AAX_IEffectGUI* ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::Create ()
{
	return ZEM_AAX_CreateForHost<ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI> ();
}

uint32_t ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::openViewCount ()
{
	return openViews;
}

double ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::roundedScopeSlotValue (double value)
{
	return std::round (value * kScopeSlotSteps) / kScopeSlotSteps;
}

ZEM_AAX_EditorWrapper* ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::ensureEditor ()
{
	if (!editor)
	{
		try
		{
			editor = new ZEM_AAX_EditorWrapper ();
		}
		catch (...)
		{
			editor = nullptr;
		}
	}
	return editor;
}

void ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::unlinkFromParameters ()
{
	if (linkedWrapper)
	{
		if (editor && linkedWrapper->editor == editor)
			linkedWrapper->editor = nullptr;
		unlink ();
	}
	if (editor)
	{
		editor->controllerWrapper = nullptr;
		editor->setParametersController (nullptr);
		editor->setPresetState (nullptr);
	}
}

void ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::letGoOfInstance ()
{
	SetViewContainer (nullptr);
	unlinkFromParameters ();
}

AAX_Result ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::GetViewSize (AAX_Point* outViewSize) const
{
	if (!outViewSize)
		return AAX_ERROR_NULL_OBJECT;
	if (!editor)
	{
		outViewSize->horz = kNoEditorWidth;
		outViewSize->vert = kNoEditorHeight;
		return AAX_SUCCESS;
	}
	ZEMRect& reported = editor->reportedViewRect;
	if (reported.getWidth () <= 0.0 || reported.getHeight () <= 0.0)
		reported = editor->getViewRectField ();
	outViewSize->horz = static_cast<float> (reported.getWidth ());
	outViewSize->vert = static_cast<float> (reported.getHeight ());
	return AAX_SUCCESS;
}

void ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::CreateViewContainer ()
{
	AAX_IViewContainer* container = GetViewContainer ();
	if (!container)
		return;
	const int32_t type = container->GetType ();
	if (type != AAX_eViewContainer_Type_HWND && type != AAX_eViewContainer_Type_NSView)
		return;
	window = container->GetPtr ();
	if (!viewCounted)
	{
		viewCounted = true;
		if (++openViews == 1)
			VSTGUI::init (Steinberg::getModuleHandle ());
	}
	if (!ensureEditor ())
		return;
	ZEM_AAX_ControllerWrapper* wrapper = controllerWrapper ();
	editor->controllerWrapper = wrapper;
	if (wrapper)
	{
		editor->setParametersController (wrapper->getParametersController ());
		editor->setPresetState (wrapper->getPresetState ());
		wrapper->editor = editor;
	}
	editor->guiObject = this;
	editor->open (window, VSTGUI::kDefaultNative);
	// Parameters 8..44 from the controller side's cache; 0..7 follow from the host's values.
	if (wrapper && wrapper->editor)
		for (int i = kPresetParameterCount; i < kProductParameterCount; ++i)
			if (wrapper->parameterCache[i] != ZEM_AAX_ControllerWrapper::kNothingPending)
				editor->setParameter (i, wrapper->parameterCache[i]);
}

void ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::DeleteViewContainer ()
{
	if (editor)
		editor->close ();
	window = nullptr;
	if (!viewCounted)
		return;
	viewCounted = false;
	if (openViews > 0 && --openViews == 0)
		VSTGUI::exit ();
}

AAX_Result ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::ParameterUpdated (AAX_CParamID inParamID)
{
	const int index = FindParameterIndex (inParamID);
	AAX_IEffectParameters* parameters = GetEffectParameters ();
	if (index < 0 || !editor || !parameters)
		return AAX_SUCCESS;
	// Asked under the id text of our own table: the host's text is read no further than the
	// lookup above needed.
	double value = 0.0;
	if (parameters->GetParameterNormalizedValue (parameterIdStrings[index], &value) == AAX_SUCCESS)
		editor->setParameter (index, value);
	return AAX_SUCCESS;
}

AAX_Result ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::TimerWakeup ()
{
	AAX_IController* controller = GetController ();
	if (editor && controller)
	{
		for (int i = 0; i < kMeterListSize && meterList[i] != kMeterListEnd; ++i)
		{
			// A failing call leaves the value read before.
			controller->GetCurrentMeterValue (kZEMAAXMeters.ids[kZEMAAXFirstCustomMeter + i], &lastMeterValues[i]);
			const float reading = lastMeterValues[i];
			if (!(reading >= kMeterOffset && reading <= kMeterHighest))
				continue;
			double value = static_cast<double> (reading - kMeterOffset);
			if (meterList[i] == static_cast<uint32_t> (kParamScopeSlot))
				value = roundedScopeSlotValue (value);
			editor->setParameter (static_cast<int> (meterList[i]), value);
		}
	}
	// The kit's timers (the idle handler's, which ticks every open editor, among them) and the
	// window's events are served from the host's periodic calls: on this platform the host has
	// no message loop that would run them.
	VSTGUI::TimerService::get ().pump ();
	return AAX_SUCCESS;
}
