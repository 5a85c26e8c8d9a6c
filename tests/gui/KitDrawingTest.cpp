// Pictures drawn through the kit-backed contexts, probed pixel by pixel: line widths under
// zoom, the offscreen conventions (halved widths, doubled bitmap area, origin), the rotated
// text box rules, copying an offscreen image into a control, and bitmaps at two pixels a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "gui/kit/CZEMBaseControlWrapper.h"
#include "gui/kit/CZEMBitmapWrapper.h"
#include "gui/kit/CZEMOffscreenContextWrapper.h"
#include "gui/kit/CZEMViewContainer.h"
#include "gui/kit/CZEMViewContainerWrapper.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"
#include "gui/interfaces/ZEMEngineView.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/kit/ZEMGradient_VSTGUI.h"
#include "gui/interfaces/ZEMGraphicsPath.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/controls/copyBitmapFaded.h"
#include "tests/gui/support/FakeEngine.h"
#include "tests/gui/support/KitProbe.h"
#include "tests/gui/support/RecordingDrawContext.h"
#include "tests/gui/support/TestControls.h"
#include "vstgui/lib/cgradient.h"

using Corvelind::CZEMViewContainer;
using Corvelind::CZEMViewContainerWrapper;
using zemtest::DrawingControl;
using zemtest::FakeEngine;

namespace
{
const ColourRecord kRed = ColourRecord::make(255, 0, 0);
const ColourRecord kBlue = ColourRecord::make(0, 0, 255);
constexpr int kNonIntegralAntiAliased = static_cast<int>(0xF0000001u);

// Each test gets a fresh 300 x 300 frame with a kit view container inside it and a wrapper around
// that container. TearDown closes the frame first, then deletes the wrapper.
struct DrawingFixture : ::testing::Test
{
  FakeEngine engine;
  CZEMViewContainerWrapper* container = nullptr;

  void SetUp() override
  {
    VSTGUI::CFrame* frame = engine.openFrame(300, 300);
    CZEMViewContainer* kit = new CZEMViewContainer(VSTGUI::CRect(0, 0, 300, 300));
    frame->addView(kit);
    container = new CZEMViewContainerWrapper(&engine, kit, &engine);
  }
  void TearDown() override
  {
    engine.closeFrame();
    delete container;
  }
  // Adds a control with id 23 that runs paint on each draw. A null paint gives a control used only
  // for its peer.
  DrawingControl* add(const ZEMRect& rect, std::function<void(ZEMDrawContext*)> paint)
  {
    DrawingControl* control = new DrawingControl(rect, 23, std::move(paint));
    container->addControl(control);
    return control;
  }
  // Ends drawing on the rendered image so its bitmap can be probed. The image may be null, and
  // most callers assert on it.
  VSTGUI::SharedPointer<VSTGUI::COffscreenContext> render(double scale)
  {
    auto image = engine.getFrame()->render(scale);
    if (image)
      image->endDraw();
    return image;
  }
};

// Pixels of a neutral bitmap (an offscreen image) that pass.
VSTGUI::CRect boundsOfBitmap(ZEMBitmap* bitmap, const std::function<bool(const VSTGUI::CColor&)>& pass)
{
  // Bitmaps that are not kit wrappers give an empty rectangle.
  auto* own = dynamic_cast<Corvelind::CZEMBitmapWrapper*>(bitmap);
  return own ? zemtest::boundsOf(own->getKitBitmap(), pass) : VSTGUI::CRect();
}
}  // namespace

// A 2-point line at y 50 covers rows 49..51 at zoom 1. At zoom 2 both the coordinates and the
// width double, giving (20, 98, 180, 102).
TEST_F(DrawingFixture, PeerLineWidthsAreInPointsAndFollowTheZoom)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setFrameColor(kRed);
    ctx->setLineWidth(2.0);
    ctx->drawLineXY(10, 50, 90, 50);
  });
  auto atZoom1 = render(1.0);
  ASSERT_TRUE(atZoom1);
  EXPECT_EQ(zemtest::boundsOf(atZoom1->getBitmap(), zemtest::isRed), VSTGUI::CRect(10, 49, 90, 51));

  engine.getFrame()->setZoom(2.0);
  auto atZoom2 = render(1.0);
  ASSERT_TRUE(atZoom2);
  EXPECT_EQ(zemtest::boundsOf(atZoom2->getBitmap(), zemtest::isRed), VSTGUI::CRect(20, 98, 180, 102));
}

TEST_F(DrawingFixture, PenLinesStartWherePenOperationsLeftIt)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setFrameColor(kRed);
    ctx->setLineWidth(2.0);
    ctx->moveTo({10, 10});
    ctx->drawLineXY(80, 20, 80, 90);  // does not move the pen
    ctx->lineTo({10, 90});            // so this runs from (10, 10)
  });
  auto image = render(1.0);
  ASSERT_TRUE(image);
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(image->getBitmap(), 10, 50)));   // a–d
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(image->getBitmap(), 80, 50)));   // b–c
  // (45, 90) is the middle of the (80, 90)-(10, 90) stretch, which would be inked only if lineTo
  // had started from the end of the drawLineXY call.
  EXPECT_FALSE(zemtest::isInk(zemtest::pixelOf(image->getBitmap(), 45, 90)));  // never c–d
}

