// A text that crosses between host and plug-in. AAX_CString is a bounded implementation both
// sides may use; it never holds more than kCapacity characters.
#pragma once

#include <cstdint>
#include <cstring>

class AAX_IString
{
public:
	virtual ~AAX_IString () = default;
	virtual uint32_t Length () const = 0;
	virtual const char* Get () const = 0;
	// Copies at most the string's capacity; a null text empties it.
	virtual void Set (const char* inText) = 0;
};

class AAX_CString : public AAX_IString
{
public:
	static constexpr uint32_t kCapacity = 255;

	AAX_CString () { mText[0] = 0; }
	explicit AAX_CString (const char* inText) { Set (inText); }

	uint32_t Length () const override { return static_cast<uint32_t> (std::strlen (mText)); }
	const char* Get () const override { return mText; }
	void Set (const char* inText) override
	{
		uint32_t length = 0;
		if (inText)
			while (length < kCapacity && inText[length] != 0)
				++length;
		if (length > 0)
			std::memcpy (mText, inText, length);
		mText[length] = 0;
	}

private:
	char mText[kCapacity + 1];
};
