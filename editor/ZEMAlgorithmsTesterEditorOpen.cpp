// Building the analyser panel and its About box when the editor window opens.
#include "editor/ZEMAlgorithmsTesterEditor.h"

#include "core/ParameterIds.h"
#include "core/UrlOpener.h"
#include "editor/AboutBoxFormatCredit.h"
#include "editor/PanelLook.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/ZEMWebsiteLinkButton.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "gui/interfaces/ZEMFont.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMResourceFactory.h"
#include "gui/interfaces/ZEMViewContainer.h"
#include "gui/kit/ZEMGuiGlobals.h"

namespace
{

// The panel's 405 by 560 frame; the About container uses the same rectangle, and both close areas
// below are built with a literal of the same size.
constexpr ZEMRect kPanelRect{0.0, 0.0, 405.0, 560.0};
constexpr int kTagTitle = 39;
// Carried by both close areas and by every label of the About box, so a click on any of them
// carries one tag.
constexpr int kTagCloseAbout = 40;
constexpr int kTagWebLink = 41;
constexpr int kTagSectionLabel = 42;
// Set as the wheel step of each knob's drag range in makeKnob.
constexpr double kKnobWheelStep = 0.05;

// The button comes back outside any container; each caller adds it with addControl right after
// building it.
cLCDvectorRoundedButton* makeButton(const ZEMRect& rect, int tag, const char* label, const char* tip, ZEMFont* font)
{
  auto* button = new cLCDvectorRoundedButton(rect, tag);
  button->setLabel(label);
  button->setTextFont(font);
  button->setTextColour(PanelLook::text());
  button->setActiveColours(PanelLook::accent(), PanelLook::activeText());
  button->setFrameColour(PanelLook::darkFrame());
  button->setTooltipText(tip);
  return button;
}

// The container goes to the knob's constructor as well, and the caller still adds the knob with
// addControl; editTag is passed next to tag, 24 for the nonlinearity knob and 25 for zoom.
cLCDvectorKnobWithEditBox* makeKnob(ZEMViewContainer* container, const ZEMRect& rect, int tag, int editTag,
                                    const char* caption, const char* tip, double defaultValue, ZEMFont* small)
{
  auto* knob = new cLCDvectorKnobWithEditBox(container, rect, tag, editTag);
  knob->setTooltipText(tip);
  knob->setValueTextVisible(true);
  knob->setCaption(caption, small, PanelLook::caption(), 5);
  knob->dragRange().wheelStep = kKnobWheelStep;
  knob->setDefaultValue(defaultValue);
  knob->setTextFont(small);
  knob->setTextColour(PanelLook::text());
  knob->setActiveColours(PanelLook::accent(), PanelLook::caption());
  knob->setFrameColour(PanelLook::knobFrame());
  return knob;
}

// The bar grows from its centre outwards, with a text at each end: -1 and +1 for correlation, L
// and R for balance.
cLCDvectorMeter* makeBarMeter(const ZEMRect& rect, int tag, const char* caption, const char* leftEnd,
                              const char* rightEnd, ZEMFont* small)
{
  auto* meter = new cLCDvectorMeter(rect, tag);
  meter->setCaption(caption, small, PanelLook::text(), 3);
  meter->setLeftEndLabel(leftEnd);
  meter->setRightEndLabel(rightEnd);
  meter->setTextColour(PanelLook::text());
  meter->setActiveColours(PanelLook::accent(), PanelLook::caption());
  meter->setFrameColour(PanelLook::darkFrame());
  meter->setMeterStyle(cLCDvectorMeter::kFromCentre);
  return meter;
}

ZEMTextLabelKick* makeLabel(const ZEMRect& rect, int tag, const char* text, const ColourRecord& colour, ZEMFont* font,
                            const char* tip)
{
  auto* label = new ZEMTextLabelKick(rect, tag);
  label->setText(text);
  label->setFontColour(colour);
  label->setFont(font);
  label->setTooltipText(tip);
  return label;
}

// A font that createFont did not deliver is null here and is skipped.
void releaseFont(ZEMFont* font)
{
  if (font)
    font->forget();
}

}  // namespace

