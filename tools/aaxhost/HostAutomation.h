// The host's automation of one instance's parameters. A value the plug-in posts is applied at
// once and handed back through the parameters object's update (the host's echo), as a host does
// while the parameter is touched. It counts what it sees, so a check can tell a plug-in that
// pushes an echoed value back (which would loop without end) from one that does not; a nesting
// deeper than a few echoes is cut off and counted as a loop.
#pragma once

#include "platform/aax/AAX_IAutomationDelegate.h"

#include <functional>
#include <map>
#include <set>
#include <string>

class AAX_IEffectParameters;

namespace aaxhost {

class HostAutomation : public AAX_IAutomationDelegate
{
public:
	static constexpr int kMaxEchoDepth = 4;

	void setParameters (AAX_IEffectParameters* parameters) { effectParameters = parameters; }
	// Off: values the plug-in posts are recorded but not echoed.
	void setEcho (bool on) { echo = on; }
	// Told of every update the host applied to a parameter (the GUI object's ParameterUpdated).
	void setUpdateListener (std::function<void (AAX_CParamID)> listener) { updated = std::move (listener); }

	AAX_Result RegisterParameter (AAX_CParamID inParameterID) override;
	AAX_Result UnregisterParameter (AAX_CParamID inParameterID) override;
	AAX_Result PostSetValueRequest (AAX_CParamID inParameterID, double inNormalizedValue) override;
	AAX_Result PostCurrentValue (AAX_CParamID inParameterID, double inNormalizedValue) override;
	AAX_Result PostTouchRequest (AAX_CParamID inParameterID) override;
	AAX_Result PostReleaseRequest (AAX_CParamID inParameterID) override;
	AAX_Result GetTouchState (AAX_CParamID inParameterID, AAX_CBoolean* outTouched) override;

	// A control surface moves a parameter: touch, the host's update, release.
	AAX_Result surfaceSet (const std::string& id, double value);
	// The host's automation playback: an update while nobody touches the parameter.
	AAX_Result playback (const std::string& id, double value);

	bool isRegistered (const std::string& id) const { return registered.count (id) != 0; }
	bool isTouched (const std::string& id) const;

	int setRequests = 0;        // values the plug-in posted
	int touchRequests = 0;
	int releaseRequests = 0;
	int loopsCut = 0;           // echoes refused because they nested too deep
	int unbalancedReleases = 0;

private:
	AAX_Result applied (AAX_CParamID id, AAX_Result result);

	AAX_IEffectParameters* effectParameters = nullptr;
	std::function<void (AAX_CParamID)> updated;
	bool echo = true;
	int echoDepth = 0;
	std::set<std::string> registered;
	std::map<std::string, int> touches;
};

} // namespace aaxhost