// The offscreen is made at scale 2, so one point is two pixels.
TEST_F(DrawingFixture, OffscreenHalvesLineWidthsAndDrawsBitmapsIntoTheDoubledArea)
{
  ZEMEngineView* peer = nullptr;
  DrawingControl* control = add({0, 0, 10, 10}, nullptr);
  peer = control->getPeer();
  ASSERT_NE(peer, nullptr);

  ZEMOffscreenContext* off = peer->createOffscreenContext(200, 200, 2.0);
  ASSERT_NE(off, nullptr);
  off->beginDraw();
  off->setDrawMode(kNonIntegralAntiAliased);
  off->setFrameColor(kRed);
  off->setLineWidth(3.0);  // 1.5 points: three pixels at scale 2
  off->drawLineXY(20, 50.75, 80, 50.75);
  off->endDraw();
  ZEMBitmap* image = off->getBitmap();
  ASSERT_NE(image, nullptr);
  // A width of 3 is halved to 1.5 points, 3 pixels. y 50.75 becomes 101.5 pixels, so the line
  // covers 100..103, and x 20..80 becomes 40..160.
  EXPECT_EQ(boundsOfBitmap(image, zemtest::isRed), VSTGUI::CRect(40, 100, 160, 103));
  image->forget();
  off->forget();

  // A 150-point bitmap is 300 x 300 pixels. The do-while paints each row until x 299 or until
  // nextPixel fails.
  ZEMBitmap* picture = createEmptyBitmap(150, 150);
  ZEMBitmapPixelAcces* pixels = picture->createPixelAccess(false);
  for (uint32_t y = 0; y < 300; ++y)
  {
    pixels->setPosition(0, y);
    do
      pixels->setColor(kBlue);
    while (pixels->getX() < 299 && pixels->nextPixel());
  }
  pixels->forget();
  off = peer->createOffscreenContext(200, 200, 1.0);
  off->beginDraw();
  off->drawBitmap(picture, {0, 0, 100, 80}, {0, 0}, 1.0f);  // the peer would cut it at 100 x 80
  off->endDraw();
  image = off->getBitmap();
  // At scale 1 the drawing area {0, 0, 100, 80} is doubled to 200 x 160 points. The whole 150 x
  // 150 point picture fits inside it and is not cut.
  EXPECT_EQ(boundsOfBitmap(image, zemtest::isBlue), VSTGUI::CRect(0, 0, 150, 150));
  image->forget();
  off->forget();
  picture->forget();
}

// Origin (10, 5) moves the filled rectangle to (10, 5, 14, 9). The plain line stays at x 30..34,
// and its width 2 is halved to 1 point, so only row 40 is inked.
TEST_F(DrawingFixture, OffscreenOriginMovesShapesButNotPlainLines)
{
  DrawingControl* control = add({0, 0, 10, 10}, nullptr);
  ZEMOffscreenContext* off = control->getPeer()->createOffscreenContext(60, 60, 1.0);
  ASSERT_NE(off, nullptr);
  off->beginDraw();
  off->setDrawMode(kNonIntegralAntiAliased);
  off->setOrigin({10, 5});
  off->setFillColor(kRed);
  off->drawRect({0, 0, 4, 4}, kZEMDrawFilled);
  off->setFrameColor(kBlue);
  off->setLineWidth(2.0);  // 1 point
  off->drawLineXY(30, 40.5, 34, 40.5);
  off->setClipRect({0, 0, 50, 50});
  ZEMRect clip;
  // The clip rectangle reads back exactly as set.
  EXPECT_EQ(off->getClipRect(clip), (ZEMRect{0, 0, 50, 50}));
  off->resetClipRect();
  off->setFrameColor(ColourRecord::make(0, 255, 0));
  off->moveTo({1, 1});
  off->drawLinePoints({0, 0}, {2, 2});
  off->setFrameColor(ColourRecord::make(255, 0, 255));
  off->lineTo({3, 3});
  // The static_cast assumes the offscreen context is the kit wrapper, which exposes the pen.
  auto* own = static_cast<Corvelind::CZEMOffscreenContextWrapper*>(off);
  EXPECT_EQ(own->getPen(), (ZEMPoint{13, 8}));
  off->endDraw();
  ZEMBitmap* image = off->getBitmap();
  EXPECT_EQ(boundsOfBitmap(image, zemtest::isRed), VSTGUI::CRect(10, 5, 14, 9));
  EXPECT_EQ(boundsOfBitmap(image, zemtest::isBlue), VSTGUI::CRect(30, 40, 34, 41));
  // The pen lines: (0, 0)-(2, 2) without origin, then from the pen it left, (2, 2), on to
  // (3, 3) + origin = (13, 8).
  auto isGreen = [](const VSTGUI::CColor& c) { return c.green > 100 && c.red < 60 && c.blue < 60; };
  // The green line is not moved by the origin, so its ink starts at (0, 0).
  EXPECT_EQ(boundsOfBitmap(image, isGreen).left, 0);
  EXPECT_EQ(boundsOfBitmap(image, isGreen).top, 0);
  auto isMagenta = [](const VSTGUI::CColor& c) { return c.red > 100 && c.blue > 100 && c.green < 60; };
  const VSTGUI::CRect last = boundsOfBitmap(image, isMagenta);
  EXPECT_NEAR(last.left, 2, 1.0);
  EXPECT_NEAR(last.top, 2, 1.0);
  EXPECT_NEAR(last.right, 13.5, 1.0);
  EXPECT_NEAR(last.bottom, 8.5, 1.0);
  image->forget();
  off->forget();
}

