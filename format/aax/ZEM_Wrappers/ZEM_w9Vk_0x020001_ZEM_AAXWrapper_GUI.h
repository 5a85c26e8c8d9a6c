// The AAX GUI object of one plug-in instance: owns the instance's editor, opens it in the
// host's window each time the host gives one (and closes it when the host takes it back),
// hands it host parameter updates, and on the host's timer wake-ups polls the host meters into
// it. The first view opened in the process starts the kit's platform layer, the last one closed
// stops it. Main thread only.
#pragma once

#include "core/ParameterIds.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_LinkedObject.h"
#include "platform/aax/AAX_CEffectGUI.h"

#include <cstdint>

class ZEM_AAX_ControllerWrapper;
class ZEM_AAX_EditorWrapper;

class ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI : public ZEM_AAX_LinkedHostObject<AAX_CEffectGUI>
{
public:
	static constexpr int kMeterListSize = 64;
	static constexpr uint32_t kMeterListEnd = 0xFFFFFFFFu;
	// The size a host is told while there is no editor.
	static constexpr float kNoEditorWidth = 1024.0f;
	static constexpr float kNoEditorHeight = 768.0f;

	ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI ();
	~ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI () override;

	// The create function the description registers; null when memory runs out.
	static AAX_IEffectGUI* Create ();

	AAX_Result GetViewSize (AAX_Point* outViewSize) const override;
	AAX_Result TimerWakeup () override;
	AAX_Result ParameterUpdated (AAX_CParamID inParamID) override;

	ZEM_AAX_EditorWrapper* getEditor () const { return editor; }
	void* getWindow () const { return window; }
	// Views of every instance open in the process.
	static uint32_t openViewCount ();

	// The slot-number meter carries (s + 2) / 512 and arrives through a float with 0.1 added and
	// taken away again; rounded to the nearest 1/512 it decodes to the engine's own slot.
	static double roundedScopeSlotValue (double value);

protected:
	void CreateViewContents () override {}
	void CreateViewContainer () override;
	void DeleteViewContainer () override;
	// Closes the view, then unlinks this object and its editor (at Uninitialize, at a second
	// Initialize, and when the parameters object goes, before the product controller and the
	// PresetState do).
	void letGoOfInstance () override;

private:
	ZEM_AAX_ControllerWrapper* controllerWrapper () const { return linkedWrapper; }
	// Takes the editor and this object out of the controller wrapper and forgets it.
	void unlinkFromParameters ();
	// The editor, made anew when an earlier attempt failed; null when it cannot be made.
	ZEM_AAX_EditorWrapper* ensureEditor ();

	void* window = nullptr;
	ZEM_AAX_EditorWrapper* editor = nullptr;   // owned (one reference)
	uint32_t meterList[kMeterListSize];
	float lastMeterValues[kMeterListSize];
	bool viewCounted = false;
};
