// The VST 2.4 C ABI as a host and a plug-in meet on it (x86_64, natural alignment): the effect
// record, the callback forms, the flags, and the opcodes and records this product uses.
#pragma once

#include <cstddef>
#include <cstdint>

// Fixed at 32 bits whatever the platform's int is, so the record's counts, ids and opcodes keep
// the width both sides expect.
typedef int32_t VstInt32;
// Pointer-sized, so one value or return can carry a number or an address: getTimeInfo reads the
// host's answer as a VstTimeInfo pointer, and the speaker-arrangement opcode passes its input
// record through value.
typedef intptr_t VstIntPtr;

struct AEffect;

// The host's callback and the plug-in's dispatcher share one form.
typedef VstIntPtr (*audioMasterCallback) (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                          void* ptr, float opt);
typedef VstIntPtr (*AEffectDispatcherProc) (AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                            void* ptr, float opt);
typedef void (*AEffectProcessProc) (AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
typedef void (*AEffectProcessDoubleProc) (AEffect* effect, double** inputs, double** outputs, VstInt32 sampleFrames);
typedef void (*AEffectSetParameterProc) (AEffect* effect, VstInt32 index, float parameter);
typedef float (*AEffectGetParameterProc) (AEffect* effect, VstInt32 index);

constexpr VstInt32 kEffectMagic = 0x56737450;   // 'VstP'

// Four characters as one 32-bit id, the first character in the most significant byte.
constexpr VstInt32 vstFourCharId (char a, char b, char c, char d)
{
	// Each character goes through unsigned char before widening, so a character above 0x7F adds
	// only its own eight bits instead of sign-extending over the higher ones. For example,
	// 'A','B','C','D' gives 0x41424344.
	return static_cast<VstInt32> ((static_cast<uint32_t> (static_cast<unsigned char> (a)) << 24) |
	                              (static_cast<uint32_t> (static_cast<unsigned char> (b)) << 16) |
	                              (static_cast<uint32_t> (static_cast<unsigned char> (c)) << 8) |
	                              static_cast<uint32_t> (static_cast<unsigned char> (d)));
}

struct AEffect
{
	VstInt32 magic;
	// After the 4-byte magic, 4 bytes of padding put this first pointer at offset 8, as the
	// asserts below require.
	AEffectDispatcherProc dispatcher;
	AEffectProcessProc process;            // the deprecated accumulating process
	AEffectSetParameterProc setParameter;
	AEffectGetParameterProc getParameter;
	// The four 32-bit counts follow the four pointers: 8 + 4×8 = 40 for numPrograms, and flags
	// lands at 40 + 4×4 = 56.
	VstInt32 numPrograms;
	VstInt32 numParams;
	VstInt32 numInputs;
	VstInt32 numOutputs;
	VstInt32 flags;
	// Pointer-aligned, so 4 bytes of padding after flags put resvd1 at 64, resvd2 at 72 and
	// initialDelay at 80.
	VstIntPtr resvd1;
	VstIntPtr resvd2;
	VstInt32 initialDelay;
	VstInt32 realQualities;
	VstInt32 offQualities;
	float ioRatio;
	// Starts at 96, after initialDelay, the two quality counts and ioRatio (80 + 4×4).
	// AudioEffect's constructor stores itself here, and every record callback finds the effect
	// through it.
	void* object;                          // the plug-in's own object
	void* user;                            // free for the host
	VstInt32 uniqueID;
	VstInt32 version;
	AEffectProcessProc processReplacing;
	AEffectProcessDoubleProc processDoubleReplacing;
	// Pads the record from 136, where processDoubleReplacing ends, to the 192 bytes the first
	// assert demands.
	char future[56];
};

// These asserts stop the build when a compiler or target lays the record out differently, instead
// of letting a host read fields at the wrong offsets.
static_assert (sizeof (AEffect) == 192, "the effect record has 192 bytes");
static_assert (offsetof (AEffect, dispatcher) == 8, "effect record layout");
static_assert (offsetof (AEffect, numPrograms) == 40, "effect record layout");
static_assert (offsetof (AEffect, flags) == 56, "effect record layout");
static_assert (offsetof (AEffect, initialDelay) == 80, "effect record layout");
static_assert (offsetof (AEffect, object) == 96, "effect record layout");
static_assert (offsetof (AEffect, uniqueID) == 112, "effect record layout");
static_assert (offsetof (AEffect, processReplacing) == 120, "effect record layout");
static_assert (offsetof (AEffect, processDoubleReplacing) == 128, "effect record layout");

enum VstAEffectFlags : VstInt32
{
	// Single bits that AudioEffect::setFlag ORs into AEffect::flags, so each can be set or cleared
	// on its own. The constructor starts with only the can-replacing bit.
	effFlagsHasEditor = 1,
	effFlagsCanReplacing = 16,
	effFlagsProgramChunks = 32,
	effFlagsNoSoundInStop = 512,
	effFlagsCanDoubleReplacing = 4096,
};

// Host to plug-in.
enum AEffectOpcodes : VstInt32
{
	// The gaps are opcodes not handled here; AudioEffectX::dispatcher and then
	// AudioEffect::dispatcher answer any unlisted opcode with 0.
	effOpen = 0,
	effClose = 1,
	effSetProgram = 2,
	effGetProgram = 3,
	effSetProgramName = 4,
	effGetProgramName = 5,
	effGetParamLabel = 6,
	effGetParamDisplay = 7,
	effGetParamName = 8,
	effSetSampleRate = 10,
	effSetBlockSize = 11,
	effMainsChanged = 12,
	effEditGetRect = 13,
	effEditOpen = 14,
	effEditClose = 15,
	effEditIdle = 19,
	effGetChunk = 23,
	effSetChunk = 24,
	effProcessEvents = 25,
	effCanBeAutomated = 26,
	effGetProgramNameIndexed = 29,
	effGetInputProperties = 33,
	effGetOutputProperties = 34,
	effGetPlugCategory = 35,
	effSetSpeakerArrangement = 42,
	effSetBypass = 44,
	effGetEffectName = 45,
	effGetVendorString = 47,
	effGetProductString = 48,
	effGetVendorVersion = 49,
	effCanDo = 51,
	effGetTailSize = 52,
	effGetParameterProperties = 56,
	effGetVstVersion = 58,
	effStartProcess = 71,
	effStopProcess = 72,
	effSetProcessPrecision = 77,
};

// Plug-in to host.
enum AudioMasterOpcodes : VstInt32
{
	// Sent through AudioEffect::callHost, which answers 0 for each of them when the effect has no
	// host callback.
	audioMasterAutomate = 0,
	audioMasterVersion = 1,
	audioMasterCurrentId = 2,
	audioMasterIdle = 3,
	audioMasterGetTime = 7,
	audioMasterProcessEvents = 8,
	audioMasterIOChanged = 13,
	audioMasterSizeWindow = 15,
	audioMasterGetSampleRate = 16,
	audioMasterGetBlockSize = 17,
	audioMasterGetCurrentProcessLevel = 23,
	audioMasterGetAutomationState = 24,
	audioMasterGetVendorString = 32,
	audioMasterGetProductString = 33,
	audioMasterGetVendorVersion = 34,
	audioMasterCanDo = 37,
	audioMasterGetLanguage = 38,
	audioMasterGetDirectory = 41,
	audioMasterUpdateDisplay = 42,
	audioMasterBeginEdit = 43,
	audioMasterEndEdit = 44,
};

// Text sizes hosts give their buffers, in characters without the terminating zero.
constexpr int kVstMaxParamStrLen = 8;
// The dispatcher hands the host's pointer to the overrides unchecked, so a text longer than its
// limit here (24 for a program name) is written past the host's buffer.
constexpr int kVstMaxProgNameLen = 24;
constexpr int kVstMaxEffectNameLen = 32;
constexpr int kVstMaxVendorStrLen = 64;
constexpr int kVstMaxProductStrLen = 64;
constexpr int kVstMaxLabelLen = 64;
constexpr int kVstMaxShortLabelLen = 8;
constexpr int kVstMaxCategLabelLen = 24;

// What AudioEffectX::getVstVersion reports unless overridden.
constexpr VstInt32 kVstVersion = 2400;

enum VstPlugCategory : VstInt32
{
	// Returned by AudioEffectX::getPlugCategory, which answers unknown by default.
	kPlugCategUnknown = 0,
	kPlugCategEffect = 1,
	kPlugCategSynth = 2,
	kPlugCategAnalysis = 3,
	kPlugCategMastering = 4,
	kPlugCategSpacializer = 5,
};

enum VstParameterFlags : VstInt32
{
	// Bits for the flags field of VstParameterProperties, which getParameterProperties overrides
	// fill in.
	kVstParameterIsSwitch = 1,
	kVstParameterUsesIntegerMinMax = 2,
	kVstParameterUsesFloatStep = 4,
	kVstParameterUsesIntStep = 8,
};

struct VstParameterProperties
{
	float stepFloat;
	float smallStepFloat;
	float largeStepFloat;
	char label[kVstMaxLabelLen];
	VstInt32 flags;
	VstInt32 minInteger;
	VstInt32 maxInteger;
	VstInt32 stepInteger;
	VstInt32 largeStepInteger;
	char shortLabel[kVstMaxShortLabelLen];
	int16_t displayIndex;
	int16_t category;
	int16_t numParametersInCategory;
	int16_t reserved;
	char categoryLabel[kVstMaxCategLabelLen];
	char future[16];
};

// 12 bytes of step floats, 64 of label, 20 of integer fields, 8 of short label, 8 of 16-bit
// fields, 24 of category label and 16 of padding make the 152.
static_assert (sizeof (VstParameterProperties) == 152, "the parameter-properties record has 152 bytes");

// A speaker arrangement as the set-arrangement opcode passes it; only the channel count is read.
struct VstSpeakerProperties
{
	float azimuth;
	float elevation;
	float radius;
	float reserved;
	char name[64];
	VstInt32 type;
	char future[28];
};

struct VstSpeakerArrangement
{
	VstInt32 type;
	VstInt32 numChannels;
	VstSpeakerProperties speakers[8];
};

// The host's transport record, as the get-time callback returns it.
struct VstTimeInfo
{
	double samplePos;
	double sampleRate;
	double nanoSeconds;
	double ppqPos;
	double tempo;
	double barStartPos;
	double cycleStartPos;
	double cycleEndPos;
	VstInt32 timeSigNumerator;
	VstInt32 timeSigDenominator;
	VstInt32 smpteOffset;
	VstInt32 smpteFrameRate;
	VstInt32 samplesToNextClock;
	VstInt32 flags;
};

// Eight doubles (64 bytes) and six 32-bit fields (24 bytes), with no padding because 88 is already
// a multiple of 8.
static_assert (sizeof (VstTimeInfo) == 88, "the time-info record has 88 bytes");

// The editor rectangle the get-rect opcode hands out.
struct ERect
{
	// 16-bit edges, so the editor's width is right − left and its height bottom − top, each at
	// most 32767.
	int16_t top;
	int16_t left;
	int16_t bottom;
	int16_t right;
};