// Device-pixel bounds of what one painter leaves on a fresh 60 x 60 point offscreen image
// (scale 1) whose origin is set first.
VSTGUI::CRect offscreenBounds(ZEMEngineView* peer, const ZEMPoint& origin,
                              const std::function<void(ZEMOffscreenContext*)>& paint,
                              const std::function<bool(const VSTGUI::CColor&)>& pass)
{
  // Each call makes and releases its own context and image, so every painter starts from a clear
  // picture.
  ZEMOffscreenContext* off = peer->createOffscreenContext(60, 60, 1.0);
  // A missing context gives an empty rectangle, which makes the caller's non-empty assertion fail.
  if (!off)
    return VSTGUI::CRect();
  off->beginDraw();
  off->setDrawMode(kNonIntegralAntiAliased);
  off->setOrigin(origin);
  off->setFillColor(kRed);
  off->setFrameColor(kRed);
  off->setFontColor(kRed);
  paint(off);
  off->endDraw();
  ZEMBitmap* image = off->getBitmap();
  const VSTGUI::CRect bounds = boundsOfBitmap(image, pass);
  if (image)
    image->forget();
  off->forget();
  return bounds;
}

// Each painter runs once with origin (0, 0) and once with (10, 5). Shape operations must move
// their ink by exactly (10, 5); lines, dots, pixels, polygons and drawStringAt must leave it where
// it was.
TEST_F(DrawingFixture, OffscreenOriginMovesTheShapeOperationsAndNotTheOthers)
{
  ZEMEngineView* peer = add({0, 0, 10, 10}, nullptr)->getPeer();
  auto isClear = [](const VSTGUI::CColor& c) { return c.alpha == 0; };
  const ZEMPoint triangle[] = {{20, 20}, {30, 20}, {25, 28}};
  struct Case
  {
    const char* what;
    std::function<void(ZEMOffscreenContext*)> paint;
    std::function<bool(const VSTGUI::CColor&)> pass;
    bool moves;
  };
  const Case cases[] = {
    {"drawRect", [](ZEMOffscreenContext* o) { o->drawRect({2, 3, 12, 9}, kZEMDrawFilled); }, zemtest::isInk, true},
    {"drawEllipse", [](ZEMOffscreenContext* o) { o->drawEllipse({2, 3, 14, 15}, kZEMDrawFilled); }, zemtest::isInk, true},
    {"drawArc", [](ZEMOffscreenContext* o) { o->drawArc({2, 3, 14, 15}, 0.0f, 90.0f, kZEMDrawStroked); },
     zemtest::isInk, true},
    {"drawPoint", [](ZEMOffscreenContext* o) { o->drawPoint({4, 6}, kRed); }, zemtest::isInk, true},
    {"drawStringInRect", [](ZEMOffscreenContext* o) { o->drawStringInRect("Hi", {2, 3, 30, 20}, 0); },
     zemtest::isInk, true},
    {"clearRect",
     [](ZEMOffscreenContext* o) {
       // The oversized fill covers the whole 60 x 60 image at either origin, so the cleared hole
       // is the only transparent area.
       o->drawRect({-20, -20, 80, 80}, kZEMDrawFilled);
       o->clearRect({4, 6, 12, 14});
     },
     isClear, true},
    {"drawLineXY", [](ZEMOffscreenContext* o) { o->drawLineXY(2, 3.5, 20, 3.5); }, zemtest::isInk, false},
    {"drawDot", [](ZEMOffscreenContext* o) { o->drawDot({6, 6}, 8); }, zemtest::isInk, false},
    {"setPixel", [](ZEMOffscreenContext* o) { o->setPixel({6.5, 6.5}, kRed); }, zemtest::isInk, false},
    {"drawPolygon", [&](ZEMOffscreenContext* o) { o->drawPolygon(triangle, 3, kZEMDrawFilled); }, zemtest::isInk,
     false},
    {"drawStringAt", [](ZEMOffscreenContext* o) { o->drawStringAt("Hi", {2, 20}); }, zemtest::isInk, false},
  };
  for (const Case& c : cases)
  {
    // The plain run must leave ink, or the comparison below would prove nothing.
    const VSTGUI::CRect plain = offscreenBounds(peer, {0, 0}, c.paint, c.pass);
    const VSTGUI::CRect moved = offscreenBounds(peer, {10, 5}, c.paint, c.pass);
    ASSERT_FALSE(plain.isEmpty()) << c.what;
    VSTGUI::CRect expected = plain;
    if (c.moves)
      expected.offset(10, 5);
    EXPECT_EQ(moved, expected) << c.what;
  }
}

TEST_F(DrawingFixture, OffscreenBitmapAreaIsDoubledAndMovedByTheOrigin)
{
  ZEMEngineView* peer = add({0, 0, 10, 10}, nullptr)->getPeer();
  // The picture is painted with the same row and do-while pattern as above, here up to x 19.
  ZEMBitmap* picture = createEmptyBitmap(10, 10);  // 20 x 20 pixels: 10 x 10 points at scale 2
  ZEMBitmapPixelAcces* pixels = picture->createPixelAccess(false);
  for (uint32_t y = 0; y < 20; ++y)
  {
    pixels->setPosition(0, y);
    do
      pixels->setColor(kBlue);
    while (pixels->getX() < 19 && pixels->nextPixel());
  }
  pixels->forget();
  // The destination (5, 5, 8, 8) becomes (10 + 7, 10 + 3, 16 + 7, 16 + 3): the bitmap starts
  // there and is cut to that area.
  const VSTGUI::CRect shown = offscreenBounds(
      peer, {7, 3}, [&](ZEMOffscreenContext* o) { o->drawBitmap(picture, {5, 5, 8, 8}, {0, 0}, 1.0f); },
      zemtest::isBlue);
  EXPECT_EQ(shown, VSTGUI::CRect(17, 13, 23, 19));
  picture->forget();
}

