// Kit-backed font resource and the neutral font maker.
#include "gui/kit/CZEMFontWrapper.h"

#include "gui/kit/CZEMFontDesc.h"
#include "gui/interfaces/ZEMResourceFactory.h"

namespace Corvelind
{

// A null name leaves kitFont null, so getName returns null and getSize 0.
CZEMFontWrapper::CZEMFontWrapper(const char* name, double size, int32_t style)
{
  if (name)
    kitFont = new CZEMFontDesc(name, size, style);
}

CZEMFontWrapper::~CZEMFontWrapper()
{
  CZEMFontDesc* kit = kitFont;
  kitFont = nullptr;
  if (kit)
    kit->forget();
}

void CZEMFontWrapper::remember()
{
  if (kitFont)
    kitFont->remember();
  ++count;
}

void CZEMFontWrapper::forget()
{
  if (kitFont)
  {
    CZEMFontDesc* kit = kitFont;
    // On the last reference the member is cleared before the kit font is released, so getName and
    // getSize cannot reach it afterwards.
    if (count == 1)
      kitFont = nullptr;  // this forget releases the kit font's last reference
    kit->forget();
  }
  // At zero this wrapper is deleted; the destructor then finds kitFont null and releases nothing
  // more.
  if (--count == 0)
    delete this;
}

const char* CZEMFontWrapper::getName() { return kitFont ? kitFont->getName().data() : nullptr; }

double CZEMFontWrapper::getSize() { return kitFont ? kitFont->getSize() : 0.0; }

}  // namespace Corvelind

ZEMFont* createFont(const char* name, double size, int style) { return new Corvelind::CZEMFontWrapper(name, size, style); }
