// A kit bitmap made from an embedded image id. Its pixels are decoded on first use (drawing or
// measuring), at two pixels a point; an id without image gives a blank 400 x 350 pixel bitmap.
// Blank bitmaps for offscreen drawing are made with pixels at once and take running ids from
// 1,000,000 on, which never meet an id of the image table.
#pragma once

#include <cstdint>

#include "vstgui/lib/cbitmap.h"

class CZEMBitmap : public VSTGUI::CBitmap
{
public:
  static constexpr int32_t kFirstBlankBitmapId = 1000000;

  explicit CZEMBitmap(int32_t imageId);
  // A blank bitmap of pixelWidth x pixelHeight pixels at two pixels a point, with the next
  // running id; sizes below one pixel give a bitmap without pixels.
  static CZEMBitmap* createBlank(int32_t pixelWidth, int32_t pixelHeight);

  void draw(VSTGUI::CDrawContext* context, const VSTGUI::CRect& rect, const VSTGUI::CPoint& offset = VSTGUI::CPoint(0, 0),
            float alpha = 1.f) override;
  VSTGUI::CCoord getWidth() const override;
  VSTGUI::CCoord getHeight() const override;

  // Decodes the image once; later calls do nothing.
  void loadPlatformBitmap();

  int32_t getImageId() const { return imageId; }
  bool isPlatformBitmapLoaded() const { return loaded; }

private:
  CZEMBitmap(int32_t pixelWidth, int32_t pixelHeight, int32_t id);

  bool loaded = false;
  int32_t imageId;
};
