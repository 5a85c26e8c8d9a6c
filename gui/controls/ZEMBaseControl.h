// The toolkit-neutral base of every control and display: a normalised value, a tag (parameter id
// or panel command), its rectangles and colours, mouse handling and drawing through
// ZEMDrawContext. Its only link to the screen is its peer, which the view container builds by
// the control's kind when the control is first added; the peer owns and finally deletes it.
#pragma once

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMControlTypes.h"
#include "gui/interfaces/ZEMGeometry.h"

class ZEMBitmap;
class ZEMDrawContext;
class ZEMEngineView;
class ZEMViewContainer;

class ZEMBaseControl
{
public:
  static constexpr int kTooltipBufferSize = 512;  // 511 characters and the terminator

  // The third argument is accepted for the callers' sake and not used.
  ZEMBaseControl(const ZEMRect& rect, int tag, void* reserved, ControlKind kind);
  ZEMBaseControl(const ZEMBaseControl&) = delete;
  ZEMBaseControl& operator=(const ZEMBaseControl&) = delete;
  virtual ~ZEMBaseControl();

  // Ignored while editing and for non-finite values; otherwise clamped to 0..1 and shown.
  virtual void setValue(double v);
  // Negative tags are ignored.
  virtual void setTag(int newTag);
  virtual void beginEdit();
  // Reports the value to the editor host through the peer.
  virtual void valueChanged();
  virtual void endEdit();
  virtual bool isEditing();
  virtual void setDefaultValue(double v);
  virtual double getDefaultValue();
  // Also sets the mouseable area to the same rectangle.
  virtual void setViewSize(const ZEMRect& rect);
  // Resizes from the creation rectangle, keeping the current top-left corner.
  virtual void setScale(double factor);
  virtual void draw(ZEMDrawContext* context);
  // Takes over the reference handed in; null is ignored; a replaced bitmap is released.
  virtual void setBackground(ZEMBitmap* bitmap);
  virtual MouseResult onMouseDown(ZEMPoint& where, int& buttons);
  virtual MouseResult onMouseMoved(ZEMPoint& where, int& buttons);
  virtual MouseResult onMouseUp(ZEMPoint& where, int& buttons);
  virtual MouseResult onMouseEntered(ZEMPoint& where, int& buttons);
  virtual MouseResult onMouseExited(ZEMPoint& where, int& buttons);
  virtual bool onWheel(ZEMPoint& where, const float& distance, int& buttons);
  virtual void setMouseableArea(const ZEMRect& rect);
  virtual ZEMRect& getMouseableArea(ZEMRect& out);
  virtual void setValueAndNotify(double v);

  // Passes the colour to the peer, then stores it (both triples).
  void setBackColour(const ColourRecord& colour);
  // Keeps at most 511 characters; null clears the text. A tooltip set before the control has
  // a peer reaches the peer when it is built.
  void setTooltipText(const char* text);

  double getValue() const { return value; }
  int getTag() const { return tag; }
  ControlKind getKind() const { return kind; }
  const ZEMRect& getViewSize() const { return viewRect; }
  const ZEMRect& getCreationRect() const { return creationRect; }
  double getMinimum() const { return minimum; }
  double getMaximum() const { return maximum; }
  bool isHovered() const { return hover; }
  const ColourRecord& getBackColour() const { return backColour; }
  ZEMBitmap* getBackground() const { return background; }
  // Null until a tooltip was set.
  const char* getTooltipText() const { return tooltipText; }
  bool getReportMouseDown() const { return reportMouseDown; }
  void setReportMouseDown(bool report) { reportMouseDown = report; }

  ZEMEngineView* getPeer() const { return peer; }
  void setPeer(ZEMEngineView* newPeer) { peer = newPeer; }
  ZEMViewContainer* getParentContainer() const { return parentContainer; }
  void setParentContainer(ZEMViewContainer* container) { parentContainer = container; }

  // Asks the peer to redraw the control at the next update; nothing without a peer.
  void invalidate();

protected:
  ColourRecord backColour;
  ZEMBitmap* background = nullptr;
  ZEMRect viewRect;
  ZEMRect mouseableRect;
  double value = 0.0;
  int tag = 0;
  ControlKind kind = kControlKindNone;
  bool hover = false;
  double defaultValue = 0.0;
  double minimum = 0.0;
  double maximum = 1.0;
  bool editing = false;
  bool reportMouseDown = true;
  ZEMEngineView* peer = nullptr;
  char* tooltipText = nullptr;
  ZEMRect creationRect;
  ZEMViewContainer* parentContainer = nullptr;
};
