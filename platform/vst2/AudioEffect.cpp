// The base of a VST2 effect: the record's callbacks and the dispatcher.
#include "platform/vst2/AudioEffect.h"

#include "platform/vst2/AEffEditor.h"

#include <cstring>

namespace {

// Null when the host passes no record, or after the close opcode has cleared object, so each
// callback below becomes a no-op or a zero answer.
AudioEffect* effectOf (AEffect* record)
{
	return record ? static_cast<AudioEffect*> (record->object) : nullptr;
}

VstIntPtr dispatchEffect (AEffect* record, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
	AudioEffect* effect = effectOf (record);
	if (!effect)
		return 0;
	// No exception may reach the host: an opcode that fails that way answers 0.
	VstIntPtr result = 0;
	// An exception of any type is caught, and the opcode then answers 0.
	try
	{
		result = effect->dispatcher (opcode, index, value, ptr, opt);
	}
	catch (...)
	{
		result = 0;
	}
	// The host gives up the effect with its close opcode; the record dies with it.
	if (opcode == effClose)
	{
		// Cleared before the delete, so anything that reaches this record while the destructor
		// runs finds no effect. Because cEffect is a member, the delete frees the record itself.
		record->object = nullptr;
		delete effect;
		// Close answers 1 even when the effect's own dispatcher answered 0 or threw.
		return 1;
	}
	return result;
}

void processNothing (AEffect* /*record*/, float** /*inputs*/, float** /*outputs*/, VstInt32 /*sampleFrames*/)
{
	// The accumulating process of VST 1 is not offered (the record says can-replace).
}

void processEffect (AEffect* record, float** inputs, float** outputs, VstInt32 sampleFrames)
{
	if (AudioEffect* effect = effectOf (record))
		effect->processReplacing (inputs, outputs, sampleFrames);
}

void processEffectDouble (AEffect* record, double** inputs, double** outputs, VstInt32 sampleFrames)
{
	if (AudioEffect* effect = effectOf (record))
		effect->processDoubleReplacing (inputs, outputs, sampleFrames);
}

void setEffectParameter (AEffect* record, VstInt32 index, float value)
{
	if (AudioEffect* effect = effectOf (record))
		effect->setParameter (index, value);
}

float getEffectParameter (AEffect* record, VstInt32 index)
{
	AudioEffect* effect = effectOf (record);
	return effect ? effect->getParameter (index) : 0.0f;
}

} // namespace

