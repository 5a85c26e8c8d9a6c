// Preset browser information line.
#include "presetbar/controls/ZEMPresetMenuBottomTextInfo.h"

#include <cmath>
#include <cstdio>

#include "core/PresetLibrary.h"
#include "core/PresetLibraryData.h"
#include "core/PresetTree.h"
#include "gui/interfaces/ZEMDrawContext.h"
#include "gui/interfaces/ZEMDrawingStyles.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "presetbar/BarDrawing.h"
#include "presetbar/PresetLibraryLookup.h"
#include "presetbar/controls/GroupSwitchDrawing.h"

namespace
{
constexpr const char* kFactoryLabel = "Factory presets are integral part of the plugin";
constexpr const char* kFactoryTip = "Factory presets are integral part of the plugin and they are NOT stored as files";
constexpr const char* kUserLabel = "Show file in Explorer";
constexpr const char* kNoFolderTip = "Error while locating the preset file";
const ColourRecord kDivider = ColourRecord::make(101, 101, 107, 255);
}  // namespace

ZEMPresetMenuBottomTextInfo::ZEMPresetMenuBottomTextInfo(const ZEMRect& rect, int tag) : ZEMCustomControl(rect, tag)
{
  // Laid out for the initial group 0, where the button spans the whole line.
  layoutButton();
}

void ZEMPresetMenuBottomTextInfo::setViewSize(const ZEMRect& rect)
{
  ZEMBaseControl::setViewSize(rect);
  // The button rect is recomputed after the base takes the new size.
  layoutButton();
}

void ZEMPresetMenuBottomTextInfo::setGroup(int newGroup)
{
  group = newGroup;
  // Texts come before the layout; both depend on the group.
  updateTexts();
  layoutButton();
  invalidate();
}

void ZEMPresetMenuBottomTextInfo::showPosition(int newGroup, int newCategory, int newEntry)
{
  // Category and entry are stored first because setGroup builds the tip from them.
  category = newCategory;
  entry = newEntry;
  setGroup(newGroup);
}

void ZEMPresetMenuBottomTextInfo::layoutButton()
{
  const ZEMRect& v = viewRect;
  if (group != kPresetGroupUser)
  {
    buttonRect = v;
    return;
  }
  // For "My presets" the button is the middle third, as in the group switch. A view 308 wide gives
  // w = floor(300 * 0.333) = 99, so the button spans left + 104 to left + 203, inset 4 pixels at
  // top and bottom.
  const int w = static_cast<int>(std::floor((v.getWidth() - 8.0) * 0.333));
  const int h = static_cast<int>(v.getHeight() - 8.0);
  buttonRect = ZEMRect{v.left + w + 5.0, v.top + 4.0, v.left + 2.0 * w + 5.0, v.top + 4.0 + h};
}

void ZEMPresetMenuBottomTextInfo::buildUserTip()
{
  // With no user folder known, the tip is the error text.
  if (userPresetFolder[0] == 0)
  {
    std::snprintf(tip, sizeof tip, "%s", kNoFolderTip);
    return;
  }
  // The sub-folder: the selected category's, or for "All" the category of the file's folder.
  char subFolder[kTextSize] = {};
  if (category > 0)
  {
    presetCategoryName(kPresetGroupUser, category, subFolder, sizeof subFolder);
  }
  else if (entry >= 0)
  {
    const PresetTreeEntry* preset = presetEntryAt(kPresetGroupUser, category, entry);
    if (preset != nullptr && preset->folderIndex > 0)
      presetCategoryName(kPresetGroupUser, preset->folderIndex, subFolder, sizeof subFolder);
  }
  char name[kPresetFileNameSize] = {};
  if (entry >= 0)
    presetEntryName(kPresetGroupUser, category, entry, name, sizeof name);

  const char* folder = userPresetFolder;
  int written;
  // With folder F, sub-folder "Bass" and preset "Deep", the tip is "F/Bass/Deep.zem"; without an
  // entry, it is just the folder or the folder with its sub-folder.
  if (entry >= 0 && subFolder[0] != 0)
    written = std::snprintf(tip, sizeof tip, "%s/%s/%s.zem", folder, subFolder, name);
  else if (entry >= 0)
    written = std::snprintf(tip, sizeof tip, "%s/%s.zem", folder, name);
  else if (subFolder[0] != 0)
    written = std::snprintf(tip, sizeof tip, "%s/%s", folder, subFolder);
  else
    written = std::snprintf(tip, sizeof tip, "%s", folder);
  // A path that does not fit would name a different file: the folder alone is shown instead.
  if (written < 0 || static_cast<size_t>(written) >= sizeof tip)
    std::snprintf(tip, sizeof tip, "%s", folder);
}

