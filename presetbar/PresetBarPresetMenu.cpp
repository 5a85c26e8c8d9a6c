// The preset browser: layout, controls and the picks that load presets.
#include "presetbar/PresetBarPresetMenu.h"

#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/PresetTree.h"
#include "core/PresetUndo.h"
#include "core/UserPresetScan.h"
#include "gui/host/ZEMPresetBarEditor.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "presetbar/PageControlLayout.h"
#include "presetbar/controls/ZEMCategoryColumn.h"
#include "presetbar/controls/ZEMDesignerLogo.h"
#include "presetbar/controls/ZEMPresetColumns.h"
#include "presetbar/controls/ZEMPresetMenuBottomTextInfo.h"
#include "presetbar/controls/ZEMPresetMenuGroupSwitch.h"

namespace
{
// Every layout rect goes through this, because on a short page offsets such as h - 169 can put the
// bottom above the top.
ZEMRect normalisedRect(double left, double top, double right, double bottom)
{
  return ZEMRect{left, top, right, bottom}.normalised();
}


// Skips a control whose rect already matches, so a group change that keeps the same form leaves
// the column's scroll position untouched.
void resizeWhenChanged(ZEMBaseControl* control, const ZEMRect& rect)
{
  if (control != nullptr && control->getViewSize() != rect)
    placePageControl(control, rect);
}
}  // namespace

PresetBarPresetMenu::PresetBarPresetMenu(ZEMPresetBarEditor* owner) : bar(owner) {}

PresetBarPresetMenu::~PresetBarPresetMenu() { pageContainer = nullptr; }

// Rects are relative to the page's size, not its position. For a page 800 by 500: the group switch
// is 0..800 by 1..29, and the short category column is 0..200 by 31..331. The tall category column
// is 0..200 by 31..471, and the designer logo is 0..200 by 331..471. The preset columns are
// 201..801 by 31..471, and the information line is 0..800 by 473..501.
void PresetBarPresetMenu::layout(const ZEMRect& page)
{
  pageRect = page;
  const double w = page.right - page.left;
  const double h = page.bottom - page.top;
  groupSwitchRect = normalisedRect(0.0, 1.0, w, 29.0);
  shortCategoryRect = normalisedRect(0.0, 31.0, 200.0, h - 169.0);
  tallCategoryRect = normalisedRect(0.0, 31.0, 200.0, h - 29.0);
  presetColumnsRect = normalisedRect(201.0, 31.0, w + 1.0, h - 29.0);
  designerRect = normalisedRect(0.0, h - 169.0, 200.0, h - 29.0);
  informationRect = normalisedRect(0.0, h - 27.0, w, h + 1.0);
  const bool user = group == kPresetGroupUser;
  // The category column takes the tall form for the user group and the short form otherwise, so
  // the logo's space goes to the column.
  categoryRect = user ? tallCategoryRect : shortCategoryRect;

  placePageControl(groupSwitch, groupSwitchRect);
  placePageControl(informationLine, informationRect);
  // In the user group the logo gets an empty rect, which leaves it no area on the page.
  placePageControl(designerLogo, user ? ZEMRect{} : designerRect);
  placePageControl(categoryColumn, categoryRect);
  placePageControl(presetColumns, presetColumnsRect);
}

void PresetBarPresetMenu::open(ZEMViewContainer* page)
{
  if (page == nullptr)
    return;
  // Stored before the controls are built, unlike the configuration page.
  pageContainer = page;
  groupSwitch = new ZEMPresetMenuGroupSwitch(groupSwitchRect, kGroupSwitchTag);
  page->addControl(groupSwitch);
  informationLine = new ZEMPresetMenuBottomTextInfo(informationRect, kInformationLineTag);
  page->addControl(informationLine);
  designerLogo = new ZEMDesignerLogo(designerRect, kDesignerLogoTag);
  designerLogo->setTooltipText("Click on the photo to get more info about preset's designer");
  page->addControl(designerLogo);
  // The column is handed the logo, so the logo must be created first.
  categoryColumn = new ZEMCategoryColumn(categoryRect, kCategoryColumnTag, designerLogo);
  page->addControl(categoryColumn);
  presetColumns = new ZEMPresetColumns(presetColumnsRect, kPresetColumnsTag);
  page->addControl(presetColumns);
  // Brings the new controls to the bar's current position at once.
  refresh();
}

