// The peer of a text label or edit field: a ZEMEngineView with text operations.
// The optional colours, value and pair and the two reserved operations have no effect in any
// peer; the peer factory and a few callers still call them.
#pragma once

#include "gui/interfaces/ZEMEngineView.h"

class ZEMFont;

struct ZEMOptionalPair
{
  double first = 0.0;
  double second = 0.0;
};

class ZEMEngineTextEdit : public ZEMEngineView
{
public:
  // Null sets the empty text.
  virtual void setText(const char* text) = 0;
  // Owned by the peer, valid until the text changes.
  virtual const char* getText() = 0;
  virtual void setFont(ZEMFont* font) = 0;
  virtual void setFontColor(const ColourRecord& colour) = 0;
  virtual void beginEditing() = 0;
  virtual void reservedTextOperation1() = 0;
  virtual bool isEditing() = 0;
  virtual void setOptionalColour1(const ColourRecord& colour) = 0;
  virtual void setOptionalColour2(const ColourRecord& colour) = 0;
  virtual void setOptionalColour3(const ColourRecord& colour) = 0;
  virtual void setOptionalColour4(const ColourRecord& colour) = 0;
  virtual void setOptionalValue(float value) = 0;
  virtual void setOptionalPair(const ZEMOptionalPair& pair) = 0;
  virtual void reservedTextOperation2() = 0;
  virtual void setTextStyle(int style) = 0;
  virtual void setEditable(bool editable) = 0;
  virtual void setMouseEnabled(bool enabled) = 0;
};