void ZEMPresetMenuBottomTextInfo::updateTexts()
{
  if (group == kPresetGroupUser)
  {
    std::snprintf(label, sizeof label, "%s", kUserLabel);
    buildUserTip();
  }
  else
  {
    std::snprintf(label, sizeof label, "%s", kFactoryLabel);
    std::snprintf(tip, sizeof tip, "%s", kFactoryTip);
  }
  setTooltipText(tip);  // keeps at most 511 characters
}

void ZEMPresetMenuBottomTextInfo::draw(ZEMDrawContext* context)
{
  if (!context)
    return;
  const ColourRecord back = ColourRecord::make(44, 44, 47, 255);
  context->setFillColor(back);
  context->setFrameColor(back);
  addRoundedRectPath(viewRect, kZEMDrawFilledAndStroked, context, 4.0);
  context->setFont(globalFontArial14);
  context->setFontColor(globalGrey184);
  // The label is centred in the button rect, which is the whole line for the factory groups.
  context->drawStringInRect(label, buttonRect, kZEMAlignCentre);
  if (group != kPresetGroupUser)
    return;
  // While hovered, the hover drawing replaces the dividers.
  if (hovered)
  {
    drawHoveredSegment(context, buttonRect, label);
    return;
  }
  context->setFrameColor(kDivider);
  // Dividers on both sides of the button, inset 3 pixels.
  context->drawLineXY(buttonRect.right, buttonRect.top + 3.0, buttonRect.right, buttonRect.bottom - 3.0);
  context->drawLineXY(buttonRect.left - 1.0, buttonRect.top + 3.0, buttonRect.left - 1.0, buttonRect.bottom - 3.0);
}

MouseResult ZEMPresetMenuBottomTextInfo::onMouseDown(ZEMPoint&, int& buttons)
{
  if (!(buttons & kButtonLeft))
    return kMouseHandledNoTracking;
  // 1.0 asks the bar to show the user preset folder (and any failure to do so).
  setValue(group == kPresetGroupUser ? 1.0 : 0.0);
  valueChanged();
  // Reset right after reporting, so every press reports anew.
  setValue(0.0);
  invalidate();
  return kMouseHandled;
}

// Moves and releases are not handled.
MouseResult ZEMPresetMenuBottomTextInfo::onMouseMoved(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMPresetMenuBottomTextInfo::onMouseUp(ZEMPoint&, int&) { return kMouseNotHandled; }

MouseResult ZEMPresetMenuBottomTextInfo::onMouseEntered(ZEMPoint& where, int&)
{
  // Hover is set only on entry, from whether the whole view contains the pointer.
  hovered = segmentContains(viewRect, where);
  invalidate();
  return kMouseHandled;
}

MouseResult ZEMPresetMenuBottomTextInfo::onMouseExited(ZEMPoint&, int&)
{
  hovered = false;
  invalidate();
  return kMouseHandled;
}

// Wheel turns are swallowed.
bool ZEMPresetMenuBottomTextInfo::onWheel(ZEMPoint&, const float&, int&) { return true; }
