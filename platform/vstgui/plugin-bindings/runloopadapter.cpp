// The host run loop seen as the kit's run loop.
#include "vstgui/plugin-bindings/runloopadapter.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

namespace {

// A minimal reference-counted FUnknown that implements one handler interface.
template <class Interface>
class HandlerObject : public Interface
{
public:
	// Answers for FUnknown and for the one handler interface the object implements, adding a
	// reference that the asker must release; any other iid gets null and kNoInterface.
	tresult PLUGIN_API queryInterface (const TUID iid, void** obj) override
	{
		if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Interface::iid))
		{
			addRef ();
			*obj = static_cast<Interface*> (this);
			return kResultOk;
		}
		*obj = nullptr;
		return kNoInterface;
	}
	uint32 PLUGIN_API addRef () override { return ++refCount; }
	uint32 PLUGIN_API release () override
	{
		const uint32 left = --refCount;
		if (left == 0)
			delete this;
		return left;
	}
	virtual ~HandlerObject () = default;

private:
	// Starts at 1: this reference belongs to the adapter that made the object, and it is given up
	// by release after a refused registration or on unregistering; the object is deleted when the
	// last reference goes.
	uint32 refCount {1};
};

class EventHandlerObject : public HandlerObject<Linux::IEventHandler>
{
public:
	explicit EventHandlerObject (VSTGUI::X11::IEventHandler* handler) : handler (handler) {}
	// The descriptor is not looked at: each registration gets its own object, which already knows
	// its kit handler.
	void PLUGIN_API onFDIsSet (Linux::FileDescriptor) override
	{
		if (handler)
			handler->onEvent ();
	}
	VSTGUI::X11::IEventHandler* handler;
};

class TimerHandlerObject : public HandlerObject<Linux::ITimerHandler>
{
public:
	explicit TimerHandlerObject (VSTGUI::X11::ITimerHandler* handler) : handler (handler) {}
	void PLUGIN_API onTimer () override
	{
		if (handler)
			handler->onTimer ();
	}
	VSTGUI::X11::ITimerHandler* handler;
};

} // namespace

RunLoopAdapter::RunLoopAdapter (Linux::IRunLoop* hostRunLoop) : host (hostRunLoop)
{
	if (host)
		host->addRef ();
}

RunLoopAdapter::~RunLoopAdapter () noexcept
{
	// Every handler still registered is unregistered before the host's run loop is released, since
	// unregistering calls into it; taking back() keeps each erase at the end of the list.
	while (!events.empty ())
		unregisterEventHandler (events.back ().kitHandler);
	while (!timers.empty ())
		unregisterTimer (timers.back ().kitHandler);
	if (host)
		host->release ();
}

bool RunLoopAdapter::registerEventHandler (int fd, VSTGUI::X11::IEventHandler* handler)
{
	if (!host || !handler)
		return false;
	auto object = new EventHandlerObject (handler);
	// On refusal the object's only reference is released, which deletes it, and the kit handler is
	// not recorded.
	if (host->registerEventHandler (object, fd) != kResultTrue)
	{
		object->release ();
		return false;
	}
	events.push_back ({handler, object});
	return true;
}

bool RunLoopAdapter::unregisterEventHandler (VSTGUI::X11::IEventHandler* handler)
{
	// Only the first entry with this handler is removed; a handler registered twice needs two
	// calls.
	auto it = std::find_if (events.begin (), events.end (), [&] (const EventEntry& e) { return e.kitHandler == handler; });
	if (it == events.end ())
		return false;
	auto object = static_cast<EventHandlerObject*> (it->hostHandler);
	events.erase (it);
	// The host may still hold the object for a dispatch in progress; it must call nobody.
	object->handler = nullptr;
	host->unregisterEventHandler (object);
	object->release ();
	return true;
}

bool RunLoopAdapter::registerTimer (uint64_t intervalMilliseconds, VSTGUI::X11::ITimerHandler* handler)
{
	if (!host || !handler)
		return false;
	auto object = new TimerHandlerObject (handler);
	if (host->registerTimer (object, intervalMilliseconds) != kResultTrue)
	{
		object->release ();
		return false;
	}
	timers.push_back ({handler, object});
	return true;
}

bool RunLoopAdapter::unregisterTimer (VSTGUI::X11::ITimerHandler* handler)
{
	auto it = std::find_if (timers.begin (), timers.end (), [&] (const TimerEntry& t) { return t.kitHandler == handler; });
	if (it == timers.end ())
		return false;
	auto object = static_cast<TimerHandlerObject*> (it->hostHandler);
	timers.erase (it);
	// As with event handlers, the kit handler is cleared first, so a dispatch the host still has
	// in progress calls nobody.
	object->handler = nullptr;
	host->unregisterTimer (object);
	object->release ();
	return true;
}

} // namespace Vst
} // namespace Steinberg
