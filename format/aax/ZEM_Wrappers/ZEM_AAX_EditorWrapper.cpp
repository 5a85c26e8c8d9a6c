// The AAX editor.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_EditorWrapper.h"

#include "core/ParameterModel.h"
#include "core/ParameterTables.h"
#include "core/ZEMAlgorithmsTesterController.h"
#include "editor/ProductEditorFactory.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI.h"
#include "platform/aax/AAX_IViewContainer.h"

namespace {
// Kit button-state bits.
constexpr int kRightButton = 8;
constexpr int kControlKey = 32;
constexpr int kAltKey = 64;
constexpr int kCommandKey = 128;
} // namespace

// No controller or effect is given to the base; the third argument makes the product editor. The
// instance is reached only through controllerWrapper, which is set when a view opens.
ZEM_AAX_EditorWrapper::ZEM_AAX_EditorWrapper ()
: ZEMVSTGUIEditorWrapperV4_PresetBar (nullptr, nullptr, &createAlgorithmsTesterEditor)
{
}

bool PLUGIN_API ZEM_AAX_EditorWrapper::open (void* parent, const VSTGUI::PlatformType& /*type*/)
{
	return ZEMVSTGUIEditorWrapperV4_PresetBar::open (parent, static_cast<VSTGUI::PlatformType> (kAAXPlatformType));
}

void ZEM_AAX_EditorWrapper::automateParameter (int id, double value)
{
	ZEM_AAX_ControllerWrapper* w = controllerWrapper;
	if (!w)
		return;
	// While a gesture is open, every call increments editCount, including the closing gesture-end.
	// A gesture-begin resets it to 0 after this step.
	if (w->countingEdits)
		++w->editCount;
	if (id == kPseudoGestureBegin)
	{
		w->echoGestureActive = true;
		w->countingEdits = true;
		w->editCount = 0;
		w->echoCount = 0;
	}
	else if (id == kPseudoGestureEnd)
	{
		// Worked example: begin, three edits, then end make editCount 4 here, because the end call
		// counted itself. expectedEchoes is then 2, and -1 marks that no gesture is being counted.
		w->expectedEchoes = w->editCount - 2;
		w->countingEdits = false;
		w->editCount = -1;
	}
	else if (id >= 0 && id < kPresetParameterCount)
	{
		// The host's echo of the pushed value brings it to the product and to this editor.
		w->pushToHost (id, value);
		return;
	}
	// The forwarding flag stops a call that the product controller makes back into this method
	// from forwarding again.
	if (w->productController && !w->forwarding)
	{
		w->forwarding = true;
		w->productController->setParameter (id, value);
		w->forwarding = false;
	}
	// Ids from kPresetParameterCount up get no host echo, so the editor is told here. Those below
	// kProductParameterCount are also cached and queued for the direct-data timer to write into
	// block 17.
	if (id >= kPresetParameterCount)
	{
		if (w->editor)
			w->editor->setParameter (id, value);
		if (id < kProductParameterCount)
		{
			w->pendingValues[id] = value;
			w->pendingDirty = true;
			w->parameterCache[id] = value;
		}
	}
}

void ZEM_AAX_EditorWrapper::setEditorSize (int width, int height)
{
	ZEMVSTGUIEditorWrapperV4_PresetBar::setEditorSize (width, height);
	// The rectangle is recorded even when there is no GUI object or view container to tell.
	reportedViewRect = viewRect;
	if (!guiObject)
		return;
	if (AAX_IViewContainer* container = guiObject->GetViewContainer ())
	{
		AAX_Point size;
		size.vert = static_cast<float> (reportedViewRect.getHeight ());
		size.horz = static_cast<float> (reportedViewRect.getWidth ());
		container->SetViewSize (size);
	}
}

// Worked example: Control and Alt (96) give Control|Option. All three keys return the three
// modifiers at once, without SecondaryButton even if the right button is down.
uint32_t ZEM_AAX_EditorWrapper::hostModifiers (int buttons)
{
	// Ctrl, Alt and the Windows (here: Super) key held together.
	if ((buttons & (kControlKey | kAltKey | kCommandKey)) == (kControlKey | kAltKey | kCommandKey))
		return AAX_eModifiers_Control | AAX_eModifiers_Command | AAX_eModifiers_Option;
	uint32_t modifiers = AAX_eModifiers_None;
	if (buttons & kControlKey)
		modifiers |= AAX_eModifiers_Control;
	if (buttons & kCommandKey)
		modifiers |= AAX_eModifiers_Command;
	if (buttons & kAltKey)
		modifiers |= AAX_eModifiers_Option;
	if (buttons & kRightButton)
		modifiers |= AAX_eModifiers_SecondaryButton;
	return modifiers;
}

// Only tags flagged both automatable and hidden go to the host's mouse-down handling. Any other
// tag returns its masked flags without asking the host, and tags out of range return 0. Both flags
// with no view container also return 0.
int ZEM_AAX_EditorWrapper::onParameterMouseDown (int tag, const int& buttons)
{
	constexpr int kReporting = kParamFlagAutomatable | kParamFlagHidden;
	const int flags = tag >= 0 && tag < kProductParameterCount ? getParameterFlags (tag) & kReporting : 0;
	if (flags != kReporting)
		return flags;
	AAX_IViewContainer* container = guiObject ? guiObject->GetViewContainer () : nullptr;
	if (!container)
		return 0;
	return container->HandleParameterMouseDown (parameterIdStrings[tag], hostModifiers (buttons));
}

// The host is not told of dirty state.
void ZEM_AAX_EditorWrapper::setHostDirty (bool) {}

int ZEM_AAX_EditorWrapper::getExtraEditorHeight ()
{
	return kExtraEditorHeight;
}

ZEMBaseEditor* ZEM_AAX_EditorWrapper::getCurrentEditor ()
{
	return productEditor;
}

void ZEM_AAX_EditorWrapper::setParameter (int index, double value)
{
	ZEMVSTGUIEditorWrapperV4_PresetBar::setParameter (index, value);
}
