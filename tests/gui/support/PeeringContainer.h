// A view container without a kit that behaves like the real one towards controls: adding a
// control the first time gives it a recording peer (kept for later adds), removing detaches
// the peer and keeps it, and the container owns the peers it made, so destroying it destroys
// their controls, as closing an editor does. It can name a graphical engine.
#pragma once

#include <vector>

#include "gui/interfaces/ZEMViewContainer.h"
#include "tests/gui/support/EditingPeer.h"

namespace zemtest
{

class PeeringContainer : public ZEMViewContainer
{
public:
  explicit PeeringContainer(const ZEMRect& rect = ZEMRect{0.0, 0.0, 1000.0, 1000.0},
                            ZEMMasterGraphicalEngine* engine = nullptr);
  ~PeeringContainer() override;

  void setViewSize(const ZEMRect& rect) override { viewSizes.push_back(rect); size = rect; }
  ZEMRect getViewSize() override { return size; }
  void setBackgroundBitmap(ZEMBitmap*) override {}
  void setBackgroundBitmapId(int) override {}
  void setBackgroundColor(const ColourRecord& colour) override { backgroundColours.push_back(colour); }
  void setOverlayColor(const ColourRecord&) override {}
  void setAlphaValue(float) override {}
  void setMouseEnabled(bool) override {}
  void setMouseableArea(const ZEMRect&) override {}
  bool isAttached() override { return true; }
  void setContinuousRedraw(bool) override {}
  bool addViewContainer(ZEMViewContainer* child) override;
  bool addControl(ZEMBaseControl* control) override;
  bool removeViewContainer(ZEMViewContainer* child) override;
  bool removeControl(ZEMBaseControl* control) override;
  int getTagAt(const ZEMPoint&, bool) override { return -1; }
  bool containsViewContainer(ZEMViewContainer* child, bool deep) override;
  bool containsControl(ZEMBaseControl* control, bool deep) override;
  ZEMMasterGraphicalEngine* getGraphicalEngine() override { return engine; }

  // The peer the container made for a control, null when it made none.
  EditingPeer* peerOf(ZEMBaseControl* control) const;

  ZEMRect size;
  ZEMMasterGraphicalEngine* engine;
  std::vector<ZEMBaseControl*> shown;          // controls currently in the container
  std::vector<ZEMViewContainer*> children;     // child containers currently in it
  std::vector<ZEMRect> viewSizes;
  std::vector<ColourRecord> backgroundColours;
  int adds = 0;
  int removals = 0;

private:
  std::vector<EditingPeer*> peers;  // owned
};

}  // namespace zemtest
