// A rectangular group of controls and further containers, as the GUI code sees it.
// Adding a control gives it its toolkit peer the first time; removing keeps both alive.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMBaseControl;
class ZEMBitmap;
class ZEMMasterGraphicalEngine;

class ZEMViewContainer
{
public:
  virtual ~ZEMViewContainer() {}
  virtual void setViewSize(const ZEMRect& rect) = 0;
  virtual ZEMRect getViewSize() = 0;
  virtual void setBackgroundBitmap(ZEMBitmap* bitmap) = 0;
  virtual void setBackgroundBitmapId(int resourceId) = 0;
  virtual void setBackgroundColor(const ColourRecord& colour) = 0;
  // Painted over every redrawn area after the children while its alpha is above 0.
  virtual void setOverlayColor(const ColourRecord& colour) = 0;
  virtual void setAlphaValue(float alpha) = 0;
  virtual void setMouseEnabled(bool enabled) = 0;
  virtual void setMouseableArea(const ZEMRect& rect) = 0;
  virtual bool isAttached() = 0;
  // Process-wide: every engine-made container redraws again after each draw.
  virtual void setContinuousRedraw(bool on) = 0;
  virtual bool addViewContainer(ZEMViewContainer* child) = 0;
  virtual bool addControl(ZEMBaseControl* control) = 0;
  virtual bool removeViewContainer(ZEMViewContainer* child) = 0;
  virtual bool removeControl(ZEMBaseControl* control) = 0;
  // Tag of the view under the point, -1 when there is none.
  virtual int getTagAt(const ZEMPoint& point, bool deep) = 0;
  virtual bool containsViewContainer(ZEMViewContainer* child, bool deep) = 0;
  virtual bool containsControl(ZEMBaseControl* control, bool deep) = 0;
  // The graphical engine that made the container, for controls that open pop-ups through it;
  // null for a container that knows none.
  virtual ZEMMasterGraphicalEngine* getGraphicalEngine() { return nullptr; }
};
