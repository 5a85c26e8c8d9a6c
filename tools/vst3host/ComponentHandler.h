// The component handler the host gives the edit controller: it logs every begin, perform and end
// of an edit, every restart request and dirty-state call, and can echo them as they arrive.
#pragma once

#include "tools/vst3host/HostObject.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <string>
#include <vector>

namespace vst3host {

class ComponentHandler : public Steinberg::Vst::IComponentHandler, public Steinberg::Vst::IComponentHandler2
{
public:
	struct Event
	{
		enum Kind { BeginEdit, PerformEdit, EndEdit, Restart, Dirty } kind;
		Steinberg::Vst::ParamID id;
		double value;   // the performed value, the restart flags or the dirty state
	};

	void setEcho (bool on) { echo = on; }
	const std::vector<Event>& events () const { return log; }
	void clear () { log.clear (); }
	static std::string describe (const Event& event);

	Steinberg::tresult PLUGIN_API beginEdit (Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API performEdit (Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API endEdit (Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API restartComponent (Steinberg::int32 flags) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API setDirty (Steinberg::TBool state) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API requestOpenEditor (Steinberg::FIDString name) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API startGroupEdit () SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API finishGroupEdit () SMTG_OVERRIDE;

	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	void record (Event event);

	std::vector<Event> log;
	bool echo = false;
};

} // namespace vst3host
