// A small graphical engine for peer tests: it is the kit control listener and the kit editor
// every peer reaches (as the editor host is), keeps an offscreen frame that can be opened and
// closed like the editor's window, and records what the peers tell it.
#pragma once

#include <string>
#include <vector>

#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/icontrollistener.h"
#include "vstgui/lib/vstguieditorinterface.h"

namespace zemtest
{

class FakeEngine : public ZEMMasterGraphicalEngine,
                   public VSTGUI::IControlListener,
                   public VSTGUI::VSTGUIEditorInterface
{
public:
  struct Change
  {
    int tag;
    float value;
  };

  ~FakeEngine() override;

  // An offscreen frame of the size, open; the views added to getFrame() become attached.
  VSTGUI::CFrame* openFrame(double width, double height);
  // Closes the frame (releasing every view in it), as the editor's close does.
  void closeFrame();

  std::vector<Change> changes;
  std::vector<std::string> tagNotices;  // "will 7", "did 7"
  std::vector<std::string> gestures;    // "begin 7", "change 7", "end 7", in order
  std::vector<Change> mouseDowns;       // onParameterMouseDown: tag and buttons
  int invalidateAllCount = 0;
  // Runs inside valueChanged, before the change is recorded (to look at the control then).
  void (*onValueChanged)(VSTGUI::CControl* control, void* context) = nullptr;
  void* onValueChangedContext = nullptr;

  // ---- kit listener
  void valueChanged(VSTGUI::CControl* control) override;
  void controlBeginEdit(VSTGUI::CControl* control) override;
  void controlEndEdit(VSTGUI::CControl* control) override;
  void controlTagWillChange(VSTGUI::CControl* control) override;
  void controlTagDidChange(VSTGUI::CControl* control) override;

  // ---- graphical engine: only what peers use does anything
  void setBackgroundBitmap(ZEMBitmap*) override {}
  void setBackgroundBitmapId(int) override {}
  void addViewContainer(ZEMViewContainer*) override {}
  void removeViewContainer(ZEMViewContainer*) override {}
  ZEMViewContainer* createViewContainer(const ZEMRect&) override { return nullptr; }
  bool containsViewContainer(ZEMViewContainer*, bool) override { return false; }
  ZEMBitmap* createBitmap(int, int) override { return nullptr; }
  ZEMPoint getMousePosition() override { return ZEMPoint{-1.0, -1.0}; }
  int getMouseButtons() override { return 0; }
  void setKnobMode(int) override {}
  void automateParameter(int, double) override {}
  void setEditorSize(int, int) override {}
  void setResizeBatch(bool) override {}
  void invalidateAll() override { ++invalidateAllCount; }
  ZEMBaseParametersController* getParametersController() override { return nullptr; }
  ZEMBaseEditor* getProductEditor() override { return nullptr; }
  bool moveFrameTo(double, double) override { return false; }
  bool getFrameScreenPosition(double&, double&) override { return false; }
  int onParameterMouseDown(int tag, const int& buttons) override;
  void attachPresetBarExtension(ZEMViewContainer*, ZEMBaseControl*) override {}
  void setHostDirty(bool) override {}
};

}  // namespace zemtest
