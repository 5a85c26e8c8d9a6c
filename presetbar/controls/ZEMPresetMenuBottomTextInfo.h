// The preset browser's information line along the bottom of the page. For the factory groups it
// says that factory presets are part of the plug-in; for "My presets" it is a button "Show file
// in Explorer" whose tooltip is the selected preset file's path, and a press reports 1.0, on
// which the bar shows the user preset folder in the shell (other presses report 0.0).
#pragma once

#include <cstddef>

#include "gui/controls/ZEMCustomControl.h"

class ZEMPresetMenuBottomTextInfo : public ZEMCustomControl
{
public:
  static constexpr size_t kTextSize = 64;
  static constexpr size_t kTipSize = 1024;

  ZEMPresetMenuBottomTextInfo(const ZEMRect& rect, int tag);

  void setViewSize(const ZEMRect& rect) override;
  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  // Stores the group, then texts, button and a redraw.
  void setGroup(int newGroup);
  void setCategory(int newCategory) { category = newCategory; }
  void setEntry(int newEntry) { entry = newEntry; }
  // Group, category and entry at once, then texts, button and a redraw.
  void showPosition(int newGroup, int newCategory, int newEntry);
  // Label and tip for the group, category and entry; the tip (cut to 511) becomes the tooltip.
  void updateTexts();
  // The middle third for "My presets", the whole line otherwise.
  void layoutButton();

  int getGroup() const { return group; }
  const char* getLabel() const { return label; }
  const char* getTip() const { return tip; }
  const ZEMRect& getButtonRect() const { return buttonRect; }
  bool isLineHovered() const { return hovered; }

private:
  void buildUserTip();

  char label[kTextSize] = {};
  char tip[kTipSize] = {};
  int group = 0;
  int category = 0;
  int entry = -1;
  ZEMRect buttonRect;
  bool hovered = false;
};
