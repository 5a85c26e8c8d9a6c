// The fake product editor's panel.
#include "tests/gui/host/FakeProductEditor.h"

#include "gui/controls/ZEMCustomizableOptionMenu.h"
#include "gui/controls/ZEMCustomizableOptionMenuPackageHandler.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace zemtest
{

// last is set in open and cleared by the destructor only when it still points at the editor being
// destroyed.
FakeProductEditor* FakeProductEditor::last = nullptr;

FakeProductEditor::~FakeProductEditor()
{
  if (last == this)
    last = nullptr;
}

// The open is counted even when the engine returns no main container. In that case nothing else is
// built, and the other pointers stay as they were.
void FakeProductEditor::open()
{
  last = this;
  ++opens;
  const ZEMRect panel{rect.left, rect.top, rect.right, rect.bottom};
  main = engine->createViewContainer(panel);
  if (!main)
    return;
  // Only main is handed to the engine directly. The controls, blue and the menu button all hang
  // from main.
  main->setBackgroundBitmap(globalPanelBackground());
  engine->addViewContainer(main);

  ZEMKickButton* band = new ZEMKickButton(kHintedButton, 3);
  band->setTooltipText("Band");
  main->addControl(band);
  hinted = band;
  ZEMKickButton* monitor = new ZEMKickButton(kPlainButton, 4);
  main->addControl(monitor);
  plain = monitor;

  editBox = new ZEMTextEdit(kEditBox, 31, nullptr, 0);
  ZEMFont* font = createFont("Verdana", 10.0, 0);
  editBox->setFont(font);
  // The ZEMFont from createFont is dropped right after setFont, so the font lives only as long as
  // the edit box's hold on it.
  font->forget();  // the box holds the only reference now
  editBox->setText("HPF");
  main->addControl(editBox);

  blue = engine->createViewContainer(kBlueBox);
  blue->setBackgroundColor(ColourRecord::make(0, 0, 255, 255));
  main->addViewContainer(blue);

  menuButton = new ZEMCustomizableOptionMenuPackageHandler(kMenuButton);
  for (int i = 0; i < 4; ++i)
    menuButton->getOptionMenu()->addItem(i % 2 ? "Odd" : "Even", 0, 100 + i);
  main->addControl(menuButton);

  // Made and filled like the About overlay, but never shown.
  overlay = engine->createViewContainer(panel);
  overlay->setBackgroundColor(ColourRecord::make(25, 25, 25, 230));
  ZEMKickButton* closeArea = new ZEMKickButton(panel, 40);
  closeArea->setBackground(createBitmapFromId(19916));
  overlay->addControl(closeArea);
}

// Close only counts the call and clears the pointers. It frees nothing itself, and the tests' live
// counts check what the host frees.
void FakeProductEditor::close()
{
  ++closes;
  main = overlay = blue = nullptr;
  hinted = plain = nullptr;
  editBox = nullptr;
  menuButton = nullptr;
}

void FakeProductEditor::idle()
{
  // The idle is counted before onIdle runs, so a hook that closes the editor still sees this tick
  // recorded.
  ++idles;
  if (onIdle)
    onIdle(this);
}

}  // namespace zemtest
