// An underlined link text that opens a web address when clicked with the left button. Its
// creator fills in address, shown text and colours.
#pragma once

#include "gui/controls/ZEMCustomControl.h"

class ZEMFont;

class ZEMWebsiteLinkButton : public ZEMCustomControl
{
public:
  static constexpr int kTextBufferSize = 512;

  ZEMWebsiteLinkButton(const ZEMRect& rect, int tag, void* reserved = nullptr);
  ~ZEMWebsiteLinkButton() override;

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  void setScale(double factor) override;

  // Both texts are cut to 511 characters; null empties them.
  void setAddress(const char* newAddress);
  void setDisplayText(const char* newText);
  void setTextColour(const ColourRecord& colour) { textColour.setFrom(colour); }
  void setHoverColour(const ColourRecord& colour) { hoverColour.setFrom(colour); }

  const char* getAddress() const { return address; }
  const char* getDisplayText() const { return displayText; }
  ZEMFont* getFont() const { return font; }
  bool isLinkHovered() const { return hovered; }

protected:
  ColourRecord textColour;
  ColourRecord hoverColour;
  ZEMFont* font = nullptr;
  char address[kTextBufferSize];
  char displayText[kTextBufferSize];
  ZEMFont* scalingBaseFont = nullptr;
  bool hovered = false;
};
