// The list of a self-drawn pop-up menu: paints its items, follows the mouse and reports the
// picked item as its value, item i of n as i / (n - 1). A click anywhere closes the pop-up
// through its owner, the button that opened it; a click beside the items picks nothing.
#pragma once

#include <vector>

#include "gui/controls/OptionMenuItem.h"
#include "gui/controls/ZEMCustomControl.h"

class ZEMCustomizableOptionMenuPackageHandler;

class ZEMCustomizableOptionMenu : public ZEMCustomControl
{
public:
  ZEMCustomizableOptionMenu(const ZEMRect& rect, int tag);
  ~ZEMCustomizableOptionMenu() override;

  // The base behaviour, then the item that the value stands for becomes the selected one.
  void setValue(double v) override;
  // A changed tag is stored, passed to the peer when it is not negative, and to the owner.
  void setTag(int newTag) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;

  // Appends an item one item height below the last; the second argument is not used.
  void addItem(const char* text, int unused, int id);
  // The outside path of a click: closes the pop-up and reports the unchanged value.
  void dismiss();
  // Sizes the menu to its items when items were added since the last layout.
  void layoutIfNeeded();

  int getItemCount() const { return static_cast<int>(items.size()); }
  const OptionMenuItem* getItem(int index) const;
  // Null for an index outside the items.
  OptionMenuItem* getItem(int index);
  int getSelectedIndex() const { return selectedIndex; }
  int getHoverIndex() const { return hoverIndex; }
  const ZEMRect& getMenuRect() const { return menuRect; }
  bool isLayoutNeeded() const { return layoutNeeded; }
  double getItemHeight() const { return itemHeight; }
  double getItemWidth() const { return itemWidth; }

  ZEMCustomizableOptionMenuPackageHandler* getOwner() const { return owner; }
  void setOwner(ZEMCustomizableOptionMenuPackageHandler* newOwner) { owner = newOwner; }

protected:
  virtual void drawItems(ZEMDrawContext* context);
  double highlightRadius() const;
  // The first selectable item containing the point, -1 when none or outside the menu.
  int itemAt(const ZEMPoint& where) const;
  void closeThroughOwner();

  std::vector<OptionMenuItem> items;
  ZEMRect menuRect;
  double itemHeight = 20.0;
  double itemWidth = 0.0;
  double marginX = 4.0;
  double marginY = 4.0;
  double textIndent = 5.0;
  double textRaise = -1.0;
  ZEMRect layoutCursor;
  int hoverIndex = -1;
  int selectedIndex = -1;
  bool layoutNeeded = true;
  ZEMCustomizableOptionMenuPackageHandler* owner = nullptr;
};
