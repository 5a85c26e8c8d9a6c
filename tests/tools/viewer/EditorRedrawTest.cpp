// The live editor on a noise signal, opened offscreen with its frame painting as a window does:
// an ordinary tick repaints only the views that changed (the goniometer, the level meter, the
// correlation and balance meters), every 101st tick the whole frame, and what the ticks painted
// piece by piece equals a fresh render of the whole frame outside the goniometer's trace (whose
// fading differs from one draw to the next by design).
#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdint>
#include <vector>

#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/host/ZEMFrame.h"
#include "tests/core/PresetTestProfile.h"
#include "tools/viewer/LiveEditorHost.h"
#include "tools/viewer/LiveEditorSession.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cbitmappixelaccess.h"
#include "vstgui/lib/coffscreencontext.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"

namespace
{

using VSTGUI::CRect;
using ZemViewer::LiveEditorSession;

// Added to a panel view's top and bottom before zooming, as inFrame does: panel coordinates sit
// this many points below the frame's top.
constexpr double kBar = 52.0;

// One editor session fed with noise. open must succeed before any other member is used, since
// window and panel stay null until then.
struct LiveEditor
{
  PresetTestProfile profile;
  LiveEditorSession session{zemtools::SignalGenerator::Kind::Noise};
  // Both are casts of what the session holds; nothing here deletes them.
  VSTGUI::OffscreenPlatformFrame* window = nullptr;
  ZEMAlgorithmsTesterEditor* panel = nullptr;
  double zoom = 1.0;

