// The VST3 editor base on the kit.
#include "vstgui/plugin-bindings/vstguieditor.h"

#include "vstgui/plugin-bindings/runloopadapter.h"

#include <cstring>

namespace Steinberg {
namespace Vst {

namespace {

// Hosts on this platform pass an X11 window id; "HWND" is taken as the same (adapters of other
// formats name their parent so), which a Linux parent always is.
bool isSupportedType (FIDString type)
{
	return type && (std::strcmp (type, kPlatformTypeX11EmbedWindowID) == 0 || std::strcmp (type, kPlatformTypeHWND) == 0);
}

} // namespace

VSTGUIEditor::VSTGUIEditor (void* controller, ViewRect* size)
: EditorView (static_cast<EditController*> (controller), size),
  timer (new VSTGUI::CVSTGUITimer (static_cast<VSTGUI::CBaseObject*> (this), 100, false))
{
}

VSTGUIEditor::~VSTGUIEditor ()
{
	timer->stop ();
	timer->forget ();
}

void VSTGUIEditor::setIdleRate (int32 millisec)
{
	if (millisec <= 0)
		return;
	const bool wasRunning = timer->isRunning ();
	timer->stop ();
	timer->setFireTime (static_cast<uint32_t> (millisec));
	if (wasRunning)
		timer->start ();
}

void VSTGUIEditor::beginEdit (int32_t index)
{
	if (controller)
		controller->beginEdit (static_cast<ParamID> (index));
}

void VSTGUIEditor::endEdit (int32_t index)
{
	if (controller)
		controller->endEdit (static_cast<ParamID> (index));
}

tresult PLUGIN_API VSTGUIEditor::isPlatformTypeSupported (FIDString type)
{
	return isSupportedType (type) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API VSTGUIEditor::attached (void* parent, FIDString type)
{
	if (!isSupportedType (type))
		return kResultFalse;
	VSTGUI::SharedPointer<RunLoopAdapter> runLoop;
	if (plugFrame)
	{
		Linux::IRunLoop* hostRunLoop = nullptr;
		if (plugFrame->queryInterface (Linux::IRunLoop::iid, reinterpret_cast<void**> (&hostRunLoop)) == kResultTrue &&
		    hostRunLoop)
		{
			runLoop = VSTGUI::owned (new RunLoopAdapter (hostRunLoop));
			hostRunLoop->release ();
		}
	}
	bool opened = false;
	{
		VSTGUI::X11::ScopedRunLoop scope (runLoop.get ());
		opened = open (parent, VSTGUI::kX11EmbedWindowID);
	}
	if (!opened)
		return kResultFalse;
	EditorView::attached (parent, type);
	timer->start ();
	return kResultTrue;
}

tresult PLUGIN_API VSTGUIEditor::removed ()
{
	timer->stop ();
	close ();
	return EditorView::removed ();
}

VSTGUI::CMessageResult VSTGUIEditor::notify (VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message)
{
	(void)sender;
	if (message != VSTGUI::CVSTGUITimer::kMsgTimer)
		return VSTGUI::kMessageUnknown;
	if (frame)
		frame->idle ();
	return VSTGUI::kMessageNotified;
}

} // namespace Vst
} // namespace Steinberg