AudioEffect::AudioEffect (audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
: audioMaster (audioMaster), numPrograms (numPrograms), numParams (numParams)
{
	// Zeroing first leaves each field not set below at 0: initialDelay, the qualities, user, the
	// reserved fields and future.
	std::memset (&cEffect, 0, sizeof (cEffect));
	cEffect.magic = kEffectMagic;
	cEffect.dispatcher = &dispatchEffect;
	cEffect.process = &processNothing;
	cEffect.setParameter = &setEffectParameter;
	cEffect.getParameter = &getEffectParameter;
	cEffect.numPrograms = numPrograms;
	cEffect.numParams = numParams;
	// One input and two outputs until a derived effect calls setNumInputs or setNumOutputs.
	cEffect.numInputs = 1;
	cEffect.numOutputs = 2;
	// Only can-replacing is set here; the editor bit follows setEditor, and the others follow the
	// protected setters.
	cEffect.flags = effFlagsCanReplacing;
	cEffect.ioRatio = 1.0f;
	cEffect.object = this;
	// A default id packed from these four characters; setUniqueID replaces it.
	cEffect.uniqueID = vstFourCharId ('N', 'o', 'E', 'f');
	cEffect.version = 1;
	cEffect.processReplacing = &processEffect;
	cEffect.processDoubleReplacing = &processEffectDouble;
}

AudioEffect::~AudioEffect () = default;

void AudioEffect::setFlag (VstInt32 flag, bool state)
{
	// Example: with flags 16, setFlag(1, true) makes 17, and then setFlag(16, false) leaves 1;
	// other bits are untouched.
	if (state)
		cEffect.flags |= flag;
	else
		cEffect.flags &= ~flag;
}

VstIntPtr AudioEffect::callHost (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
	// The record's address goes to the host so it can tell which effect is calling.
	return audioMaster ? audioMaster (&cEffect, opcode, index, value, ptr, opt) : 0;
}

VstInt32 AudioEffect::getMasterVersion ()
{
	return static_cast<VstInt32> (callHost (audioMasterVersion));
}

void AudioEffect::setParameterAutomated (VstInt32 index, float value)
{
	// The effect's value changes before the host hears of it; the parameter travels in index and
	// the value in opt.
	setParameter (index, value);
	callHost (audioMasterAutomate, index, 0, nullptr, value);
}

void AudioEffect::getProgramName (char* name)
{
	if (name)
		name[0] = 0;
}

void AudioEffect::getParameterLabel (VstInt32 /*index*/, char* label)
{
	if (label)
		label[0] = 0;
}

void AudioEffect::getParameterDisplay (VstInt32 /*index*/, char* text)
{
	if (text)
		text[0] = 0;
}

void AudioEffect::getParameterName (VstInt32 /*index*/, char* text)
{
	if (text)
		text[0] = 0;
}

VstInt32 AudioEffect::getChunk (void** data, bool /*isPreset*/)
{
	if (data)
		*data = nullptr;
	return 0;
}

void AudioEffect::setEditor (AEffEditor* newEditor)
{
	editor = newEditor;
	// The has-editor bit tracks the pointer, so passing null also clears it.
	setFlag (effFlagsHasEditor, newEditor != nullptr);
}

VstIntPtr AudioEffect::dispatcher (VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
	switch (opcode)
	{
		case effOpen: open (); return 0;
		case effClose: close (); return 0;
		case effSetProgram:
			// Out-of-range programs are ignored: with 4 programs, value 3 is set, while 4 and −1
			// leave curProgram as it was.
			if (value >= 0 && value < numPrograms)
				setProgram (static_cast<VstInt32> (value));
			return 0;
		case effGetProgram: return getProgram ();
		case effSetProgramName:
			if (ptr)
				setProgramName (static_cast<char*> (ptr));
			return 0;
		case effGetProgramName:
			if (ptr)
				getProgramName (static_cast<char*> (ptr));
			return 0;
		case effGetParamLabel:
			if (ptr)
				getParameterLabel (index, static_cast<char*> (ptr));
			return 0;
		case effGetParamDisplay:
			if (ptr)
				getParameterDisplay (index, static_cast<char*> (ptr));
			return 0;
		case effGetParamName:
			if (ptr)
				getParameterName (index, static_cast<char*> (ptr));
			return 0;
		case effSetSampleRate: setSampleRate (opt); return 0;
		case effSetBlockSize: setBlockSize (static_cast<VstInt32> (value)); return 0;
		case effMainsChanged:
			// Zero suspends; any other value resumes.
			if (value == 0)
				suspend ();
			else
				resume ();
			return 0;
		case effEditGetRect:
			if (editor)
				return editor->getRect (static_cast<ERect**> (ptr)) ? 1 : 0;
			// Without an editor the host's pointer is still cleared, so the host does not read an
			// unset rectangle.
			if (ptr)
				*static_cast<ERect**> (ptr) = nullptr;
			return 0;
		// AEffEditor::open answers false, so this is 0 unless the editor overrides open.
		case effEditOpen: return editor && editor->open (ptr) ? 1 : 0;
		case effEditClose:
			if (editor)
				editor->close ();
			return 0;
		case effEditIdle:
			if (editor)
				editor->idle ();
			return 0;
		// A nonzero index becomes isPreset; the answer is the chunk's size.
		case effGetChunk: return ptr ? getChunk (static_cast<void**> (ptr), index != 0) : 0;
		case effSetChunk: return setChunk (ptr, static_cast<VstInt32> (value), index != 0);
		// Unhandled opcodes answer 0, as the defaults do.
		default: return 0;
	}
}
