// A host parameter of real type T (float or bool) with its taper and display delegates.
#pragma once

#include "platform/aax/AAX_IDisplayDelegate.h"
#include "platform/aax/AAX_IParameter.h"
#include "platform/aax/AAX_IString.h"
#include "platform/aax/AAX_ITaperDelegate.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

template <typename T>
class AAX_CParameter : public AAX_IParameter
{
public:
	// The delegates are cloned, so the parameter owns its own copies. mDefault is declared after
	// mTaper, so the taper exists when the default is constrained, and mValue starts from that
	// constrained default.
	AAX_CParameter (AAX_CParamID inID, const char* inName, T inDefault, const AAX_ITaperDelegate<T>& inTaper,
	                const AAX_IDisplayDelegate<T>& inDisplay, bool inAutomatable)
	: mID (inID), mName (inName), mTaper (inTaper.Clone ()), mDisplay (inDisplay.Clone ()),
	  mAutomatable (inAutomatable), mDefault (mTaper->ConstrainRealValue (inDefault)), mValue (mDefault)
	{
	}

	AAX_CParamID Identifier () const override { return mID.Get (); }
	const char* Name () const override { return mName.Get (); }
	bool Automatable () const override { return mAutomatable; }
	AAX_EParameterType GetType () const override { return mType; }
	void SetType (AAX_EParameterType inType) override { mType = inType; }
	uint32_t GetNumberOfSteps () const override { return mSteps; }
	void SetNumberOfSteps (uint32_t inSteps) override { mSteps = inSteps; }

	// The value is stored as a real T and converted through the taper on every read. The
	// normalized value reported is therefore what the taper gives back, not the number last passed
	// in.
	double GetNormalizedValue () const override { return mTaper->RealToNormalized (mValue); }
	double GetNormalizedDefaultValue () const override { return mTaper->RealToNormalized (mDefault); }
	void UpdateNormalizedValue (double inValue) override
	{
		// NaN leaves the value unchanged. Other values are clamped to [0, 1] before the taper:
		// -0.2 becomes 0.0 and 1.7 becomes 1.0.
		if (std::isnan (inValue))
			return;
		inValue = inValue < 0.0 ? 0.0 : inValue > 1.0 ? 1.0 : inValue;
		mValue = mTaper->NormalizedToReal (inValue);
	}
	bool GetValueString (double inNormalizedValue, AAX_CString* outString) const override
	{
		// Answers false for a missing string or NaN. Otherwise it clamps the value as
		// UpdateNormalizedValue does and returns the display delegate's result.
		if (!outString || std::isnan (inNormalizedValue))
			return false;
		inNormalizedValue = inNormalizedValue < 0.0 ? 0.0 : inNormalizedValue > 1.0 ? 1.0 : inNormalizedValue;
		return mDisplay->ValueToString (mTaper->NormalizedToReal (inNormalizedValue), outString);
	}
	void GetPacketValue (void* outFourBytes) const override
	{
		// A bool is written as a 32-bit 1 or 0, and other types as a 32-bit float, in the
		// machine's byte order. Either way it is exactly the four bytes that Dispatch posts.
		if constexpr (std::is_same_v<T, bool>)
		{
			const int32_t word = mValue ? 1 : 0;
			std::memcpy (outFourBytes, &word, 4);
		}
		else
		{
			const float word = static_cast<float> (mValue);
			std::memcpy (outFourBytes, &word, 4);
		}
	}

private:
	AAX_CString mID;
	AAX_CString mName;
	std::unique_ptr<AAX_ITaperDelegate<T>> mTaper;
	std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplay;
	bool mAutomatable;
	AAX_EParameterType mType = AAX_eParameterType_Continuous;
	uint32_t mSteps = 0;
	T mDefault;
	T mValue;
};
