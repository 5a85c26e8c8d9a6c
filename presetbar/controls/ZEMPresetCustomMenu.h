// A self-drawn list of up to 512 text items laid out top to bottom in columns, with a vertical
// scrollbar along its right edge: picking, hovering, thumb dragging (a tenth as fast with
// Shift), Ctrl-click jumps of the thumb and wheel scrolling (Shift and the wheel over the list
// step the selection). The common base of the preset browser's columns, which supply the item
// count, values and texts. A pick sets the value to 0 and reports it; the owner then reads the
// selected item, or the empty-click flag when the press hit no item.
#pragma once

#include <cstddef>

#include "gui/controls/ZEMCustomControl.h"

class ZEMPresetCustomMenu : public ZEMCustomControl
{
public:
  static constexpr int kMaxItems = 512;
  static constexpr size_t kItemTextSize = 256;
  static constexpr double kScrollbarWidth = 16.0;
  static constexpr double kScrollbarGap = 3.0;
  static constexpr double kInitialThumbHeight = 10.0;
  static constexpr double kWheelStep = 0.08;

  struct Item
  {
    ZEMRect rect;
    int value = 0;  // -1 hides the item
  };

  ZEMPresetCustomMenu(const ZEMRect& rect, int tag);
  ~ZEMPresetCustomMenu() override;

  // Stores the rect, lays the menu out anew (scrolled to the top), then the peer, the
  // mouseable area and a redraw.
  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  // List rect, scrollbar, rows and columns from the view rect; scrolled to the top; then
  // rebuildItems.
  virtual void layoutMenu();
  // Item values and count (here 0..511, all 512), then layoutItems, measureScrollbar and
  // applyScrollPosition.
  virtual void rebuildItems();
  // The item's text, written with its terminator into out (outSize bytes).
  virtual void getItemText(int index, char* out, size_t outSize);

  void layoutItems();
  void measureScrollbar();
  void applyScrollPosition();
  void drawItems(ZEMDrawContext* context);
  void drawInnerShadow(ZEMDrawContext* context);

  // The item whose rect, moved by the content offset, contains the point (edges included);
  // only shown items below the count; -1 when none.
  int itemAt(const ZEMPoint& where) const;

  int getSelectedItem() const { return selectedItem; }
  void setSelectedItem(int index) { selectedItem = index; }
  int getHoveredItem() const { return hoveredItem; }
  // Kept within 0..512.
  int getItemCount() const { return itemCount; }
  void setItemCount(int count);
  // Null outside 0..511.
  const Item* getItem(int index) const;
  void setItemValue(int index, int itemValue);
  bool isEmptyClick() const { return emptyClick; }
  bool isScrollbarShown() const { return showScrollbar; }
  void setScrollbarShown(bool shown) { showScrollbar = shown; }
  bool isScrollbarHovered() const { return scrollbarHovered; }
  bool isDragging() const { return dragging; }
  const ColourRecord& getHighlightColour() const { return highlightColour; }
  void setHighlightColour(const ColourRecord& colour) { highlightColour = colour; }
  const ZEMRect& getListRect() const { return listRect; }
  const ZEMRect& getTrackRect() const { return trackRect; }
  const ZEMRect& getThumbRect() const { return thumbRect; }
  double getThumbTravel() const { return thumbTravel; }
  double getScrollPosition() const { return scrollPosition; }
  void setScrollPosition(double position) { scrollPosition = position; }
  double getLowestOffset() const { return lowestOffset; }
  double getHighestOffset() const { return highestOffset; }
  ZEMPoint getContentOffset() const { return ZEMPoint{contentOffsetX, contentOffsetY}; }
  int getRowHeight() const { return rowHeight; }
  int getColumnWidth() const { return columnWidth; }
  int getRowsThatFit() const { return rowsThatFit; }
  int getColumnsThatFit() const { return columnsThatFit; }
  int getRowsNeeded() const { return rowsNeeded; }

protected:
  bool insideList(const ZEMPoint& where) const;
  bool insideTrack(const ZEMPoint& where) const;
  ZEMRect shownRect(const Item& item) const;
  bool reachesIntoList(const ZEMRect& shown) const;

  bool emptyClick = false;
  bool showScrollbar = true;
  ZEMRect trackRect;
  ZEMRect thumbRect;
  bool scrollbarHovered = false;
  double lowestOffset = 0.0;
  double highestOffset = 0.0;
  double lastY = 0.0;
  int buttonsAtDown = 0;
  bool dragging = false;
  double thumbTravel = 0.0;
  double scrollPosition = 0.0;
  double fineFactor = 0.1;
  ColourRecord highlightColour = ColourRecord::make(50, 88, 141, 255);
  ZEMRect listRect;
  int rowHeight = 20;
  int columnWidth = 200;
  double paddingLeft = 4.0;
  double paddingTop = 4.0;
  double textShiftRight = 5.0;
  double textShiftDown = -1.0;
  double contentOffsetX = 0.0;
  double contentOffsetY = 0.0;
  int rowsThatFit = 1;
  int columnsThatFit = 1;
  int rowsNeeded = 1;
  int selectedItem = -1;
  int hoveredItem = -1;
  int itemCount = 0;
  Item items[kMaxItems];
};
