// The library's base of a GUI object.
#include "platform/aax/AAX_CEffectGUI.h"

#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IString.h"
#include "platform/aax/AAX_IViewContainer.h"


AAX_Result AAX_CEffectGUI::Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters)
{
	// Only stores the two pointers. Nothing is owned or checked, so either may be null;
	// UpdateAllParameters copes with a null parameters object.
	mController = inController;
	mEffectParameters = inEffectParameters;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize ()
{
	// Runs first so that DeleteViewContainer can still reach the controller and the parameters
	// object while the view is taken down.
	SetViewContainer (nullptr);
	mController = nullptr;
	mEffectParameters = nullptr;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::NotificationReceived (AAX_CTypeID, const void*, uint32_t)
{
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer (AAX_IViewContainer* inViewContainer)
{
	if (mViewContainer)
	{
		// Runs while mViewContainer still holds the old container, so a derived
		// DeleteViewContainer can read it through GetViewContainer.
		DeleteViewContainer ();
		mViewContainer = nullptr;
	}
	if (!inViewContainer)
		return AAX_SUCCESS;
	mViewContainer = inViewContainer;
	// The contents are built before the container hook, and both come before UpdateAllParameters,
	// so each control exists when ParameterUpdated first reaches it.
	CreateViewContents ();
	CreateViewContainer ();
	return UpdateAllParameters ();
}

AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point* outViewSize) const
{
	if (!outViewSize)
		return AAX_ERROR_NULL_OBJECT;
	// The base has no view, so it reports a size of zero by zero.
	outViewSize->vert = 0.0f;
	outViewSize->horz = 0.0f;
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Draw (AAX_Point*)
{
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::TimerWakeup ()
{
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID)
{
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor)
{
	return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::UpdateAllParameters ()
{
	// Without a parameters object or a view there is nothing to sync. This case, a failing count
	// and a failing id lookup all still answer success, and an id that cannot be read is skipped.
	if (!mEffectParameters || !mViewContainer)
		return AAX_SUCCESS;
	int32_t count = 0;
	if (mEffectParameters->GetNumberOfParameters (&count) != AAX_SUCCESS)
		return AAX_SUCCESS;
	for (int32_t i = 0; i < count; ++i)
	{
		AAX_CString id;
		if (mEffectParameters->GetParameterIDFromIndex (i, &id) == AAX_SUCCESS)
			ParameterUpdated (id.Get ());
	}
	return AAX_SUCCESS;
}
