// The kit-backed gradient, usable with either kit-backed draw context. Holds the one kit
// reference its kit gradient was made with (or none, when the kit made none).
#pragma once

#include "gui/interfaces/ZEMGradient.h"

namespace VSTGUI { class CGradient; }

namespace Corvelind
{

class ZEMGradient_VSTGUI : public ZEMGradient
{
public:
  // Takes over the kit gradient's reference.
  explicit ZEMGradient_VSTGUI(VSTGUI::CGradient* kitGradient) : kit(kitGradient) {}
  ZEMGradient_VSTGUI(const ZEMGradient_VSTGUI&) = delete;
  ZEMGradient_VSTGUI& operator=(const ZEMGradient_VSTGUI&) = delete;
  ~ZEMGradient_VSTGUI() override;

  // Null when the kit makes no gradient.
  static ZEMGradient_VSTGUI* create(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2);

  void addColorStop(double position, const ColourRecord& colour) override;
  void release() override;
  void resetColors(double start1, double start2, const ColourRecord& c1, const ColourRecord& c2) override;

  VSTGUI::CGradient* getKitGradient() const { return kit; }

private:
  VSTGUI::CGradient* kit = nullptr;
};

}  // namespace Corvelind
