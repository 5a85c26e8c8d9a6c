// Font scaling shared by the text controls.
#include "gui/controls/ZEMScaledFont.h"

#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMResourceFactory.h"

bool scaleControlFont(ZEMFont*& font, ZEMFont*& scalingBase, double factor)
{
  if (!scalingBase)
  {
    if (!font)
      return false;
    scalingBase = font;
    scalingBase->remember();
  }
  const char* name = scalingBase->getName();
  if (!name)
    return false;
  ZEMFont* scaled = createFont(name, scalingBase->getSize() * factor, 0);
  if (!scaled)
    return false;
  if (font)
    font->forget();
  font = scaled;  // the creation reference is the one the control holds
  return true;
}
