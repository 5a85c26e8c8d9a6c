// The preset bar's commands: control changes, pushed parameter values, page toggles, copy,
// paste and save.
#include "gui/host/ZEMPresetBarEditor.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/GlobalSettings.h"
#include "core/PresetImageWriter.h"
#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetPaths.h"
#include "core/PresetSelection.h"
#include "core/PresetState.h"
#include "core/PresetUndo.h"
#include "core/UserPresetScan.h"
#include "core/ZoomFactor.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "presetbar/controls/ABCompPresetBarControl.h"
#include "presetbar/controls/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarMessages.h"
#include "presetbar/controls/PresetBarConfigMenuButton.h"
#include "presetbar/controls/PresetBarNameControl.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/controls/PresetBarScaleCornerControl.h"
#include "presetbar/controls/PresetBarScaleMenuButton.h"
#include "presetbar/controls/PresetBarScaleOptionMenuHandler.h"
#include "presetbar/PresetClipboard.h"
#include "presetbar/PresetFileSaving.h"

namespace {

constexpr const char* kSaveCaption = "Save preset";

// Redraws a control only while it has a peer; before open or after release nothing happens.
void invalidatePeer(ZEMBaseControl* control)
{
  if (control != nullptr && control->getPeer() != nullptr) control->getPeer()->invalidate();
}

// The toggles report through the kit control's float value.
bool above(double value, float threshold) { return static_cast<float>(value) > threshold; }

// Why a chosen file name (extension included) that My presets would not list is refused.
std::string unlistedNameMessage(const char* fileName)
{
  // A name no longer than the extension has nothing before ".zem", as with ".zem" alone.
  if (std::strlen(fileName) <= kPresetExtensionLength)
    return "A preset file needs a name before \".zem\"; nothing was saved.";
  char text[256];
  // The same number is printed twice: as a byte count and as the count of plain ASCII letters,
  // since each of those takes one byte.
  const int longest = static_cast<int>(kLongestListedPresetName);
  std::snprintf(text, sizeof text,
                "The name is too long for My presets, which lists names of up to %d bytes before \".zem\" (%d plain "
                "ASCII letters; other letters take two or more bytes). Nothing was saved.",
                longest, longest);
  return text;
}

}  // namespace

void ZEMPresetBarEditor::closeZoomMenu()
{
  // Closing is attempted only when both the zoom button and its menu handler exist.
  if (zoomButton != nullptr && zoomMenuHandler != nullptr) zoomMenuHandler->closeMenu();
}

