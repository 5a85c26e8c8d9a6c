// The host's connection proxy between component and controller.
#include "tools/vst3host/ConnectionProxy.h"

namespace vst3host {

using namespace Steinberg;

ConnectionProxy::ConnectionProxy (Vst::IConnectionPoint* source, Vst::IConnectionPoint* destination)
: source (source), destination (destination)
{
}

// Refuses with no source or while already connected, so a second call never connects the source to
// this proxy twice; connected records whether the source accepted.
bool ConnectionProxy::connectSource ()
{
	if (!source || connected)
		return false;
	connected = source->connect (this) == kResultOk;
	return connected;
}

void ConnectionProxy::disconnectSource ()
{
	if (source && connected)
		source->disconnect (this);
	connected = false;
}

tresult PLUGIN_API ConnectionProxy::connect (Vst::IConnectionPoint* /*other*/)
{
	return kResultFalse;   // a proxy is connected by the host, never by a plug-in
}

// Only the source may disconnect this proxy; afterwards notify returns kResultFalse until
// connectSource succeeds again.
tresult PLUGIN_API ConnectionProxy::disconnect (Vst::IConnectionPoint* other)
{
	if (other != source)
		return kInvalidArgument;
	connected = false;
	return kResultOk;
}

// Forwards only while connected; forwarded counts each message handed to the destination, whatever
// result the destination returns.
tresult PLUGIN_API ConnectionProxy::notify (Vst::IMessage* message)
{
	if (!connected || !destination || !message)
		return kResultFalse;
	++forwarded;
	return destination->notify (message);
}

tresult PLUGIN_API ConnectionProxy::queryInterface (const TUID iid, void** obj)
{
	if (!obj)
		return kInvalidArgument;
	if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Vst::IConnectionPoint::iid))
	{
		addRef ();
		*obj = static_cast<Vst::IConnectionPoint*> (this);
		return kResultOk;
	}
	*obj = nullptr;
	return kNoInterface;
}

} // namespace vst3host
