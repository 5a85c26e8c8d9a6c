// Font descriptions and the kit's shared fonts.
#include "vstgui/lib/cfont.h"

#include "vstgui/lib/platform/iplatformfactory.h"

namespace VSTGUI {

CFontDesc::CFontDesc (UTF8StringPtr name, const CCoord& size, const int32_t style)
: name (name), size (size), style (style)
{
}

// Only the name, size and style are copied; the copy resolves its own platform font on first use.
CFontDesc::CFontDesc (const CFontDesc& font)
: CBaseObject (), name (font.name), size (font.size), style (font.style)
{
}

CFontDesc::~CFontDesc () noexcept = default;

CFontDesc& CFontDesc::operator= (const CFontDesc& font)
{
	name = font.name;
	size = font.size;
	style = font.style;
	// The cached platform font is dropped because it was made for the old values; the next
	// getPlatformFont resolves the new ones.
	freePlatformFont ();
	return *this;
}

bool CFontDesc::operator== (const CFontDesc& other) const
{
	// Only the description is compared; whether a platform font is cached does not matter.
	return name == other.name && size == other.size && style == other.style;
}

void CFontDesc::setName (UTF8StringPtr newName)
{
	name = UTF8String (newName);
	freePlatformFont ();
}

void CFontDesc::setSize (CCoord newSize)
{
	size = newSize;
	freePlatformFont ();
}

void CFontDesc::setStyle (int32_t newStyle)
{
	style = newStyle;
	freePlatformFont ();
}

PlatformFontPtr CFontDesc::getPlatformFont () const
{
	// Made lazily from the const getter through the mutable cache. Each setter clears the cache,
	// so a font is made once per set of values.
	if (!platformFont)
		platformFont = getPlatformFactory ().createFont (name, size, style);
	return platformFont;
}

void CFontDesc::freePlatformFont ()
{
	platformFont = nullptr;
}

// Process-wide fonts; their single reference is never given up, so they live until exit.
static CFontDesc systemFontDesc ("DejaVu Sans", 12.);
static CFontDesc normalFontDesc ("DejaVu Sans", 14.);
static CFontDesc normalFontSmallDesc ("DejaVu Sans", 11.);

const CFontRef kSystemFont = &systemFontDesc;
const CFontRef kNormalFont = &normalFontDesc;
const CFontRef kNormalFontSmall = &normalFontSmallDesc;

} // namespace VSTGUI
