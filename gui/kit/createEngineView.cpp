// Peer factory.
#include "gui/kit/createEngineView.h"

#include "gui/kit/CZEMBaseControlWrapper.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMOptionMenuWrapper.h"
#include "gui/kit/CZEMTextEditWrapper.h"
#include "gui/kit/CZEMTextLabelWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/controls/ZEMBaseControl.h"
#include "gui/kit/ZEMKitConversions.h"
#include "gui/controls/ZEMTextEdit.h"

namespace Corvelind
{
namespace
{
// Passed to the option-menu peer as its number of items per column.
constexpr int32_t kMenuItemsPerColumn = 32;
// No text and no drawing by the kit (the control paints), with the pop-up and check styles.
constexpr int32_t kMenuStyle = 0x318;

// The settings a text peer takes from its control; the text edit control carries them.
void applyTextSettings(ZEMEngineTextEdit* peer, ZEMBaseControl* control)
{
  const char* tooltip = control->getTooltipText();
  if (tooltip)
    peer->setTooltipText(tooltip);
  peer->setBackColor(control->getBackColour());
  if (tooltip)
    peer->setTooltipText(tooltip);
  // Only a ZEMTextEdit control supplies text, font colour and font; other controls give the peer
  // just a tooltip and a back colour.
  ZEMTextEdit* edit = dynamic_cast<ZEMTextEdit*>(control);
  if (!edit)
    return;
  peer->setText(edit->getText());
  peer->setFontColor(edit->getFontColour());
  // Without a control font, the peer keeps the font it already has.
  if (edit->getFont())
    peer->setFont(edit->getFont());
}

template <class KitText>
void applyAlignment(KitText* kit, ZEMBaseControl* control)
{
  // Alignments 0, 1 and 2 map to left, centre and right; other values, and controls that are not
  // text edits, leave the kit's default.
  ZEMTextEdit* edit = dynamic_cast<ZEMTextEdit*>(control);
  if (!edit)
    return;
  switch (edit->getAlignment())
  {
    case 0: kit->setHoriAlign(VSTGUI::kLeftText); break;
    case 1: kit->setHoriAlign(VSTGUI::kCenterText); break;
    case 2: kit->setHoriAlign(VSTGUI::kRightText); break;
    default: break;  // the kit's own (centred)
  }
}

// Links both directions before the peer is added to the container.
void link(ZEMEngineView* peer, ZEMBaseControl* control)
{
  peer->setControl(control);
  control->setPeer(peer);
}
}  // namespace

bool createEngineView(CZEMViewContainerWrapper* container, ZEMBaseControl* control)
{
  // Fails and allocates nothing without a container, a control or a kit container.
  if (!container || !control || !container->getKitContainer())
    return false;
  CZEMViewContainer* kitContainer = container->getKitContainer();
  VSTGUI::IControlListener* listener = container->getControlListener();
  const int kind = control->getKind();
  const VSTGUI::CRect size = kitRect(control->getViewSize());
  ZEMRect mouseArea;
  control->getMouseableArea(mouseArea);

  // Kinds 1 to 9 and 13 share the generic control peer, with value range, default and mouse area
  // taken from the control.
  if ((kind >= 1 && kind <= 9) || kind == 13)
  {
    CZEMBaseControlWrapper* peer = new CZEMBaseControlWrapper(size, listener, control->getTag());
    link(peer, control);
    // The pen starts at the view's top-left corner.
    peer->setPen(ZEMPoint{control->getViewSize().left, control->getViewSize().top});
    peer->setDefaultValue(static_cast<float>(control->getDefaultValue()));
    peer->setMax(static_cast<float>(control->getMaximum()));
    peer->setMin(static_cast<float>(control->getMinimum()));
    // The qualified call runs CControl's own setMouseableArea and skips any override in the
    // wrapper.
    peer->VSTGUI::CControl::setMouseableArea(kitRect(mouseArea));
    kitContainer->addView(peer);
    if (control->getTooltipText())
      peer->setTooltipText(control->getTooltipText());
    return true;
  }
  if (kind == 10)
  {
    // A label gets no listener and no tag.
    CZEMTextLabelWrapper* peer = new CZEMTextLabelWrapper(size);
    link(peer, control);
    applyTextSettings(peer, control);
    applyAlignment(peer, control);
    kitContainer->addView(peer);
    return true;
  }
  if (kind == 11)
  {
    CZEMTextEditWrapper* peer = new CZEMTextEditWrapper(size, listener, control->getTag());
    link(peer, control);
    peer->setEditable(true);
    applyTextSettings(peer, control);
    applyAlignment(peer, control);
    peer->setOptionalPair(ZEMOptionalPair{});
    if (ZEMTextEdit* edit = dynamic_cast<ZEMTextEdit*>(control))
      peer->setTextStyle(edit->getTextStyle());
    kitContainer->addView(peer);
    return true;
  }
  if (kind == 12)
  {
    // The control's background becomes the menu's bitmap only when it is a CZEMBitmapWrapper;
    // otherwise the menu gets none.
    CZEMBitmapWrapper* background = dynamic_cast<CZEMBitmapWrapper*>(control->getBackground());
    CZEMOptionMenuWrapper* peer = new CZEMOptionMenuWrapper(size, listener, control->getTag(),
                                                            background ? background->getKitBitmap() : nullptr);
    link(peer, control);
    if (control->getTooltipText())
      peer->setTooltipText(control->getTooltipText());
    peer->setNbItemsPerColumn(kMenuItemsPerColumn);
    peer->setStyle(kMenuStyle);
    kitContainer->addView(peer);
    return true;
  }
  // Kind 0, negative kinds and kinds above 13 build nothing and report false.
  return false;
}

}  // namespace Corvelind