// Contexts that cannot get an image (too small, negative or NaN width, or an editor frame that is
// closed) still come back as objects. They give no bitmap and are deleted at their first forget.
TEST_F(DrawingFixture, OffscreenWithoutOpenFrameDrawsNothingAndGoesAtItsFirstForget)
{
  DrawingControl* control = add({0, 0, 10, 10}, nullptr);
  ZEMEngineView* peer = control->getPeer();
  // Width 0.5 still returns a context, but it has no bitmap.
  ZEMOffscreenContext* tiny = peer->createOffscreenContext(0.5, 40, 1.0);
  ASSERT_NE(tiny, nullptr);
  EXPECT_EQ(tiny->getBitmap(), nullptr);
  tiny->forget();

  for (double bad : {-10.0, std::nan("")})
  {
    ZEMOffscreenContext* off = peer->createOffscreenContext(bad, 40, 1.0);
    EXPECT_EQ(off->getBitmap(), nullptr);
    off->forget();
  }

  // The editor's frame closes while a control is alive in a container outside the frame.
  CZEMViewContainer* loose = new CZEMViewContainer(VSTGUI::CRect(0, 0, 50, 50));
  CZEMViewContainerWrapper looseWrapper(&engine, loose, &engine);
  DrawingControl* outside = new DrawingControl({0, 0, 10, 10}, 5, nullptr);
  looseWrapper.addControl(outside);
  engine.closeFrame();
  // The peer of a control outside the closed frame still hands out a context; drawing into it
  // leaves nothing to read back.
  ZEMOffscreenContext* closed = outside->getPeer()->createOffscreenContext(100, 100, 1.0);
  ASSERT_NE(closed, nullptr);
  closed->drawRect({0, 0, 10, 10}, kZEMDrawFilled);
  EXPECT_EQ(closed->getBitmap(), nullptr);
  closed->remember();  // never counts up without kit context
  EXPECT_EQ(static_cast<Corvelind::CZEMOffscreenContextWrapper*>(closed)->getCount(), 1);
  closed->forget();    // deleted here: a leak or a second delete would show under ASan
  loose->forget();
}

TEST_F(DrawingFixture, RotatedTextBoxOnThePeerIsWidenedOnlyForAVisibleBackground)
{
  double width = 0.0;
  add({0, 0, 200, 100}, [&](ZEMDrawContext* ctx) {
    ctx->setFontColor(kRed);
    width = ctx->getStringWidth("Hint");
    ctx->drawRotatedString("Hint", {20, 40}, 0.0, 20.0, kBlue);
    // Background alpha 0: no box is filled, but the red text must still appear near y 90.
    ctx->drawRotatedString("Hint", {20, 90}, 0.0, 20.0, ColourRecord::make(0, 0, 255, 0));
  });
  auto image = render(1.0);
  ASSERT_TRUE(image);
  ASSERT_GT(width, 5.0);
  const VSTGUI::CRect blue = zemtest::boundsOf(image->getBitmap(), zemtest::isBlue);
  EXPECT_EQ(blue.left, 20);
  EXPECT_EQ(blue.top, 20);
  EXPECT_EQ(blue.bottom, 40);
  EXPECT_NEAR(blue.right, 20 + width + 4, 1.0);
  // The transparent box fills nothing, yet its text is drawn.
  const VSTGUI::CRect red = zemtest::boundsOf(image->getBitmap(), zemtest::isRed);
  EXPECT_GT(red.bottom, 75);
}

// TearDown and SetUp inside the lambda give each measurement its own frame, so text from the first
// call cannot affect the second.
TEST_F(DrawingFixture, RotatedTextIsCentredInTheBoxItGets)
{
  auto textLeft = [&](uint8_t backgroundAlpha) {
    TearDown();  // a fresh frame for each background
    SetUp();
    add({0, 0, 200, 100}, [backgroundAlpha](ZEMDrawContext* ctx) {
      ctx->setFontColor(kRed);
      ctx->drawRotatedString("Hint", {20, 40}, 0.0, 20.0, ColourRecord::make(0, 255, 0, backgroundAlpha));
    });
    // The render result is used without a null check, so a failed render ends the test here.
    return zemtest::boundsOf(render(1.0)->getBitmap(), zemtest::isRed).left;
  };
  // Centred in a box 4 points wider, the text starts 2 points further right.
  EXPECT_NEAR(textLeft(255) - textLeft(0), 2.0, 1.0);
}

// On the offscreen the box keeps the text width, with no 4-point widening. Without a font the
// height is 12, so the box spans y 28..40 above baseline 40.
TEST_F(DrawingFixture, RotatedTextBoxOnTheOffscreenKeepsTheTextWidth)
{
  DrawingControl* control = add({0, 0, 10, 10}, nullptr);
  ZEMOffscreenContext* off = control->getPeer()->createOffscreenContext(200, 100, 1.0);
  off->beginDraw();
  off->setFont(nullptr);
  const double width = off->getStringWidth("Hint");
  off->drawRotatedString("Hint", {20, 40}, 0.0, 0.0, kBlue);  // no font set: 12 points high
  off->endDraw();
  ZEMBitmap* image = off->getBitmap();
  const VSTGUI::CRect blue = boundsOfBitmap(image, zemtest::isBlue);
  EXPECT_EQ(blue.left, 20);
  EXPECT_EQ(blue.top, 28);
  EXPECT_EQ(blue.bottom, 40);
  EXPECT_NEAR(blue.right, 20 + width, 1.0);
  image->forget();
  off->forget();
}

