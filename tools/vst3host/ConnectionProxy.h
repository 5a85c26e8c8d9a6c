// The host's stand-in between a plug-in's component and its controller, as many hosts do it:
// each side is connected to a proxy, and the proxy forwards what one side sends to the other.
// Messages are counted, so a test can see that a side spoke.
#pragma once

#include "tools/vst3host/HostObject.h"

#include "pluginterfaces/vst/ivstmessage.h"

namespace vst3host {

class ConnectionProxy : public Steinberg::Vst::IConnectionPoint
{
public:
	// source: the plug-in object this proxy stands in front of; destination: where its messages go.
	ConnectionProxy (Steinberg::Vst::IConnectionPoint* source, Steinberg::Vst::IConnectionPoint* destination);

	// Connects the source to this proxy; disconnect undoes it.
	bool connectSource ();
	void disconnectSource ();
	int forwardedMessages () const { return forwarded; }

	Steinberg::tresult PLUGIN_API connect (Steinberg::Vst::IConnectionPoint* other) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API disconnect (Steinberg::Vst::IConnectionPoint* other) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) SMTG_OVERRIDE;

	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	Steinberg::Vst::IConnectionPoint* source;
	Steinberg::Vst::IConnectionPoint* destination;
	bool connected = false;
	int forwarded = 0;
};

} // namespace vst3host