void PresetBarPresetMenu::applyGroupRects()
{
  // Unlike layout, which always places the controls, this resizes only what changed.
  const bool user = group == kPresetGroupUser;
  categoryRect = user ? tallCategoryRect : shortCategoryRect;
  resizeWhenChanged(categoryColumn, categoryRect);
  resizeWhenChanged(designerLogo, user ? ZEMRect{} : designerRect);
}

void PresetBarPresetMenu::showInformation(int newGroup, int newCategory, int newEntry)
{
  if (informationLine != nullptr)
    informationLine->showPosition(newGroup, newCategory, newEntry);
}

void PresetBarPresetMenu::refresh()
{
  // Without a PresetState the browser keeps its own position and only redraws it.
  PresetState* state = bar != nullptr ? bar->presetState : nullptr;
  if (state != nullptr)
  {
    group = state->group;
    category = state->category;
    entry = state->entry;
  }
  // A browser opened on "My presets" shows the tall column and no logo at once.
  applyGroupRects();
  if (groupSwitch != nullptr)
  {
    // Groups 0, 1 and 2 map to 0.0, 0.5 and 1.0; controlValueChanged reverses this with value * 2
    // + 0.5.
    groupSwitch->setValue(group * 0.5);
    groupSwitch->invalidate();
  }
  showInformation(group, category, entry);
  showPositionInCategoryColumn();
  showPresetColumns(entry);
}

void PresetBarPresetMenu::showPresetColumns(int selected)
{
  if (presetColumns == nullptr)
    return;
  // The category is set first, so that the listing setGroup makes is of the new category.
  presetColumns->setCategory(category);
  // Takes the group's colour and lists the category's presets.
  presetColumns->setGroup(group);
  presetColumns->setSelectedItem(selected);
  presetColumns->invalidate();
}

void PresetBarPresetMenu::showPositionInCategoryColumn()
{
  if (categoryColumn == nullptr)
    return;
  categoryColumn->setGroup(group);
  categoryColumn->setCategory(category);
  categoryColumn->setSelectedItem(category);
  categoryColumn->setEntry(entry);
  categoryColumn->updateDesignerLogo();
  categoryColumn->invalidate();
}

void PresetBarPresetMenu::moveStateToShownCategory(PresetState* state) const
{
  // Nothing to do without a state or when it already points at this group and category.
  if (state == nullptr || (state->group == group && state->category == category))
    return;
  // Worked out before the move, since the move changes state->group.
  const bool entersUserGroup = state->group != group && group == kPresetGroupUser;
  // An entry of -1 moves to the category with no preset picked.
  movePresetPosition(state, PresetPosition{group, category, -1});
  // My presets may have changed on disk since the last scan.
  if (entersUserGroup)
    scanUserPresetFolder();
}

void PresetBarPresetMenu::closeBrowser()
{
  // Sends the bar its own toggle command with value 1.0, as if its browser button had been
  // pressed.
  if (bar != nullptr)
    bar->controlValueChanged(kToggleBrowserTag, 1.0);
}

void PresetBarPresetMenu::controlValueChanged(int tag, double value)
{
  switch (tag)
  {
    case kGroupSwitchTag:
      // Rounds the switch value back to a group index, e.g. 0.5 gives 1.5 and then 1.
      switchGroup(static_cast<int>(value * 2.0 + 0.5));
      break;
    case kCategoryColumnTag:
      // A click on the empty part of a column closes the browser instead of picking.
      if (categoryColumn != nullptr && categoryColumn->isEmptyClick())
        closeBrowser();
      else
        pickCategory();
      break;
    case kPresetColumnsTag:
      if (presetColumns != nullptr && presetColumns->isEmptyClick())
        closeBrowser();
      else
        pickPreset();
      break;
    case kDesignerLogoTag:
      if (designerLogo != nullptr && designerLogo->isClicked())
        closeBrowser();
      break;
    default:
      break;
  }
}

