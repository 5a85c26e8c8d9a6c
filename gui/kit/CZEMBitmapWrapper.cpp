// Kit-backed bitmap resource and the neutral bitmap makers.
#include "gui/kit/CZEMBitmapWrapper.h"

#include <cstdint>

#include "gui/kit/CZEMBitmap.h"
#include "gui/kit/CZEMBitmapPixelAccessWrapper.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "vstgui/lib/cbitmappixelaccess.h"

namespace Corvelind
{

// Owns whatever it creates; id -1 leaves kitBitmap null, so both sizes read 0 and no pixel access
// is made.
CZEMBitmapWrapper::CZEMBitmapWrapper(int32_t imageId, bool counted_) : counted(counted_), ownsKitBitmap(true)
{
  if (imageId != -1)
    kitBitmap = new CZEMBitmap(imageId);
}

// ownsKitBitmap keeps its default false here, so the destructor never releases this kit bitmap.
CZEMBitmapWrapper::CZEMBitmapWrapper(VSTGUI::CBitmap* kit, bool counted_) : kitBitmap(kit), counted(counted_) {}

CZEMBitmapWrapper::~CZEMBitmapWrapper()
{
  // Clears the member before releasing, so nothing can read a pointer to a freed bitmap while the
  // kit's forget runs.
  VSTGUI::CBitmap* kit = kitBitmap;
  kitBitmap = nullptr;
  if (ownsKitBitmap && kit)
    kit->forget();
}

CZEMBitmapWrapper* CZEMBitmapWrapper::createEmpty(int32_t width, int32_t height)
{
  // Whole pixels of twice the point size; a negative, tiny or unrepresentable size yields no
  // pixels.
  auto pixels = [](int32_t points) {
    // Doubled in double so the int cannot overflow: 100 points give 200 pixels; 0 or -3 give 0;
    // 1,073,741,824 points give 2,147,483,648, above INT32_MAX, so 0.
    const double p = 2.0 * points;
    return (p >= 1.0 && p <= static_cast<double>(INT32_MAX)) ? static_cast<int32_t>(p) : 0;
  };
  const int32_t pixelWidth = pixels(width);
  const int32_t pixelHeight = pixels(height);
  // Made through the non-owning constructor and then marked owner, so the destructor releases the
  // blank bitmap.
  CZEMBitmapWrapper* wrapper = new CZEMBitmapWrapper(CZEMBitmap::createBlank(pixelWidth, pixelHeight), true);
  wrapper->ownsKitBitmap = true;
  return wrapper;
}

// An uncounted wrapper ignores remember and forget and lives until its creator deletes it.
void CZEMBitmapWrapper::remember()
{
  if (counted)
    ++count;
}

void CZEMBitmapWrapper::forget()
{
  if (!counted)
    return;
  if (--count == 0)
    delete this;
}

double CZEMBitmapWrapper::getWidth() { return kitBitmap ? kitBitmap->getWidth() : 0.0; }

double CZEMBitmapWrapper::getHeight() { return kitBitmap ? kitBitmap->getHeight() : 0.0; }

ZEMBitmapPixelAcces* CZEMBitmapWrapper::createPixelAccess(bool alphaPremultiplied)
{
  return makePixelAccess(alphaPremultiplied, false);
}

ZEMBitmapPixelAcces* CZEMBitmapWrapper::createReadOnlyPixelAccess(bool alphaPremultiplied)
{
  return makePixelAccess(alphaPremultiplied, true);
}

ZEMBitmapPixelAcces* CZEMBitmapWrapper::makePixelAccess(bool alphaPremultiplied, bool readOnly)
{
  if (!kitBitmap)
    return nullptr;
  // Measuring first makes the kit bitmap decode its image, so the accessor sees its pixels.
  kitBitmap->getWidth();  // an embedded image is decoded on first use
  VSTGUI::SharedPointer<VSTGUI::CBitmapPixelAccess> access =
      VSTGUI::CBitmapPixelAccess::create(kitBitmap, alphaPremultiplied, readOnly);
  // The cursor takes over the accessor's reference; if the kit gives no accessor, every cursor
  // call returns false, 0 or nothing.
  return new CZEMBitmapPixelAccessWrapper(access.release());
}

}  // namespace Corvelind

// Counted and owning; id -1 gives a wrapper without kit bitmap.
ZEMBitmap* createBitmapFromId(int imageId) { return new Corvelind::CZEMBitmapWrapper(imageId); }

ZEMBitmap* createEmptyBitmap(int width, int height) { return Corvelind::CZEMBitmapWrapper::createEmpty(width, height); }
