// The preset browser page as the preset bar drives it: a group switch ("Application",
// "Designer", "My presets"), a category column, preset columns, a designer logo and an
// information line over the panel. The bar creates it when it opens, lays it out, shows and
// hides its page container and forwards the browser's tags to it; a pick loads the preset into
// the instance's PresetState. The object keeps the browser's own library position; the controls
// belong to the page container.
#pragma once

#include <cstdint>

#include "gui/interfaces/ZEMGeometry.h"

struct PresetState;
class ZEMPresetBarEditor;
class ZEMViewContainer;
class ZEMPresetMenuGroupSwitch;
class ZEMPresetMenuBottomTextInfo;
class ZEMCategoryColumn;
class ZEMPresetColumns;
class ZEMDesignerLogo;

class PresetBarPresetMenu
{
public:
  static constexpr int kGroupSwitchTag = 91;
  static constexpr int kCategoryColumnTag = 92;
  static constexpr int kPresetColumnsTag = 93;
  static constexpr int kInformationLineTag = 94;
  static constexpr int kDesignerLogoTag = 104;
  static constexpr int kToggleBrowserTag = 46;  // the bar's command that shows or hides the page

  explicit PresetBarPresetMenu(ZEMPresetBarEditor* owner);
  // Forgets the page and the controls; deletes nothing (they belong to the frame).
  virtual ~PresetBarPresetMenu();

  // All rectangles from the page's size, applied to the controls that exist.
  void layout(const ZEMRect& page);
  // Builds the five controls on the page and refreshes; nothing with a null page.
  void open(ZEMViewContainer* page);
  // Takes group, category and entry from the bar's PresetState and brings the controls in line.
  void refresh();
  // 91 switches the group, 92 picks a category, 93 loads a preset, 104 closes after the logo.
  void controlValueChanged(int tag, double value);
  // Redraws the group switch and the columns (the bar asks on every tick while the page shows).
  void invalidateColumns();

  ZEMPresetMenuGroupSwitch* groupSwitch = nullptr;
  ZEMPresetMenuBottomTextInfo* informationLine = nullptr;
  ZEMCategoryColumn* categoryColumn = nullptr;
  ZEMPresetColumns* presetColumns = nullptr;
  ZEMDesignerLogo* designerLogo = nullptr;

  ZEMRect pageRect{};
  ZEMRect groupSwitchRect{};
  ZEMRect categoryRect{};  // as currently applied: the short or the tall form
  ZEMRect shortCategoryRect{};
  ZEMRect tallCategoryRect{};
  ZEMRect presetColumnsRect{};
  ZEMRect designerRect{};
  ZEMRect informationRect{};

  int32_t group = 0;
  int32_t category = 0;
  int32_t entry = -1;
  ZEMViewContainer* pageContainer = nullptr;
  ZEMPresetBarEditor* bar = nullptr;

private:
  void closeBrowser();
  void switchGroup(int newGroup);
  void pickCategory();
  void pickPreset();
  // The tall column and a hidden logo for "My presets", the short column and the logo otherwise;
  // a control whose rect is already right is left alone (a new rect scrolls a column to the top).
  void applyGroupRects();
  void showInformation(int newGroup, int newCategory, int newEntry);
  // The preset columns listing the browser's group and category, with that item selected.
  void showPresetColumns(int selected);
  // The category column on the browser's group, category and entry, with the designer logo.
  void showPositionInCategoryColumn();
  // The state follows the browser to the group and category it shows, with no preset picked
  // there yet, as one undo step that loads nothing (nothing when it is already there).
  void moveStateToShownCategory(PresetState* state) const;
};
