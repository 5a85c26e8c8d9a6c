// A font resource: a family name and a size in points.
#pragma once

#include "gui/interfaces/ZEMResource.h"

class ZEMFont : public ZEMResource
{
public:
  virtual const char* getName() = 0;
  virtual double getSize() = 0;
};
