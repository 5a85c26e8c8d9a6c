// Parameter changes of one audio block, in fixed storage.
#include "tools/vst3host/ParameterChanges.h"

namespace vst3host {

using namespace Steinberg;

namespace {
// Shared queryInterface for both classes below: for the FUnknown id or the Interface id it adds a
// reference and hands the object out as that interface; for any other id it sets the result to
// null and answers kNoInterface.
template <class Interface, class Object>
tresult answer (Object* object, const TUID iid, void** obj)
{
	if (!obj)
		return kInvalidArgument;
	if (FUnknownPrivate::iidEqual (iid, FUnknown::iid) || FUnknownPrivate::iidEqual (iid, Interface::iid))
	{
		object->addRef ();
		*obj = static_cast<Interface*> (object);
		return kResultOk;
	}
	*obj = nullptr;
	return kNoInterface;
}
} // namespace

// Called when addParameterData hands out a slot, including a slot used in an earlier block;
// setting the count to 0 drops the old points without clearing the arrays.
void ParameterValueQueue::reset (Vst::ParamID id)
{
	parameterId = id;
	pointCount = 0;
}

bool ParameterValueQueue::lastValue (double& value) const
{
	if (pointCount == 0)
		return false;
	// Because points are kept sorted, this is the point with the highest offset, not the one added
	// last: adding offset 100 and then offset 0 still gives the value at 100.
	value = values[pointCount - 1];
	return true;
}

tresult PLUGIN_API ParameterValueQueue::getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
	if (index < 0 || index >= pointCount)
		return kInvalidArgument;
	sampleOffset = offsets[index];
	value = values[index];
	return kResultOk;
}

tresult PLUGIN_API ParameterValueQueue::addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index)
{
	// Points are kept in offset order; a point at an offset already held replaces it.
	for (int32 i = 0; i < pointCount; ++i)
	{
		if (offsets[i] == sampleOffset)
		{
			values[i] = value;
			index = i;
			return kResultOk;
		}
	}
	// A new offset is refused once 64 points are held, but replacing a value at an existing offset
	// still succeeds.
	if (pointCount == kMaxPoints)
		return kResultFalse;
	int32 at = pointCount;
	// Insertion step that moves every larger offset one slot right: with offsets {0, 64, 128},
	// adding 100 moves 128 to slot 3 and stores 100 at slot 2, so index is 2.
	while (at > 0 && offsets[at - 1] > sampleOffset)
	{
		offsets[at] = offsets[at - 1];
		values[at] = values[at - 1];
		--at;
	}
	offsets[at] = sampleOffset;
	values[at] = value;
	++pointCount;
	index = at;
	return kResultOk;
}

tresult PLUGIN_API ParameterValueQueue::queryInterface (const TUID iid, void** obj)
{
	return answer<Vst::IParamValueQueue> (this, iid, obj);
}

// A negative capacity is treated as 0.
ParameterChanges::ParameterChanges (int capacity) : queues (static_cast<size_t> (capacity > 0 ? capacity : 0))
{
}

bool ParameterChanges::add (Vst::ParamID id, int32 sampleOffset, double value)
{
	int32 index = 0;
	Vst::IParamValueQueue* queue = addParameterData (id, index);
	int32 pointIndex = 0;
	// False either when no queue slot is left or when the queue already holds 64 other offsets.
	return queue && queue->addPoint (sampleOffset, value, pointIndex) == kResultOk;
}

ParameterValueQueue* ParameterChanges::find (Vst::ParamID id)
{
	for (int32 i = 0; i < used; ++i)
		if (queues[static_cast<size_t> (i)].getParameterId () == id)
			return &queues[static_cast<size_t> (i)];
	return nullptr;
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData (int32 index)
{
	if (index < 0 || index >= used)
		return nullptr;
	return &queues[static_cast<size_t> (index)];
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData (const Vst::ParamID& id, int32& index)
{
	for (int32 i = 0; i < used; ++i)
	{
		if (queues[static_cast<size_t> (i)].getParameterId () == id)
		{
			index = i;
			return &queues[static_cast<size_t> (i)];
		}
	}
	// Queues are handed out up to the capacity fixed at construction; clear () only resets used,
	// so the next block reuses the same slots.
	if (used >= static_cast<int32> (queues.size ()))
		return nullptr;
	index = used;
	ParameterValueQueue& queue = queues[static_cast<size_t> (used++)];
	queue.reset (id);
	return &queue;
}

tresult PLUGIN_API ParameterChanges::queryInterface (const TUID iid, void** obj)
{
	return answer<Vst::IParameterChanges> (this, iid, obj);
}

} // namespace vst3host
