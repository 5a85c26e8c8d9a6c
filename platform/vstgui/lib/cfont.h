// A font description: family name, size in points and face bits (CTxtFace). The family is
// resolved to an installed font when it is first drawn or measured (see platform/iplatformfont.h).
#pragma once

#include "vstgui/lib/cdrawdefs.h"
#include "vstgui/lib/cstring.h"
#include "vstgui/lib/platform/iplatformfont.h"

namespace VSTGUI {

class CFontDesc : public CBaseObject
{
public:
	CFontDesc (UTF8StringPtr name = nullptr, const CCoord& size = 0., const int32_t style = 0);
	CFontDesc (const CFontDesc& font);
	~CFontDesc () noexcept override;

	const UTF8String& getName () const { return name; }
	const CCoord& getSize () const { return size; }
	const int32_t& getStyle () const { return style; }

	virtual void setName (UTF8StringPtr newName);
	virtual void setSize (CCoord newSize);
	virtual void setStyle (int32_t newStyle);

	// The installed font this description resolves to, made on first use; null only when
	// no font at all is installed.
	PlatformFontPtr getPlatformFont () const;

	bool operator== (const CFontDesc&) const;
	bool operator!= (const CFontDesc& other) const { return !(*this == other); }
	CFontDesc& operator= (const CFontDesc&);

private:
	void freePlatformFont ();

	UTF8String name;
	CCoord size;
	int32_t style;
	mutable PlatformFontPtr platformFont;
};

using CFontRef = CFontDesc*;

// Shared fonts of the kit, alive for the whole process.
extern const CFontRef kSystemFont;
extern const CFontRef kNormalFont;
extern const CFontRef kNormalFontSmall;

} // namespace VSTGUI