// Height 0 takes the current font's size. With 20-point Arial and baseline 60 the box spans y
// 40..60.
TEST_F(DrawingFixture, RotatedTextWithoutHeightTakesTheCurrentFontsSize)
{
  DrawingControl* control = add({0, 0, 10, 10}, nullptr);
  ZEMOffscreenContext* off = control->getPeer()->createOffscreenContext(200, 100, 1.0);
  ZEMFont* font = createFont("Arial", 20.0, 0);
  off->beginDraw();
  off->setFont(font);
  off->drawRotatedString("Hint", {20, 60}, 0.0, 0.0, kBlue);
  off->endDraw();
  ZEMBitmap* image = off->getBitmap();
  const VSTGUI::CRect blue = boundsOfBitmap(image, zemtest::isBlue);
  EXPECT_EQ(blue.top, 40);
  EXPECT_EQ(blue.bottom, 60);
  image->forget();
  off->forget();
  font->forget();
}

TEST_F(DrawingFixture, RotatedTextTurnsAboutItsStartPoint)
{
  add({0, 0, 200, 200}, [](ZEMDrawContext* ctx) {
    ctx->drawRotatedString("Side", {100, 100}, 90.0, 10.0, kBlue);
  });
  auto image = render(1.0);
  const VSTGUI::CRect blue = zemtest::boundsOf(image->getBitmap(), zemtest::isBlue);
  // (0, -10, w, 0) turned clockwise by 90 degrees about (100, 100): x 100..110, downwards.
  EXPECT_EQ(blue.left, 100);
  EXPECT_EQ(blue.right, 110);
  EXPECT_EQ(blue.top, 100);
  EXPECT_GT(blue.bottom, 110);
}

// The control sits at (20, 20, 70, 70). The red left half of its 50 x 50 offscreen lands at (20,
// 20, 45, 70) in the frame.
TEST_F(DrawingFixture, OffscreenImageIsCopiedIntoTheControlDuringItsDraw)
{
  add({20, 20, 70, 70}, [](ZEMDrawContext* ctx) {
    // The control draws its offscreen picture every time, as the goniometer does.
    auto* peer = dynamic_cast<ZEMEngineView*>(ctx);
    ASSERT_NE(peer, nullptr);
    ZEMOffscreenContext* off = peer->createOffscreenContext(50, 50, 1.0);
    off->beginDraw();
    off->setFillColor(kRed);
    off->drawRect({0, 0, 25, 50}, kZEMDrawFilled);
    off->endDraw();
    off->copyTo(ctx, {20, 20, 70, 70});
    off->forget();
  });
  auto image = render(1.0);
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isRed), VSTGUI::CRect(20, 20, 45, 70));
}

TEST_F(DrawingFixture, EmbeddedBitmapsDrawAtTwoPixelsAPoint)
{
  // Image 90001 is 240 x 240 pixels, 120 x 120 points.
  ZEMBitmap* emblem = createBitmapFromId(90001);
  add({10, 10, 130, 130}, [&](ZEMDrawContext* ctx) { ctx->drawBitmap(emblem, {10, 10, 130, 130}, {0, 0}, 1.0f); });
  auto image = render(2.0);
  ASSERT_TRUE(image);
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), [](const VSTGUI::CColor& c) { return c.alpha == 255; }),
            VSTGUI::CRect(20, 20, 260, 260));
  emblem->forget();
}

// Each call gets a value outside what the context accepts: drawing styles 3, -1 and 7, polygon
// counts 0 and -3, a null point list, a negative dot size, a negative dash count and null strings.
// None of them may leave ink.
TEST_F(DrawingFixture, DrawingStylesOutsideTheThreeDrawNothing)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setFillColor(kRed);
    ctx->setFrameColor(kRed);
    ctx->drawRect({10, 10, 90, 90}, 3);
    ctx->drawEllipse({10, 10, 90, 90}, -1);
    ctx->drawArc({10, 10, 90, 90}, 0, 180, 7);
    const ZEMPoint triangle[] = {{10, 10}, {90, 10}, {50, 90}};
    ctx->drawPolygon(triangle, 0, kZEMDrawFilled);
    ctx->drawPolygon(triangle, -3, kZEMDrawFilled);
    ctx->drawPolygon(nullptr, 3, kZEMDrawFilled);
    ctx->drawDot({50, 50}, -8);
    ctx->setLineStyle(0, 0, 0.0, -4, nullptr);
    ctx->drawStringAt(nullptr, {10, 10});
    ctx->drawStringInRect(nullptr, {0, 0, 100, 100}, 1);
    ctx->drawRotatedString(nullptr, {10, 10}, 0.0, 0.0, kRed);
  });
  auto image = render(1.0);
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isInk), VSTGUI::CRect());
}

TEST_F(DrawingFixture, DotsAndPixelsAreSmallSquaresThatKeepTheFillColour)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setDrawMode(kNonIntegralAntiAliased);
    ctx->setFillColor(kRed);
    ctx->drawDot({20, 20}, 4);  // 19..21
    ctx->setPixel({60.5, 60.5}, kBlue);
    ctx->drawRect({80, 80, 82, 82}, kZEMDrawFilled);  // still red
  });
  // Rendered at scale 4. The dot covers points 19..21, pixels 76..84. The later rectangle 80..82
  // is still red at pixels 320..328, so setPixel did not change the fill colour.
  auto image = render(4.0);
  VSTGUI::CRect red = zemtest::boundsOf(image->getBitmap(), zemtest::isRed);
  EXPECT_EQ(red, VSTGUI::CRect(76, 76, 328, 328));
  // setPixel inks a half-point square centred on (60.5, 60.5): 60.25..60.75 points is pixels
  // 241..243.
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isBlue), VSTGUI::CRect(241, 241, 243, 243));
}

