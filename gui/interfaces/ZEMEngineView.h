// The toolkit peer of one control, as the control sees it. Not a pure interface: the peer holds
// its control, and destroying the peer deletes the control, so a control never outlives it.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMBaseControl;
class ZEMOffscreenContext;

class ZEMEngineView
{
public:
  ZEMEngineView() = default;
  ZEMEngineView(const ZEMEngineView&) = delete;
  ZEMEngineView& operator=(const ZEMEngineView&) = delete;
  // Clears the control's peer pointer, then deletes the control.
  virtual ~ZEMEngineView();

  virtual void invalidate() = 0;
  // The control's value goes to the kit control, whose listener (the editor host) hears of it.
  virtual void notifyValueChanged() = 0;
  // Null is ignored.
  virtual void setTooltipText(const char* text) = 0;
  virtual void setBackColor(const ColourRecord& colour) = 0;
  virtual void setValue(double value) = 0;
  virtual void setViewSize(const ZEMRect& rect) = 0;
  virtual bool isAttached() = 0;
  // A new offscreen context (one reference) of width x height points at scale pixels a point.
  virtual ZEMOffscreenContext* createOffscreenContext(double width, double height, double scale) = 0;
  // Negative tags are ignored.
  virtual void setTag(int tag) = 0;
  virtual int getTag() = 0;
  virtual void setMouseableArea(const ZEMRect& rect) = 0;

  ZEMBaseControl* getControl() const { return control; }
  void setControl(ZEMBaseControl* served) { control = served; }

protected:
  ZEMBaseControl* control = nullptr;
};
