// Pixel cursor over a kit bitmap.
#include "gui/kit/CZEMBitmapPixelAccessWrapper.h"

#include "gui/interfaces/ColourRecord.h"
#include "vstgui/lib/cbitmappixelaccess.h"

namespace Corvelind
{

// Takes over the caller's kit reference as the one matching count's starting value of 1, so no kit
// remember is made here.
CZEMBitmapPixelAccessWrapper::CZEMBitmapPixelAccessWrapper(VSTGUI::CBitmapPixelAccess* kit) : kitAccess(kit) {}

// Reached only through the last forget, which has already dropped the kit references; clearing the
// pointer releases nothing.
CZEMBitmapPixelAccessWrapper::~CZEMBitmapPixelAccessWrapper() { kitAccess = nullptr; }

// Each own reference holds one kit reference, so the kit count moves in step with count.
void CZEMBitmapPixelAccessWrapper::remember()
{
  if (kitAccess)
    kitAccess->remember();
  ++count;
}

void CZEMBitmapPixelAccessWrapper::forget()
{
  if (kitAccess)
    kitAccess->forget();
  // The kit's last reference went in the forget above, so the kit has finished with the pixels
  // before this object goes; the pointer is cleared first.
  if (--count == 0)
  {
    kitAccess = nullptr;
    delete this;
  }
}

bool CZEMBitmapPixelAccessWrapper::setPosition(uint32_t x, uint32_t y)
{
  return kitAccess ? kitAccess->setPosition(x, y) : false;
}

// Moves through the kit cursor's increment operator; without kit accessor the result is false.
bool CZEMBitmapPixelAccessWrapper::nextPixel() { return kitAccess ? ++(*kitAccess) : false; }

bool CZEMBitmapPixelAccessWrapper::previousPixel() { return kitAccess ? --(*kitAccess) : false; }

uint32_t CZEMBitmapPixelAccessWrapper::getX() { return kitAccess ? kitAccess->getX() : 0; }

uint32_t CZEMBitmapPixelAccessWrapper::getY() { return kitAccess ? kitAccess->getY() : 0; }

void CZEMBitmapPixelAccessWrapper::getColor(ColourRecord& out)
{
  if (!kitAccess)
    return;
  // Copies the kit colour field by field into the neutral record; without accessor, out is left
  // untouched.
  VSTGUI::CColor c;
  kitAccess->getColor(c);
  out.red = c.red;
  out.green = c.green;
  out.blue = c.blue;
  out.alpha = c.alpha;
}

void CZEMBitmapPixelAccessWrapper::setColor(const ColourRecord& colour)
{
  if (kitAccess)
    kitAccess->setColor(VSTGUI::CColor(colour.red, colour.green, colour.blue, colour.alpha));
}

bool CZEMBitmapPixelAccessWrapper::getPixelMemory(ZEMPixelMemory& out)
{
  // Resets out first, so a false return leaves a default record instead of stale fields.
  out = ZEMPixelMemory();
  if (!kitAccess || !kitAccess->getAddress())
    return false;
  // Maps each of the kit's four pixel formats to the matching neutral byte order.
  switch (kitAccess->getPixelFormat())
  {
    case VSTGUI::CBitmapPixelAccess::PixelFormat::kRGBA: out.order = kPixelOrderRGBA; break;
    case VSTGUI::CBitmapPixelAccess::PixelFormat::kBGRA: out.order = kPixelOrderBGRA; break;
    case VSTGUI::CBitmapPixelAccess::PixelFormat::kARGB: out.order = kPixelOrderARGB; break;
    case VSTGUI::CBitmapPixelAccess::PixelFormat::kABGR: out.order = kPixelOrderABGR; break;
  }
  out.rows = kitAccess->getAddress();
  out.bytesPerRow = kitAccess->getBytesPerRow();
  out.width = kitAccess->getBitmapWidth();
  out.height = kitAccess->getBitmapHeight();
  out.alphaPremultiplied = kitAccess->isAlphaPremultiplied();
  // An accessor from createReadOnlyPixelAccess marks the memory as not writable.
  out.writable = !kitAccess->isReadOnly();
  return true;
}

}  // namespace Corvelind