// Tags are the ones given to the bar's controls when it opens: 46 name field, 48 nudge, 52 save,
// 65 copy, 67 paste, 79 config button, 97 undo/redo, 98 A/B switch, 99 A/B copy; the remaining
// tags are passed on to the page that handles them.
void ZEMPresetBarEditor::controlValueChanged(int tag, double value)
{
  switch (tag) {
    case 46:
      // Most commands first close an open zoom menu; the name field closes the config page before
      // toggling the browser, so at most one page is shown.
      closeZoomMenu();
      if (configPageShown) toggleConfigPage();
      toggleBrowserPage();
      break;
    case 48:
      closeZoomMenu();
      if (presetState != nullptr) {
        // Above 0.5 moves to the next preset; otherwise to the previous one, stopping at 0, so
        // entry 3 goes to 2 and entry 0 stays at 0.
        if (above(value, 0.5f)) {
          selectNextPreset(presetState);
        } else {
          selectPresetEntry(presetState, presetState->entry > 0 ? presetState->entry - 1 : 0);
        }
      }
      updateNameDisplay();
      refreshBrowser();
      break;
    case 52:
      closeZoomMenu();
      savePresetFile();
      break;
    case 65:
      closeZoomMenu();
      copyToClipboard();
      break;
    case 67:
      closeZoomMenu();
      pasteFromClipboard();
      updateNameDisplay();
      break;
    case 71:
    case 73:
    case 78:
      if (configPage != nullptr) configPage->controlValueChanged(tag, value);
      break;
    case 76:
      applyZoomCommand();
      break;
    case 79:
      closeZoomMenu();
      if (browserPageShown) toggleBrowserPage();
      toggleConfigPage();
      break;
    case 94:
      // The information line's "show the folder" press reports 1.0.
      if (above(value, 0.5f)) showUserPresetFolder();
      if (presetBrowser != nullptr) presetBrowser->controlValueChanged(tag, value);
      break;
    case 91:
    case 92:
    case 93:
    case 95:
    case 100:
    case 101:
    case 104:
      if (presetBrowser != nullptr) presetBrowser->controlValueChanged(tag, value);
      break;
    case 97:
      closeZoomMenu();
      if (presetState != nullptr) {
        if (above(value, 0.5f)) {
          // Above 0.5 redoes, otherwise undoes; with no preset state the press is ignored.
          redoChange(presetState);
        } else {
          undoChange(presetState);
        }
      }
      break;
    case 98:
      closeZoomMenu();
      if (presetState != nullptr) {
        // A value below 0.5 activates setup A; that setup's current record is then applied before
        // the displays are refreshed.
        activatePresetSetup(presetState, static_cast<float>(value) < 0.5f);
        applyPresetRecord(presetState, presetState->activeCurrent);
      }
      updateABDisplay();
      updateNameDisplay();
      refreshBrowser();
      break;
    case 99:
      closeZoomMenu();
      // The copy's direction follows which setup is active.
      if (presetState != nullptr) copyActiveSetup(presetState, isSetupAActive(presetState));
      break;
    case 103:
      // Closes whichever page is shown: the browser through the name field's own command, the
      // config page by toggling it.
      if (browserPageShown) controlValueChanged(46, 1.0);
      if (configPageShown) {
        closeZoomMenu();
        if (browserPageShown) toggleBrowserPage();
        toggleConfigPage();
      }
      break;
    default:
      break;
  }
}

void ZEMPresetBarEditor::applyZoomCommand()
{
  if (zoomButton == nullptr) return;
  // The zoom button wins when it reports a user change; otherwise the corner counts only while its
  // container is shown; with neither, nothing is stored or redrawn.
  if (zoomButton->isUserChange()) {
    closeZoomMenu();
    zoomButton->clampZoom();
    setZoomFactor(zoomButton->getZoom());
  } else if (resizeCorner != nullptr && cornerContainerShown) {
    closeZoomMenu();
    resizeCorner->clampZoom();
    setZoomFactor(resizeCorner->getZoom());
  } else {
    return;
  }
  // A corner drag stores its zoom once, when it ends; the display follows it meanwhile.
  if (presetState != nullptr && !dragging) storeZoomFactor(presetState, requestedZoom);
  updateZoomDisplay();
}

void ZEMPresetBarEditor::copyToClipboard()
{
  // A copy that cannot be stored reports nothing: the clipboard simply keeps what it held.
  copyPresetToClipboard(presetState);
}

void ZEMPresetBarEditor::pasteFromClipboard()
{
  // A missing, foreign or malformed clipboard value pastes nothing and changes nothing.
  pastePresetFromClipboard(presetState);
}

