// The GUI object of one plug-in instance as the host drives it (main thread only): it is given
// the instance's host controller and parameters object, then a view container whenever the
// host shows the plug-in's window (and null when it takes it back), is told which parameter
// changed, and is woken periodically.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IController;
class AAX_IEffectParameters;
class AAX_IViewContainer;
struct AAX_Point;

enum AAX_EHighlightColor : int32_t
{
	AAX_eHighlightColor_Red = 0,
	AAX_eHighlightColor_Blue = 1,
	AAX_eHighlightColor_Green = 2,
	AAX_eHighlightColor_Yellow = 3,
};

class AAX_IEffectGUI
{
public:
	virtual ~AAX_IEffectGUI () = default;

	// inEffectParameters is the same instance's parameters object.
	virtual AAX_Result Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters) = 0;
	// Takes a view container back first.
	virtual AAX_Result Uninitialize () = 0;
	// A notification of the host's (type, payload of inSize bytes).
	virtual AAX_Result NotificationReceived (AAX_CTypeID inNotificationType, const void* inNotificationData,
	                                         uint32_t inNotificationDataSize) = 0;
	// The host's window, or null to take it back.
	virtual AAX_Result SetViewContainer (AAX_IViewContainer* inViewContainer) = 0;
	// The view's size the host should give its window (height in vert, width in horz).
	virtual AAX_Result GetViewSize (AAX_Point* outViewSize) const = 0;
	virtual AAX_Result Draw (AAX_Point* inDrawBounds) = 0;
	virtual AAX_Result TimerWakeup () = 0;
	virtual AAX_Result ParameterUpdated (AAX_CParamID inParamID) = 0;
	virtual AAX_Result SetControlHighlightInfo (AAX_CParamID inParamID, AAX_CBoolean inIsHighlighted,
	                                            AAX_EHighlightColor inColor) = 0;
};
