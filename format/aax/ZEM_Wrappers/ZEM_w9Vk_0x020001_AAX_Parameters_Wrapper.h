// The AAX parameters object of one plug-in instance: registers the master bypass and the product
// parameters 0..7 as host parameters, turns host updates into product changes, gives value
// texts, initialises the algorithm's private blocks and saves and restores the chunks 'elck'
// (the library's controls state) and 'All ' (the product's state chunk and an 8-byte trailer).
// Main thread only.
#pragma once

#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "platform/aax/AAX_CEffectParameters.h"

class ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper : public AAX_CEffectParameters
{
public:
	// The trailer behind the product's state chunk: the bytes 00 00 30 00, twice.
	static constexpr uint32_t kStateTrailerWord = 0x00300000;
	static constexpr int32_t kStateTrailerSize = 8;
	static constexpr int32_t kMinStateChunkSize = 12;

	ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper ();

	// The create function the description registers; null when memory runs out.
	static AAX_IEffectParameters* Create ();

	AAX_Result GetParameterStringFromValue (AAX_CParamID inID, double inValue, AAX_IString* outString,
	                                        int32_t inMaxLength) const override;
	AAX_Result UpdateParameterNormalizedValue (AAX_CParamID inID, double inValue, AAX_EUpdateSource inSource) override;
	AAX_Result ResetFieldData (AAX_CFieldIndex inFieldIndex, void* outData, uint32_t inDataSize) const override;
	AAX_Result GetNumberOfChunks (int32_t* outNumChunks) const override;
	AAX_Result GetChunkIDFromIndex (int32_t inIndex, AAX_CTypeID* outChunkID) const override;
	AAX_Result GetChunkSize (AAX_CTypeID inChunkID, uint32_t* outSize) const override;
	AAX_Result GetChunk (AAX_CTypeID inChunkID, AAX_SPlugInChunk* outChunk) const override;
	AAX_Result SetChunk (AAX_CTypeID inChunkID, const AAX_SPlugInChunk* inChunk) override;

	ZEM_AAX_ControllerWrapper& controllerWrapper () { return controller; }

protected:
	AAX_Result EffectInit () override;

private:
	int32_t stateChunkSize () const;

	ZEM_AAX_ControllerWrapper controller;
};
