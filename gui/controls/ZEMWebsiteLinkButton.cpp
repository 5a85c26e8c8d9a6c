// Web link button: underlined text that opens the maker's site.
#include "gui/controls/ZEMWebsiteLinkButton.h"

#include "core/UrlOpener.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/controls/ZEMScaledFont.h"
#include "gui/interfaces/ZEMTextBuffer.h"

namespace
{
// The default shown text; the creator can replace it with setDisplayText.
const char* const kMakerSiteText = "www.corvelind.example";
const double kUnderlineRise = 3.0;    // points above the view's bottom
const double kUnderlineOverhang = 4.0;  // the underline is this much longer than the text
}  // namespace

ZEMWebsiteLinkButton::ZEMWebsiteLinkButton(const ZEMRect& rect, int tag, void* reserved)
  : ZEMCustomControl(rect, tag, reserved)
{
  textColour = ColourRecord::make(200, 200, 200, 255);
  hoverColour = ColourRecord::make(54, 151, 207, 255);
  // The created font is held by its creation reference, which the destructor drops.
  font = createFont("Arial", 14.0, 0);
  copyTextBounded(address, kTextBufferSize, kMakerWebSite);
  copyTextBounded(displayText, kTextBufferSize, kMakerSiteText);
}

ZEMWebsiteLinkButton::~ZEMWebsiteLinkButton()
{
  if (font)
    font->forget();
  if (scalingBaseFont)
    scalingBaseFont->forget();
}

// No redraw follows, since the address is never drawn.
void ZEMWebsiteLinkButton::setAddress(const char* newAddress) { copyTextBounded(address, kTextBufferSize, newAddress); }

void ZEMWebsiteLinkButton::setDisplayText(const char* newText)
{
  copyTextBounded(displayText, kTextBufferSize, newText);
  invalidate();
}

void ZEMWebsiteLinkButton::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  if (font)
    context->setFont(font);
  // Text and underline share one colour, switching to the hover colour while the pointer is over
  // the link.
  const ColourRecord& colour = hovered ? hoverColour : textColour;
  context->setFontColor(colour);
  context->setFrameColor(colour);
  context->drawStringInRect(displayText, viewRect, kZEMAlignCentre);
  // The underline is the text's width plus the overhang, so it reaches 2 points past each end of
  // the text.
  const double w = context->getStringWidth(displayText) + kUnderlineOverhang;
  context->setLineWidth(1.0);
  const double x = viewRect.left + (viewRect.getWidth() - w) * 0.5;
  const double y = viewRect.bottom - kUnderlineRise;
  context->moveTo(ZEMPoint{x, y});
  context->lineTo(ZEMPoint{x + w, y});
}

MouseResult ZEMWebsiteLinkButton::onMouseDown(ZEMPoint&, int& buttons)
{
  if (buttons & kButtonLeft)
  {
    value = 1.0;
    // The value reads 1.0 only while the address is being opened; no valueChanged is sent.
    openUrl(address);
    value = 0.0;
    // Hover is cleared so the link is drawn in its normal colour after the click.
    hovered = false;
    invalidate();
  }
  // Any button gets no tracking, so no mouse-up reaches this control.
  return kMouseHandledNoTracking;
}

MouseResult ZEMWebsiteLinkButton::onMouseEntered(ZEMPoint&, int&)
{
  hovered = true;
  invalidate();
  hover = true;
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMWebsiteLinkButton::onMouseExited(ZEMPoint&, int&)
{
  hovered = false;
  invalidate();
  hover = false;
  invalidate();
  return kMouseHandled;
}

void ZEMWebsiteLinkButton::setScale(double factor)
{
  ZEMBaseControl::setScale(factor);
  // A redraw is asked for only when a scaled font was made; otherwise the old font stays and
  // nothing is redrawn.
  if (scaleControlFont(font, scalingBaseFont, factor))
    invalidate();
}
