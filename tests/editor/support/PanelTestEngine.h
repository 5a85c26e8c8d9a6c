// A graphical engine for panel tests: kit-less containers that peer their controls (and tell
// whether the mouse is enabled and whether they are attached), a record of the edits and sizes
// the panel asks for, and, like the format adapters, the echo of pseudo ids back to the panel.
// It owns every container it made and deletes them when it goes, as the editor host releases
// what it made when the editor closes.
#pragma once

#include <vector>

#include "tests/gui/support/FakeGraphicalEngine.h"

class ZEMBaseEditor;

namespace zemtest
{

class PanelContainer : public PeeringContainer
{
public:
  using PeeringContainer::PeeringContainer;
  void setMouseEnabled(bool enabled) override { mouseEnabled = enabled; }
  bool isAttached() override { return attached; }
  bool mouseEnabled = true;
  bool attached = true;
};

class PanelTestEngine : public FakeGraphicalEngine
{
public:
  struct Edit
  {
    int id;
    double value;
  };
  struct Size
  {
    int width;
    int height;
  };

  ~PanelTestEngine() override;

  ZEMViewContainer* createViewContainer(const ZEMRect& rect) override;
  void automateParameter(int id, double value) override;
  void setEditorSize(int width, int height) override { sizes.push_back(Size{width, height}); }
  ZEMBaseEditor* getProductEditor() override { return editor; }

  // The container made n-th (0: main, 1: About, 2: About overlay, in the panel's order).
  PanelContainer* madeContainer(size_t n) const;
  bool isInFrame(ZEMViewContainer* container) const;
  // Deletes every container made so far, as closing the editor's frame does.
  void releaseMade();

  ZEMBaseEditor* editor = nullptr;  // receives the echo of pseudo ids 105..110 when set
  std::vector<Edit> edits;
  std::vector<Size> sizes;
};

}  // namespace zemtest
