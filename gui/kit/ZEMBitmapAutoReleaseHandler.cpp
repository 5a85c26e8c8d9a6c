// Process-wide bitmap holder.
#include "gui/kit/ZEMBitmapAutoReleaseHandler.h"

#include "gui/interfaces/ZEMBitmap.h"

ZEMBitmapAutoReleaseHandler::~ZEMBitmapAutoReleaseHandler()
{
  // The pointer is cleared before delete, so get() returns null while the bitmap is destroyed.
  if (held)
  {
    ZEMBitmap* b = held;
    held = nullptr;
    delete b;
  }
}
