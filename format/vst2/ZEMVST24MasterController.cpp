// The VST2 deliverable's ZEMMasterController.
#include "format/vst2/ZEMVST24MasterController.h"

#include "format/vst2/ZEMVST24EffectWrapper.h"
#include "format/vst2/ZEMVST24OpenView.h"
#include "core/MessageLimits.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/SettingsStore.h"
#include "core/ZEMAlgorithmsTesterEffect.h"

#include <cmath>

namespace {
// True only for ids 0..kProductParameterCount-1 whose flags carry kParamFlagAutomatable. Pseudo
// ids and out-of-range ids never become host edits.
bool isHostAutomatable (int index)
{
	return index >= 0 && index < kProductParameterCount && (getParameterFlags (index) & kParamFlagAutomatable) != 0;
}
} // namespace

// The PresetState is created with this controller and handed back through releasePresetState in
// the destructor.
ZEMVST24MasterController::ZEMVST24MasterController (ZEMVST24EffectWrapper* effect) : effect (effect)
{
	presetState = new PresetState (this);
}

ZEMVST24MasterController::~ZEMVST24MasterController ()
{
	if (presetState)
		releasePresetState (presetState);
	presetState = nullptr;
	productController = nullptr;
}

void ZEMVST24MasterController::setParameter (int index, double value)
{
	// Only values a host could have sent go on: finite, within 0..1.
	if (!std::isfinite (value))
		return;
	// Clamped, for example 1.3 becomes 1.0 and -0.2 becomes 0.0; NaN and infinities were already
	// dropped above.
	value = value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
	// Set by the view around its call into the product controller. Clearing it first means a
	// nested call takes the normal path. The value goes to the host through an unforced hostPush
	// rather than back to the product controller.
	if (viewForwarding)
	{
		viewForwarding = false;
		hostPush (index, value, false);
		return;
	}
	if (!effect)
		return;
	// Forwarded values bypass the host and go to the effect's caches, to the undo record (only for
	// product parameters flagged kParamFlagPresetAndUndo), and to the open view.
	if (effectForwarding)
	{
		effect->storeForwardedValue (index, value);
		if (presetState && index >= 0 && index < kProductParameterCount &&
		    (getParameterFlags (index) & kParamFlagPresetAndUndo) != 0)
			recordParameterChange (presetState, index, value);
		if (ZEMVST24OpenView* view = effect->getOpenView ())
			view->setParameter (index, value);
		return;
	}
	// Until the effect is built the host has no record of it: no host call, only the effect.
	if (effect->isConstructed () && isHostAutomatable (index))
	{
		// The begin, automate and end calls form one completed host edit. Non-automatable ids and
		// an effect not yet constructed take the applyOnGuiThread path instead.
		effect->beginEdit (index);
		effect->setParameterAutomated (index, static_cast<float> (value));
		effect->endEdit (index);
	}
	else
		effect->applyOnGuiThread (index, static_cast<float> (value));
}

void ZEMVST24MasterController::hostPush (int index, double value, bool forced)
{
	// pushingToHost stays true for the whole call, so isHostPush tells the effect not to call the
	// product controller meanwhile. forced skips the automatable check, which the view needs for
	// the host-dirty index 8.
	pushingToHost = true;
	if (effect)
	{
		if (effect->isConstructed () && (forced || isHostAutomatable (index)))
		{
			effect->beginEdit (index);
			effect->setParameterAutomated (index, static_cast<float> (value));
			effect->endEdit (index);
		}
		else
			effect->applyOnGuiThread (index, static_cast<float> (value));
	}
	pushingToHost = false;
}

int ZEMVST24MasterController::writeGlobalSetting (int index, double value)
{
	return ::writeGlobalSetting (index, value);
}

int ZEMVST24MasterController::readGlobalSetting (int index, double* value)
{
	return ::readGlobalSetting (index, value);
}

bool ZEMVST24MasterController::sendMessageToProcessor (const void* data, int size)
{
	ZEMAlgorithmsTesterEffect* processor = effect ? effect->getProcessor () : nullptr;
	// Same limits as the processor's messages to the controller. The processor's
	// applyParameterMessage is called directly, on the GUI thread.
	if (!processor || !data || size < 1 || size > kMaxServiceMessageSize)
		return false;
	processor->applyParameterMessage (data, size);
	return true;
}

ZEMBaseParametersController* ZEMVST24MasterController::getParametersController ()
{
	// Not owned; null until setProductController is called.
	return productController;
}