  // Fails when the session does not open, when the frame is not an offscreen one, or when the
  // editor is not a ZEMAlgorithmsTesterEditor, since the dynamic_casts then yield null.
  bool open(double z, bool expanded)
  {
    zoom = z;
    if (!session.open(nullptr, z, expanded))
      return false;
    window = dynamic_cast<VSTGUI::OffscreenPlatformFrame*>(frame()->getPlatformFrame());
    panel = dynamic_cast<ZEMAlgorithmsTesterEditor*>(session.getEditorHost()->getProductEditor());
    if (!window || !panel)
      return false;
    // With this on, a tick's flush paints the picture, and getLastPaintedRects and getPicture
    // below reflect it.
    window->setPaintsOnFlush(true);
    return true;
  }
  Corvelind::ZEMFrame* frame() const { return session.getEditorHost()->getZEMFrame(); }
  void tick()
  {
    // The clock and the audio move on by one tick before the editor ticks, so the views have new
    // data to draw.
    PresetTestProfile::advance(LiveEditorSession::kTickMilliseconds);
    session.runAudio(LiveEditorSession::kTickMilliseconds);
    session.tickEditor();
  }
  // A panel view's rectangle in the frame's pixels.
  CRect inFrame(const ZEMRect& r) const
  {
    // At zoom 2 a view from top 10 to bottom 60 lands at (10 + 52) * 2 = 124 to (60 + 52) * 2 =
    // 224.
    CRect f(r.left * zoom, (r.top + kBar) * zoom, r.right * zoom, (r.bottom + kBar) * zoom);
    return f.makeIntegral();
  }
  double area(const CRect& r) const { return r.getWidth() * r.getHeight(); }
};

// Allows one pixel on each side for rounding: an inner left of 99 still lies within an outer left
// of 100.
bool within(const CRect& inner, const CRect& outer)
{
  return inner.left >= outer.left - 1 && inner.top >= outer.top - 1 && inner.right <= outer.right + 1 &&
         inner.bottom <= outer.bottom + 1;
}

TEST(LiveEditorRedraw, AnOrdinaryTickRepaintsOnlyTheViewsThatChangeAndThe101stTheWholeFrame)
{
  for (double zoom : {1.0, 2.0})
  {
    LiveEditor editor;
    ASSERT_TRUE(editor.open(zoom, false)) << zoom;
    editor.tick();  // the first paint of the window
    const CRect whole(0, 0, editor.frame()->getWidth(), editor.frame()->getHeight());
    const std::vector<CRect> changing = {
      editor.inFrame(editor.panel->getGoniometer()->getViewSize()),
      editor.inFrame(editor.panel->getLevelMeter()->getViewSize()),
      editor.inFrame(editor.panel->getCorrelationMeter()->getViewSize()),
      editor.inFrame(editor.panel->getBalanceMeter()->getViewSize()),
    };
    const CRect& goniometer = changing.front();

    int fullPaints = 0;
    // Ticks 101 and 202 fall in this range, so exactly two whole-frame paints are expected.
    for (int tick = 1; tick <= 202; ++tick)
    {
      editor.tick();
      const std::vector<CRect>& painted = editor.window->getLastPaintedRects();
      ASSERT_FALSE(painted.empty()) << zoom << " tick " << tick << ": the goniometer moves every tick";
      // A single rectangle covering the whole frame counts as a full repaint and is exempt from
      // the checks below.
      if (painted.size() == 1 && within(whole, painted.front()))
      {
        ++fullPaints;
        continue;
      }
      double paintedArea = 0.0;
      bool goniometerPainted = false;
      for (const CRect& r : painted)
      {
        paintedArea += editor.area(r);
        bool inView = false;
        for (const CRect& view : changing)
          inView = inView || within(r, view);
        EXPECT_TRUE(inView) << zoom << " tick " << tick << ": painted " << r.left << "," << r.top << " "
                            << r.right << "," << r.bottom << " lies outside every changing view";
        // The goniometer must be wholly covered by some painted rectangle, since its trace moves
        // every tick.
        goniometerPainted = goniometerPainted || within(goniometer, r);
      }
      EXPECT_TRUE(goniometerPainted) << zoom << " tick " << tick;
      // A partial paint must stay under 70 per cent of the frame's area, so a repaint that grew to
      // nearly everything fails.
      EXPECT_LT(paintedArea, 0.7 * editor.area(whole)) << zoom << " tick " << tick;
    }
    EXPECT_EQ(fullPaints, 2) << zoom << ": the whole frame on every 101st tick only";
  }
}

// Reads a bitmap row by row into 0xRRGGBB values, width times height of them. If pixel access
// cannot be had, it returns an empty vector and leaves width and height as they were.
std::vector<uint32_t> pixelsOf(VSTGUI::CBitmap* bitmap, uint32_t& width, uint32_t& height)
{
  std::vector<uint32_t> pixels;
  auto access = VSTGUI::CBitmapPixelAccess::create(bitmap, false);
  if (!access)
    return pixels;
  width = access->getBitmapWidth();
  height = access->getBitmapHeight();
  pixels.resize(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
  {
    access->setPosition(0, y);
    // ++*access steps the access on to the next pixel in the row.
    for (uint32_t x = 0; x < width; ++x, ++*access)
    {
      VSTGUI::CColor c;
      access->getColor(c);
      pixels[size_t(y) * width + x] = (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue;
    }
  }
  return pixels;
}

TEST(LiveEditorRedraw, WhatTheTicksPaintedEqualsAWholeRenderOutsideTheTrace)
{
  for (bool expanded : {false, true})
  {
    LiveEditor editor;
    ASSERT_TRUE(editor.open(1.0, expanded));
    // Forty ticks stay well short of tick 101, so after the first paint the picture is built from
    // partial repaints only.
    for (int tick = 0; tick < 40; ++tick)
      editor.tick();
    cairo_surface_t* picture = editor.window->getPicture();
    ASSERT_NE(picture, nullptr);
    // Finishes pending drawing before the pixel data is read directly.
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);

    // A fresh render of the whole frame at scale 1, the zoom the editor was opened with, so its
    // size must match the picture's.
    auto render = editor.frame()->render(1.0);
    ASSERT_TRUE(render);
    uint32_t renderWidth = 0, renderHeight = 0;
    const std::vector<uint32_t> expected = pixelsOf(render->getBitmap(), renderWidth, renderHeight);
    ASSERT_EQ(int(renderWidth), width);
    ASSERT_EQ(int(renderHeight), height);

    // The trace's square inside the goniometer's 20-point border.
    const ZEMRect g = editor.panel->getGoniometer()->getViewSize();
    // Maps the goniometer's inner square, 20 points in from each side, to frame pixels; pixels
    // inside it are skipped.
    const CRect trace = editor.inFrame(ZEMRect{g.left + 20, g.top + 20, g.right - 20, g.bottom - 20});
    int differing = 0;
    for (int y = 0; y < height; ++y)
    {
      // Rows start stride bytes apart, which can be more than width * 4.
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
      for (int x = 0; x < width; ++x)
      {
        if (trace.pointInside(VSTGUI::CPoint(x, y)))
          continue;
        // Dropping the top byte leaves the same 0xRRGGBB layout that pixelsOf builds.
        const uint32_t got = row[x] & 0xffffffu;
        const uint32_t want = expected[size_t(y) * width + x];
        // A channel counts as off when it differs by more than 2: 200 against 203 is off, 200
        // against 202 is not.
        const auto channelOff = [](uint32_t a, uint32_t b, int shift) {
          const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
          return d > 2 || d < -2;
        };
        if (channelOff(got, want, 16) || channelOff(got, want, 8) || channelOff(got, want, 0))
          ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << (expanded ? "expanded" : "collapsed");
  }
}

}  // namespace
