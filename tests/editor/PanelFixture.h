// An open analyser panel on the panel test engine, with helpers to type into its boxes and to
// find what it reported.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/ZEMAlgorithmsTesterEditor.h"
#include "gui/controls/ZEMTextEdit.h"
#include "tests/editor/support/PanelTestEngine.h"
#include "tests/gui/support/FakePeer.h"

namespace zemtest
{

struct PanelFixture : ::testing::Test
{
  PanelTestEngine engine;
  ZEMAlgorithmsTesterEditor panel{&engine};

  void SetUp() override
  {
    engine.editor = &panel;
    panel.open();
  }
  void TearDown() override
  {
    panel.close();
    engine.editor = nullptr;
  }

  PanelContainer* mainContainer() const { return static_cast<PanelContainer*>(panel.getMainContainer()); }
  PanelContainer* aboutContainer() const { return static_cast<PanelContainer*>(panel.getAboutContainer()); }
  PanelContainer* overlay() const { return static_cast<PanelContainer*>(panel.getAboutOverlay()); }

  static FakePeer* peerOf(ZEMBaseControl* control)
  {
    return control ? dynamic_cast<FakePeer*>(control->getPeer()) : nullptr;
  }
  // Puts text into an edit box's field, as typing does.
  static void type(ZEMTextEdit* box, const std::string& text)
  {
    FakePeer* peer = peerOf(box);
    ASSERT_NE(peer, nullptr);
    peer->text = text;
  }
  size_t editCount() const { return engine.edits.size(); }
};

}  // namespace zemtest
