// The kit-backed offscreen context. Its conventions differ from the control peer's so that a
// picture drawn at twice its size lines up with the control: line widths are halved, bitmaps
// go into 2 x dest + origin, the origin moves part of the operations, and the rotated-text box
// is filled whatever its alpha. Counted: the last forget releases the kit context; a context
// made without kit context never counts up, so its first forget deletes it.
#pragma once

#include <cstdint>

#include "gui/kit/ZEMKitDrawing.h"

namespace VSTGUI { class COffscreenContext; }

namespace Corvelind
{

class CZEMOffscreenContextWrapper : public ZEMKitDrawing<ZEMOffscreenContext>
{
public:
  // Takes over one reference of the kit context, which may be null.
  explicit CZEMOffscreenContextWrapper(VSTGUI::COffscreenContext* kitContext);
  CZEMOffscreenContextWrapper(const CZEMOffscreenContextWrapper&) = delete;
  CZEMOffscreenContextWrapper& operator=(const CZEMOffscreenContextWrapper&) = delete;
  ~CZEMOffscreenContextWrapper() override;

  void remember() override;
  void forget() override;
  void setOrigin(const ZEMPoint& point) override;
  void copyTo(ZEMDrawContext* target, const ZEMRect& dest) override;
  ZEMBitmap* getBitmap() override;

  VSTGUI::CDrawContext* getKitContext() const override;
  int32_t getCount() const { return count; }

private:
  VSTGUI::COffscreenContext* kitContext = nullptr;
  int32_t count = 1;
};

}  // namespace Corvelind
