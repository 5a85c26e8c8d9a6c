// Kit label of the text-label peer.
#include "gui/kit/CZEMTextLabel.h"

namespace Corvelind
{

void CZEMTextLabel::draw(VSTGUI::CDrawContext* context)
{
  if (context)
  {
    calculateTruncatedText(context);
    const VSTGUI::UTF8String& shown = getTruncatedText().empty() ? text : getTruncatedText();
    drawPlatformText(context, shown.data(), getViewSize());
  }
  setDirty(false);
}

}  // namespace Corvelind
