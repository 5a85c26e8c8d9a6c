// Fonts for cairo: a family name resolved through fontconfig to an installed face. The
// Windows families the GUI asks for map to Debian's stand-ins: "Arial" to Liberation Sans
// (metric-compatible), "Verdana" to DejaVu Sans, "Comic Sans MS" to Comic Neue.
#pragma once

#include "vstgui/lib/platform/iplatformfont.h"

#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace VSTGUI {
namespace Cairo {

// The installed family fontconfig picks for the name (the stand-in first where there is one).
std::string resolveFontFamily (const std::string& name, int32_t style);

class Font : public IPlatformFont
{
public:
	// Null when the size is not positive or no font is installed at all.
	static SharedPointer<Font> create (const UTF8String& name, CCoord size, int32_t style);

	const UTF8String& getResolvedFamily () const override { return family; }
	CCoord getSize () const override { return size; }
	int32_t getStyle () const override { return style; }
	double getAscent () const override { return ascent; }
	double getDescent () const override { return descent; }
	double getLeading () const override { return leading; }
	double getCapHeight () const override { return capHeight; }
	CCoord getStringWidth (UTF8StringPtr text, bool antialias = true) const override;

	// Makes this font (face, size, unhinted metrics, anti-aliasing) current in cr.
	void select (cairo_t* cr, bool antialias) const;

private:
	Font (const std::string& family, CCoord size, int32_t style);
	~Font () noexcept override;

	UTF8String family;
	CCoord size;
	int32_t style;
	cairo_font_face_t* face {nullptr};
	double ascent {0.};
	double descent {0.};
	double leading {0.};
	double capHeight {0.};
};

} // namespace Cairo
} // namespace VSTGUI
