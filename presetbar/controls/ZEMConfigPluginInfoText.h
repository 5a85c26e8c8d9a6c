// The configuration page's version row: the caption "Plugin's version:" and the version text,
// small and right-aligned on the row's right half. It presses like the push-button row, so a
// press on the right half reports its tag (the page's close command).
#pragma once

#include "presetbar/controls/ZEMConfigMenuKickButton.h"

class ZEMConfigPluginInfoText : public ZEMConfigMenuKickButton
{
public:
  ZEMConfigPluginInfoText(const ZEMRect& rect, int tag);

  void draw(ZEMDrawContext* context) override;
};
