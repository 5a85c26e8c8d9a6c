// The editor as all GUI code sees it: it creates view containers and bitmaps, reports the
// mouse, sizes the editor, forwards GUI edits to the host and carries values to the panels.
// The editor host implements it on the kit; the format adapters' editors override a few slots.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class ZEMBaseControl;
class ZEMBaseEditor;
class ZEMBaseParametersController;
class ZEMBitmap;
class ZEMViewContainer;

class ZEMMasterGraphicalEngine
{
public:
  virtual ~ZEMMasterGraphicalEngine() {}

  virtual void setBackgroundBitmap(ZEMBitmap* bitmap) = 0;
  virtual void setBackgroundBitmapId(int imageId) = 0;
  virtual void addViewContainer(ZEMViewContainer* container) = 0;
  virtual void removeViewContainer(ZEMViewContainer* container) = 0;
  // Null while the editor is closed.
  virtual ZEMViewContainer* createViewContainer(const ZEMRect& rect) = 0;
  virtual bool containsViewContainer(ZEMViewContainer* container, bool deep) = 0;
  // A new bitmap owned by the caller, who releases it with forget (a control given it as its
  // background does so); null for a variant other than 0.
  virtual ZEMBitmap* createBitmap(int imageId, int variant) = 0;
  virtual ZEMPoint getMousePosition() = 0;
  // Button bits as controls receive them (masked with 0x7fe); 0 while the mouse is elsewhere.
  virtual int getMouseButtons() = 0;
  virtual void setKnobMode(int mode) = 0;
  // An edit of a parameter (or a pseudo id) made in the GUI, for the host.
  virtual void automateParameter(int id, double value) = 0;
  virtual void setEditorSize(int width, int height) = 0;
  virtual void setResizeBatch(bool begin) = 0;
  // Redraws the whole editor.
  virtual void invalidateAll() = 0;
  virtual ZEMBaseParametersController* getParametersController() = 0;
  virtual ZEMBaseEditor* getProductEditor() = 0;
  virtual bool moveFrameTo(double x, double y) = 0;
  virtual bool getFrameScreenPosition(double& x, double& y) = 0;
  // A control's mouse-down, for hosts that want to hear of it; the answer is ignored.
  virtual int onParameterMouseDown(int tag, const int& buttons) = 0;
  virtual void attachPresetBarExtension(ZEMViewContainer* container, ZEMBaseControl* control) = 0;
  virtual void setHostDirty(bool dirty) = 0;
};
