// The kit-backed ZEMFont. Every remember and forget is passed on to the kit font, so the kit
// font's count follows the wrapper's; the last forget deletes both.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMFont.h"

class CZEMFontDesc;

namespace Corvelind
{

class CZEMFontWrapper : public ZEMFont
{
public:
  // A null name gives a wrapper without kit font.
  CZEMFontWrapper(const char* name, double size, int32_t style);
  CZEMFontWrapper(const CZEMFontWrapper&) = delete;
  CZEMFontWrapper& operator=(const CZEMFontWrapper&) = delete;
  ~CZEMFontWrapper() override;

  void remember() override;
  void forget() override;
  const char* getName() override;
  double getSize() override;

  CZEMFontDesc* getKitFont() const { return kitFont; }
  int32_t getCount() const { return count; }

private:
  CZEMFontDesc* kitFont = nullptr;
  int32_t count = 1;
};

}  // namespace Corvelind
