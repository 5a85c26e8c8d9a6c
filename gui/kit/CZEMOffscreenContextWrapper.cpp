// Offscreen context on the kit.
#include "gui/kit/CZEMOffscreenContextWrapper.h"

#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/ZEMKitConversions.h"
#include "vstgui/lib/coffscreencontext.h"

namespace Corvelind
{
namespace
{
// Drawing rules for pictures drawn at twice their size, handed to the base before any drawing
// happens.
ZEMKitDrawingConventions offscreenConventions()
{
  ZEMKitDrawingConventions c;
  c.lineWidthFactor = 0.5;
  c.doubledBitmapRect = true;
  c.widenedRotatedBox = false;
  return c;
}
}  // namespace

CZEMOffscreenContextWrapper::CZEMOffscreenContextWrapper(VSTGUI::COffscreenContext* kit)
  : ZEMKitDrawing<ZEMOffscreenContext>(offscreenConventions()), kitContext(kit)
{
}

CZEMOffscreenContextWrapper::~CZEMOffscreenContextWrapper()
{
  if (kitContext)
    kitContext->forget();
  kitContext = nullptr;
}

VSTGUI::CDrawContext* CZEMOffscreenContextWrapper::getKitContext() const { return kitContext; }

// A wrapper without kit context never counts up, so its first forget deletes it.
void CZEMOffscreenContextWrapper::remember()
{
  if (kitContext)
    ++count;
}

void CZEMOffscreenContextWrapper::forget()
{
  // The destructor then releases the kit context's taken-over reference.
  if (--count <= 0)
    delete this;
}

void CZEMOffscreenContextWrapper::setOrigin(const ZEMPoint& point) { origin = point; }

void CZEMOffscreenContextWrapper::copyTo(ZEMDrawContext* target, const ZEMRect& dest)
{
  // Only targets that can hand out a kit context are drawn into; the copy is skipped without an
  // image or when the target is this same context.
  ZEMKitContextHolder* holder = dynamic_cast<ZEMKitContextHolder*>(target);
  VSTGUI::CDrawContext* targetContext = holder ? holder->getKitContext() : nullptr;
  VSTGUI::CBitmap* image = kitContext ? kitContext->getBitmap() : nullptr;
  if (!targetContext || !image || targetContext == kitContext)
    return;
  // The whole offscreen image is drawn into dest with no offset and full alpha.
  image->draw(targetContext, kitRect(dest), VSTGUI::CPoint(0.0, 0.0), 1.0f);
}

ZEMBitmap* CZEMOffscreenContextWrapper::getBitmap()
{
  if (!kitContext || !kitContext->getBitmap())
    return nullptr;
  // Counted and not owning: the caller's forget frees the wrapper, while the bitmap stays the
  // context's.
  return new CZEMBitmapWrapper(kitContext->getBitmap(), true);
}

}  // namespace Corvelind
