// The preset browser's designer logo below the category column: the picture (or the initials)
// of the designer of the selected factory preset. A press on the photo opens the designer's web
// address; every press reports, and the browser closes itself on it.
#pragma once

#include <cstddef>

#include "gui/controls/ZEMCustomControl.h"

class ZEMDesignerLogo : public ZEMCustomControl
{
public:
  static constexpr size_t kLinkSize = 64;
  static constexpr double kPhotoSize = 120.0;

  ZEMDesignerLogo(const ZEMRect& rect, int tag);

  // Stores the rect, passes it on, and centres the 120-point photo 10 points above the bottom.
  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  void computePhotoRect();

  // The designer shown (-1 none); setting it also takes the designer's web address as the link.
  int getDesigner() const { return designer; }
  void setDesigner(int index);
  const char* getLink() const { return link; }
  // The designer's address, empty without a designer.
  void updateLink();
  bool isClicked() const { return clicked; }
  bool isPhotoHovered() const { return hovered; }
  const ZEMRect& getPhotoRect() const { return photoRect; }

private:
  bool clicked = false;
  bool hovered = false;
  int designer = -1;
  ZEMRect photoRect;
  char link[kLinkSize] = {};
};
