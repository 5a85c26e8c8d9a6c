// The AAX deliverable's ZEMMasterController, embedded in the parameters object: it owns the
// product controller and the instance's PresetState, pushes controller-side changes of
// parameters 0..7 to the host parameters, keeps the values of parameters 8..44 for the algorithm
// (the direct-data object carries them into private block 17) and for the editor, and counts an
// editor gesture's host echoes so they reach the product bracketed by 86 and 87. Main thread only.
#pragma once

#include "core/MessageLimits.h"
#include "core/ParameterIds.h"
#include "core/ZEMMasterController.h"

#include <cstdint>
#include <vector>

class ZEMAlgorithmsTesterController;
class ZEM_AAX_EditorLink;
class ZEM_AAX_LinkedObject;
class ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper;
struct AlgorithmMessageBlock;

class ZEM_AAX_ControllerWrapper : public ZEMMasterController
{
public:
	static constexpr double kNothingPending = -1.0;

	// Builds the product controller and the PresetState; may throw when memory runs out (the
	// parameters object's create function catches it).
	ZEM_AAX_ControllerWrapper ();
	~ZEM_AAX_ControllerWrapper () override;
	ZEM_AAX_ControllerWrapper (const ZEM_AAX_ControllerWrapper&) = delete;
	ZEM_AAX_ControllerWrapper& operator= (const ZEM_AAX_ControllerWrapper&) = delete;

	void setParameter (int index, double value) override;
	int writeGlobalSetting (int index, double value) override;
	int readGlobalSetting (int index, double* value) override;
	// Queues one message (0..512 bytes) for the direct-data object to deliver; a message queued
	// while another waits replaces it.
	bool sendMessageToProcessor (const void* data, int size) override;
	PresetState* getPresetState () override { return presetState; }
	ZEMBaseParametersController* getParametersController () override;
	ZEMBaseEditor* getEditor () override;

	// The push of a value of parameters 0..7 to its host parameter (touch, set, release), then
	// its undo record; what the editor's own edits of 0..7 call directly.
	void pushToHost (int index, double value);
	// A value that came from the host itself (its automation, a control surface, or its echo of
	// a value this wrapper pushed): it reaches the product, the undo record and the caches like
	// any change, but is not pushed back to the host, which would echo it again without end.
	void setParameterFromHost (int index, double value);

	// The GUI and direct-data objects initialised on this instance's parameters object: each is
	// told when this wrapper goes, so none keeps reaching a freed parameters object, wrapper or
	// editor link. False when memory runs out.
	bool attach (ZEM_AAX_LinkedObject* object);
	void detach (ZEM_AAX_LinkedObject* object);

	ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper* parametersObject = nullptr;
	ZEMAlgorithmsTesterController* productController = nullptr;
	bool forwarding = false;
	PresetState* presetState = nullptr;
	bool echoGestureActive = false;
	bool countingEdits = false;
	int32_t expectedEchoes = 0;
	int32_t editCount = 0;
	int32_t echoCount = 0;
	ZEM_AAX_EditorLink* editor = nullptr;   // not owned
	double parameterCache[kProductParameterCount];
	double pendingValues[kProductParameterCount];
	bool pendingDirty = false;
	AlgorithmMessageBlock* messageBlock = nullptr;
	int64_t outgoingLength = 0;
	char outgoingMessage[kMaxServiceMessageSize];

private:
	// The undo record of a change of parameters 0..7, except while an editor gesture's echoes
	// arrive or for a parameter that keeps no undo.
	void recordUndo (int index, double value);

	bool fromHost = false;   // set while setParameterFromHost runs
	std::vector<ZEM_AAX_LinkedObject*> linkedObjects;   // not owned
};
