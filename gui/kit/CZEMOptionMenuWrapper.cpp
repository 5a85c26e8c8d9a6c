// Option-menu peer on the kit.
#include "gui/kit/CZEMOptionMenuWrapper.h"

#include "gui/kit/ZEMKitConversions.h"
#include "vstgui/lib/controls/cmenuitem.h"

namespace Corvelind
{

CZEMOptionMenuWrapper::CZEMOptionMenuWrapper(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener_,
                                             int32_t tag_, VSTGUI::CBitmap* background)
  : CZEMOptionMenu(size, listener_, tag_, background)
{
}

CZEMOptionMenuWrapper::~CZEMOptionMenuWrapper() {}

void CZEMOptionMenuWrapper::invalidate() { setDirty(true); }

// Brackets the report in begin and end edit so the listener sees a whole gesture around it.
void CZEMOptionMenuWrapper::notifyValueChanged()
{
  beginEdit();
  valueChanged();
  endEdit();
}

void CZEMOptionMenuWrapper::setTooltipText(const char* text)
{
  // A null text leaves the present tooltip as it is.
  if (text)
    VSTGUI::CView::setTooltipText(text);
}

void CZEMOptionMenuWrapper::setValue(double v)
{
  // The kit control keeps a float; the redraw is requested here.
  CZEMOptionMenu::setValue(static_cast<float>(v));
  setDirty(true);
}

void CZEMOptionMenuWrapper::setViewSize(const ZEMRect& rect)
{
  // The clickable area follows the view rectangle, which is why the engine-side setMouseableArea
  // does nothing.
  CZEMOptionMenu::setMouseableArea(kitRect(rect));
  CZEMOptionMenu::setViewSize(kitRect(rect), true);
}

bool CZEMOptionMenuWrapper::isAttached() { return CZEMOptionMenu::isAttached(); }

void CZEMOptionMenuWrapper::setTag(int newTag)
{
  // Negative tags are ignored, so the control keeps its old tag.
  if (newTag < 0)
    return;
  CZEMOptionMenu::setTag(newTag);
}

int CZEMOptionMenuWrapper::getTag() { return CZEMOptionMenu::getTag(); }

void CZEMOptionMenuWrapper::addMenuEntry(const char* title, int index, int state)
{
  // Appends take positions from a running count: three appends with -1 go to 0, 1 and 2; after a
  // removal the next one still goes to 3.
  if (index < 0)
    index = appendCount++;
  int32_t flags = VSTGUI::CMenuItem::kNoFlags;
  // kZEMMenuEntryTitle and kZEMMenuEntrySeparator pick the kit flags; any other state gives a
  // plain entry.
  if (state == kZEMMenuEntryTitle)
    flags = VSTGUI::CMenuItem::kTitle;
  else if (state == kZEMMenuEntrySeparator)
    flags = VSTGUI::CMenuItem::kSeparator;
  // A null title becomes an empty entry title.
  addEntry(VSTGUI::UTF8String(title ? title : ""), index, flags);
}

void CZEMOptionMenuWrapper::setEntryTitle(const char* title, int index)
{
  // The title changes only where getEntry finds an item for the index.
  if (VSTGUI::CMenuItem* item = getEntry(index))
    item->setTitle(VSTGUI::UTF8String(title ? title : ""));
}

void CZEMOptionMenuWrapper::setCurrentEntry(int index)
{
  // An out-of-range index leaves the selection as it is; a valid one sets both the value and the
  // kit's current entry.
  if (index < 0 || index >= getNbEntries())
    return;
  CZEMOptionMenu::setValue(static_cast<float>(index));
  setCurrent(index);
}

// Rounds the float value to the nearest index: 1.6 gives 2, 1.4 gives 1.
int CZEMOptionMenuWrapper::getCurrentEntry() { return static_cast<int>(getValue() + 0.5f); }

const char* CZEMOptionMenuWrapper::getEntryTitle(int index)
{
  VSTGUI::CMenuItem* item = getEntry(index);
  return item ? item->getTitle().data() : nullptr;
}

int CZEMOptionMenuWrapper::getEntryCount() { return getNbEntries(); }

bool CZEMOptionMenuWrapper::removeEntry(int index)
{
  // Bounds are checked before the kit call; an empty menu or an index outside it returns false.
  if (index < 0 || getNbEntries() == 0 || index >= getNbEntries())
    return false;
  return CZEMOptionMenu::removeEntry(index);
}

void CZEMOptionMenuWrapper::removeAllEntries() { removeAllEntry(); }

bool CZEMOptionMenuWrapper::isPopupOpen() { return isInPopup(); }

bool CZEMOptionMenuWrapper::popupMenu() { return popup(); }

}  // namespace Corvelind
