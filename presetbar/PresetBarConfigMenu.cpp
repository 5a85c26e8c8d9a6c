// The configuration page: layout, controls, commands and the tab switch.
#include "presetbar/PresetBarConfigMenu.h"

#include "core/GlobalSettings.h"
#include "gui/host/ZEMPresetBarEditor.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "presetbar/PageControlLayout.h"
#include "presetbar/PluginVersionText.h"
#include "presetbar/UserManualOpener.h"
#include "presetbar/controls/ZEMConfigMenu2waySwitch.h"
#include "presetbar/controls/ZEMConfigMenuExitButton.h"
#include "presetbar/controls/ZEMConfigMenuGroupSwitch.h"
#include "presetbar/controls/ZEMConfigMenuKickButton.h"
#include "presetbar/controls/ZEMConfigPluginInfoText.h"

namespace
{
// Rows are 400 points wide and 28 high, and each row starts 48 points below the one above (height
// plus gap).
constexpr double kRowWidth = 400.0;
constexpr double kRowHeight = 28.0;
constexpr double kRowGap = 20.0;

// Shifts only the vertical edges, so the width and height stay the same.
ZEMRect movedDown(const ZEMRect& r, double dy) { return ZEMRect{r.left, r.top + dy, r.right, r.bottom + dy}; }

}  // namespace

PresetBarConfigMenu::PresetBarConfigMenu(ZEMPresetBarEditor* owner) : bar(owner) {}

// Only forgets the container pointer; the controls stay owned by the page container.
PresetBarConfigMenu::~PresetBarConfigMenu() { pageContainer = nullptr; }

// Must run before open, which builds the controls from these rects; a later call moves the
// controls that exist. For example, on a page 600 wide the tab strip is 0..600 by 1..29 and the
// manual row is 100..500 by 51..79. The hints row is then 99..127 and the version row 147..175.
void PresetBarConfigMenu::layout(const ZEMRect& page)
{
  pageRect = page;
  const double w = page.right - page.left;
  // The tab strip and the rows start at x 0, while exitRect and stripRect use the page's own
  // coordinates.
  tabSwitchRect = ZEMRect{0.0, 1.0, w, 29.0};
  // Under the tab strip a blank band of 20 points, with a point of space above and below it.
  const double firstRowTop = tabSwitchRect.bottom + 22.0;
  manualRowRect =
      ZEMRect{w / 2.0 - kRowWidth / 2.0, firstRowTop, w / 2.0 + kRowWidth / 2.0, firstRowTop + kRowHeight};
  hintsRowRect = movedDown(manualRowRect, kRowHeight + kRowGap);
  versionRowRect = movedDown(hintsRowRect, kRowHeight + kRowGap);
  // Reaches below the page with the bar's page rect; the container clips it.
  exitRect = ZEMRect{page.left, tabSwitchRect.bottom + 2.0, page.right, page.bottom};
  // The size the container takes on tab 1: the page cut down to the 29-point strip, which leaves
  // only the tabs visible.
  stripRect = page;
  stripRect.bottom = page.top + kStripHeight;

  // placePageControl skips controls that are still null, so layout before open only stores the
  // rects.
  placePageControl(tabSwitch, tabSwitchRect);
  placePageControl(exitArea, exitRect);
  placePageControl(manualRow, manualRowRect);
  placePageControl(hintsRow, hintsRowRect);
  placePageControl(versionRow, versionRowRect);
}

