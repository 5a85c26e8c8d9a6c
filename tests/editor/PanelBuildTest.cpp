// Opening the analyser panel: every control where it belongs, the About box kept aside, the
// view sized for the collapsed or expanded view; and a closed frame building nothing.
#include <memory>

#include "editor/AboutBoxFormatCredit.h"
#include "editor/ProductEditorFactory.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/ZEMWebsiteLinkButton.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "tests/editor/PanelFixture.h"

namespace
{

using zemtest::PanelFixture;

// Builds the analyser panel through PanelFixture and the fake panel engine, then checks what open,
// idle and close leave behind. The checks cover each control's creation rectangle, tag, container
// and help text; the About box's controls inside an overlay that stays out of the frame; the
// collapsed or expanded view size; and a panel with no frame building nothing. Each Placed row
// describes one expected control so that a single loop checks them all. Some tests build their own
// engine and panel instead of using the fixture, so that a setting can be made before open.
struct Placed
{
  ZEMBaseControl* control;
  ZEMRect rect;
  int tag;
  const char* tip;  // null: not checked here
  const char* what;
};

bool shows(zemtest::PanelContainer* container, ZEMBaseControl* control)
{
  // A missing container counts as not showing the control.
  return container && container->containsControl(control, false);
}

TEST_F(PanelFixture, OpenPlacesEveryPanelControlWithItsTagAndHelpText)
{
  // The goniometer and the level meter share tag 23, and the title and its digit share tag 39.
  // Four controls carry no help text to check.
  const Placed placed[] = {
    {panel.getBandButton(), {50, 458, 102, 480}, 3,
     "Band Indication:\nThe scope and meters show only states of selected band.\n", "BAND"},
    {panel.getMonitorButton(), {125, 458, 177, 480}, 4, "Band Monitoring:\nThe selected band is being monitored.\n",
     "MONIT"},
    {panel.getExpandButton(), {315, 372, 376, 394}, 7,
     "Expand View:\nEnable the Expand View to access Band control.\n", "EXPAND"},
    {panel.getBandFader(), {38, 484, 368, 532}, 9, "Controls low and high boundries of band limited indications.",
     "band fader"},
    {panel.getGoniometer(), {22, 44, 302.8, 324.8}, 23, nullptr, "goniometer"},
    {panel.getLevelMeter(), {310, 44, 382, 324.8}, 23, nullptr, "level meter"},
    {panel.getNonlinearityKnob(), {231, 417, 279, 465}, 1,
     "Width:\nAdjusts scope's nonlinearity.\nThe higher the value the more pronounced are low values.", "NONLIN"},
    {panel.getZoomKnob(), {303, 417, 351, 465}, 2, "Zoom:\nAdjusts the scope's zoom.", "ZOOM"},
    {panel.getCorrelationMeter(), {24, 336, 301, 344}, 18, nullptr, "correlation"},
    {panel.getBalanceMeter(), {24, 368, 301, 376}, 19, nullptr, "balance"},
    {panel.getTitle(), {74, 8, 334, 38}, 39, "Click to open the about box", "title"},
    {panel.getTitleDigit(), {321, 1, 331, 31}, 39, "Click to open the about box", "title digit"},
    {panel.getSectionLabel(), {50, 420, 180, 450}, 42, "Setup the goniometer's band limit and settings", "section"},
  };
  for (const Placed& p : placed)
  {
    ASSERT_NE(p.control, nullptr) << p.what;
    EXPECT_EQ(p.control->getCreationRect(), p.rect) << p.what;
    EXPECT_EQ(p.control->getTag(), p.tag) << p.what;
    EXPECT_TRUE(shows(mainContainer(), p.control)) << p.what;
    if (p.tip)
    {
      ASSERT_NE(p.control->getTooltipText(), nullptr) << p.what;
      EXPECT_STREQ(p.control->getTooltipText(), p.tip) << p.what;
    }
  }
  EXPECT_STREQ(panel.getBandButton()->getLabel(), "BAND");
  EXPECT_STREQ(panel.getExpandButton()->getLabel(), "EXPAND");
  EXPECT_STREQ(panel.getNonlinearityKnob()->getCaption(), "NONLIN");
  // Each knob has a second tag for its edit box, 24 and 25, separate from its parameter tag.
  EXPECT_EQ(panel.getNonlinearityKnob()->getEditTag(), 24);
  EXPECT_EQ(panel.getZoomKnob()->getEditTag(), 25);
  EXPECT_EQ(panel.getZoomKnob()->getDrawStyle(), 2);
  EXPECT_EQ(panel.getNonlinearityKnob()->getDrawStyle(), 0) << "only the zoom knob gets draw style 2";
  EXPECT_DOUBLE_EQ(panel.getZoomKnob()->getDefaultValue(), 0.5);
  EXPECT_DOUBLE_EQ(panel.getNonlinearityKnob()->getDefaultValue(), 0.0);
  EXPECT_DOUBLE_EQ(panel.getZoomKnob()->dragRange().wheelStep, 0.05);
  EXPECT_EQ(panel.getCorrelationMeter()->getMeterStyle(), cLCDvectorMeter::kFromCentre);
  EXPECT_STREQ(panel.getBalanceMeter()->getLeftEndLabel(), " L");
  EXPECT_STREQ(panel.getBalanceMeter()->getRightEndLabel(), "R ");
  EXPECT_STREQ(panel.getTitle()->getText(), "ZEM vornaScope");
  // The goniometer reads on/off, nonlinearity and zoom through parameter tags 0, 1 and 2.
  EXPECT_EQ(panel.getGoniometer()->getPowerTag(), 0);
  EXPECT_EQ(panel.getGoniometer()->getNonlinearityTag(), 1);
  EXPECT_EQ(panel.getGoniometer()->getZoomTag(), 2);
  // The fader put its two frequency boxes into the panel.
  EXPECT_TRUE(shows(mainContainer(), panel.getBandFader()->getFirstEditBox()));
  EXPECT_TRUE(shows(mainContainer(), panel.getBandFader()->getSecondEditBox()));
}

TEST_F(PanelFixture, AboutBoxHoldsItsSixControlsInOrderInsideAnOverlayThatIsNotShown)
{
  struct AboutEntry
  {
    ZEMRect rect;
    int tag;
    const char* text;  // label text, null for the close area and the link
  };
  // Entry 0 is a close area covering the whole 405 by 560 panel. Entry 4 is the link with tag 41.
  // The other entries are labels with tag 40.
  const AboutEntry expected[] = {
    {{0, 0, 405, 560}, 40, nullptr},
    {{0, 72, 405, 102}, 40, "ZEM vornaScope2"},
    {{0, 102, 405, 132}, 40, "v.2.0.1"},
    {{0, 132, 405, 162}, 40, "by:"},
    {{102, 162, 303, 192}, 41, nullptr},
    {{0, 272, 405, 302}, 40, "VST PlugIn Technology by Steinberg"},
  };
  ASSERT_NE(aboutContainer(), nullptr);
  const auto& shown = aboutContainer()->shown;
  ASSERT_EQ(shown.size(), 6u);
  for (size_t i = 0; i < shown.size(); ++i)
  {
    EXPECT_EQ(shown[i]->getCreationRect(), expected[i].rect) << i;
    EXPECT_EQ(shown[i]->getTag(), expected[i].tag) << i;
    if (expected[i].text)
    {
      auto* label = dynamic_cast<ZEMTextLabelKick*>(shown[i]);
      ASSERT_NE(label, nullptr) << i;
      EXPECT_STREQ(label->getText(), expected[i].text) << i;
      // Each label uses the same font colour and the same close help text, so a click anywhere on
      // them closes the box.
      EXPECT_TRUE(label->getFontColour().sameRGBA(ColourRecord::make(208, 196, 182))) << i;
      EXPECT_STREQ(label->getTooltipText(), "Click to close the About Box") << i;
    }
  }
  EXPECT_NE(dynamic_cast<ZEMKickButton*>(shown[0]), nullptr);
  auto* link = dynamic_cast<ZEMWebsiteLinkButton*>(shown[4]);
  ASSERT_NE(link, nullptr);
  EXPECT_STRNE(link->getAddress(), "");
  EXPECT_NE(std::string(link->getDisplayText()).find(".example"), std::string::npos);
  ASSERT_FALSE(aboutContainer()->backgroundColours.empty());
  // The About container itself is transparent, so the overlay's dark background at alpha 230 shows
  // through.
  EXPECT_EQ(aboutContainer()->backgroundColours.back().alpha, 0) << "transparent";

  ASSERT_NE(overlay(), nullptr);
  ASSERT_FALSE(overlay()->backgroundColours.empty());
  EXPECT_TRUE(overlay()->backgroundColours.back().sameRGBA(ColourRecord::make(25, 25, 25, 230)));
  ASSERT_EQ(overlay()->shown.size(), 1u);
  EXPECT_EQ(overlay()->shown[0], panel.getOverlayCloseArea());
  EXPECT_EQ(panel.getOverlayCloseArea()->getTag(), 40);
  EXPECT_STREQ(panel.getOverlayCloseArea()->getTooltipText(), "Click to return to the Front Panel.");
  EXPECT_TRUE(overlay()->containsViewContainer(aboutContainer(), false));
  EXPECT_TRUE(engine.isInFrame(mainContainer()));
  EXPECT_FALSE(engine.isInFrame(overlay())) << "the About box shows only through pseudo id 109";
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed);
}

