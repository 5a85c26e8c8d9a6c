// Which format credit the About box shows.
#include "editor/AboutBoxFormatCredit.h"

#include "editor/PanelLook.h"

namespace
{
AboutBoxFormat shownFormat = AboutBoxFormat::Vst;
}

void setAboutBoxFormat(AboutBoxFormat format) { shownFormat = format; }

const char* aboutBoxFormatCredit()
{
  return shownFormat == AboutBoxFormat::Aax ? PanelLook::kAaxCredit : PanelLook::kVstCredit;
}
