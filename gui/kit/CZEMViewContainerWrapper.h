// The kit-backed ZEMViewContainer over a CZEMViewContainer. Adding a control builds its peer
// the first time (createEngineView) and re-adds that peer later; removing keeps it for reuse.
// The wrapper owns neither the kit container (the view tree does) nor the controls.
#pragma once

#include "gui/interfaces/ZEMViewContainer.h"

namespace VSTGUI
{
class CView;
class IControlListener;
}  // namespace VSTGUI

class ZEMMasterGraphicalEngine;

namespace Corvelind
{

class CZEMViewContainer;

class CZEMViewContainerWrapper : public ZEMViewContainer
{
public:
  CZEMViewContainerWrapper(ZEMMasterGraphicalEngine* engine, CZEMViewContainer* kitContainer,
                           VSTGUI::IControlListener* controlListener);
  CZEMViewContainerWrapper(const CZEMViewContainerWrapper&) = delete;
  CZEMViewContainerWrapper& operator=(const CZEMViewContainerWrapper&) = delete;
  ~CZEMViewContainerWrapper() override;

  void setViewSize(const ZEMRect& rect) override;
  ZEMRect getViewSize() override;
  void setBackgroundBitmap(ZEMBitmap* bitmap) override;
  void setBackgroundBitmapId(int resourceId) override;
  void setBackgroundColor(const ColourRecord& colour) override;
  void setOverlayColor(const ColourRecord& colour) override;
  void setAlphaValue(float alpha) override;
  void setMouseEnabled(bool enabled) override;
  void setMouseableArea(const ZEMRect& rect) override;
  bool isAttached() override;
  void setContinuousRedraw(bool on) override;
  bool addViewContainer(ZEMViewContainer* child) override;
  bool addControl(ZEMBaseControl* control) override;
  bool removeViewContainer(ZEMViewContainer* child) override;
  bool removeControl(ZEMBaseControl* control) override;
  // The point is in the container's parent coordinates, as the container's own rectangle.
  int getTagAt(const ZEMPoint& point, bool deep) override;
  bool containsViewContainer(ZEMViewContainer* child, bool deep) override;
  bool containsControl(ZEMBaseControl* control, bool deep) override;
  // The engine that made the container (pop-up menus open through it).
  ZEMMasterGraphicalEngine* getGraphicalEngine() override { return engine; }

  ZEMMasterGraphicalEngine* getEngine() const { return engine; }
  CZEMViewContainer* getKitContainer() const { return kitContainer; }
  VSTGUI::IControlListener* getControlListener() const { return controlListener; }
  // Marks a container that the editor host adds to the frame itself.
  bool isFrameContainer() const { return frameContainer; }
  void setFrameContainer(bool on) { frameContainer = on; }

  // The kit view of a control's peer by the control's kind; null without peer.
  static VSTGUI::CView* kitViewOfPeer(ZEMBaseControl* control);
  // Whether the wrapper still exists (the editor host frees at close only the wrappers it made
  // that nobody else has freed, such as an option menu handler's own).
  static bool isLive(const CZEMViewContainerWrapper* wrapper);
  static int getLiveCount();

private:
  ZEMMasterGraphicalEngine* engine = nullptr;
  bool frameContainer = false;
  CZEMViewContainer* kitContainer = nullptr;
  VSTGUI::IControlListener* controlListener = nullptr;
};

}  // namespace Corvelind