TEST(KitBitmaps, FadedCopyScalesThePremultipliedPixels)
{
  // Empty bitmaps are two pixels a point, so the source is 4 x 2 pixels.
  ZEMBitmap* source = createEmptyBitmap(2, 1);  // 4 x 2 pixels
  ZEMBitmap* destination = createEmptyBitmap(1, 1);  // 2 x 2 pixels: only these are copied
  ZEMBitmapPixelAcces* writer = source->createPixelAccess(true);
  for (uint32_t y = 0; y < 2; ++y)
  {
    writer->setPosition(0, y);
    do
      writer->setColor(ColourRecord::make(200, 100, 50, 255));
    while (writer->getX() < 3 && writer->nextPixel());
  }
  writer->forget();
  copyBitmapFaded(source, destination, 0.5);
  ZEMBitmapPixelAcces* reader = destination->createPixelAccess(true);
  for (uint32_t y = 0; y < 2; ++y)
    for (uint32_t x = 0; x < 2; ++x)
    {
      ASSERT_TRUE(reader->setPosition(x, y));
      ColourRecord c;
      reader->getColor(c);
      // Fade 0.5 halves each premultiplied channel, and alpha 255 becomes 127.
      EXPECT_TRUE(c.sameRGBA(ColourRecord::make(100, 50, 25, 127))) << x << "," << y;
    }
  reader->forget();
  source->forget();
  destination->forget();
}

// Through the pixels' memory, as the goniometer's trace is faded: both directions of size
// mismatch copy only the shared pixels, the rest of the destination and the whole source stay.
TEST(KitBitmaps, FadedCopyOfKitBitmapsTouchesOnlyTheSharedPixels)
{
  const auto patterned = [](uint32_t x, uint32_t y) {
    return ColourRecord::make(uint8_t(2 * x), uint8_t(3 * y), 100, 200);
  };
  const ColourRecord kBefore = ColourRecord::make(1, 2, 3, 4);
  const auto fill = [](ZEMBitmap* b, const std::function<ColourRecord(uint32_t, uint32_t)>& colour) {
    ZEMBitmapPixelAcces* w = b->createPixelAccess(true);
    // Both loops end when setPosition refuses a position outside the bitmap: first at the end of a
    // row, then below the last row.
    for (uint32_t y = 0; w->setPosition(0, y); ++y)
      for (uint32_t x = 0; w->setPosition(x, y); ++x)
        w->setColor(colour(x, y));
    w->forget();
  };
  const auto pixel = [](ZEMBitmap* b, uint32_t x, uint32_t y) {
    ColourRecord c;
    ZEMBitmapPixelAcces* r = b->createReadOnlyPixelAccess(true);
    if (r->setPosition(x, y))
      r->getColor(c);
    r->forget();
    return c;
  };
  struct Case { int sourceW, sourceH, destW, destH; };
  // The cases shrink both sides, grow both sides, and copy a wider but lower source into a
  // narrower, taller destination.
  for (const Case& c : {Case{10, 8, 6, 5}, Case{6, 5, 10, 8}, Case{10, 3, 4, 8}})
  {
    ZEMBitmap* source = createEmptyBitmap(c.sourceW, c.sourceH);
    ZEMBitmap* destination = createEmptyBitmap(c.destW, c.destH);
    fill(source, patterned);
    fill(destination, [&](uint32_t, uint32_t) { return kBefore; });
    copyBitmapFaded(source, destination, 0.5);
    // The shared region in pixels is twice the smaller point size in each direction. For 10 x 8
    // into 6 x 5 it is 12 x 10 pixels.
    const uint32_t sharedW = 2 * std::min(c.sourceW, c.destW), sharedH = 2 * std::min(c.sourceH, c.destH);
    for (uint32_t y = 0; y < uint32_t(2 * c.destH); ++y)
      for (uint32_t x = 0; x < uint32_t(2 * c.destW); ++x)
      {
        const ColourRecord p = patterned(x, y);
        // Halving uses integer division. Green 3 at y 1 becomes 1, and alpha 200 becomes 100.
        const ColourRecord want = (x < sharedW && y < sharedH)
                                      ? ColourRecord::make(p.red / 2, p.green / 2, p.blue / 2, p.alpha / 2)
                                      : kBefore;
        ASSERT_TRUE(pixel(destination, x, y).sameRGBA(want)) << x << "," << y << " of " << c.destW << "x" << c.destH;
      }
    // The whole source must still hold its pattern, so the copy only reads it.
    for (uint32_t y = 0; y < uint32_t(2 * c.sourceH); ++y)
      for (uint32_t x = 0; x < uint32_t(2 * c.sourceW); ++x)
        ASSERT_TRUE(pixel(source, x, y).sameRGBA(patterned(x, y))) << "source " << x << "," << y;
    source->forget();
    destination->forget();
  }
}

