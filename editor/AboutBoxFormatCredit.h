// The About box's format credit line differs per deliverable; the AAX deliverable switches it
// once at load, the VST3 and VST2 deliverables keep the default.
#pragma once

enum class AboutBoxFormat
{
  Vst,
  Aax
};

void setAboutBoxFormat(AboutBoxFormat format);
// "VST PlugIn Technology by Steinberg" or "AAX Native by Avid Technology".
const char* aboutBoxFormatCredit();
