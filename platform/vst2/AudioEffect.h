// The base of a VST2 effect: it owns the effect record the host holds, routes the record's
// callbacks and the dispatcher's opcodes to virtual operations, and reaches the host through its
// callback. Defaults answer "nothing" the way the VST 2.4 convention expects.
#pragma once

#include "platform/vst2/AEffect.h"

class AEffEditor;

class AudioEffect
{
public:
	AudioEffect (audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
	virtual ~AudioEffect ();
	AudioEffect (const AudioEffect&) = delete;
	AudioEffect& operator= (const AudioEffect&) = delete;

	// The record the host drives; its object field points back here.
	AEffect* getAeffect () { return &cEffect; }

	virtual VstIntPtr dispatcher (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

	virtual void open () {}
	virtual void close () {}
	virtual void suspend () {}
	virtual void resume () {}
	virtual void setSampleRate (float rate) { sampleRate = rate; }
	virtual void setBlockSize (VstInt32 size) { blockSize = size; }

	virtual void processReplacing (float** /*inputs*/, float** /*outputs*/, VstInt32 /*sampleFrames*/) {}
	virtual void processDoubleReplacing (double** /*inputs*/, double** /*outputs*/, VstInt32 /*sampleFrames*/) {}

	virtual void setParameter (VstInt32 /*index*/, float /*value*/) {}
	virtual float getParameter (VstInt32 /*index*/) { return 0.0f; }
	// Sets the value and tells the host, as a change the plug-in made itself.
	virtual void setParameterAutomated (VstInt32 index, float value);

	virtual VstInt32 getProgram () { return curProgram; }
	virtual void setProgram (VstInt32 program) { curProgram = program; }
	// Texts: the buffers hold the sizes of the VST2 convention (AEffect.h), plus the terminator.
	virtual void setProgramName (char* /*name*/) {}
	virtual void getProgramName (char* name);
	virtual void getParameterLabel (VstInt32 /*index*/, char* label);
	virtual void getParameterDisplay (VstInt32 /*index*/, char* text);
	virtual void getParameterName (VstInt32 /*index*/, char* text);

	// *data receives a block the effect keeps until the next call; the result is its size.
	virtual VstInt32 getChunk (void** data, bool /*isPreset*/ = false);
	virtual VstInt32 setChunk (void* /*data*/, VstInt32 /*byteSize*/, bool /*isPreset*/ = false) { return 0; }

	// The editor object (owned by the derived effect) and the record's has-editor flag.
	virtual void setEditor (AEffEditor* newEditor);
	AEffEditor* getEditor () const { return editor; }

	float getSampleRate () const { return sampleRate; }
	VstInt32 getBlockSize () const { return blockSize; }
	audioMasterCallback getAudioMaster () const { return audioMaster; }
	// The host's VST version (audioMasterVersion), 0 without a host.
	virtual VstInt32 getMasterVersion ();

protected:
	void setUniqueID (VstInt32 id) { cEffect.uniqueID = id; }
	void setNumInputs (VstInt32 inputs) { cEffect.numInputs = inputs; }
	void setNumOutputs (VstInt32 outputs) { cEffect.numOutputs = outputs; }
	void setInitialDelay (VstInt32 delay) { cEffect.initialDelay = delay; }
	void canProcessReplacing (bool state = true) { setFlag (effFlagsCanReplacing, state); }
	void canDoubleReplacing (bool state = true) { setFlag (effFlagsCanDoubleReplacing, state); }
	void programsAreChunks (bool state = true) { setFlag (effFlagsProgramChunks, state); }
	void setFlag (VstInt32 flag, bool state);
	// The host's callback for this effect; 0 without a host.
	VstIntPtr callHost (VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.0f);

	audioMasterCallback audioMaster;
	AEffEditor* editor = nullptr;
	float sampleRate = 44100.0f;
	VstInt32 blockSize = 1024;
	VstInt32 numPrograms;
	VstInt32 numParams;
	VstInt32 curProgram = 0;
	AEffect cEffect;
};
