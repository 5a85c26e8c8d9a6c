// The kit-backed pixel cursor. Holds one kit reference per own reference, so the kit finishes
// with the pixels (writes a straight copy back, or tells the bitmap its memory changed) when the
// last one is released.
#pragma once

#include "gui/interfaces/ZEMBitmapPixelAcces.h"

namespace VSTGUI { class CBitmapPixelAccess; }

namespace Corvelind
{

class CZEMBitmapPixelAccessWrapper : public ZEMBitmapPixelAcces
{
public:
  // Takes over one reference of the kit accessor, which may be null.
  explicit CZEMBitmapPixelAccessWrapper(VSTGUI::CBitmapPixelAccess* kitAccess);
  CZEMBitmapPixelAccessWrapper(const CZEMBitmapPixelAccessWrapper&) = delete;
  CZEMBitmapPixelAccessWrapper& operator=(const CZEMBitmapPixelAccessWrapper&) = delete;
  ~CZEMBitmapPixelAccessWrapper() override;

  void remember() override;
  void forget() override;
  bool setPosition(uint32_t x, uint32_t y) override;
  bool nextPixel() override;
  bool previousPixel() override;
  uint32_t getX() override;
  uint32_t getY() override;
  void getColor(ColourRecord& out) override;
  void setColor(const ColourRecord& colour) override;
  bool getPixelMemory(ZEMPixelMemory& out) override;

private:
  VSTGUI::CBitmapPixelAccess* kitAccess = nullptr;
  int32_t count = 1;
};

}  // namespace Corvelind
