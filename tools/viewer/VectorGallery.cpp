// One of every vector control, laid out for the viewer and the offscreen render test.
#include "tools/viewer/VectorGallery.h"

#include <memory>

#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/cLCDvectorFader.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnob.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"

namespace ZemViewer
{
namespace
{
// The container the controls know; it lives as long as the program.
std::unique_ptr<Corvelind::CZEMViewContainerWrapper> gallery;

const ColourRecord kCaption = ColourRecord::make(206, 152, 15);

template <typename Control>
Control* captioned(Control* control, const char* caption)
{
  control->setCaption(caption, globalFontArial10, kCaption, 2);
  return control;
}
}  // namespace

void addVectorControls(ZEMViewContainer* container)
{
  if (!container)
    return;
  container->setBackgroundColor(ColourRecord::make(24, 24, 28, 255));

  // Knobs: the plain style at 0.3, the centre-based style at 0.75.
  cLCDvectorKnob* plain = captioned(new cLCDvectorKnob({20, 20, 80, 80}, 1), "Style 0");
  plain->setValue(0.3);
  plain->setValueText("0.30");
  container->addControl(plain);
  cLCDvectorKnob* centred = captioned(new cLCDvectorKnob({100, 20, 160, 80}, 1), "Style 2");
  centred->setDrawStyle(2);
  centred->setValue(0.75);
  centred->setValueText("+0.5");
  container->addControl(centred);
  cLCDvectorKnobWithEditBox* typed = new cLCDvectorKnobWithEditBox(container, {180, 20, 240, 80}, 2, 41);
  captioned(typed, "Zoom");
  typed->setValueText("100 %");
  container->addControl(typed);

  // The vertical fader and a bottom-up meter beside it.
  cLCDvectorFader* fader = captioned(new cLCDvectorFader({260, 20, 300, 200}), "Fader");
  fader->setValue(0.6);
  fader->setValueText("-4 dB");
  container->addControl(fader);
  cLCDvectorMeter* level = new cLCDvectorMeter({315, 34, 325, 200}, 10);
  level->setValue(0.4);
  container->addControl(level);

  // A centre-based meter with end texts, a left-filled one, and two rounded buttons.
  cLCDvectorMeter* correlation = captioned(new cLCDvectorMeter({20, 112, 240, 120}, 12), "Correlation");
  correlation->setMeterStyle(cLCDvectorMeter::kFromCentre);
  correlation->setLeftEndLabel("-1");
  correlation->setRightEndLabel("+1");
  correlation->setValue(0.7);
  container->addControl(correlation);
  cLCDvectorMeter* filled = new cLCDvectorMeter({20, 142, 240, 148}, 13);
  filled->setMeterStyle(cLCDvectorMeter::kFromLeft);
  filled->setValue(0.45);
  container->addControl(filled);
  cLCDvectorRoundedButton* off = new cLCDvectorRoundedButton({20, 160, 100, 182}, 3);
  off->setLabel("Band");
  off->setValue(0.0);
  container->addControl(off);
  cLCDvectorRoundedButton* on = new cLCDvectorRoundedButton({120, 160, 200, 182}, 4);
  on->setLabel("Monitor");
  on->setValue(1.0);
  container->addControl(on);

  // The band fader adds its edit boxes and itself.
  cLCDvectorFaderDuoWithEditBox* band = new cLCDvectorFaderDuoWithEditBox(container, {20, 200, 240, 248});
  band->setLowerPosition(0.2);
  band->setUpperPosition(0.7);

  // The option menu's button showing the third choice, and a menu list as it shows when open.
  ZEMCustomizableOptionMenuPackageHandler* button = new ZEMCustomizableOptionMenuPackageHandler({350, 20, 410, 44});
  const char* const zooms[] = {"70 %", "100 %", "150 %", "200 %", "400 %"};
  for (int i = 0; i < 5; ++i)
    button->getOptionMenu()->addItem(zooms[i], 0, i);
  button->setValue(0.5);
  container->addControl(button);
  ZEMCustomizableOptionMenu* list = new ZEMCustomizableOptionMenu({350, 60, 550, 400}, 75);
  for (int i = 0; i < 5; ++i)
    list->addItem(zooms[i], 0, i);
  list->setValue(0.25);
  list->setViewSize({350, 60, 550, 168});
  container->addControl(list);
}

VSTGUI::CFrame* makeVectorFrame(VSTGUI::IControlListener* listener)
{
  const VSTGUI::CRect size(0, 0, kVectorGalleryWidth, kVectorGalleryHeight);
  auto* frame = new VSTGUI::CFrame(size, nullptr);
  auto* kit = new Corvelind::CZEMViewContainer(size);
  frame->addView(kit);
  gallery = std::make_unique<Corvelind::CZEMViewContainerWrapper>(nullptr, kit, listener);
  addVectorControls(gallery.get());
  return frame;
}

}  // namespace ZemViewer
