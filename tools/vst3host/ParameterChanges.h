// Parameter changes of one audio block, in storage fixed at construction, so a plug-in that adds
// output points on the audio thread never makes the host allocate. A list of capacity 0 answers
// every addParameterData with null, which is how a host says "no room".
#pragma once

#include "tools/vst3host/HostObject.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <vector>

namespace vst3host {

class ParameterValueQueue : public Steinberg::Vst::IParamValueQueue
{
public:
	static constexpr Steinberg::int32 kMaxPoints = 64;

	void reset (Steinberg::Vst::ParamID id);
	// The value of the last point, or false when the queue holds none.
	bool lastValue (double& value) const;

	Steinberg::Vst::ParamID PLUGIN_API getParameterId () SMTG_OVERRIDE { return parameterId; }
	Steinberg::int32 PLUGIN_API getPointCount () SMTG_OVERRIDE { return pointCount; }
	Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset,
	                                        Steinberg::Vst::ParamValue& value) SMTG_OVERRIDE;
	Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
	                                        Steinberg::int32& index) SMTG_OVERRIDE;

	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	Steinberg::Vst::ParamID parameterId = 0;
	Steinberg::int32 pointCount = 0;
	Steinberg::int32 offsets[kMaxPoints] {};
	double values[kMaxPoints] {};
};

class ParameterChanges : public Steinberg::Vst::IParameterChanges
{
public:
	explicit ParameterChanges (int capacity = 128);

	void clear () { used = 0; }
	// Adds one point for the id (queue created when needed); false when full.
	bool add (Steinberg::Vst::ParamID id, Steinberg::int32 sampleOffset, double value);
	ParameterValueQueue* find (Steinberg::Vst::ParamID id);

	Steinberg::int32 PLUGIN_API getParameterCount () SMTG_OVERRIDE { return used; }
	Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) SMTG_OVERRIDE;
	Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id,
	                                                               Steinberg::int32& index) SMTG_OVERRIDE;

	Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) SMTG_OVERRIDE;
	VST3HOST_REFCOUNT

private:
	std::vector<ParameterValueQueue> queues;
	Steinberg::int32 used = 0;
};

} // namespace vst3host
