// The VST 2.4 extensions of the effect base: the opcodes of the second version of the
// interface (names, vendor, parameter properties, speaker arrangements, precision, categories)
// and the host calls that go with them (edit gestures, time, I/O change, window size).
#pragma once

#include "platform/vst2/AudioEffect.h"

class AudioEffectX : public AudioEffect
{
public:
	AudioEffectX (audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);

	VstIntPtr dispatcher (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

	virtual bool canParameterBeAutomated (VstInt32 /*index*/) { return true; }
	virtual bool getParameterProperties (VstInt32 /*index*/, VstParameterProperties* /*properties*/) { return false; }
	virtual bool getProgramNameIndexed (VstInt32 /*category*/, VstInt32 /*index*/, char* /*text*/) { return false; }
	virtual bool setSpeakerArrangement (VstSpeakerArrangement* /*input*/, VstSpeakerArrangement* /*output*/)
	{
		return false;
	}
	virtual bool setBypass (bool /*onOff*/) { return false; }
	virtual bool setProcessPrecision (VstInt32 /*precision*/) { return false; }
	virtual VstInt32 processEvents (void* /*events*/) { return 0; }
	virtual VstInt32 startProcess () { return 0; }
	virtual VstInt32 stopProcess () { return 0; }
	// Texts: the buffer holds the size of the VST2 convention (AEffect.h) plus the terminator.
	virtual bool getEffectName (char* /*name*/) { return false; }
	virtual bool getVendorString (char* /*text*/) { return false; }
	virtual bool getProductString (char* /*text*/) { return false; }
	virtual VstInt32 getVendorVersion () { return 0; }
	virtual VstInt32 getPlugCategory () { return kPlugCategUnknown; }
	// 1 yes, -1 no, 0 don't know.
	virtual VstInt32 canDo (char* /*text*/) { return 0; }
	virtual VstInt32 getGetTailSize () { return 0; }
	virtual VstInt32 getVstVersion () { return kVstVersion; }

	// Host calls; each answers false (or null) when the host does not.
	virtual bool beginEdit (VstInt32 index);
	virtual bool endEdit (VstInt32 index);
	virtual bool ioChanged ();
	virtual bool sizeWindow (VstInt32 width, VstInt32 height);
	virtual VstTimeInfo* getTimeInfo (VstInt32 filter);

protected:
	void noTail (bool state = true) { setFlag (effFlagsNoSoundInStop, state); }
};
