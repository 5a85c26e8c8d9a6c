// The peer of a pop-up option menu. Entries appended with a negative index go to the position
// named by a running count of such appends (removals do not lower it).
#pragma once

#include <cstdint>

#include "gui/kit/CZEMOptionMenu.h"
#include "gui/interfaces/ZEMEngineOptionMenu.h"

namespace Corvelind
{

// Joins the kit menu and the engine's option-menu interface in one object, so engine calls act on
// the kit view directly while CZEMOptionMenu does the drawing.
class CZEMOptionMenuWrapper : public CZEMOptionMenu, public ZEMEngineOptionMenu
{
public:
  CZEMOptionMenuWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, int32_t tag,
                        VSTGUI::CBitmap* background);
  ~CZEMOptionMenuWrapper() override;

  void invalidate() override;
  void notifyValueChanged() override;
  void setTooltipText(const char* text) override;
  using CZEMOptionMenu::setBackColor;
  // Colour is ignored: the menu draws only its background bitmap.
  void setBackColor(const ColourRecord&) override {}
  using CZEMOptionMenu::setValue;
  void setValue(double value) override;
  using CZEMOptionMenu::setViewSize;
  void setViewSize(const ZEMRect& rect) override;
  using CZEMOptionMenu::isAttached;
  bool isAttached() override;
  // A menu offers no offscreen drawing; callers get null.
  ZEMOffscreenContext* createOffscreenContext(double, double, double) override { return nullptr; }
  void setTag(int tag) override;
  int getTag() override;
  using CZEMOptionMenu::setMouseableArea;
  // Left empty since setViewSize already moves the clickable area with the view.
  void setMouseableArea(const ZEMRect&) override {}

  void addMenuEntry(const char* title, int index, int state) override;
  void setEntryTitle(const char* title, int index) override;
  void setCurrentEntry(int index) override;
  int getCurrentEntry() override;
  const char* getEntryTitle(int index) override;
  int getEntryCount() override;
  using CZEMOptionMenu::removeEntry;
  bool removeEntry(int index) override;
  void removeAllEntries() override;
  bool isPopupOpen() override;
  bool popupMenu() override;
  // The reserved slot does nothing here.
  void reservedMenuOperation() override {}

  int32_t getAppendCount() const { return appendCount; }

private:
  // Next position for an append with negative index; rises with each such append and never falls.
  int32_t appendCount = 0;
};

}  // namespace Corvelind
