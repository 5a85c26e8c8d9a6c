// The editor frame: the zoom as a transform within its limits, and hooks that record the mouse
// for the idle tick while every event still reaches the views and the focused edit box.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gui/controls/ZEMTextEdit.h"
#include "gui/host/ZEMFrame.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "gui/interfaces/ZEMEngineTextEdit.h"
#include "tests/gui/host/TestEditorHost.h"
#include "vstgui/lib/platform/offscreenplatformframe.h"

using Corvelind::ZEMFrame;
using VSTGUI::CPoint;

namespace
{
// An open offscreen frame; its close drops the only reference.
ZEMFrame* openFrame()
{
  auto* frame = new ZEMFrame(VSTGUI::CRect(0, 0, 405, 612), nullptr);
  frame->openOffscreen();
  return frame;
}
}  // namespace

TEST(EditorFrame, ZoomIsAScaleWithinTheLimitsAndLeavesTheWindowSize)
{
  struct Case
  {
    double factor;
    double scale;
  };
  const Case cases[] = {{0.005, 1.0}, {0.01, 1.0}, {0.5, 0.7}, {0.7, 0.7}, {1.25, 1.25},
                        {2.0, 2.0},   {4.0, 4.0},  {5.0, 4.0}, {NAN, 1.0}, {-3.0, 1.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.factor);
    auto frame = openFrame();
    EXPECT_TRUE(frame->setZoom(c.factor));
    EXPECT_EQ(frame->getTransform().m11, c.scale);
    EXPECT_EQ(frame->getTransform().m22, c.scale);
    EXPECT_EQ(frame->getZoomFactor(), c.scale);
    EXPECT_EQ(frame->getViewSize(), VSTGUI::CRect(0, 0, 405, 612)) << "the editor host sizes the window";
    EXPECT_TRUE(frame->getAutosizingEnabled());
    frame->close();
  }
}

TEST(EditorFrame, ZoomOfExactlyZeroIsRefusedAndKeepsTheTransform)
{
  auto frame = openFrame();
  ASSERT_TRUE(frame->setZoom(1.5));
  EXPECT_FALSE(frame->setZoom(0.0));
  EXPECT_EQ(frame->getTransform().m11, 1.5);
  frame->close();
}

TEST(EditorFrame, HooksRecordInsideButtonsAndWheel)
{
  auto frame = openFrame();
  CPoint p(10, 10);
  EXPECT_FALSE(frame->isMouseInside());
  frame->platformOnMouseDown(p, VSTGUI::kLButton | VSTGUI::kShift);
  EXPECT_TRUE(frame->isMouseInside());
  EXPECT_EQ(frame->getRecordedButtons(), VSTGUI::kLButton | VSTGUI::kShift);
  frame->platformOnMouseUp(p, VSTGUI::kLButton);
  EXPECT_TRUE(frame->isMouseInside());
  EXPECT_EQ(frame->getRecordedButtons(), 0);
  frame->platformOnMouseMoved(p, VSTGUI::kRButton);
  EXPECT_EQ(frame->getRecordedButtons(), VSTGUI::kRButton);
  frame->platformOnMouseExited(p, VSTGUI::kRButton);
  EXPECT_FALSE(frame->isMouseInside());
  EXPECT_EQ(frame->getRecordedButtons(), 0);

  EXPECT_FALSE(frame->takeWheelSeen());
  frame->platformOnMouseWheel(p, VSTGUI::kMouseWheelAxisY, 1.f, 0);
  EXPECT_TRUE(frame->takeWheelSeen());
  EXPECT_FALSE(frame->takeWheelSeen()) << "the read clears it";
  frame->close();
}

// The hooks answer "not handled" yet the click reaches the control and the keys the edit box;
// after the commit the keyboard goes back to the host's window.
TEST(EditorFrame, HooksNeverBlockDispatchToControlsAndTheFocusedEditBox)
{
  auto* host = new zemtest::TestEditorHost();
  ASSERT_TRUE(host->open(nullptr));
  ZEMFrame* frame = host->getZEMFrame();
  auto* platform = static_cast<VSTGUI::OffscreenPlatformFrame*>(frame->getPlatformFrame());
  zemtest::FakeProductEditor* product = host->product();

  CPoint overButton(50, 90);
  frame->platformOnMouseDown(overButton, VSTGUI::kLButton);
  frame->platformOnMouseUp(overButton, VSTGUI::kLButton);
  ASSERT_FALSE(product->changes.empty());
  EXPECT_EQ(product->changes.front().first, 3);

  auto* peer = dynamic_cast<ZEMEngineTextEdit*>(product->editBox->getPeer());
  ASSERT_NE(peer, nullptr);
  peer->beginEditing();
  EXPECT_TRUE(platform->hasKeyboardFocus());
  VSTGUI::VstKeyCode x{};
  x.character = 'x';
  frame->platformOnKeyDown(x);
  VSTGUI::VstKeyCode enter{};
  enter.virt = VSTGUI::VKEY_RETURN;
  frame->platformOnKeyDown(enter);
  EXPECT_STREQ(product->editBox->getText(), "x") << "the key replaced the text the editor opened with, all selected";
  EXPECT_FALSE(platform->hasKeyboardFocus());
  EXPECT_EQ(platform->getKeyboardFocusReturns(), 1u);

  host->close();
  host->release();
}

// A box taken away while its edit ends (as a knob takes its box away when the committed value
// comes back) leaves the frame without telling the box it lost the focus: the keyboard still
// goes back to the host's window, whether the edit was committed or dropped.
TEST(EditorFrame, KeyboardGoesBackWhenTheEndingEditTakesTheBoxAway)
{
  for (VSTGUI::VirtualKey key : {VSTGUI::VKEY_RETURN, VSTGUI::VKEY_ESCAPE})
  {
    auto* host = new zemtest::TestEditorHost();
    ASSERT_TRUE(host->open(nullptr));
    ZEMFrame* frame = host->getZEMFrame();
    auto* platform = static_cast<VSTGUI::OffscreenPlatformFrame*>(frame->getPlatformFrame());
    zemtest::FakeProductEditor* product = host->product();
    product->onChange = [](zemtest::FakeProductEditor* editor, int tag) {
      if (tag == 31)
        editor->main->removeControl(editor->editBox);
    };
    auto* peer = dynamic_cast<ZEMEngineTextEdit*>(product->editBox->getPeer());
    ASSERT_NE(peer, nullptr);
    peer->beginEditing();
    ASSERT_TRUE(platform->hasKeyboardFocus());
    VSTGUI::VstKeyCode k{};
    k.virt = key;
    frame->platformOnKeyDown(k);
    EXPECT_FALSE(peer->isEditing()) << key;
    ASSERT_FALSE(product->changes.empty()) << key;
    EXPECT_EQ(product->changes.back().first, 31) << key;
    EXPECT_EQ(frame->getFocusView(), nullptr) << key;
    EXPECT_FALSE(platform->hasKeyboardFocus()) << key;
    EXPECT_EQ(platform->getKeyboardFocusReturns(), 1u) << key;
    host->close();
    host->release();
  }
}