void ZEMAlgorithmsTesterEditor::open()
{
  // A panel built from scratch starts with its About box closed: the overlay made below is not
  // in the view tree, so a state kept from an earlier window would lock the title.
  aboutState = kAboutClosed;
  // Without an engine nothing is built, but the About state above is already reset.
  if (!engine)
    return;

  Fonts fonts;
  fonts.title = createFont(PanelLook::kFontFamily, PanelLook::kTitleFontSize, 0);
  fonts.button = createFont(PanelLook::kFontFamily, PanelLook::kButtonFontSize, 0);
  fonts.small = createFont(PanelLook::kFontFamily, PanelLook::kSmallFontSize, 0);

  // When the main container cannot be made, the About box and overlay are still built, while
  // everything placed on the panel is skipped.
  mainContainer = engine->createViewContainer(kPanelRect);
  if (mainContainer)
  {
    if (ZEMBitmap* background = globalPanelBackground())
      mainContainer->setBackgroundBitmap(background);
    engine->addViewContainer(mainContainer);
    // Only inside the check: it adds controls to mainContainer without testing it.
    buildButtonsAndFader(fonts);
  }
  // The About box comes before the overlay, since buildOverlay nests aboutContainer inside itself
  // when it exists.
  buildAboutBox(fonts);
  buildOverlay();
  if (mainContainer)
  {
    buildDisplays();
    buildKnobsMetersAndLabels(fonts);
    applyViewSize();
    // Reopened while audio is stopped: the new displays show silence until a block comes.
    if (audioStopped)
      showAudioStopped();
  }

  // Every control that uses a font holds its own reference by now.
  releaseFont(fonts.title);
  releaseFont(fonts.button);
  releaseFont(fonts.small);
}

// Each button's tag is a parameter id, so the buttons stand for those parameters.
void ZEMAlgorithmsTesterEditor::buildButtonsAndFader(const Fonts& fonts)
{
  bandButton = makeButton(ZEMRect{50, 458, 102, 480}, kParamBandIndication, "BAND", PanelLook::kBandTip, fonts.button);
  mainContainer->addControl(bandButton);
  monitorButton = makeButton(ZEMRect{125, 458, 177, 480}, kParamBandMonitoring, "MONIT", PanelLook::kMonitorTip, fonts.button);
  mainContainer->addControl(monitorButton);
  expandButton = makeButton(ZEMRect{315, 372, 376, 394}, kParamExpandView, "EXPAND", PanelLook::kExpandTip, fonts.button);
  mainContainer->addControl(expandButton);

  // The fader adds its two edit boxes and itself to the container.
  bandFader = new cLCDvectorFaderDuoWithEditBox(mainContainer, ZEMRect{38, 484, 368, 532});
  bandFader->setTooltipText(PanelLook::kBandFaderTip);
  // A single blank as caption.
  bandFader->setCaption(" ", fonts.small, PanelLook::caption(), 1);
  bandFader->setDefaultValue(0.5);
  // The fader's text uses the global Verdana 12 font rather than one of the fonts made in open.
  bandFader->setTextFont(globalFontVerdana12);
  bandFader->setTextColour(PanelLook::text());
  bandFader->setActiveColours(PanelLook::accent(), PanelLook::accent());
  bandFader->setFrameColour(PanelLook::knobFrame());
}

// Needs engine, which open checks; it runs even when the main container failed.
void ZEMAlgorithmsTesterEditor::buildAboutBox(const Fonts& fonts)
{
  aboutContainer = engine->createViewContainer(kPanelRect);
  if (!aboutContainer)
    return;
  // Transparent, so the overlay's own background colour shows around the texts.
  aboutContainer->setBackgroundColor(PanelLook::transparent());

  // A close area spanning the whole box, added before the labels and the link.
  aboutCloseArea = new ZEMKickButton(ZEMRect{0, 0, 405, 560}, kTagCloseAbout);
  aboutCloseArea->setTooltipText(PanelLook::kOverlayCloseTip);
  aboutContainer->addControl(aboutCloseArea);

  // The labels carry the close tag too, not tags of their own.
  aboutProductName = makeLabel(ZEMRect{0, 72, 405, 102}, kTagCloseAbout, PanelLook::kProductName, PanelLook::about(),
                               fonts.title, PanelLook::kAboutLabelTip);
  aboutContainer->addControl(aboutProductName);
  aboutVersion = makeLabel(ZEMRect{0, 102, 405, 132}, kTagCloseAbout, PanelLook::kVersion, PanelLook::about(),
                           fonts.small, PanelLook::kAboutLabelTip);
  aboutContainer->addControl(aboutVersion);
  aboutByLine = makeLabel(ZEMRect{0, 132, 405, 162}, kTagCloseAbout, PanelLook::kByLine, PanelLook::about(),
                          fonts.button, PanelLook::kAboutLabelTip);
  aboutContainer->addControl(aboutByLine);

  aboutWebLink = new ZEMWebsiteLinkButton(ZEMRect{102, 162, 303, 192}, kTagWebLink);
  aboutWebLink->setAddress(kMakerWebSite);
  aboutWebLink->setDisplayText(PanelLook::kWebDomain);
  aboutWebLink->setTextColour(PanelLook::about());
  aboutWebLink->setHoverColour(PanelLook::linkHover());
  aboutWebLink->setValue(0.0);
  aboutWebLink->setTooltipText(PanelLook::kWebLinkTip);
  aboutContainer->addControl(aboutWebLink);

  // The format credit sits at 272, well below the link that ends at 192.
  aboutFormatCredit = makeLabel(ZEMRect{0, 272, 405, 302}, kTagCloseAbout, aboutBoxFormatCredit(), PanelLook::about(),
                                fonts.button, PanelLook::kAboutLabelTip);
  aboutContainer->addControl(aboutFormatCredit);
}

