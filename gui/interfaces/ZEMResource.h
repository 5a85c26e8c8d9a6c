// A reference-counted graphical resource (bitmap, font). A new resource has one reference;
// remember adds one, forget drops one, and the last forget gives up the kit object and deletes
// the resource. Some bitmap wrappers are uncounted: their creator deletes them instead.
#pragma once

class ZEMResource
{
public:
  virtual ~ZEMResource() {}
  virtual void remember() = 0;
  virtual void forget() = 0;
};