// Alignment 0 starts the text further left than alignment 1. Alignment 5, outside the accepted
// values, gives exactly the same ink as alignment 1, centred.
TEST_F(DrawingFixture, TextAlignmentOutsideTheThreeCentres)
{
  auto inkOf = [&](int align) {
    TearDown();  // a fresh frame for each alignment
    SetUp();
    add({0, 0, 200, 40}, [align](ZEMDrawContext* ctx) {
      ctx->setFontColor(kRed);
      ctx->drawStringInRect("Centre", {0, 0, 200, 40}, align);
    });
    return zemtest::boundsOf(render(1.0)->getBitmap(), zemtest::isInk);
  };
  const VSTGUI::CRect left = inkOf(0);
  const VSTGUI::CRect centre = inkOf(1);
  const VSTGUI::CRect other = inkOf(5);
  EXPECT_LT(left.left, centre.left);
  EXPECT_EQ(other, centre);
}

TEST_F(DrawingFixture, PathsAndGradientsOfTheKitFamilyDrawOthersAreIgnored)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ZEMGraphicsPath* path = ctx->createGraphicsPath();
    ASSERT_NE(path, nullptr);
    path->addRect({10, 10, 30, 30});
    // hitTest and getBoundingBox answer from the rectangle just added, before anything is drawn.
    EXPECT_TRUE(path->hitTest({20, 20}, false));
    EXPECT_FALSE(path->hitTest({50, 50}, false));
    EXPECT_EQ(path->getBoundingBox(), (ZEMRect{10, 10, 30, 30}));
    ZEMGraphicsPath* open = ctx->createGraphicsPath();
    ASSERT_NE(open, nullptr);
    // A new path's current position is (0, 0) until a subpath begins. After addLine it is that
    // line's end.
    EXPECT_EQ(open->getCurrentPosition(), (ZEMPoint{0, 0}));
    open->beginSubpath({5, 7});
    open->addLine({30, 40});
    EXPECT_EQ(open->getCurrentPosition(), (ZEMPoint{30, 40}));
    open->release();
    ZEMGradient* gradient = ctx->createGradient(0.0, 1.0, kBlue, kBlue);
    ASSERT_NE(gradient, nullptr);
    ctx->fillLinearGradient(path, gradient, {10, 0}, {30, 0}, false);
    ZEMTransform moveRight;
    moveRight.dx = 50.0;
    // The transform moves the second fill 50 points right, so the blue ink spans 10..30 and
    // 60..80, bounded by (10, 10, 80, 30).
    ctx->fillLinearGradientTransformed(path, gradient, {10, 0}, {30, 0}, false, moveRight);
    // A null path and a null gradient must draw nothing.
    ctx->fillLinearGradient(nullptr, gradient, {0, 0}, {1, 0}, false);
    ctx->fillRadialGradient(path, nullptr, {20, 20}, 5, {0, 0}, false);

    zemtest::RecordingPath foreign;
    foreign.addRect({0, 60, 100, 100});
    ctx->setFillColor(kRed);
    ctx->drawGraphicsPath(&foreign, 0);  // another family: ignored
    path->addPath(foreign);              // likewise
    // addPath with the foreign path left the bounding box unchanged.
    EXPECT_EQ(path->getBoundingBox(), (ZEMRect{10, 10, 30, 30}));
    gradient->release();
    path->release();
  });
  auto image = render(1.0);
  // Blue bounds reach only as far as the moved fill, and no red appears from the foreign path.
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isBlue), VSTGUI::CRect(10, 10, 80, 30));
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isRed), VSTGUI::CRect());
}

TEST_F(DrawingFixture, RadialGradientFillFollowsTheGivenTransform)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ZEMGraphicsPath* path = ctx->createGraphicsPath();
    ASSERT_NE(path, nullptr);
    path->addRect({10, 10, 30, 30});
    ZEMGradient* gradient = ctx->createGradient(0.0, 1.0, kBlue, kBlue);
    ASSERT_NE(gradient, nullptr);
    ctx->fillRadialGradient(path, gradient, {20, 20}, 20.0, {0, 0}, false);
    ZEMTransform moveRight;
    moveRight.dx = 50.0;
    // A translation of 50 in x moves the radial fill to 60..80, which gives blue bounds 10..80.
    ctx->fillRadialGradientTransformed(path, gradient, {20, 20}, 20.0, {0, 0}, false, moveRight);
    gradient->release();
    path->release();
  });
  auto image = render(1.0);
  EXPECT_EQ(zemtest::boundsOf(image->getBitmap(), zemtest::isBlue), VSTGUI::CRect(10, 10, 80, 30));
  // (45, 20) lies between the two fills and must stay empty.
  EXPECT_FALSE(zemtest::isInk(zemtest::pixelOf(image->getBitmap(), 45, 20)));
}

