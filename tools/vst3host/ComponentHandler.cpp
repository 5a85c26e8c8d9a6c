// The host's logging component handler.
#include "tools/vst3host/ComponentHandler.h"

#include <cstdio>

namespace vst3host {

using namespace Steinberg;

// Formats into a 96-byte buffer, so longer text is cut off by snprintf; for example a PerformEdit
// of id 3 with value 0.5 reads "perform edit 3 = 0.500000".
std::string ComponentHandler::describe (const Event& event)
{
	char text[96];
	switch (event.kind)
	{
		case Event::BeginEdit: std::snprintf (text, sizeof (text), "begin edit %u", event.id); break;
		case Event::PerformEdit: std::snprintf (text, sizeof (text), "perform edit %u = %.6f", event.id, event.value); break;
		case Event::EndEdit: std::snprintf (text, sizeof (text), "end edit %u", event.id); break;
		// For Restart the value field holds the flags that restartComponent stored as a double, so
		// they are cast back to int for printing.
		case Event::Restart: std::snprintf (text, sizeof (text), "restart component, flags %d", static_cast<int> (event.value)); break;
		case Event::Dirty: std::snprintf (text, sizeof (text), "dirty %s", event.value != 0 ? "on" : "off"); break;
	}
	return text;
}

// Every notification that reaches record is appended to the log in arrival order; echo only
// decides whether it is also printed, so events() holds the same entries either way until clear().
void ComponentHandler::record (Event event)
{
	log.push_back (event);
	if (echo)
		std::printf ("  [handler] %s\n", describe (event).c_str ());
}

tresult PLUGIN_API ComponentHandler::beginEdit (Vst::ParamID id)
{
	record ({Event::BeginEdit, id, 0});
	return kResultOk;
}

tresult PLUGIN_API ComponentHandler::performEdit (Vst::ParamID id, Vst::ParamValue value)
{
	record ({Event::PerformEdit, id, value});
	return kResultOk;
}

tresult PLUGIN_API ComponentHandler::endEdit (Vst::ParamID id)
{
	record ({Event::EndEdit, id, 0});
	return kResultOk;
}

tresult PLUGIN_API ComponentHandler::restartComponent (int32 flags)
{
	// Restart and Dirty concern no parameter, so their id is 0; any int32 flag value fits exactly
	// in the double.
	record ({Event::Restart, 0, static_cast<double> (flags)});
	return kResultOk;
}

tresult PLUGIN_API ComponentHandler::setDirty (TBool state)
{
	record ({Event::Dirty, 0, state ? 1.0 : 0.0});
	return kResultOk;
}

// Not recorded: these calls leave nothing in events(), unlike the edit, restart and dirty calls.
tresult PLUGIN_API ComponentHandler::requestOpenEditor (FIDString /*name*/)
{
	return kNotImplemented;
}

tresult PLUGIN_API ComponentHandler::startGroupEdit ()
{
	return kNotImplemented;
}

tresult PLUGIN_API ComponentHandler::finishGroupEdit ()
{
	return kNotImplemented;
}

tresult PLUGIN_API ComponentHandler::queryInterface (const TUID iid, void** obj)
{
	if (!obj)
		return kInvalidArgument;
	// FUnknown and IComponentHandler both get the IComponentHandler base; addRef only bumps the
	// host-side counter, which never deletes the object.
	if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Vst::IComponentHandler::iid))
	{
		addRef ();
		*obj = static_cast<Vst::IComponentHandler*> (this);
		return kResultOk;
	}
	// The IComponentHandler2 base is a different subobject, so static_cast yields a different
	// address than for the first base.
	if (FUnknownPrivate::iidEqual (iid, Vst::IComponentHandler2::iid))
	{
		addRef ();
		*obj = static_cast<Vst::IComponentHandler2*> (this);
		return kResultOk;
	}
	*obj = nullptr;
	// On an unknown interface obj is cleared, so the caller never reads a stale pointer.
	return kNoInterface;
}

} // namespace vst3host
