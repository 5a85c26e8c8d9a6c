// The kit-backed ZEMBitmap. A wrapper made from an image id or as a blank bitmap owns its kit
// bitmap and frees it when it goes; it is counted, so its holder may release it with forget
// (a control's background, the goniometer's history) or delete it (the process-wide holders).
// A wrapper over someone else's kit bitmap (an offscreen image) never frees that bitmap;
// an uncounted one ignores remember and forget and is deleted by its creator.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMBitmap.h"

namespace VSTGUI { class CBitmap; }

namespace Corvelind
{

class CZEMBitmapWrapper : public ZEMBitmap
{
public:
  // -1: no kit bitmap; any other id: a new CZEMBitmap for it, owned. Uncounted wrappers suit
  // bitmaps shared for the whole process, which a stray forget must never free.
  explicit CZEMBitmapWrapper(int32_t imageId, bool counted = true);
  // Wraps a kit bitmap without taking a reference of it.
  CZEMBitmapWrapper(VSTGUI::CBitmap* kitBitmap, bool counted);
  CZEMBitmapWrapper(const CZEMBitmapWrapper&) = delete;
  CZEMBitmapWrapper& operator=(const CZEMBitmapWrapper&) = delete;
  ~CZEMBitmapWrapper() override;

  // A blank bitmap of width x height points at two pixels a point, owned and counted.
  static CZEMBitmapWrapper* createEmpty(int32_t width, int32_t height);

  void remember() override;
  void forget() override;
  double getWidth() override;
  double getHeight() override;
  ZEMBitmapPixelAcces* createPixelAccess(bool alphaPremultiplied) override;
  ZEMBitmapPixelAcces* createReadOnlyPixelAccess(bool alphaPremultiplied) override;

  VSTGUI::CBitmap* getKitBitmap() const { return kitBitmap; }
  bool isCounted() const { return counted; }
  int32_t getCount() const { return count; }

private:
  ZEMBitmapPixelAcces* makePixelAccess(bool alphaPremultiplied, bool readOnly);

  VSTGUI::CBitmap* kitBitmap = nullptr;
  int32_t count = 1;
  bool counted = false;
  bool ownsKitBitmap = false;
};

}  // namespace Corvelind