void PresetBarConfigMenu::open(ZEMViewContainer* page)
{
  if (page == nullptr)
    return;
  // The switch always starts on tab 0 here, whatever the tab member holds.
  tabSwitch = new ZEMConfigMenuGroupSwitch(tabSwitchRect, kTabSwitchTag);
  tabSwitch->setValue(0.0);
  page->addControl(tabSwitch);

  exitArea = new ZEMConfigMenuExitButton(exitRect, kCloseTag);
  page->addControl(exitArea);

  manualRow = new ZEMConfigMenuKickButton(manualRowRect, kManualTag);
  manualRow->setCaption("Manual:");
  manualRow->setText("Open");
  page->addControl(manualRow);

  hintsRow = new ZEMConfigMenu2waySwitch(hintsRowRect, kHintsTag);
  hintsRow->setTexts("Hints:", "Hide", "Show");
  // Any nonzero setting shows as 1.0 ("Show").
  hintsRow->setValue(globalHintsShown != 0 ? 1.0 : 0.0);
  page->addControl(hintsRow);

  // Shares the exit area's tag, so the bar handles a click on the version row the same way as a
  // click on the exit area.
  versionRow = new ZEMConfigPluginInfoText(versionRowRect, kCloseTag);
  versionRow->setCaption("Plugin's version:");
  char version[kPluginVersionTextSize];
  // The buffer is exactly the size of the version row's text field; the formatter cuts a longer
  // text.
  formatDeliverableVersionText(version, sizeof version);
  versionRow->setText(version);
  page->addControl(versionRow);

  // Set only after every control is added; the tab case in controlValueChanged does nothing while
  // this is null.
  pageContainer = page;
}

void PresetBarConfigMenu::controlValueChanged(int tag, double value)
{
  switch (tag)
  {
    case kTabSwitchTag:
      // Raised even when the guard below fails and no pseudo-parameter is sent.
      tabClicked = true;
      if (tabSwitch != nullptr && pageContainer != nullptr && bar != nullptr && bar->engine != nullptr)
      {
        // Rounds the switch value to the nearest tab, so 0.0 gives 0 and 1.0 gives 1.
        tab = static_cast<int32_t>(tabSwitch->getValue() + 0.5);
        // The adapter hands the pseudo-parameter back to the editor, whose bar resizes the page.
        bar->engine->automateParameter(tab == 0 ? 110 : 109, 1.0);
      }
      break;
    case kHintsTag:
    {
      // Rounds the switch value, so 1.0 gives 1 and 0.0 gives 0.
      const int32_t shown = static_cast<int32_t>(value + 0.5);
      if (bar != nullptr)
      {
        // Written to the settings store when the instance's PresetState is released.
        if (bar->presetState != nullptr)
          globalHintsShown = shown;
        bar->setHintsShown(shown != 0);
      }
      break;
    }
    case kManualTag:
      if (bar != nullptr && bar->presetState != nullptr)
      {
        // A null failure text means the manual opened; only a failure shows a message.
        const ManualMessage failure = manualFailureMessage(openUserManual());
        if (failure.text != nullptr)
          bar->showMessage(failure.text, failure.caption);
      }
      break;
    default:
      break;
  }
}

void PresetBarConfigMenu::setParameter(int tag, double value)
{
  switch (tag)
  {
    // The switch takes the raw value, and the bar shows hints only above 0.5.
    case 73:
      if (hintsRow != nullptr)
      {
        hintsRow->setValue(value);
        hintsRow->invalidate();
      }
      if (bar != nullptr)
        bar->setHintsShown(value > 0.5);
      break;
    case 109:
      tab = 1;
      if (tabSwitch != nullptr)
      {
        tabSwitch->setValue(1.0);
        tabSwitch->invalidate();
      }
      // Shrinking the container to the strip hides the rows below it; 110 restores the full page
      // rect.
      if (pageContainer != nullptr)
        pageContainer->setViewSize(stripRect);
      break;
    case 110:
      tab = 0;
      if (tabSwitch != nullptr)
      {
        tabSwitch->setValue(0.0);
        tabSwitch->invalidate();
      }
      if (pageContainer != nullptr)
        pageContainer->setViewSize(pageRect);
      break;
    default:
      break;
  }
}

// Does nothing before open has built the switch.
void PresetBarConfigMenu::showHints(bool shown)
{
  if (hintsRow == nullptr)
    return;
  hintsRow->setValue(shown ? 1.0 : 0.0);
  hintsRow->invalidate();
}