TEST(PanelFormatCredit, TheAaxDeliverableCreditsItsFormat)
{
  // The format setting is global. It is set before the panel is built and put back to Vst right
  // after open, so later tests build the VST credit.
  setAboutBoxFormat(AboutBoxFormat::Aax);
  zemtest::PanelTestEngine engine;
  ZEMAlgorithmsTesterEditor panel(&engine);
  panel.open();
  setAboutBoxFormat(AboutBoxFormat::Vst);
  auto* aboutContainer = static_cast<zemtest::PanelContainer*>(panel.getAboutContainer());
  ASSERT_NE(aboutContainer, nullptr);
  // The format credit is the last control shown in the About box.
  auto* credit = dynamic_cast<ZEMTextLabelKick*>(aboutContainer->shown.back());
  ASSERT_NE(credit, nullptr);
  EXPECT_STREQ(credit->getText(), "AAX Native by Avid Technology");
  panel.close();
}

TEST_F(PanelFixture, OpenSizesThePanelForTheCollapsedView)
{
  const ZEMRect collapsed{0, 0, 405, 411};
  ASSERT_FALSE(engine.sizes.empty());
  // The collapsed view is 405 by 411. The engine's last resize, both containers and the editor's
  // view rectangle must all agree on it.
  EXPECT_EQ(engine.sizes.back().width, 405);
  EXPECT_EQ(engine.sizes.back().height, 411);
  EXPECT_EQ(mainContainer()->getViewSize(), collapsed);
  EXPECT_EQ(aboutContainer()->getViewSize(), collapsed);
  const ZEMEditorViewRect view = panel.getViewRect();
  EXPECT_EQ(view.right, 405.0);
  EXPECT_EQ(view.bottom, 411.0);
  EXPECT_FALSE(panel.isExpanded());
}

