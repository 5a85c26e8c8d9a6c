// A draw context over an off-screen image, copied into another context when done.
// Reference counted: one reference at creation, the last forget deletes it.
#pragma once

#include "gui/interfaces/ZEMDrawContext.h"

class ZEMOffscreenContext : public ZEMDrawContext
{
public:
  virtual void remember() = 0;
  virtual void forget() = 0;
  virtual void setOrigin(const ZEMPoint& origin) = 0;
  // Draws the image into the target context in dest; the target is a control's context
  // during that control's draw.
  virtual void copyTo(ZEMDrawContext* target, const ZEMRect& dest) = 0;
  // A new bitmap over the image, valid while this context lives; release it with forget first.
  virtual ZEMBitmap* getBitmap() = 0;
};
