// The kit container behind every engine-made view container: a kit view container with an
// overlay colour painted over every redrawn area after the children, a process-wide switch
// that makes every such container redraw itself after each draw, and a parking place for views
// taken out of it for a while (a removed control's peer, a removed child container): they stay
// alive for a later re-add and are released with the container when the editor closes.
#pragma once

#include <vector>

#include "vstgui/lib/cviewcontainer.h"

namespace Corvelind
{

class CZEMViewContainer : public VSTGUI::CViewContainer
{
public:
  explicit CZEMViewContainer(const VSTGUI::CRect& size);
  ~CZEMViewContainer() noexcept override;

  static void setContinuousRedraw(bool on);
  static bool getContinuousRedraw();

  void setOverlayColor(const VSTGUI::CColor& colour) { overlay = colour; }
  const VSTGUI::CColor& getOverlayColor() const { return overlay; }

  void drawRect(VSTGUI::CDrawContext* context, const VSTGUI::CRect& updateRect) override;

  // Takes a view out of this container and keeps its reference until it is added again
  // somewhere or this container goes. False when the view is not a direct child.
  bool parkView(VSTGUI::CView* view);
  // Gives the reference of a parked view (parked in any container) back to the caller, who
  // adds it again; false when the view is not parked anywhere.
  static bool unparkView(VSTGUI::CView* view);
  bool isParked(VSTGUI::CView* view) const;
  // Whether any container keeps the view parked (and so holds its reference).
  static bool isParkedAnywhere(VSTGUI::CView* view);
  // How many such containers exist.
  static int getLiveCount();

private:
  VSTGUI::CColor overlay{0, 0, 0, 0};
  std::vector<VSTGUI::CView*> parked;
};

}  // namespace Corvelind
