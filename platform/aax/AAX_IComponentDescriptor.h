// Describes one processing component: the fields of its algorithm context, its callback and its
// properties. Implemented by the host, which records what the plug-in describes.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IPropertyMap;

class AAX_IComponentDescriptor
{
public:
	virtual ~AAX_IComponentDescriptor () = default;

	virtual AAX_Result AddAudioIn (AAX_CFieldIndex inFieldIndex) = 0;
	virtual AAX_Result AddAudioOut (AAX_CFieldIndex inFieldIndex) = 0;
	virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex inFieldIndex) = 0;
	virtual AAX_Result AddSampleRate (AAX_CFieldIndex inFieldIndex) = 0;
	virtual AAX_Result AddMeters (AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs, uint32_t inMeterCount) = 0;
	virtual AAX_Result AddDataInPort (AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
	                                  AAX_EDataInPortType inPortType = AAX_eDataInPortType_Buffered) = 0;
	virtual AAX_Result AddMIDINode (AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType, const char* inNodeName,
	                                uint32_t inChannelMask) = 0;
	virtual AAX_Result AddPrivateData (AAX_CFieldIndex inFieldIndex, int32_t inDataSize, uint32_t inOptions = 0) = 0;

	// Owned by the descriptor; null when the host has no memory for it.
	virtual AAX_IPropertyMap* NewPropertyMap () = 0;
	virtual AAX_Result AddProcessProc_Native (AAX_CProcessProc inProcessProc, AAX_IPropertyMap* inProperties,
	                                          AAX_CInstanceInitProc inInstanceInitProc = nullptr,
	                                          AAX_CBackgroundProc inBackgroundProc = nullptr,
	                                          int32_t* outProcID = nullptr) = 0;
};
