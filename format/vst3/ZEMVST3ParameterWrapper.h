// A host parameter of the product (ids 0..20): the SDK parameter whose display text comes from
// the product's parameter model, and whose typed text is read back through that model.
#pragma once

#include "public.sdk/source/vst/vstparameters.h"

namespace Corvelind {

class ZEMVST3ParameterWrapper : public Steinberg::Vst::Parameter
{
public:
	static constexpr int kMaxDisplayCharacters = 127;

	// title, shortTitle and units are ASCII; the default is clamped to 0..1 and becomes the value.
	ZEMVST3ParameterWrapper (int id, const char* title, const char* shortTitle, const char* units, Steinberg::int32 flags,
	                         double defaultValue, Steinberg::int32 stepCount);

	void toString (Steinberg::Vst::ParamValue valueNormalized, Steinberg::Vst::String128 string) const SMTG_OVERRIDE;
	// A value typed as the display shows it, its unit optional; text that is no value of this
	// parameter (non-ASCII text included) gives false and leaves valueNormalized as it was.
	bool fromString (const Steinberg::Vst::TChar* string, Steinberg::Vst::ParamValue& valueNormalized) const SMTG_OVERRIDE;
};

// ASCII widened into a UTF-16 field of capacity characters (terminating zero included).
void widenAscii (const char* text, Steinberg::Vst::TChar* field, int capacity);

} // namespace Corvelind
