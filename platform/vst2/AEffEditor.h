// The editor object a VST2 effect hands its editor opcodes to. Only the slots the effect's
// dispatcher calls are declared; an editor derives from it and answers them.
#pragma once

#include "platform/vst2/AEffect.h"

class AudioEffect;

class AEffEditor
{
public:
	explicit AEffEditor (AudioEffect* effect = nullptr) : effect (effect) {}
	virtual ~AEffEditor () = default;

	// rect receives a rectangle the editor keeps; false (and null) without one.
	virtual bool getRect (ERect** rect)
	{
		if (rect)
			*rect = nullptr;
		return false;
	}
	// ptr: the host's parent window (an X11 window id on Linux).
	virtual bool open (void* ptr)
	{
		systemWindow = ptr;
		return false;
	}
	virtual void close () { systemWindow = nullptr; }
	virtual bool isOpen () { return systemWindow != nullptr; }
	virtual void idle () {}

	virtual AudioEffect* getEffect () { return effect; }

protected:
	AudioEffect* effect;
	void* systemWindow = nullptr;
};
