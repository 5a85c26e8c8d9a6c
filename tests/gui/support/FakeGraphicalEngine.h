// A graphical engine without an editor: makes kit-less containers that peer their controls,
// keeps the containers added to the "frame" in a list, and answers a mouse position the test
// sets. Containers it makes belong to whoever asked for them.
#pragma once

#include <vector>

#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "tests/gui/support/PeeringContainer.h"

namespace zemtest
{

class FakeGraphicalEngine : public ZEMMasterGraphicalEngine
{
public:
  void setBackgroundBitmap(ZEMBitmap*) override {}
  void setBackgroundBitmapId(int) override {}
  void addViewContainer(ZEMViewContainer* container) override;
  void removeViewContainer(ZEMViewContainer* container) override;
  ZEMViewContainer* createViewContainer(const ZEMRect& rect) override;
  bool containsViewContainer(ZEMViewContainer* container, bool deep) override;
  ZEMBitmap* createBitmap(int, int) override { return nullptr; }
  ZEMPoint getMousePosition() override { return mouse; }
  int getMouseButtons() override { return buttons; }
  void setKnobMode(int mode) override;
  void automateParameter(int, double) override {}
  void setEditorSize(int, int) override {}
  void setResizeBatch(bool) override {}
  void invalidateAll() override {}
  ZEMBaseParametersController* getParametersController() override { return nullptr; }
  ZEMBaseEditor* getProductEditor() override { return nullptr; }
  bool moveFrameTo(double, double) override { return false; }
  bool getFrameScreenPosition(double& x, double& y) override
  {
    if (!frameOnScreen)
      return false;
    x = frameScreenPosition.x;
    y = frameScreenPosition.y;
    return true;
  }
  int onParameterMouseDown(int, const int&) override { return 0; }
  void attachPresetBarExtension(ZEMViewContainer*, ZEMBaseControl*) override {}
  void setHostDirty(bool) override {}

  ZEMPoint mouse{0.0, 0.0};
  int buttons = 0;                            // what getMouseButtons answers
  bool frameOnScreen = false;                 // getFrameScreenPosition answers only when set
  ZEMPoint frameScreenPosition{0.0, 0.0};
  bool editorOpen = true;                     // createViewContainer answers null while false
  std::vector<ZEMViewContainer*> inFrame;     // containers added and not removed
  std::vector<PeeringContainer*> made;        // every container made, in order
  int additions = 0;
  int removals = 0;
};

}  // namespace zemtest
