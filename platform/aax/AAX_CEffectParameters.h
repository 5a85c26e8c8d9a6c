// The library's base of a parameters object: the parameter manager, the packet dispatcher, the
// host controller and automation delegate, and the controls-state chunk 'elck' of the host
// parameters. A plug-in derives from it, registers its parameters in EffectInit and overrides
// what it handles itself.
#pragma once

#include "platform/aax/AAX_CPacketDispatcher.h"
#include "platform/aax/AAX_CParameterManager.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_LiveObject.h"

class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
	AAX_CEffectParameters () = default;
	AAX_CEffectParameters (const AAX_CEffectParameters&) = delete;
	AAX_CEffectParameters& operator= (const AAX_CEffectParameters&) = delete;

	AAX_Result Initialize (AAX_IController* inController, AAX_IAutomationDelegate* inAutomation) override;
	AAX_Result Uninitialize () override;

	AAX_Result GetNumberOfParameters (int32_t* outNumParameters) const override;
	AAX_Result GetParameterIDFromIndex (int32_t inIndex, AAX_IString* outID) const override;
	AAX_Result GetParameterName (AAX_CParamID inID, AAX_IString* outName) const override;
	AAX_Result GetParameterIsAutomatable (AAX_CParamID inID, AAX_CBoolean* outAutomatable) const override;
	AAX_Result GetParameterNumberOfSteps (AAX_CParamID inID, int32_t* outSteps) const override;
	AAX_Result GetParameterType (AAX_CParamID inID, AAX_EParameterType* outType) const override;
	AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID inID, double* outValue) const override;
	AAX_Result GetParameterNormalizedValue (AAX_CParamID inID, double* outValue) const override;
	AAX_Result GetParameterStringFromValue (AAX_CParamID inID, double inValue, AAX_IString* outString,
	                                        int32_t inMaxLength) const override;

	AAX_Result SetParameterNormalizedValue (AAX_CParamID inID, double inValue) override;
	AAX_Result TouchParameter (AAX_CParamID inID) override;
	AAX_Result ReleaseParameter (AAX_CParamID inID) override;
	AAX_Result UpdateParameterNormalizedValue (AAX_CParamID inID, double inValue, AAX_EUpdateSource inSource) override;
	AAX_Result GenerateCoefficients () override;

	AAX_Result ResetFieldData (AAX_CFieldIndex inFieldIndex, void* outData, uint32_t inDataSize) const override;

	AAX_Result GetNumberOfChunks (int32_t* outNumChunks) const override;
	AAX_Result GetChunkIDFromIndex (int32_t inIndex, AAX_CTypeID* outChunkID) const override;
	AAX_Result GetChunkSize (AAX_CTypeID inChunkID, uint32_t* outSize) const override;
	AAX_Result GetChunk (AAX_CTypeID inChunkID, AAX_SPlugInChunk* outChunk) const override;
	AAX_Result SetChunk (AAX_CTypeID inChunkID, const AAX_SPlugInChunk* inChunk) override;

	AAX_Result TimerWakeup () override;

	AAX_IController* Controller () const { return mController; }
	AAX_IAutomationDelegate* AutomationDelegate () const { return mAutomationDelegate; }
	// Value changes the host applied that changed a parameter's value.
	int32_t GetNumPlugInChanges () const { return mNumPlugInChanges; }

protected:
	// Registers the plug-in's host parameters and packets; called by Initialize.
	virtual AAX_Result EffectInit () { return AAX_SUCCESS; }

	AAX_CParameterManager mParameterManager;
	AAX_CPacketDispatcher mPacketDispatcher;

private:
	uint32_t ControlsStateSize () const;

	AAX_IController* mController = nullptr;
	AAX_IAutomationDelegate* mAutomationDelegate = nullptr;
	int32_t mNumPlugInChanges = 0;

	AAX_LiveObject mLiveObject;
};
