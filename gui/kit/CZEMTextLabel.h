// The kit label behind a text-label peer: it draws only its text, no background or frame.
#pragma once

#include "vstgui/lib/controls/ctextlabel.h"

namespace Corvelind
{

class CZEMTextLabel : public VSTGUI::CTextLabel
{
public:
  explicit CZEMTextLabel(const VSTGUI::CRect& size) : VSTGUI::CTextLabel(size, nullptr, nullptr, 0) {}

  void draw(VSTGUI::CDrawContext* context) override;
};

}  // namespace Corvelind
