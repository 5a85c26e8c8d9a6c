// The VST 2.4 extensions of the effect base.
#include "platform/vst2/AudioEffectX.h"

AudioEffectX::AudioEffectX (audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
: AudioEffect (audioMaster, numPrograms, numParams)
{
}

bool AudioEffectX::beginEdit (VstInt32 index)
{
	// True only when the host's callback answers nonzero; without a host, callHost gives 0, so the
	// result is false.
	return callHost (audioMasterBeginEdit, index) != 0;
}

bool AudioEffectX::endEdit (VstInt32 index)
{
	return callHost (audioMasterEndEdit, index) != 0;
}

bool AudioEffectX::ioChanged ()
{
	return callHost (audioMasterIOChanged) != 0;
}

bool AudioEffectX::sizeWindow (VstInt32 width, VstInt32 height)
{
	return callHost (audioMasterSizeWindow, width, height) != 0;
}

VstTimeInfo* AudioEffectX::getTimeInfo (VstInt32 filter)
{
	// The filter travels in value, and the host's pointer-sized answer is read back as the
	// record's address; it is null without a host.
	return reinterpret_cast<VstTimeInfo*> (callHost (audioMasterGetTime, 0, filter));
}

VstIntPtr AudioEffectX::dispatcher (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
	switch (opcode)
	{
		case effProcessEvents: return processEvents (ptr);
		case effCanBeAutomated: return canParameterBeAutomated (index) ? 1 : 0;
		case effGetProgramNameIndexed:
			// value carries the category and index the program, matching the override's argument
			// order.
			return ptr && getProgramNameIndexed (static_cast<VstInt32> (value), index, static_cast<char*> (ptr)) ? 1 : 0;
		case effGetInputProperties:
		// Always 0 here, with no virtual for a derived effect to override.
		case effGetOutputProperties: return 0;
		case effGetPlugCategory: return getPlugCategory ();
		case effSetSpeakerArrangement:
			// The input arrangement arrives as an address in value and the output one in ptr.
			return setSpeakerArrangement (reinterpret_cast<VstSpeakerArrangement*> (value),
			                              static_cast<VstSpeakerArrangement*> (ptr))
			           ? 1
			           : 0;
		case effSetBypass: return setBypass (value != 0) ? 1 : 0;
		case effGetEffectName: return ptr && getEffectName (static_cast<char*> (ptr)) ? 1 : 0;
		case effGetVendorString: return ptr && getVendorString (static_cast<char*> (ptr)) ? 1 : 0;
		case effGetProductString: return ptr && getProductString (static_cast<char*> (ptr)) ? 1 : 0;
		case effGetVendorVersion: return getVendorVersion ();
		// canDo's 1, −1 or 0 reaches the host unchanged; a null text answers 0, "don't know".
		case effCanDo: return ptr ? canDo (static_cast<char*> (ptr)) : 0;
		case effGetTailSize: return getGetTailSize ();
		case effGetParameterProperties:
			return ptr && getParameterProperties (index, static_cast<VstParameterProperties*> (ptr)) ? 1 : 0;
		case effGetVstVersion: return getVstVersion ();
		case effStartProcess: return startProcess ();
		case effStopProcess: return stopProcess ();
		case effSetProcessPrecision: return setProcessPrecision (static_cast<VstInt32> (value)) ? 1 : 0;
		// Opcodes not listed fall through to the base, so one call covers both versions of the
		// interface.
		default: return AudioEffect::dispatcher (opcode, index, value, ptr, opt);
	}
}
