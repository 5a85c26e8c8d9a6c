// A UTF-8 text held by the kit (font names, view texts).
#pragma once

#include "vstgui/lib/vstguibase.h"

#include <string>

namespace VSTGUI {

class UTF8String
{
public:
	// A null pointer becomes the empty text, so data, get and the conversion never return null.
	UTF8String (UTF8StringPtr text = nullptr) : str (text ? text : "") {}
	UTF8String (std::string text) : str (std::move (text)) {}

	UTF8StringPtr data () const { return str.c_str (); }
	UTF8StringPtr get () const { return str.c_str (); }
	const std::string& getString () const { return str; }
	size_t length () const { return str.length (); }
	bool empty () const { return str.empty (); }
	// The implicit conversion lets the text be passed wherever a C string is taken.
	operator UTF8StringPtr () const { return str.c_str (); }

	// A null pointer compares unequal to every text, the empty one included.
	bool operator== (UTF8StringPtr other) const { return other && str == other; }
	bool operator!= (UTF8StringPtr other) const { return !(*this == other); }
	bool operator== (const UTF8String& other) const { return str == other.str; }
	bool operator!= (const UTF8String& other) const { return str != other.str; }

private:
	std::string str;
};

} // namespace VSTGUI
