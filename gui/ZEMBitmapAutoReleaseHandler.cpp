// Process-wide bitmap holder.
#include "gui/ZEMBitmapAutoReleaseHandler.h"

#include "gui/ZEMBitmap.h"

ZEMBitmapAutoReleaseHandler::~ZEMBitmapAutoReleaseHandler()
{
  if (held)
  {
    // The pointer is cleared before the delete, so held never points at a bitmap that is being
    // destroyed.
    ZEMBitmap* b = held;
    held = nullptr;
    delete b;
  }
}
