// How a parameter shows its real value as text. Number formatting never depends on the locale.
#pragma once

#include "platform/aax/AAX_IString.h"

#include <charconv>
#include <cmath>

template <typename T>
class AAX_IDisplayDelegate
{
public:
	virtual ~AAX_IDisplayDelegate () = default;
	virtual AAX_IDisplayDelegate* Clone () const = 0;
	virtual bool ValueToString (T inValue, AAX_CString* outString) const = 0;
};

template <typename T>
class AAX_CBinaryDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
	// The texts are copied into the delegate's own strings, so the caller's strings need not
	// outlive it.
	AAX_CBinaryDisplayDelegate (const char* falseText, const char* trueText) : mFalse (falseText), mTrue (trueText) {}
	AAX_CBinaryDisplayDelegate* Clone () const override { return new AAX_CBinaryDisplayDelegate (*this); }
	bool ValueToString (T inValue, AAX_CString* outString) const override
	{
		// Any nonzero value shows the true text, and the call always succeeds.
		outString->Set (inValue ? mTrue.Get () : mFalse.Get ());
		return true;
	}

private:
	AAX_CString mFalse;
	AAX_CString mTrue;
};

// A number with Precision decimals and SpaceAfter blanks behind it.
template <typename T, int Precision = 2, int SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
	AAX_CNumberDisplayDelegate* Clone () const override { return new AAX_CNumberDisplayDelegate (*this); }
	bool ValueToString (T inValue, AAX_CString* outString) const override
	{
		char text[64];
		const double value = static_cast<double> (inValue);
		// NaN or infinity give an empty text and false.
		if (!std::isfinite (value))
		{
			outString->Set ("");
			return false;
		}
		// The end stops SpaceAfter + 1 bytes short, so the blanks and the terminator always fit.
		// For example, 3.14159 with Precision 2 and SpaceAfter 1 writes "3.14", and a blank and a
		// zero then give "3.14 ".
		const auto result = std::to_chars (text, text + sizeof (text) - SpaceAfter - 1, value,
		                                   std::chars_format::fixed, Precision);
		// A number too long for the shortened buffer in fixed notation fails here, leaving an
		// empty text and false.
		if (result.ec != std::errc ())
		{
			outString->Set ("");
			return false;
		}
		char* end = result.ptr;
		for (int i = 0; i < SpaceAfter; ++i)
			*end++ = ' ';
		*end = 0;
		outString->Set (text);
		return true;
	}
};
