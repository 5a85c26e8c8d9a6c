// A font as the drawing backend uses it: the installed face that a CFontDesc resolved to,
// its metrics in points and the width of a text.
#pragma once

#include "vstgui/lib/cstring.h"

namespace VSTGUI {

class IPlatformFont : public NonAtomicReferenceCounted
{
public:
	// Family of the installed face actually used (for "Arial" e.g. "Liberation Sans").
	virtual const UTF8String& getResolvedFamily () const = 0;
	virtual CCoord getSize () const = 0;
	virtual int32_t getStyle () const = 0;
	virtual double getAscent () const = 0;
	virtual double getDescent () const = 0;
	virtual double getLeading () const = 0;
	virtual double getCapHeight () const = 0;
	// Horizontal advance of the UTF-8 text, in points.
	virtual CCoord getStringWidth (UTF8StringPtr text, bool antialias = true) const = 0;
};

using PlatformFontPtr = SharedPointer<IPlatformFont>;

} // namespace VSTGUI