// The overlay is sized to the current view rectangle rather than the fixed panel, and is not added
// to any container here.
void ZEMAlgorithmsTesterEditor::buildOverlay()
{
  const ZEMRect viewSize{viewRect.left, viewRect.top, viewRect.right, viewRect.bottom};
  aboutOverlay = engine->createViewContainer(viewSize);
  if (!aboutOverlay)
    return;
  aboutOverlay->setBackgroundColor(PanelLook::overlay());
  // This close area covers only the panel's 405 by 560, whatever size the overlay was given.
  overlayCloseArea = new ZEMKickButton(ZEMRect{0, 0, 405, 560}, kTagCloseAbout);
  overlayCloseArea->setTooltipText(PanelLook::kOverlayCloseTip);
  aboutOverlay->addControl(overlayCloseArea);
  // If the About container failed, the overlay still exists, holding only its close area.
  if (aboutContainer)
    aboutOverlay->addViewContainer(aboutContainer);
}

void ZEMAlgorithmsTesterEditor::buildDisplays()
{
  // A square display, 280.8 on each side.
  goniometer = new StereoControllerDisplay(ZEMRect{22, 44, 302.8, 324.8});
  goniometer->setReportTags(kParamOnOff, kParamNonlinearity, kParamZoom);
  // Called after the report tags are set and before the display joins the container.
  handOverScopeSlot();
  mainContainer->addControl(goniometer);
}

void ZEMAlgorithmsTesterEditor::buildKnobsMetersAndLabels(const Fonts& fonts)
{
  // Placed right of the display, over the same vertical span from 44 to 324.8.
  levelMeter = new StereoMeter(ZEMRect{310, 44, 382, 324.8});
  mainContainer->addControl(levelMeter);

  nonlinearityKnob = makeKnob(mainContainer, ZEMRect{231, 417, 279, 465}, kParamNonlinearity, 24, "NONLIN",
                              PanelLook::kNonlinearityTip, 0.0, fonts.small);
  mainContainer->addControl(nonlinearityKnob);
  // Its default of 0.5 is a zoom gain of 0.25 * 16^0.5 = 1.
  zoomKnob = makeKnob(mainContainer, ZEMRect{303, 417, 351, 465}, kParamZoom, 25, "ZOOM", PanelLook::kZoomTip, 0.5, fonts.small);
  // Only the zoom knob gets draw style 2.
  zoomKnob->setDrawStyle(2);
  mainContainer->addControl(zoomKnob);

  correlationMeter = makeBarMeter(ZEMRect{24, 336, 301, 344}, kParamCorrelation, "CORRELATION", "-1", "+1", fonts.small);
  mainContainer->addControl(correlationMeter);
  balanceMeter = makeBarMeter(ZEMRect{24, 368, 301, 376}, kParamBalance, "BALANCE", " L", "R ", fonts.small);
  mainContainer->addControl(balanceMeter);

  title = makeLabel(ZEMRect{74, 8, 334, 38}, kTagTitle, PanelLook::kTitle, PanelLook::text(), fonts.title,
                    PanelLook::kTitleTip);
  mainContainer->addControl(title);
  // A narrow label lying over the right end of the title, in the global Arial 10 font.
  titleDigit = makeLabel(ZEMRect{321, 1, 331, 31}, kTagTitle, PanelLook::kTitleDigit, PanelLook::text(),
                         globalFontArial10, PanelLook::kTitleTip);
  mainContainer->addControl(titleDigit);
  sectionLabel = makeLabel(ZEMRect{50, 420, 180, 450}, kTagSectionLabel, PanelLook::kSectionLabel, PanelLook::text(),
                           globalFontArial10, PanelLook::kSectionTip);
  mainContainer->addControl(sectionLabel);
}
