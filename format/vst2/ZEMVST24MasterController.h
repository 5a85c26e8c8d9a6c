// The VST2 deliverable's ZEMMasterController: it owns the instance's PresetState, fans the
// controller side's changes out to the host and the effect, pushes GUI edits to the host, and
// carries messages to the processor. GUI thread only.
#pragma once

#include "core/ZEMMasterController.h"

class ZEMVST24EffectWrapper;

class ZEMVST24MasterController : public ZEMMasterController
{
public:
	// Creates the PresetState (given this controller).
	explicit ZEMVST24MasterController (ZEMVST24EffectWrapper* effect);
	~ZEMVST24MasterController () override;
	ZEMVST24MasterController (const ZEMVST24MasterController&) = delete;
	ZEMVST24MasterController& operator= (const ZEMVST24MasterController&) = delete;

	void setParameter (int index, double value) override;
	int writeGlobalSetting (int index, double value) override;
	int readGlobalSetting (int index, double* value) override;
	bool sendMessageToProcessor (const void* data, int size) override;
	PresetState* getPresetState () override { return presetState; }
	ZEMBaseParametersController* getParametersController () override;
	ZEMBaseEditor* getEditor () override { return editor; }

	// A GUI edit pushed to the host: a completed host edit for automatable ids (or when forced),
	// else the effect's own change. The effect does not call the product controller meanwhile.
	void hostPush (int index, double value, bool forced);

	void setProductController (ZEMBaseParametersController* controller) { productController = controller; }
	void setEditor (ZEMBaseEditor* productEditor) { editor = productEditor; }
	ZEMVST24EffectWrapper* getEffect () const { return effect; }
	bool isHostPush () const { return pushingToHost; }
	bool isEffectForwarding () const { return effectForwarding; }
	void setEffectForwarding (bool state) { effectForwarding = state; }
	bool isViewForwarding () const { return viewForwarding; }
	void setViewForwarding (bool state) { viewForwarding = state; }

private:
	ZEMVST24EffectWrapper* effect;
	PresetState* presetState = nullptr;
	bool viewForwarding = false;
	bool effectForwarding = false;
	bool pushingToHost = false;
	ZEMBaseParametersController* productController = nullptr;   // not owned
	ZEMBaseEditor* editor = nullptr;                              // not owned
};