void PresetBarPresetMenu::switchGroup(int newGroup)
{
  // The same group or an index outside 0..kPresetGroupCount-1 is ignored.
  if (newGroup == group || newGroup < 0 || newGroup >= kPresetGroupCount)
    return;
  group = newGroup;
  // A new group starts at its first category with no preset selected.
  category = 0;
  entry = -1;
  // The state follows before the controls change, so the bar's position matches the browser.
  moveStateToShownCategory(bar != nullptr ? bar->presetState : nullptr);
  if (categoryColumn != nullptr)
  {
    categoryColumn->setGroup(group);
    categoryColumn->setCategory(0);
    categoryColumn->setSelectedItem(0);
    categoryColumn->updateDesignerLogo();
    categoryColumn->setEntry(-1);
  }
  // -1 clears the designer shown in the logo.
  if (designerLogo != nullptr)
    designerLogo->setDesigner(-1);
  applyGroupRects();
  if (categoryColumn != nullptr)
    categoryColumn->invalidate();
  if (designerLogo != nullptr)
    designerLogo->invalidate();
  showPresetColumns(-1);
  showInformation(group, 0, -1);
}

void PresetBarPresetMenu::pickCategory()
{
  if (categoryColumn == nullptr)
    return;
  // Items whose value is negative are not categories and are ignored.
  const ZEMPresetCustomMenu::Item* item = categoryColumn->getItem(categoryColumn->getSelectedItem());
  if (item == nullptr || item->value < 0)
    return;
  category = item->value;
  moveStateToShownCategory(bar != nullptr ? bar->presetState : nullptr);
  categoryColumn->setEntry(-1);
  if (designerLogo != nullptr)
  {
    const int selected = categoryColumn->getSelectedItem();
    // Only the designer group maps a row to a designer, and its first row maps to none: row 3
    // gives designer 2, row 0 gives -1.
    designerLogo->setDesigner(group == kPresetGroupDesigner && selected >= 1 ? selected - 1 : -1);
  }
  categoryColumn->setCategory(category);
  categoryColumn->invalidate();
  if (designerLogo != nullptr)
    designerLogo->invalidate();
  showPresetColumns(-1);
  // The entry is reset here, after the preset columns have been redrawn with nothing selected.
  entry = -1;
  showInformation(group, category, -1);
}

void PresetBarPresetMenu::pickPreset()
{
  if (presetColumns == nullptr)
    return;
  const ZEMPresetCustomMenu::Item* item = presetColumns->getItem(presetColumns->getSelectedItem());
  if (item == nullptr || item->value < 0)
    return;
  // The item's value, not its row, is the entry index passed to the state.
  entry = item->value;
  PresetState* state = bar != nullptr ? bar->presetState : nullptr;
  if (state != nullptr)
  {
    // The state is moved first, so selectPresetEntry picks the entry within the category the
    // browser shows.
    moveStateToShownCategory(state);
    selectPresetEntry(state, entry);
  }
  showPositionInCategoryColumn();
  presetColumns->invalidate();
  showInformation(group, category, entry);
  // A double click loads the preset and also closes the browser. The flag is cleared so that a
  // later single click does not close it again.
  if (presetColumns->isDoubleClick())
  {
    presetColumns->clearDoubleClick();
    closeBrowser();
  }
  // Runs after any close, so the bar's name field shows the newly loaded preset.
  if (bar != nullptr)
    bar->updateNameDisplay();
}

// The information line and the designer logo are not redrawn here.
void PresetBarPresetMenu::invalidateColumns()
{
  if (groupSwitch != nullptr)
    groupSwitch->invalidate();
  if (categoryColumn != nullptr)
    categoryColumn->invalidate();
  if (presetColumns != nullptr)
    presetColumns->invalidate();
}
