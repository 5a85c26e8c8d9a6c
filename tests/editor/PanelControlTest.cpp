// Control changes on the panel: host edits for the parameters, the band fader's two values, the
// About box through the host's echo of its pseudo ids, and the web link.
#include <string>
#include <vector>

#include "core/UrlOpener.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "platform/win32/ZEMShellOpen.h"
#include "tests/editor/PanelFixture.h"

namespace
{

using zemtest::PanelFixture;

TEST_F(PanelFixture, ParameterControlsBecomeHostEditsOfTheirId)
{
  for (int tag = 0; tag <= 7; ++tag)
  {
    const double value = 0.1 * tag + 0.05;
    engine.edits.clear();
    panel.controlValueChanged(tag, value);
    ASSERT_EQ(engine.edits.size(), 1u) << tag;
    EXPECT_EQ(engine.edits[0].id, tag);
    EXPECT_DOUBLE_EQ(engine.edits[0].value, value);
  }
}

TEST_F(PanelFixture, BandFaderReportsBothBoundariesFromItsHandles)
{
  cLCDvectorFaderDuoWithEditBox* fader = panel.getBandFader();
  const double gap = fader->getGap();
  const struct
  {
    double lower, upper, low, high;
  } cases[] = {
    {0.0, 1.0, 0.0, 1.0},
    {0.2 * (1 - gap), gap + 0.7 * (1 - gap), 0.2, 0.7},
    {1.0 - gap, 1.0, 1.0, 1.0},
  };
  for (const auto& c : cases)
  {
    fader->setUpperPosition(c.upper);
    fader->setLowerPosition(c.lower);
    engine.edits.clear();
    panel.controlValueChanged(9, 0.5);
    ASSERT_EQ(engine.edits.size(), 2u);
    EXPECT_EQ(engine.edits[0].id, 5);
    EXPECT_NEAR(engine.edits[0].value, c.low, 1e-12);
    EXPECT_EQ(engine.edits[1].id, 6);
    EXPECT_NEAR(engine.edits[1].value, c.high, 1e-12);
  }
}

TEST_F(PanelFixture, TagsThatAreNoCommandReportNothing)
{
  for (int tag : {-1, 8, 10, 17, 20, 23, 30, 38, 42, 43, 109, 110})
    panel.controlValueChanged(tag, 1.0);
  EXPECT_TRUE(engine.edits.empty());
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed);
}

TEST_F(PanelFixture, AboutBoxOpensAndClosesOnlyThroughTheHostsEcho)
{
  // Without the echo the title's click is only a request.
  engine.editor = nullptr;
  panel.controlValueChanged(39, 1.0);
  ASSERT_EQ(engine.edits.size(), 1u);
  EXPECT_EQ(engine.edits[0].id, 109);
  EXPECT_EQ(engine.edits[0].value, 1.0);
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed);
  EXPECT_FALSE(engine.isInFrame(overlay()));

  // The echo shows it, over the panel.
  engine.editor = &panel;
  engine.edits.clear();
  panel.controlValueChanged(39, 1.0);
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutOpen);
  EXPECT_TRUE(engine.isInFrame(overlay()));
  EXPECT_TRUE(engine.isInFrame(mainContainer()));

  // While open, the title (digit included) asks nothing more, and a second 109 adds nothing.
  const int additions = engine.additions;
  panel.controlValueChanged(39, 1.0);
  panel.setParameter(109, 1.0);
  EXPECT_EQ(engine.edits.size(), 1u);
  EXPECT_EQ(engine.additions, additions);

  // Any click in the box (tag 40) closes it.
  engine.edits.clear();
  panel.controlValueChanged(40, 1.0);
  ASSERT_EQ(engine.edits.size(), 1u);
  EXPECT_EQ(engine.edits[0].id, 110);
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed);
  EXPECT_FALSE(engine.isInFrame(overlay()));
  EXPECT_TRUE(engine.isInFrame(mainContainer()));

  // Closed, tag 40 asks nothing and 110 removes nothing.
  const int removals = engine.removals;
  panel.controlValueChanged(40, 1.0);
  panel.setParameter(110, 1.0);
  EXPECT_EQ(engine.edits.size(), 1u);
  EXPECT_EQ(engine.removals, removals);
}

TEST_F(PanelFixture, AReopenedPanelStartsWithItsAboutBoxClosed)
{
  panel.controlValueChanged(39, 1.0);
  ASSERT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutOpen);
  panel.close();
  engine.releaseMade();  // the frame goes, the overlay in it too

  panel.open();
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed);
  EXPECT_FALSE(engine.isInFrame(overlay()));
  engine.edits.clear();
  panel.controlValueChanged(39, 1.0);
  ASSERT_EQ(engine.edits.size(), 1u) << "the title is not locked";
  EXPECT_EQ(engine.edits[0].id, 109);
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutOpen);
  EXPECT_TRUE(engine.isInFrame(overlay()));
}

TEST_F(PanelFixture, WebLinkTagOpensTheMakersSite)
{
  std::vector<std::string> opened;
  ZEMPlatform::setShellOpenHook(
    [](void* context, const char* target) -> intptr_t {
      static_cast<std::vector<std::string>*>(context)->push_back(target);
      return ZEMPlatform::kShellOpenStarted;
    },
    &opened);
  panel.controlValueChanged(41, 1.0);
  ZEMPlatform::setShellOpenHook(nullptr, nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], kMakerWebSite);
  EXPECT_TRUE(engine.edits.empty());
}

}  // namespace
