// Embedded-image bitmap: decoded on first use, blank when the table lacks the id.
#include "gui/kit/CZEMBitmap.h"

#include "resources/findEmbeddedImage.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/platform/iplatformfactory.h"

namespace
{
// Pixels are decoded lazily, on the first draw or size query, rather than when the bitmap is made.
constexpr double kImageScaleFactor = 2.0;         // every image is stored at two pixels a point
// 400 by 350 pixels at scale 2 gives the documented blank bitmap of 200 by 175 points.
constexpr double kMissingImageWidthPixels = 400.0;
constexpr double kMissingImageHeightPixels = 350.0;

// Running id of blank bitmaps; GUI thread only.
int32_t nextBlankBitmapId = CZEMBitmap::kFirstBlankBitmapId;
}  // namespace

CZEMBitmap::CZEMBitmap(int32_t id) : VSTGUI::CBitmap(VSTGUI::CResourceDescription(id)), imageId(id) {}

// Marked loaded, so the embedded-image table is never asked for this id; a size below one pixel
// leaves the bitmap without pixels.
CZEMBitmap::CZEMBitmap(int32_t pixelWidth, int32_t pixelHeight, int32_t id)
  : VSTGUI::CBitmap(VSTGUI::CResourceDescription(id)), loaded(true), imageId(id)
{
  if (pixelWidth < 1 || pixelHeight < 1)
    return;
  VSTGUI::PlatformBitmapPtr pixels = VSTGUI::getPlatformFactory().createBitmap(VSTGUI::CPoint(pixelWidth, pixelHeight));
  if (pixels)
  {
    pixels->setScaleFactor(kImageScaleFactor);
    addBitmap(pixels);
  }
}

CZEMBitmap* CZEMBitmap::createBlank(int32_t pixelWidth, int32_t pixelHeight)
{
  // Each blank bitmap gets the next id, counting up from kFirstBlankBitmapId.
  return new CZEMBitmap(pixelWidth, pixelHeight, nextBlankBitmapId++);
}

void CZEMBitmap::loadPlatformBitmap()
{
  if (loaded)
    return;
  loaded = true;  // whatever happens below, the table is asked once
  const VSTGUI::IPlatformFactory& factory = VSTGUI::getPlatformFactory();
  uint32_t byteCount = 0;
  const unsigned char* bytes = findEmbeddedImage(imageId, &byteCount);
  // When the id has no embedded image, a blank bitmap of the missing-image size is made instead.
  VSTGUI::PlatformBitmapPtr pixels =
      bytes ? factory.createBitmapFromMemory(bytes, byteCount)
            : factory.createBitmap(VSTGUI::CPoint(kMissingImageWidthPixels, kMissingImageHeightPixels));
  if (!pixels)
    return;
  pixels->setScaleFactor(kImageScaleFactor);
  addBitmap(pixels);
}

void CZEMBitmap::draw(VSTGUI::CDrawContext* context, const VSTGUI::CRect& rect, const VSTGUI::CPoint& offset,
                      float alpha)
{
  loadPlatformBitmap();
  if (!context)
    return;
  // The clip is the current clip intersected with rect for this scope only; when that intersection
  // is empty, nothing is drawn.
  VSTGUI::ConcatClip clip(*context, rect);
  if (!clip.isEmpty())
    context->drawBitmap(this, rect, offset, alpha);
}

VSTGUI::CCoord CZEMBitmap::getWidth() const
{
  // Loading is lazy, so a const size query may be the first use that decodes the pixels.
  const_cast<CZEMBitmap*>(this)->loadPlatformBitmap();
  return VSTGUI::CBitmap::getWidth();
}

VSTGUI::CCoord CZEMBitmap::getHeight() const
{
  const_cast<CZEMBitmap*>(this)->loadPlatformBitmap();
  return VSTGUI::CBitmap::getHeight();
}
