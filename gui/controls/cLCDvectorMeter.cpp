// Vector meter: end texts and the bar in five styles.
#include "gui/controls/cLCDvectorMeter.h"

#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMTextBuffer.h"

namespace
{
// Frees the old text, then stores a fresh copy cut to kShortTextSize. A null text leaves the slot
// null, so draw skips that end.
void replaceShortText(char*& slot, const char* text)
{
  delete[] slot;
  slot = nullptr;
  if (!text)
    return;
  slot = new char[cLCDvectorBASE::kShortTextSize];
  copyTextBounded(slot, cLCDvectorBASE::kShortTextSize, text);
}
}  // namespace

cLCDvectorMeter::cLCDvectorMeter(const ZEMRect& rect, int tag_) : cLCDvectorBASE(rect, tag_, nullptr)
{
  setupRangeForTag(range);
}

cLCDvectorMeter::~cLCDvectorMeter()
{
  delete[] leftEndText;
  delete[] rightEndText;
}

// For example, 7 or -1 both select kFromBottom (0).
void cLCDvectorMeter::setMeterStyle(int style) { meterStyle = (style >= 0 && style <= 4) ? style : kFromBottom; }

void cLCDvectorMeter::setLeftEndLabel(const char* text)
{
  replaceShortText(leftEndText, text);
  invalidate();
}

void cLCDvectorMeter::setRightEndLabel(const char* text)
{
  replaceShortText(rightEndText, text);
  invalidate();
}

void cLCDvectorMeter::reservedMeterOperation() {}

void cLCDvectorMeter::clearMeterState() { meterState = 0; }

void cLCDvectorMeter::barRects(ZEMRect& rest, ZEMRect& valuePart) const
{
  const double L = bodyRect.left, T = bodyRect.top, R = bodyRect.right, B = bodyRect.bottom;
  // The horizontal styles are 2, 3 and 4, in the enum's order.
  const bool horizontal = meterStyle >= kFromLeft;
  const double extent = horizontal ? R - L : B - T;
  // The filled length in whole points, rounded. For example, an extent of 100 at value 0.25 gives
  // 25.5, truncated to 25.
  const double fill = static_cast<int>(extent * value + 0.5);
  switch (meterStyle)
  {
    case kFromTop:
      // The value part runs from T+2 down by fill; the rest starts one point below it.
      rest = ZEMRect{L - 1.0, T + 3.0 + fill, R + 1.0, B - 1.0};
      valuePart = ZEMRect{L - 1.0, T + 2.0, R + 1.0, T + 2.0 + fill};
      break;
    case kFromLeft:
      // The value part grows from one point left of the body. The rest begins where the fill ends.
      rest = ZEMRect{L + fill, T, R + 1.0, B + 1.0};
      valuePart = ZEMRect{L - 1.0, T, L - 1.0 + fill, B + 1.0};
      break;
    case kFromRight:
      // The value part grows leftward from one point right of the body by fill.
      rest = ZEMRect{L - 1.0, T, R - fill, B + 1.0};
      valuePart = ZEMRect{R + 1.0 - fill, T, R + 1.0, B + 1.0};
      break;
    case kFromCentre:
    {
      rest = ZEMRect{L - 1.0, T, R + 1.0, B + 1.0};
      // Example: L 0, R 100. At value 0.3, fill is 30, half 50, c 50 and p 30, giving a part from
      // 30 to 51. At 0.8, p is 80, giving 49 to 80. At 0.5, the part is 49 to 50.
      const double half = static_cast<int>((R - L) * 0.5 + 0.5);
      const double c = static_cast<int>(L + (R - L) * 0.5);
      const double p = c + fill - half;
      // A bar from the centre to the value, at least one point wide at the centre.
      if (fill < half)
        valuePart = ZEMRect{p, T, c + 1.0, B + 1.0};
      else
        valuePart = ZEMRect{c - 1.0, T, p, B + 1.0};
      break;
    }
    default:
      // Example: T 0, B 100, fill 25. The rest covers 0 to 75 and the value part 74 to 101; the
      // one-point overlap is painted over by the value part.
      rest = ZEMRect{L - 1.0, T, R + 1.0, B - fill};
      valuePart = ZEMRect{L - 1.0, B - fill - 1.0, R + 1.0, B + 1.0};
      break;
  }
}

void cLCDvectorMeter::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  drawCaption(context);

  const double width = viewRect.getWidth();
  // The font and colour are set once for both end texts.
  if (leftEndText || rightEndText)
  {
    context->setFontColor(shown(captionColour, captionTwin));
    context->setFont(captionFont);
  }
  if (leftEndText)
  {
    // Each end text gets a third of the view width in the caption strip, aligned to its own side.
    const ZEMRect r{viewRect.left, captionRect.top, viewRect.left + 0.33 * width, captionRect.bottom};
    context->drawStringInRect(leftEndText, r, kZEMAlignLeft);
  }
  if (rightEndText)
  {
    const ZEMRect r{viewRect.right - 0.33 * width, captionRect.top, viewRect.right, captionRect.bottom};
    context->drawStringInRect(rightEndText, r, kZEMAlignRight);
  }

  ZEMRect rest, valuePart;
  barRects(rest, valuePart);
  // The rest is filled first in the frame colour, then the value part in the accent colour, so the
  // accent wins where they overlap.
  const ColourRecord& frame = shown(frameColour, frameTwin);
  context->setFrameColor(frame);
  context->setFillColor(frame);
  context->drawRect(rest, kZEMDrawFilled);
  const ColourRecord& accent = shown(accentColour, accentTwin);
  context->setFrameColor(accent);
  context->setFillColor(accent);
  context->drawRect(valuePart, kZEMDrawFilled);
}
