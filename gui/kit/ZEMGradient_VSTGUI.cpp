// Kit-backed gradient.
#include "gui/kit/ZEMGradient_VSTGUI.h"

#include "gui/interfaces/ColourRecord.h"
#include "vstgui/lib/cgradient.h"

namespace Corvelind
{
namespace
{
// Record fields go straight into the kit colour's components, with no scaling.
VSTGUI::CColor kitColour(const ColourRecord& c) { return VSTGUI::CColor(c.red, c.green, c.blue, c.alpha); }
}  // namespace

ZEMGradient_VSTGUI::~ZEMGradient_VSTGUI()
{
  // Releases the single kit reference this wrapper took over.
  if (kit)
    kit->forget();
  kit = nullptr;
}

ZEMGradient_VSTGUI* ZEMGradient_VSTGUI::create(double start1, double start2, const ColourRecord& c1,
                                              const ColourRecord& c2)
{
  VSTGUI::CGradient* kitGradient = VSTGUI::CGradient::create(start1, start2, kitColour(c1), kitColour(c2));
  // When the kit makes no gradient, no wrapper is made and the caller gets null.
  return kitGradient ? new ZEMGradient_VSTGUI(kitGradient) : nullptr;
}

void ZEMGradient_VSTGUI::addColorStop(double position, const ColourRecord& colour)
{
  if (!kit)
    return;
  // Clamps to 0..1; a NaN fails the first comparison and becomes 0. Example: -0.5 gives 0, 1.7
  // gives 1, 0.3 stays 0.3.
  const double p = !(position > 0.0) ? 0.0 : (position < 1.0 ? position : 1.0);
  kit->addColorStop(p, kitColour(colour));
}

// Deletes the wrapper itself, so it must have been made with new and must not be used afterwards.
void ZEMGradient_VSTGUI::release() { delete this; }

void ZEMGradient_VSTGUI::resetColors(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2)
{
  // The old gradient is released first; if the kit then makes none, kit stays null and later calls
  // do nothing.
  if (kit)
    kit->forget();
  kit = VSTGUI::CGradient::create(start1, start2, kitColour(c1), kitColour(c2));
}

}  // namespace Corvelind
