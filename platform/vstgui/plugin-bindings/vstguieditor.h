// The VST3 SDK's editor base on the kit, which the installed SDK lacks: an EditorView that opens a
// kit frame on the host's X11 window. It creates its timer at 100 ms, stopped; `attached` opens
// the editor (the subclass's open) with the host's run loop in scope and starts the timer,
// `removed` stops the timer and closes the editor. Timer ticks arrive in notify; edit gestures
// reported through the kit's editor interface reach the edit controller when there is one.
//
// What hosts pass through the view reaches the frame: keys (hosts that keep the X keyboard focus
// themselves hand keys to onKeyDown/onKeyUp, and the focused edit box must get them), wheel turns
// at the pointer, and a host-initiated size (onSize resizes the frame's window). After opening,
// the view rectangle the host reads with getSize is the opened frame's size, so a frame that
// opened at another size (a stored zoom) is reported right away.
#pragma once

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/cvstguitimer.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Steinberg {
namespace Vst {

class VSTGUIEditor : public EditorView, public VSTGUI::VSTGUIEditorInterface, public VSTGUI::CBaseObject
{
public:
	// controller: the EditController or null.
	VSTGUIEditor (void* controller, ViewRect* size = nullptr);
	~VSTGUIEditor () override;

	// Opens the editor's frame on the parent window; true when it opened.
	virtual bool PLUGIN_API open (void* parent, const VSTGUI::PlatformType& type = VSTGUI::kDefaultNative) = 0;
	virtual void PLUGIN_API close () = 0;

	// The timer's period in milliseconds (restarts it when it runs).
	void setIdleRate (int32 millisec);

	// VSTGUIEditorInterface
	void beginEdit (int32_t index) override;
	void endEdit (int32_t index) override;

	// IPlugView
	tresult PLUGIN_API isPlatformTypeSupported (FIDString type) override;
	tresult PLUGIN_API attached (void* parent, FIDString type) override;
	tresult PLUGIN_API removed () override;
	tresult PLUGIN_API onKeyDown (char16 key, int16 keyCode, int16 modifiers) override;
	tresult PLUGIN_API onKeyUp (char16 key, int16 keyCode, int16 modifiers) override;
	tresult PLUGIN_API onWheel (float distance) override;
	// Stores the size (getSize answers it) and gives the frame's window that size.
	tresult PLUGIN_API onSize (ViewRect* newSize) override;

	// The timer's tick: the frame's idle. Answers kMessageNotified for the timer's message.
	VSTGUI::CMessageResult notify (VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;

	OBJ_METHODS (VSTGUIEditor, EditorView)
	DEFINE_INTERFACES
	END_DEFINE_INTERFACES (EditorView)
	REFCOUNT_METHODS (EditorView)

protected:
	// The view rectangle becomes the frame's size (nothing without a frame).
	void takeRectFromFrame ();

	VSTGUI::CVSTGUITimer* timer;
};

} // namespace Vst
} // namespace Steinberg