TEST_F(DrawingFixture, PathDrawModesFillNonZeroEvenOddOrStroke)
{
  // Two nested rectangles of the same winding: the non-zero rule fills the inner one, the
  // even-odd rule leaves it hollow, any other mode only strokes the outlines.
  add({0, 0, 300, 100}, [](ZEMDrawContext* ctx) {
    ctx->setDrawMode(kNonIntegralAntiAliased);
    ctx->setFillColor(kRed);
    ctx->setFrameColor(kBlue);
    ctx->setLineWidth(2.0);
    const int modes[] = {0, 1, 7};
    for (int i = 0; i < 3; ++i)
    {
      ZEMGraphicsPath* path = ctx->createGraphicsPath();
      ASSERT_NE(path, nullptr);
      const double x = 100.0 * i;
      path->addRect({x + 10, 10, x + 50, 50});
      path->addRect({x + 20, 20, x + 40, 40});
      ctx->drawGraphicsPath(path, modes[i]);
      path->release();
    }
  });
  auto image = render(1.0);
  VSTGUI::CBitmap* b = image->getBitmap();
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 15, 30)));    // mode 0, between the outlines
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 30, 30)));    // mode 0, inner rectangle
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 115, 30)));   // mode 1, between the outlines
  EXPECT_FALSE(zemtest::isInk(zemtest::pixelOf(b, 130, 30)));  // mode 1, inner rectangle
  EXPECT_FALSE(zemtest::isInk(zemtest::pixelOf(b, 215, 30)));  // mode 7, stroked only
  EXPECT_TRUE(zemtest::isBlue(zemtest::pixelOf(b, 210, 30)));
  // Red ends at x 150, the right edge of mode 1's outer rectangle (100 + 50). Mode 7 filled
  // nothing.
  EXPECT_EQ(zemtest::boundsOf(b, zemtest::isRed).right, 150);
}

TEST_F(DrawingFixture, DashedLineStyleLeavesGapsUntilTheSolidStyleReturns)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setDrawMode(kNonIntegralAntiAliased);
    ctx->setFrameColor(kRed);
    ctx->setLineWidth(2.0);
    const double dashes[] = {2.0, 2.0};  // in line widths: 4 points on, 4 off
    // With width 2, the dashes give 4 points on and 4 off from x 10: on 10..14, off 14..18, on
    // 18..22. Pixels 12 and 20 are red, and 16 is empty.
    ctx->setLineStyle(0, 0, 0.0, 2, dashes);
    ctx->drawLineXY(10, 30, 90, 30);
    ctx->setSolidLineStyle();
    // After setSolidLineStyle the line at y 70 has no gaps, so x 16 is red there.
    ctx->drawLineXY(10, 70, 90, 70);
  });
  auto image = render(1.0);
  VSTGUI::CBitmap* b = image->getBitmap();
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 12, 30)));
  EXPECT_FALSE(zemtest::isInk(zemtest::pixelOf(b, 16, 30)));
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 20, 30)));
  EXPECT_TRUE(zemtest::isRed(zemtest::pixelOf(b, 16, 70)));
}

TEST_F(DrawingFixture, GlobalAlphaIsKeptForTheRestOfTheDraw)
{
  double readBack = 0.0;
  add({0, 0, 100, 100}, [&](ZEMDrawContext* ctx) {
    // The value must read back unchanged and still apply to fills later in the same draw.
    ctx->setGlobalAlpha(0.25);
    readBack = ctx->getGlobalAlpha();
    ctx->setFillColor(kRed);
    ctx->drawRect({10, 10, 30, 30}, kZEMDrawFilled);
  });
  auto image = render(1.0);
  EXPECT_DOUBLE_EQ(readBack, 0.25);
  // A quarter of 255 is about 64.
  EXPECT_NEAR(zemtest::pixelOf(image->getBitmap(), 20, 20).alpha, 64, 2);
}

TEST_F(DrawingFixture, PeerDrawsAntiAliasedWithoutSnappingToPixels)
{
  add({0, 0, 100, 100}, [](ZEMDrawContext* ctx) {
    ctx->setFrameColor(kRed);
    ctx->setLineWidth(1.0);
    ctx->drawLineXY(10, 50.3, 90, 50.3);  // covers y 49.8 to 50.8: a fifth of row 49
  });
  auto image = render(1.0);
  const VSTGUI::CColor above = zemtest::pixelOf(image->getBitmap(), 50, 49);
  const VSTGUI::CColor on = zemtest::pixelOf(image->getBitmap(), 50, 50);
  // The line covers 0.2 of row 49 and 0.8 of row 50, about alpha 51 and 204 out of 255.
  EXPECT_NEAR(above.alpha, 51, 12);
  EXPECT_NEAR(on.alpha, 204, 12);
}

TEST(KitGradient, ColourStopsAreClampedAndResetReplacesThemAll)
{
  auto* gradient = Corvelind::ZEMGradient_VSTGUI::create(0.2, 0.8, kRed, kBlue);
  ASSERT_NE(gradient, nullptr);
  // Stop positions are clamped to 0..1: 1.5 becomes 1.0 and -0.2 becomes 0.0. They read back in
  // ascending order with the two stops given at creation.
  gradient->addColorStop(1.5, kRed);
  gradient->addColorStop(-0.2, kBlue);
  std::vector<double> positions;
  for (const auto& stop : gradient->getKitGradient()->getColorStops())
    positions.push_back(stop.first);
  EXPECT_EQ(positions, (std::vector<double>{0.0, 0.2, 0.8, 1.0}));
  // resetColors drops every stop, including the added ones, and leaves only its two.
  gradient->resetColors(0.0, 1.0, kBlue, kRed);
  EXPECT_EQ(gradient->getKitGradient()->getColorStops().size(), 2u);
  gradient->release();
}

TEST_F(DrawingFixture, ClipIsReadBackNormalised)
{
  bool checked = false;
  add({0, 0, 100, 100}, [&](ZEMDrawContext* ctx) {
    // The corners are given swapped. They read back as a normalised rectangle with left below
    // right and top below bottom.
    ctx->setClipRect({60, 50, 10, 5});
    ZEMRect clip;
    EXPECT_EQ(ctx->getClipRect(clip), (ZEMRect{10, 5, 60, 50}));
    checked = true;
  });
  render(1.0);
  // Proves the paint callback ran, so the check inside it was not skipped.
  EXPECT_TRUE(checked);
}
