// Font resolution through fontconfig, metrics and text widths through cairo.
#include "vstgui/lib/platform/cairo/cairofont.h"

#include "vstgui/lib/platform/cairo/cairoutf8.h"

#include "vstgui/lib/cdrawdefs.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <map>
#include <utility>

namespace VSTGUI {
namespace Cairo {
namespace {

const char* standInFor (const std::string& name)
{
	// Requested names are matched against this table without regard to case; a hit gives a
	// substitute family that is tried first.
	static const std::pair<const char*, const char*> kStandIns[] = {
	    {"Arial", "Liberation Sans"},
	    {"Verdana", "DejaVu Sans"},
	    {"Comic Sans MS", "Comic Neue"},
	};
	for (const auto& entry : kStandIns)
		if (strcasecmp (name.c_str (), entry.first) == 0)
			return entry.second;
	return nullptr;
}

std::string matchFamily (const std::string& name, int32_t style)
{
	// Families are added in priority order: the substitute, the requested name, then a fallback.
	// Fontconfig weighs earlier families higher.
	FcPattern* pattern = FcPatternCreate ();
	if (!pattern)
		return {};
	if (const char* standIn = standInFor (name))
		FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> (standIn));
	if (!name.empty ())
		FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> (name.c_str ()));
	FcPatternAddString (pattern, FC_FAMILY, reinterpret_cast<const FcChar8*> ("DejaVu Sans"));
	FcPatternAddInteger (pattern, FC_WEIGHT, (style & kBoldFace) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
	FcPatternAddInteger (pattern, FC_SLANT, (style & kItalicFace) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
	// The configuration and default substitutions fill in missing properties, which fontconfig
	// needs before matching.
	FcConfigSubstitute (nullptr, pattern, FcMatchPattern);
	FcDefaultSubstitute (pattern);
	FcResult result = FcResultNoMatch;
	// The match is the best installed font and need not be one of the listed families. Its family
	// name is returned, or an empty string when nothing matched.
	FcPattern* match = FcFontMatch (nullptr, pattern, &result);
	std::string family;
	if (match)
	{
		FcChar8* value = nullptr;
		if (FcPatternGetString (match, FC_FAMILY, 0, &value) == FcResultMatch && value)
			family = reinterpret_cast<const char*> (value);
		FcPatternDestroy (match);
	}
	FcPatternDestroy (pattern);
	return family;
}

// A 1 × 1 surface for measuring (widths do not depend on any surface), released when the
// module is unloaded.
cairo_t* measuringContext ()
{
	struct Measuring
	{
		Measuring () : surface (cairo_image_surface_create (CAIRO_FORMAT_A8, 1, 1)), cr (cairo_create (surface)) {}
		~Measuring ()
		{
			cairo_destroy (cr);
			cairo_surface_destroy (surface);
		}
		cairo_surface_t* surface;
		cairo_t* cr;
	};
	// Created on first use and destroyed at program exit; every measurement shares this one
	// context.
	static Measuring measuring;
	return measuring.cr;
}

} // namespace

std::string resolveFontFamily (const std::string& name, int32_t style)
{
	// Fontconfig matching is slow; the answer only changes when fonts are installed.
	static std::map<std::pair<std::string, int32_t>, std::string> cache;
	// Only the bold and italic bits are part of the key, so fonts that differ in other style bits
	// share one entry. An empty result (no match) is cached as well.
	const auto key = std::make_pair (name, style & (kBoldFace | kItalicFace));
	auto it = cache.find (key);
	if (it != cache.end ())
		return it->second;
	std::string family = matchFamily (name, style);
	cache.emplace (key, family);
	return family;
}

SharedPointer<Font> Font::create (const UTF8String& name, CCoord size, int32_t style)
{
	if (!(size > 0.) || !std::isfinite (size))
		return nullptr;
	const std::string family = resolveFontFamily (name.getString (), style);
	if (family.empty ())
		return nullptr;
	auto font = owned (new Font (family, size, style));
	// The face stays null when cairo refused the family, and then no font is returned.
	if (!font->face)
		return nullptr;
	return font;
}

Font::Font (const std::string& family, CCoord size, int32_t style) : family (family), size (size), style (style)
{
	cairo_font_face_t* f = cairo_toy_font_face_create (
	    family.c_str (), (style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
	    (style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
	if (cairo_font_face_status (f) != CAIRO_STATUS_SUCCESS)
	{
		cairo_font_face_destroy (f);
		return;
	}
	face = f;
	// Metrics are measured once, on the shared context. The save and restore leave that context as
	// it was.
	cairo_t* cr = measuringContext ();
	cairo_save (cr);
	select (cr, true);
	cairo_font_extents_t fe;
	cairo_font_extents (cr, &fe);
	ascent = fe.ascent;
	descent = fe.descent;
	// The leading is what the line height adds beyond ascent plus descent, never below zero.
	leading = std::max (0., fe.height - fe.ascent - fe.descent);
	cairo_text_extents_t te;
	cairo_text_extents (cr, "H", &te);
	// The top of "H" lies above the baseline, so its y bearing is negative. Negated, it gives the
	// cap height.
	capHeight = -te.y_bearing;
	cairo_restore (cr);
}

Font::~Font () noexcept
{
	// The face is null when construction failed.
	if (face)
		cairo_font_face_destroy (face);
}

void Font::select (cairo_t* cr, bool antialias) const
{
	cairo_set_font_face (cr, face);
	cairo_set_font_size (cr, size);
	cairo_font_options_t* options = cairo_font_options_create ();
	// Unhinted metrics: a text is as wide in points at every zoom and pixel scale.
	cairo_font_options_set_hint_metrics (options, CAIRO_HINT_METRICS_OFF);
	cairo_font_options_set_hint_style (options, CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_antialias (options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
	cairo_set_font_options (cr, options);
	cairo_font_options_destroy (options);
}

CCoord Font::getStringWidth (UTF8StringPtr text, bool antialias) const
{
	if (!face || !text || !*text)
		return 0.;
	const std::string valid = validUTF8 (text);
	cairo_t* cr = measuringContext ();
	cairo_save (cr);
	select (cr, antialias);
	cairo_text_extents_t te;
	cairo_text_extents (cr, valid.c_str (), &te);
	cairo_restore (cr);
	// The x advance is where following text would start, so trailing spaces count towards the
	// width.
	return te.x_advance;
}

} // namespace Cairo
} // namespace VSTGUI
