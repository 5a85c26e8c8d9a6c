// A horizontal fader with two handles that bound a band, kept apart by a minimum gap, with a
// text field under each end. Dragging a handle reports under that handle's own tag (5 for the
// lower, 6 for the upper) until the release; dragging the band between them, or anything else,
// reports under the control's own tag 9. The owner reads and writes the positions and texts.
#pragma once

#include "gui/controls/cLCDvectorFader.h"

class ZEMTextEdit;
class ZEMViewContainer;

class cLCDvectorFaderDuoWithEditBox : public cLCDvectorFader
{
public:
  static constexpr int kBoundaryTextSize = 64;  // 63 characters and the terminator
  static constexpr int kLowerEditTag = 31;
  static constexpr int kUpperEditTag = 34;

  // Makes both edit boxes and adds them, then the fader itself, to the container.
  cLCDvectorFaderDuoWithEditBox(ZEMViewContainer* container, const ZEMRect& rect);
  ~cLCDvectorFaderDuoWithEditBox() override;

  void setScale(double factor) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  void setTextColour(const ColourRecord& colour) override;
  void setTextFont(ZEMFont* font) override;
  void setValueText(const char* text) override;
  // The first edit box's text as the user typed it.
  char* getValueText() override;
  void drawFader(ZEMDrawContext* context) override;
  // Draws the two boundary texts under the ends; the control's own draw does not call it.
  void drawValueText(ZEMDrawContext* context) override;

  virtual void redrawWithEditBoxes(bool invalidateViews);

  // Handle positions 0..1 along the track; non-finite values are ignored.
  double getLowerPosition() const { return lowerPosition; }
  double getUpperPosition() const { return upperPosition; }
  void setLowerPosition(double position);
  void setUpperPosition(double position);
  double getGap() const { return gap; }
  void setGap(double newGap);
  // The boundary texts, cut to 63 characters; null empties them.
  const char* getFirstText() const { return firstText; }
  const char* getSecondText() const { return secondText; }
  void setFirstText(const char* text);
  void setSecondText(const char* text);

  ZEMTextEdit* getFirstEditBox() const { return firstEditBox; }
  ZEMTextEdit* getSecondEditBox() const { return secondEditBox; }
  const ZEMRect& getFirstEditBoxRect() const { return firstEditBoxRect; }
  const ZEMRect& getSecondEditBoxRect() const { return secondEditBoxRect; }
  bool isHoverLower() const { return hoverLower; }
  bool isHoverUpper() const { return hoverUpper; }
  bool isHoverRange() const { return hoverRange; }
  bool isDragLower() const { return dragLower; }
  bool isDragUpper() const { return dragUpper; }
  bool isDragRange() const { return dragRange_; }

private:
  struct Geometry
  {
    double x0, x1, span, lowerCentre, upperCentre, halfHandle;
  };
  Geometry geometry() const;
  void updateHover(double x);
  bool anyEditBoxEditing() const;
  // Lower and upper position as the fader value reported for that handle; the value stays as
  // it is when the gap leaves no room.
  void setValueFromLower();
  void setValueFromUpper();
  ZEMTextEdit* makeEditBox(const ZEMRect& rect, int editTag, int alignment, const char* text, bool& handedOver);

  ZEMTextEdit* firstEditBox = nullptr;
  ZEMViewContainer* container;
  ZEMTextEdit* secondEditBox = nullptr;
  ZEMRect firstEditBoxRect;
  ZEMRect secondEditBoxRect;
  char firstText[kBoundaryTextSize];
  char secondText[kBoundaryTextSize];
  int editBoxWidth = 50;
  int editBoxHeight = 12;
  int ownTag = 9;
  int lowerTag = 5;
  int upperTag = 6;
  bool hoverLower = false;
  bool hoverUpper = false;
  bool hoverRange = false;
  bool dragLower = false;
  bool dragUpper = false;
  bool dragRange_ = false;
  double lowerPosition = 0.0;
  double upperPosition = 1.0;
  double gap = 0.08357;
  double handleWidth = 18.0;
  double handleMargin = 24.0;
  double endMargin = 10.0;
  // Boxes that never reached a container have no peer to delete them.
  bool firstHandedOver = false;
  bool secondHandedOver = false;
  char typedText[kValueTextSize];
};
