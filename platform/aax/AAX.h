// Our own stand-in for the AAX interfaces: the basic types, result codes and enumerations that
// a plug-in's description, parameters object, direct-data object and real-time callback use.
// Written from what this plug-in needs of them; the plug-in and a host of ours both include it.
#pragma once

#include <cstdint>

typedef int32_t AAX_Result;
typedef uint32_t AAX_CTypeID;       // four characters, the first in the most significant byte
typedef const char* AAX_CParamID;   // a parameter's identifier text
typedef int32_t AAX_CFieldIndex;    // index of a field of the algorithm's context
typedef int32_t AAX_CProcPtrID;     // what a create function registered with a descriptor makes
typedef uint8_t AAX_CBoolean;
typedef float AAX_CSampleRate;

// A four-character code as a 32-bit integer: 'ZEMa' is 0x5A454D61.
constexpr AAX_CTypeID AAX_FourChar (char a, char b, char c, char d)
{
	const char letters[] = {a, b, c, d};
	AAX_CTypeID code = 0;
	for (char letter : letters)
		code = (code << 8) | static_cast<unsigned char> (letter);
	return code;
}

constexpr AAX_CTypeID AAX_FourChar (const char (&code)[5])
{
	return AAX_FourChar (code[0], code[1], code[2], code[3]);
}

// Result codes: 0 for success, negative for failures.
enum AAX_EError : AAX_Result
{
	AAX_SUCCESS = 0,
	AAX_ERROR_INVALID_PARAMETER_ID = -20001,
	AAX_ERROR_INVALID_STRING_CONVERSION = -20002,
	AAX_ERROR_INVALID_METER_INDEX = -20003,
	AAX_ERROR_NULL_OBJECT = -20004,
	AAX_ERROR_OLDER_VERSION = -20005,
	AAX_ERROR_INVALID_CHUNK_INDEX = -20006,
	AAX_ERROR_INVALID_CHUNK_ID = -20007,
	AAX_ERROR_INCORRECT_CHUNK_SIZE = -20008,
	AAX_ERROR_UNIMPLEMENTED = -20009,
	AAX_ERROR_INVALID_PARAMETER_INDEX = -20010,
	AAX_ERROR_NOT_INITIALIZED = -20011,
	AAX_ERROR_ACF_ERROR = -20012,
	AAX_ERROR_INVALID_METER_TYPE = -20013,
	AAX_ERROR_CONTEXT_ALREADY_HAS_METERS = -20014,
	AAX_ERROR_NULL_COMPONENT = -20015,
	AAX_ERROR_PORT_ID_OUT_OF_RANGE = -20016,
	AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS = -20017,
	AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS = -20018,
};

// How a data-in port passes its packets to the algorithm.
enum AAX_EDataInPortType : int32_t
{
	AAX_eDataInPortType_Buffered = 0,
	AAX_eDataInPortType_Unbuffered = 1,   // the newest packet, written straight into the port
	AAX_eDataInPortType_Incremental = 2,
};

enum AAX_EMIDINodeType : int32_t
{
	AAX_eMIDINodeType_LocalInput = 0,
	AAX_eMIDINodeType_LocalOutput = 1,
	AAX_eMIDINodeType_Global = 2,
	AAX_eMIDINodeType_Transport = 3,
};

enum AAX_EResourceType : int32_t
{
	AAX_eResourceType_None = 0,
	AAX_eResourceType_PageTable = 1,
	AAX_eResourceType_PageTableDir = 2,
};

// Where a parameter update comes from. Anything but 1..3 counts as unspecified: the host's own
// automation, a control surface, or the host's echo of a value the plug-in posted.
enum AAX_EUpdateSource : int32_t
{
	AAX_eUpdateSource_Unspecified = 0,
	AAX_eUpdateSource_Parameter = 1,
	AAX_eUpdateSource_Chunk = 2,
	AAX_eUpdateSource_Delay = 3,
};

enum AAX_EParameterType : int32_t
{
	AAX_eParameterType_Discrete = 0,
	AAX_eParameterType_Continuous = 1,
};

enum AAX_EMeterType : int32_t
{
	AAX_eMeterType_Input = 0,
	AAX_eMeterType_Output = 1,
	AAX_eMeterType_CLGain = 2,
	AAX_eMeterType_EGGain = 3,
	AAX_eMeterType_Analysis = 4,
	AAX_eMeterType_Other = 5,
};

enum AAX_EMeterOrientation : int32_t
{
	AAX_eMeterOrientation_Default = 0,
};

enum AAX_EMeterBallisticType : int32_t
{
	AAX_eMeterBallisticType_Host = 0,
	AAX_eMeterBallisticType_NoDecay = 1,
};

// Property ids of a property map.
enum AAX_EProperty : int32_t
{
	AAX_eProperty_ManufacturerID = 11,
	AAX_eProperty_ProductID = 12,
	AAX_eProperty_PlugInID_Native = 13,
	AAX_eProperty_PlugInID_AudioSuite = 14,
	AAX_eProperty_InputStemFormat = 51,
	AAX_eProperty_OutputStemFormat = 52,
	AAX_eProperty_CanBypass = 60,
	AAX_eProperty_Meter_Type = 200,
	AAX_eProperty_Meter_Orientation = 201,
	AAX_eProperty_Meter_Ballistics = 202,
};

enum AAX_EStemFormat : int32_t
{
	AAX_eStemFormat_Mono = 0x10001,
	AAX_eStemFormat_Stereo = 0x10002,
};

enum AAX_EPlugInCategory : uint32_t
{
	AAX_ePlugInCategory_SoundField = 512,
};

// The create functions an effect descriptor registers, by what they make.
enum AAX_EProcPtrID : AAX_CProcPtrID
{
	kAAX_ProcPtrID_Create_EffectParameters = 0,
	kAAX_ProcPtrID_Create_EffectGUI = 1,
	kAAX_ProcPtrID_Create_EffectDirectData = 5,
};

// What a host tells a component's instance-initialisation callback.
enum AAX_EComponentInstanceInitAction : int32_t
{
	AAX_eComponentInstanceInitAction_AddingNewInstance = 0,
	AAX_eComponentInstanceInitAction_RemovingInstance = 1,
	AAX_eComponentInstanceInitAction_ResetInstance = 2,
};

// The controls-state chunk that the library keeps for the host parameters.
constexpr AAX_CTypeID AAX_CONTROLS_STATE_CHUNK_ID = AAX_FourChar ("elck");

// The real-time callback: each entry of [begin, end) points at one instance's context, an array
// of field pointers in field-index order.
typedef void (*AAX_CProcessProc) (void* const inInstancesBegin[], const void* inInstancesEnd);
// Called by the host for one instance's context when it adds, removes or resets the instance.
typedef int32_t (*AAX_CInstanceInitProc) (const void* inInstanceContext, AAX_EComponentInstanceInitAction inAction);
typedef int32_t (*AAX_CBackgroundProc) ();
