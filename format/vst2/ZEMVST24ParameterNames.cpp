// The short names of the product's parameters.
#include "format/vst2/ZEMVST24ParameterNames.h"

#include "format/vst2/ZEMVST24HostText.h"
#include "core/ParameterIds.h"
#include "core/ParameterModel.h"

void getParameterShortName (int index, char* text)
{
	// The first entry matching index is copied, cut to 7 bytes. kParamOnOff's entry is empty, so
	// that parameter gets an empty short name rather than its full name.
	static const struct { int index; const char* name; } kShortNames[] = {
		{kParamOnOff, ""},           {kParamNonlinearity, "Nonlin"},    {kParamZoom, "Zoom"},
		{kParamBandIndication, "BndInd"}, {kParamBandMonitoring, "BndMon"}, {kParamHighPassFreq, "HPFreq"},
		{kParamLowPassFreq, "LPFreq"}, {kParamExpandView, "Expand"},   {kParamCorrelation, "Correl"},
		{kParamBalance, "Balance"}};
	for (const auto& entry : kShortNames)
	{
		if (entry.index == index)
		{
			copyHostText (text, entry.name, kVST24ShortNameLength);
			return;
		}
	}
	// Ids without an abbreviation take their full name into a zeroed buffer. copyHostText then
	// cuts it to kVST24ShortNameLength bytes between UTF-8 characters.
	char name[kParameterTextSize] = {};
	getParameterName (index, name);
	copyHostText (text, name, kVST24ShortNameLength);
}