void ZEMPresetBarEditor::savePresetFile()
{
  PresetState* state = presetState;
  if (state == nullptr) return;
  // One save at a time: its question is still up, and clicked again it comes back into sight (a
  // file dialog still up does so in the editor host).
  if (messages->isAsking()) {
    messages->bringQuestionIntoSight();
    return;
  }

  // The offered name is the preset's, made a single safe file name.
  char defaultName[kLastPresetPathSize];
  if (state->activeCurrent != nullptr) {
    // The copy is bounded by strnlen, so a name filling its field without a terminator still gives
    // a terminated default.
    const size_t length = strnlen(state->activeCurrent->name, kPresetNameSize - 1);
    std::memcpy(defaultName, state->activeCurrent->name, length);
    defaultName[length] = 0;
  } else {
    std::snprintf(defaultName, sizeof defaultName, "current");
  }
  makeSafePresetFileName(defaultName);
  // If ".zem" cannot be added within the buffer, no dialog is started at all.
  if (!ensurePresetExtension(defaultName, sizeof defaultName)) return;
  std::memcpy(lastPresetFileName, defaultName, sizeof lastPresetFileName);

  // The dialog answers at a later tick; the bar and its state live until then, since closing
  // the editor takes the dialog down unanswered.
  startSaveFileDialog(kSaveCaption, userPresetFolder, lastPresetFileName, "ZEM Preset", "zem", kDialogPathSize,
                      [this](const char* chosen) { saveChosenPresetFile(chosen); });
}

void ZEMPresetBarEditor::saveChosenPresetFile(const char* chosen)
{
  if (chosen == nullptr || presetState == nullptr) return;
  char path[kDialogPathSize];
  // The chosen path is copied into a local buffer, cut to kDialogPathSize, so ".zem" can be
  // appended to it.
  std::snprintf(path, sizeof path, "%s", chosen);
  if (!ensurePresetExtension(path, sizeof path) || !splitPresetPath(path)) {
    showMessage("The preset file path is too long or names no folder; nothing was saved.", kSaveCaption);
    return;
  }
  // My presets lists only names that fit its entries: a file it would never show is not written.
  if (!isListedPresetFileName(lastPresetFileName)) {
    showMessage(unlistedNameMessage(lastPresetFileName).c_str(), kSaveCaption);
    return;
  }
  // Kept apart from the shared path texts, which another editor may change while the question
  // below is up.
  const std::string folder = lastPresetFolder;
  const std::string fileName = lastPresetFileName;
  // The dialog confirmed an overwrite of the name it showed, not of the one with ".zem" added.
  if (std::strcmp(path, chosen) != 0 && presetPathExists(path)) {
    char question[kDialogPathSize + 64];
    std::snprintf(question, sizeof question, "%s already exists. Replace it?", fileName.c_str());
    // The answer's lambda holds copies of folder and file name, so the write uses the names taken
    // when asking; a "no" writes nothing.
    messages->ask(question, kSaveCaption, "Not saved: the file exists.", [this, folder, fileName](bool yes) {
      if (yes) writePresetFileTo(folder.c_str(), fileName.c_str());
    }, getDialogOwnerWindow());
    // Returns without writing: the file is written only from the answer.
    updateNameDisplay();
    return;
  }
  writePresetFileTo(folder.c_str(), fileName.c_str());
}

void ZEMPresetBarEditor::writePresetFileTo(const char* folder, const char* fileName)
{
  PresetState* state = presetState;
  if (state == nullptr) return;
  uint8_t* image = nullptr;
  // A size of 0 or below counts as a failed save; the image is freed either way.
  const int size = writePresetImage(state, state->activeCurrent, &image);
  const bool saved =
      size > 0 && writePresetFileAtomically(folder, fileName, image, static_cast<size_t>(size));
  freePresetImage(image);
  if (!saved) showMessage("The preset file could not be written.", kSaveCaption);
  // The folder is rescanned and the browser refreshed even after a failed write.
  scanUserPresetFolder();
  refreshBrowser();
}

void ZEMPresetBarEditor::showUserPresetFolder()
{
  // The folder path serves as the message's caption.
  if (!openUserPresetFolder()) showMessage("Could not open user's preset folder", userPresetFolder);
}