TEST(PanelViewRect, IsTheFullPanelUntilOpenAndFollowsTheExpandedViewAfter)
{
  zemtest::PanelTestEngine engine;
  std::unique_ptr<ZEMBaseEditor> editor(createAlgorithmsTesterEditor(&engine));
  ASSERT_NE(dynamic_cast<ZEMAlgorithmsTesterEditor*>(editor.get()), nullptr);
  // Before open, the view rectangle covers the full 560-high panel.
  EXPECT_EQ(editor->getViewRect().bottom, 560.0);
  // Id 7 is expand view. Setting it before open keeps the 560-high view, and the first resize uses
  // that height.
  editor->setParameter(7, 1.0);
  editor->open();
  EXPECT_EQ(editor->getViewRect().bottom, 560.0) << "the expanded view survives until the window opens";
  ASSERT_FALSE(engine.sizes.empty());
  EXPECT_EQ(engine.sizes.back().height, 560);
  editor->setParameter(7, 0.0);
  // Collapsing after open shrinks the view rectangle to 411.
  EXPECT_EQ(editor->getViewRect().bottom, 411.0);
  editor->close();
}

TEST(PanelWithoutFrame, BuildsNothingAndIgnoresEveryValue)
{
  zemtest::PanelTestEngine engine;
  engine.editorOpen = false;  // the engine makes no containers while its frame is closed
  ZEMAlgorithmsTesterEditor panel(&engine);
  engine.editor = &panel;
  panel.open();
  EXPECT_EQ(panel.getMainContainer(), nullptr);
  EXPECT_EQ(panel.getBandButton(), nullptr);
  EXPECT_EQ(panel.getGoniometer(), nullptr);
  EXPECT_TRUE(engine.sizes.empty()) << "no main container, no resize";
  // Ids from -1 to 112 are swept, covering the pseudo id 109 that would open the About box.
  for (int id = -1; id <= 112; ++id)
    panel.setParameter(id, 1.0);
  for (int tag = -1; tag <= 43; ++tag)
  {
    // Tag 41 is left out of the sweep; it is the link's tag in the About box.
    if (tag != 41)
      panel.controlValueChanged(tag, 1.0);
  }
  EXPECT_EQ(panel.getAboutState(), ZEMAlgorithmsTesterEditor::kAboutClosed) << "no overlay: 109 does nothing";
  EXPECT_TRUE(engine.inFrame.empty());
  panel.idle();
  panel.close();
}

TEST_F(PanelFixture, IdleRedrawsTheGoniometerAndTheLevelMeter)
{
  zemtest::FakePeer* display = peerOf(panel.getGoniometer());
  zemtest::FakePeer* meter = peerOf(panel.getLevelMeter());
  ASSERT_NE(display, nullptr);
  ASSERT_NE(meter, nullptr);
  // The fake peers count invalidations, so each idle call must add at least one to both displays.
  const int displayBefore = display->invalidations;
  const int meterBefore = meter->invalidations;
  panel.idle();
  EXPECT_GT(display->invalidations, displayBefore);
  EXPECT_GT(meter->invalidations, meterBefore);
}

TEST_F(PanelFixture, CloseForgetsEveryControlAndContainer)
{
  panel.close();
  EXPECT_EQ(panel.getMainContainer(), nullptr);
  EXPECT_EQ(panel.getAboutOverlay(), nullptr);
  EXPECT_EQ(panel.getZoomKnob(), nullptr);
  EXPECT_EQ(panel.getWebLink(), nullptr);
  // The view tree goes with the frame; values arriving now touch nothing of it.
  engine.releaseMade();
  for (int id = 0; id <= 110; ++id)
    panel.setParameter(id, 0.7);
  panel.idle();
}

}  // namespace
