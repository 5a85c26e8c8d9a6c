// The library's base of a GUI object: keeps the host controller, the instance's parameters
// object and the view container. Setting a view container takes the previous one back
// (DeleteViewContainer), then builds the view on the new one (CreateViewContents,
// CreateViewContainer) and hands every host parameter to ParameterUpdated. Notifications,
// drawing and highlights answer success and do nothing.
#pragma once

#include "platform/aax/AAX_IEffectGUI.h"
#include "platform/aax/AAX_LiveObject.h"

class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
	AAX_CEffectGUI () = default;
	AAX_CEffectGUI (const AAX_CEffectGUI&) = delete;
	AAX_CEffectGUI& operator= (const AAX_CEffectGUI&) = delete;

	AAX_Result Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters) override;
	AAX_Result Uninitialize () override;
	AAX_Result NotificationReceived (AAX_CTypeID inNotificationType, const void* inNotificationData,
	                                 uint32_t inNotificationDataSize) override;
	AAX_Result SetViewContainer (AAX_IViewContainer* inViewContainer) override;
	AAX_Result GetViewSize (AAX_Point* outViewSize) const override;
	AAX_Result Draw (AAX_Point* inDrawBounds) override;
	AAX_Result TimerWakeup () override;
	AAX_Result ParameterUpdated (AAX_CParamID inParamID) override;
	AAX_Result SetControlHighlightInfo (AAX_CParamID inParamID, AAX_CBoolean inIsHighlighted,
	                                    AAX_EHighlightColor inColor) override;

	AAX_IController* GetController () const { return mController; }
	AAX_IEffectParameters* GetEffectParameters () const { return mEffectParameters; }
	AAX_IViewContainer* GetViewContainer () const { return mViewContainer; }

protected:
	// Calls ParameterUpdated for every host parameter of the parameters object.
	AAX_Result UpdateAllParameters ();
	virtual void CreateViewContents () {}
	virtual void CreateViewContainer () {}
	virtual void DeleteViewContainer () {}
	// For a derived object told that its parameters object is going: nothing reaches it after.
	void ForgetEffectParameters () { mEffectParameters = nullptr; }

private:
	AAX_IController* mController = nullptr;
	AAX_IEffectParameters* mEffectParameters = nullptr;
	AAX_IViewContainer* mViewContainer = nullptr;

	AAX_LiveObject mLiveObject;
};
