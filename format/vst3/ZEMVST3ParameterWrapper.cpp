// A host parameter of the product, displayed through the product's parameter model.
#include "format/vst3/ZEMVST3ParameterWrapper.h"

#include "core/ParameterModel.h"

namespace Corvelind {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Copies at most capacity - 1 characters and always terminates, so capacity must be at least 1; a
// null text gives an empty field, and each byte is widened through unsigned char so bytes above
// 127 never turn negative.
void widenAscii (const char* text, TChar* field, int capacity)
{
	int i = 0;
	for (; text && text[i] != 0 && i < capacity - 1; ++i)
		field[i] = static_cast<TChar> (static_cast<unsigned char> (text[i]));
	field[i] = 0;
}

ZEMVST3ParameterWrapper::ZEMVST3ParameterWrapper (int id, const char* title, const char* shortTitle, const char* units,
                                                  int32 flags, double defaultValue, int32 stepCount)
{
	// Out-of-range defaults are clamped, 1.5 to 1.0, and the result is both the default and the
	// starting value.
	const double value = defaultValue < 0.0 ? 0.0 : defaultValue > 1.0 ? 1.0 : defaultValue;
	info.id = static_cast<ParamID> (id);
	widenAscii (title, info.title, 128);
	widenAscii (shortTitle, info.shortTitle, 128);
	widenAscii (units, info.units, 128);
	info.stepCount = stepCount;
	info.defaultNormalizedValue = value;
	info.unitId = kRootUnitId;
	info.flags = flags;
	valueNormalized = value;
	precision = 4;
}

void ZEMVST3ParameterWrapper::toString (ParamValue valueNormalized, String128 string) const
{
	char text[kParameterTextSize] = {};
	getParameterDisplay (static_cast<int> (info.id), valueNormalized, text);
	// Terminated here in case the display filled the whole buffer.
	text[kParameterTextSize - 1] = 0;
	// A capacity of 128 is exactly a String128.
	widenAscii (text, string, kMaxDisplayCharacters + 1);
}

bool ZEMVST3ParameterWrapper::fromString (const TChar* string, ParamValue& valueNormalized) const
{
	if (!string)
		return false;
	// Every text the display writes is ASCII; anything beyond it is no value of ours.
	char text[kMaxDisplayCharacters + 1] = {};
	int length = 0;
	for (; string[length] != 0; ++length)
	{
		// More than 127 characters, or any code above 0x7e, fails before parsing and leaves
		// valueNormalized untouched.
		if (length >= kMaxDisplayCharacters || string[length] > 0x7e)
			return false;
		text[length] = static_cast<char> (string[length]);
	}
	double value = 0.0;
	if (!parseParameterDisplay (static_cast<int> (info.id), text, &value))
		return false;
	valueNormalized = value;
	return true;
}

} // namespace Corvelind