void ZEMPresetBarEditor::toggleBrowserPage()
{
  if (barContainer == nullptr || browserPageContainer == nullptr || engine == nullptr) return;
  // Parameter 105 is automated before the browser page opens and 106 after it closes, so each lies
  // outside the container change.
  if (!browserPageShown) engine->automateParameter(105, 1.0);
  if (browserPageShown) {
    engine->removeViewContainer(browserPageContainer);
    browserPageShown = false;
    // setResizeBatch follows the page's shown state: true while it is shown, false once removed.
    engine->setResizeBatch(false);
  } else {
    engine->addViewContainer(browserPageContainer);
    browserPageShown = true;
    engine->setResizeBatch(true);
    refreshBrowser();
  }
  // The name control and the extension control show 1 while the browser is up and 0 otherwise, and
  // are redrawn.
  const double shown = browserPageShown ? 1.0 : 0.0;
  if (nameControl != nullptr) {
    nameControl->setValue(shown);
    invalidatePeer(nameControl);
  }
  if (extensionControl != nullptr) {
    extensionControl->setValue(shown);
    invalidatePeer(extensionControl);
  }
  if (!browserPageShown) engine->automateParameter(106, 1.0);
}

void ZEMPresetBarEditor::toggleConfigPage()
{
  if (barContainer == nullptr || configPageContainer == nullptr || engine == nullptr) return;
  // Parameter 107 is sent before the config page opens; after it closes, 110 and then 108.
  if (!configPageShown) engine->automateParameter(107, 1.0);
  if (configPageShown) {
    engine->removeViewContainer(configPageContainer);
    configPageShown = false;
    engine->setResizeBatch(false);
  } else {
    engine->addViewContainer(configPageContainer);
    configPageShown = true;
    engine->setResizeBatch(true);
    // The hints follow the global setting, and are set only when a preset state is attached.
    if (configPage != nullptr && presetState != nullptr) configPage->showHints(globalHintsShown != 0);
  }
  if (configButton != nullptr) {
    configButton->setValue(configPageShown ? 1.0 : 0.0);
    invalidatePeer(configButton);
  }
  if (!configPageShown) {
    engine->automateParameter(110, 1.0);
    engine->automateParameter(108, 1.0);
  }
}

void ZEMPresetBarEditor::setParameter(int tag, double value)
{
  // While a tag 109 or 110 command runs, every pushed value is ignored, including any that arrive
  // during the page toggles it triggers.
  if (inPageCommand) return;
  switch (tag) {
    case 70:
      // Tag 70 makes the reference equal to the current record and clears the modified flag, so
      // the " *" mark goes away.
      if (presetState != nullptr && presetState->activeCurrent != nullptr) {
        *presetState->activeReference = *presetState->activeCurrent;
        *presetState->activeModified = 0;
      }
      updateNameDisplay();
      break;
    case 73:
      if (configPage != nullptr) configPage->setParameter(73, value);
      break;
    case 75:
      syncZoomFromPresetState();
      break;
    case 85:
      updateNameDisplay();
      refreshBrowser();
      updateABDisplay();
      syncZoomFromPresetState();
      break;
    case 109:
      inPageCommand = true;
      // The config page is taken out directly rather than through toggleConfigPage, so no closing
      // automation is sent; it is shown again below through toggleConfigPage, which sends 107.
      if (configPageShown && engine != nullptr && configPageContainer != nullptr) {
        engine->removeViewContainer(configPageContainer);
        configPageShown = false;
      }
      if (configPage != nullptr) {
        configPage->setParameter(109, value);
        // tabClicked is cleared after the page has handled the value, so it cannot carry over into
        // a later tag 110.
        configPage->tabClicked = false;
      }
      if (!configPageShown) toggleConfigPage();
      inPageCommand = false;
      break;
    case 110: {
      inPageCommand = true;
      if (configPage != nullptr) configPage->setParameter(110, value);
      // The page closes only when it did not set tabClicked while handling the value; the flag is
      // reset either way.
      const bool close = configPage == nullptr || !configPage->tabClicked;
      if (configPage != nullptr) configPage->tabClicked = false;
      if (configPageShown && close) toggleConfigPage();
      inPageCommand = false;
      break;
    }
    default:
      // Tags 0 to 7 only refresh the name display.
      if (tag >= 0 && tag <= 7) updateNameDisplay();
      break;
  }
}
