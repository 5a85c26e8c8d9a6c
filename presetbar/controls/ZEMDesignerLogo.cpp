// Preset browser designer logo.
#include "presetbar/controls/ZEMDesignerLogo.h"

#include <cstdio>
#include <cstring>

#include "core/DesignerTable.h"
#include "core/UrlOpener.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

namespace
{
// The frame colour, partly transparent (alpha 200).
const ColourRecord kPale = ColourRecord::make(208, 224, 238, 200);

// The first character of the name and of each of its next two words, each followed by ".".
void initialsOf(const char* name, char* out, size_t capacity)
{
  size_t used = 0;
  int words = 0;
  bool takeNext = true;
  // Spaces, leading ones included, only mark that the next non-space starts a word. "one two three
  // four" gives "o.t.t.", and an empty name gives "".
  for (const char* c = name; *c != 0 && words < 3; ++c)
  {
    if (takeNext && *c != ' ')
    {
      // Room must stay for two characters and the terminator. With capacity 8, three initials use
      // 6 characters plus 1.
      if (used + 2 >= capacity)
        break;
      out[used++] = *c;
      out[used++] = '.';
      ++words;
      takeNext = false;
    }
    else if (*c == ' ')
    {
      takeNext = true;
    }
  }
  // The terminator is always written, so capacity must be at least 1.
  out[used] = 0;
}
}  // namespace

ZEMDesignerLogo::ZEMDesignerLogo(const ZEMRect& rect, int tag) : ZEMCustomControl(rect, tag)
{
  computePhotoRect();
}

void ZEMDesignerLogo::computePhotoRect()
{
  // For view 0..200 with bottom 300: centre 100, so the photo is 40..160 across and 170..290 down.
  const double centre = (viewRect.left + viewRect.right) / 2.0;
  const double bottom = viewRect.bottom - 10.0;
  photoRect = ZEMRect{centre - kPhotoSize / 2.0, bottom - kPhotoSize, centre + kPhotoSize / 2.0, bottom};
}

void ZEMDesignerLogo::setViewSize(const ZEMRect& rect)
{
  // The base takes the rect first, so the photo is computed from the new viewRect.
  ZEMBaseControl::setViewSize(rect);
  computePhotoRect();
}

void ZEMDesignerLogo::setDesigner(int index)
{
  designer = index;
  updateLink();
}

void ZEMDesignerLogo::updateLink()
{
  // The link is cleared first, so a negative designer leaves it empty. "%.*s" reads at most the
  // address field less one character, and the link buffer may cut it further.
  link[0] = 0;
  if (designer < 0)
    return;
  const DesignerRecord record = getDesignerRecord(designer);
  std::snprintf(link, sizeof link, "%.*s", static_cast<int>(sizeof record.address - 1), record.address);
}

void ZEMDesignerLogo::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const ZEMRect& v = viewRect;
  context->setLineWidth(2.0);
  context->setFillColor(ColourRecord::make(22, 23, 26, 150));
  context->drawRect(v, kZEMDrawFilled);
  context->setFrameColor(kPale);
  context->drawLineXY(v.left, v.top, v.left, v.bottom);
  context->drawLineXY(v.left, v.bottom, v.right, v.bottom);
  context->drawLineXY(v.right, v.bottom, v.right, v.top);

  // The link is refreshed on every draw from the designer table.
  updateLink();
  if (designer >= 0)
  {
    const DesignerRecord record = getDesignerRecord(designer);
    // The picture wins. Initials are drawn only when there is no picture and the name is not
    // empty.
    if (record.picture != nullptr)
    {
      context->drawBitmap(static_cast<ZEMBitmap*>(record.picture), photoRect, ZEMPoint{0.0, 0.0}, 1.0f);
    }
    else if (record.name[0] != 0)
    {
      char name[kDesignerTextSize];
      // The name is copied within its field size, so initialsOf always reads a terminated string.
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof name - 1), record.name);
      char initials[8];
      initialsOf(name, initials, sizeof initials);
      context->setFont(globalFontComicSans32);
      context->setFontColor(ColourRecord::make(245, 242, 219, 255));
      context->drawStringInRect(initials, photoRect, kZEMAlignCentre);
    }
  }
  // The photo lights only while hovered and with a link longer than 8 characters.
  if (hovered && std::strlen(link) > 8)
  {
    context->setFillColor(ColourRecord::make(156, 203, 255, 50));
    context->setFrameColor(ColourRecord::make(156, 203, 255, 50));
    context->drawRect(photoRect, kZEMDrawFilledAndStroked);
  }
}

MouseResult ZEMDesignerLogo::onMouseDown(ZEMPoint& where, int& buttons)
{
  clicked = false;
  // Only a left press on the photo with a link opens it; hover is cleared first.
  if ((buttons & kButtonLeft) && segmentContains(photoRect, where) && link[0] != 0)
  {
    hovered = false;
    openUrl(link);
  }
  // Every press reports, even a non-left one or one outside the photo. clicked is true only while
  // valueChanged runs.
  clicked = true;
  valueChanged();
  invalidate();
  clicked = false;
  return kMouseHandledNoTracking;
}

MouseResult ZEMDesignerLogo::onMouseMoved(ZEMPoint& where, int&)
{
  hovered = segmentContains(photoRect, where);
  invalidate();
  return kMouseHandled;
}

// Releases and entries are left unhandled.
MouseResult ZEMDesignerLogo::onMouseUp(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMDesignerLogo::onMouseEntered(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMDesignerLogo::onMouseExited(ZEMPoint&, int&)
{
  // Leaving clears the click and hover state and redraws without the highlight.
  clicked = false;
  hovered = false;
  invalidate();
  return kMouseHandled;
}

// Returns true and does nothing with the wheel.
bool ZEMDesignerLogo::onWheel(ZEMPoint&, const float&, int&) { return true; }
