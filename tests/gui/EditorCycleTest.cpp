// An editor-like open/close cycle: shared fonts and bitmaps are used by controls, offscreen
// contexts and a fading history bitmap are made on every draw, and after the close every
// reference is back where it was (the leak checker sees anything left over).
#include <gtest/gtest.h>

#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMFontDesc.h"
#include "gui/kit/CZEMFontWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/controls/ZEMCustomControl.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/kit/ZEMGuiGlobals.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/interfaces/ZEMOffscreenContext.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/copyBitmapFaded.h"
#include "tests/gui/support/FakeEngine.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/coffscreencontext.h"

using Corvelind::CZEMBitmapWrapper;
using Corvelind::CZEMFontWrapper;
using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;

namespace
{
// Draws through an offscreen image over a fading history, as the goniometer does.
class TraceDisplay : public ZEMCustomControl
{
public:
  // history is a 40 x 40 point bitmap owned by the control; the destructor forgets it.
  explicit TraceDisplay(const ZEMRect& r) : ZEMCustomControl(r, 23), history(createEmptyBitmap(40, 40)) {}
  ~TraceDisplay() override { history->forget(); }
  // Each draw makes an 80 x 80 point offscreen at scale 2, paints the current history into it and
  // adds one point. It then fades the offscreen image back into history at 0.75, so older content
  // dims with every frame. Everything created here is forgotten before return, so repeated renders
  // must add no references.
  void draw(ZEMDrawContext* context) override
  {
    ZEMOffscreenContext* off = getPeer()->createOffscreenContext(80, 80, 2.0);
    off->beginDraw();
    off->drawBitmap(history, {0, 0, 40, 40}, {0, 0}, 1.0f);
    off->drawPoint({20, 20}, ColourRecord::make(210, 200, 190, 191));
    off->endDraw();
    ZEMBitmap* image = off->getBitmap();
    // The offscreen image is 160 x 160 pixels and history is 80 x 80. Only the shared top-left 80
    // x 80 pixels, 40 x 40 points, are faded into history.
    copyBitmapFaded(image, history, 0.75);
    // The image from getBitmap is forgotten here and the context just after copyTo; both are
    // released within this draw.
    image->forget();
    off->copyTo(context, viewRect);
    off->forget();
  }
  ZEMBitmap* history;
};

// The helpers use static_cast, so they assume the global fonts and bitmaps are kit-backed
// wrappers. kitCount reads the reference count of the kit object behind a wrapper; wrapperCount
// reads the wrapper's own count.
int kitCount(ZEMFont* font) { return static_cast<CZEMFontWrapper*>(font)->getKitFont()->getNbReference(); }
int wrapperCount(ZEMFont* font) { return static_cast<CZEMFontWrapper*>(font)->getCount(); }
int kitCount(ZEMBitmap* bitmap) { return static_cast<CZEMBitmapWrapper*>(bitmap)->getKitBitmap()->getNbReference(); }
}  // namespace

// The counts are taken before any frame opens. After two full open, render and close cycles they
// must be back where they started, so a count that grows per cycle fails.
TEST(EditorCycle, ReferencesBalanceAcrossOpenAndClose)
{
  const int arial12 = wrapperCount(globalFontArial12);
  const int arial12Kit = kitCount(globalFontArial12);
  const int arial10 = wrapperCount(globalFontArial10);
  const int panelKit = kitCount(globalPanelBackground());

  zemtest::FakeEngine engine;
  for (int cycle = 0; cycle < 2; ++cycle)
  {
    VSTGUI::CFrame* frame = engine.openFrame(405, 560);
    CZEMViewContainer* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, 405, 560));
    frame->addView(kit);
    // main lives on the stack, so it is destroyed at the end of each iteration, after closeFrame.
    CZEMViewContainerWrapper main(&engine, kit, &engine);
    main.setBackgroundBitmap(globalPanelBackground());

    ZEMTextEdit* edit = new ZEMTextEdit({39, 532, 89, 544}, 31, nullptr, 0);
    edit->setFont(globalFontArial10);
    edit->setScale(1.5);
    main.addControl(edit);
    ZEMTextLabelKick* title = new ZEMTextLabelKick({74, 8, 334, 38}, 39);
    ZEMFont* titleFont = createFont("Verdana", 24.0, 0);
    title->setFont(titleFont);
    titleFont->forget();  // the label holds the only reference now
    title->setText("Title");
    main.addControl(title);
    ZEMKickButton* button = new ZEMKickButton({0, 0, 40, 20}, 40);
    // The created bitmap is passed on without a forget here. A reference left over from it would
    // show only to the leak checker, not in the counts compared after the loop.
    button->setBackground(createBitmapFromId(19916));
    main.addControl(button);
    main.addControl(new TraceDisplay({22, 44, 62, 84}));

    EXPECT_EQ(wrapperCount(globalFontArial10), arial10 + 1);  // the edit's scaling base
    for (int i = 0; i < 3; ++i)
    {
      // Three renders per cycle make TraceDisplay create and release its offscreen and faded
      // history several times before the frame closes.
      auto image = frame->render(1.0);
      ASSERT_TRUE(image);
    }
    engine.closeFrame();
  }
  // Both the wrapper's and the kit font's counts of Arial 12 must balance, along with Arial 10 and
  // the kit panel background.
  EXPECT_EQ(wrapperCount(globalFontArial12), arial12);
  EXPECT_EQ(kitCount(globalFontArial12), arial12Kit);
  EXPECT_EQ(wrapperCount(globalFontArial10), arial10);
  EXPECT_EQ(kitCount(globalPanelBackground()), panelKit);
}
