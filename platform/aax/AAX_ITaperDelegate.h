// How a parameter maps its real value to the normalised 0..1 the host works with.
#pragma once

#include <cmath>

template <typename T>
class AAX_ITaperDelegate
{
public:
	virtual ~AAX_ITaperDelegate () = default;
	// Each shown override returns a new heap copy of itself made with new.
	virtual AAX_ITaperDelegate* Clone () const = 0;
	virtual T ConstrainRealValue (T inValue) const = 0;
	virtual T NormalizedToReal (double inNormalizedValue) const = 0;
	virtual double RealToNormalized (T inRealValue) const = 0;
};

// false below 0.5, true from 0.5 on.
template <typename T>
class AAX_CBinaryTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
	AAX_CBinaryTaperDelegate* Clone () const override { return new AAX_CBinaryTaperDelegate (*this); }
	T ConstrainRealValue (T inValue) const override { return inValue; }
	// The cut is inclusive: 0.5 gives true and 0.49 gives false.
	T NormalizedToReal (double inNormalizedValue) const override { return static_cast<T> (inNormalizedValue >= 0.5); }
	// Any nonzero real value gives 1.0.
	double RealToNormalized (T inRealValue) const override { return inRealValue ? 1.0 : 0.0; }
};

// A straight line from min to max. RealPrecision > 0 rounds the real value to 1/RealPrecision;
// 0 keeps it as it is.
template <typename T, int RealPrecision = 1000>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
	AAX_CLinearTaperDelegate (T minValue = 0, T maxValue = 1) : mMin (minValue), mMax (maxValue) {}
	AAX_CLinearTaperDelegate* Clone () const override { return new AAX_CLinearTaperDelegate (*this); }
	T ConstrainRealValue (T inValue) const override
	{
		if (RealPrecision > 0)
			inValue = static_cast<T> (std::round (static_cast<double> (inValue) * RealPrecision) / RealPrecision);
		// Ordering the bounds here lets a reversed taper, with min above max, still clamp
		// correctly.
		const T low = mMin < mMax ? mMin : mMax;
		const T high = mMin < mMax ? mMax : mMin;
		return inValue < low ? low : inValue > high ? high : inValue;
	}
	T NormalizedToReal (double inNormalizedValue) const override
	{
		// For min 20 and max 20000, 0.5 gives 20 + 0.5 × 19980 = 10010; a normalised value outside
		// 0..1 is clamped to the range by ConstrainRealValue.
		return ConstrainRealValue (static_cast<T> (static_cast<double> (mMin) +
		                                           inNormalizedValue * (static_cast<double> (mMax) - mMin)));
	}
	double RealToNormalized (T inRealValue) const override
	{
		const double span = static_cast<double> (mMax) - static_cast<double> (mMin);
		// A zero span (min equal to max) gives 0 rather than dividing by zero; constraining first
		// keeps the result within 0..1.
		return span != 0.0 ? (static_cast<double> (ConstrainRealValue (inRealValue)) - mMin) / span : 0.0;
	}

private:
	T mMin;
	T mMax;
};
