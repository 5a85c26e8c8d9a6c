// The base of the vector-drawn controls (fader, knobs, meter, rounded button, dual fader): a
// palette of four colours with grey twins for the dimmed look, the value text and its font, an
// optional caption above the body, a label, line width, corner radius and hover state. It also
// holds the drag and range state that the fader, the knobs and the meter set up from their tag,
// and the press, wheel and angle rules the fader and knobs share.
#pragma once

#include "gui/controls/ZEMBaseControl.h"

class ZEMFont;

class cLCDvectorBASE : public ZEMBaseControl
{
public:
  static constexpr int kValueTextSize = 256;  // 255 characters and the terminator
  static constexpr int kShortTextSize = 128;  // labels and captions: 127 characters

  // Drag and range state of a value control, filled from the tag by setupRangeForTag.
  struct DragRange
  {
    double maximum = 1.0;
    double minimum = 0.0;
    double dragStartValue = 0.0;
    int dragButtons = 0;
    ZEMPoint mouseDownPoint;
    double dragDistanceInUse = 0.0;
    double lastAngleValue = 0.0;
    double valuePerPoint = 0.0;
    double halfRange = 0.0;
    double wheelStep = 0.001;
    double wheelFineFactor = 1.0;
    double dragDistance = 300.0;       // points of travel for the whole range
    double fineDragDistance = 1500.0;  // the same with Shift
  };

  cLCDvectorBASE(const ZEMRect& rect, int tag, void* reserved);
  ~cLCDvectorBASE() override;

  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  virtual void setTextColour(const ColourRecord& colour);
  // Null keeps the font; the control holds one reference of the font it keeps.
  virtual void setTextFont(ZEMFont* font);
  // Stored only when 0 < r < half the view height.
  virtual void setCornerRadius(double r);
  // Cut to 255 characters; null empties the text.
  virtual void setValueText(const char* text);
  virtual char* getValueText();
  virtual void setValueTextVisible(bool visible);
  virtual void setFrameColour(const ColourRecord& colour);
  virtual void setActiveColours(const ColourRecord& accent, const ColourRecord& activeText);
  // Null frees the label; a text is cut to 127 characters.
  virtual void setLabel(const char* text);
  // The first call with a text adds the caption above the body and grows the view by the font
  // size plus the gap; later calls change gap, font and colour only. A negative gap keeps the
  // stored one, a null font the current one.
  virtual void setCaption(const char* text, ZEMFont* font, const ColourRecord& colour, int gap);
  virtual void setDimmed(bool dimmed);
  virtual void drawCaption(ZEMDrawContext* context);
  virtual void setDrawStyle(int style);
  // Kept in 0..10.
  virtual void setLineWidth(double width);

  // (k, k, k, alpha) with k the quarter of red + green + blue, truncated.
  static ColourRecord greyTwin(const ColourRecord& colour);

  const ColourRecord& getFrameColour() const { return frameColour; }
  const ColourRecord& getTextColour() const { return textColour; }
  const ColourRecord& getActiveTextColour() const { return activeTextColour; }
  const ColourRecord& getAccentColour() const { return accentColour; }
  const ColourRecord& getCaptionColour() const { return captionColour; }
  const ColourRecord& getFrameTwin() const { return frameTwin; }
  const ColourRecord& getTextTwin() const { return textTwin; }
  const ColourRecord& getActiveTextTwin() const { return activeTextTwin; }
  const ColourRecord& getAccentTwin() const { return accentTwin; }
  const ColourRecord& getCaptionTwin() const { return captionTwin; }
  double getLineWidth() const { return lineWidth; }
  double getCornerRadius() const { return cornerRadius; }
  ZEMFont* getTextFont() const { return valueFont; }
  ZEMFont* getCaptionFont() const { return captionFont; }
  const char* getLabel() const { return label; }
  const char* getCaption() const { return captionText; }
  const ZEMRect& getCaptionRect() const { return captionRect; }
  const ZEMRect& getBodyRect() const { return bodyRect; }
  int getCaptionGap() const { return captionGap; }
  int getHoverState() const { return hoverState; }
  int getDrawStyle() const { return drawStyle; }
  bool isValueTextVisible() const { return valueTextVisible; }
  bool isDimmed() const { return dimmed; }

protected:
  // The colour to draw: the twin while dimmed.
  const ColourRecord& shown(const ColourRecord& colour, const ColourRecord& twin) const
  {
    return dimmed ? twin : colour;
  }

  // Value, default value, step counts and wheel step from the control's tag.
  void setupRangeForTag(DragRange& range);
  // The press shared by fader and knob: reset on Ctrl, Alt or double click, else start a drag
  // and run the control's drag step (onMouseMoved) at once.
  MouseResult sharedPress(DragRange& range, ZEMPoint& where, int& buttons);
  // The wheel shared by fader, knob and dual fader.
  bool sharedWheel(DragRange& range, const float& distance, int buttons);
  // The linear drag step of fader (speed 2) and knob (speed 1), value continuous across a
  // change of Shift in mid-drag.
  void linearDragStep(DragRange& range, const ZEMPoint& where, int buttons, double speed);
  // The angular drag step: 270 degrees around the view's centre, clamped through the gap.
  void angularDragStep(DragRange& range, const ZEMPoint& where);
  // 0 at the lower left, 0.5 straight up, 1.0 at the lower right, for a point relative to the
  // view's top-left corner.
  double angleValue(const ZEMPoint& relative) const;

  static void setClampedValue(double& target, double v);

  ColourRecord frameColour;
  ColourRecord textColour;
  ColourRecord activeTextColour;
  ColourRecord accentColour;
  ColourRecord frameTwin;
  ColourRecord textTwin;
  ColourRecord activeTextTwin;
  ColourRecord accentTwin;
  ColourRecord captionTwin;
  double lineWidth = 2.0;
  ZEMFont* valueFont = nullptr;
  char* label = nullptr;
  double cornerRadius = 0.0;
  int hoverState = -1;
  int captionGap = 0;
  ZEMFont* captionFont = nullptr;
  char* captionText = nullptr;
  ZEMRect captionRect;
  ColourRecord captionColour;
  ZEMRect bodyRect;
  int drawStyle = 0;
  char valueText[kValueTextSize];
  bool valueTextVisible = true;
  bool dimmed = false;
};
