// The analyser panel: values pushed by the editor host, control changes, the idle tick.
#include "editor/ZEMAlgorithmsTesterEditor.h"

#include <algorithm>
#include <cmath>

#include "core/ParameterIds.h"
#include "core/ParameterModel.h"
#include "core/ScopeBufferRegistry.h"
#include "core/UrlOpener.h"
#include "editor/PanelNumberParser.h"
#include "editor/StereoControllerDisplay.h"
#include "editor/StereoMeter.h"
#include "gui/controls/ZEMKickButton.h"
#include "gui/controls/ZEMTextEdit.h"
#include "gui/controls/ZEMTextLabelKick.h"
#include "gui/controls/ZEMWebsiteLinkButton.h"
#include "gui/controls/cLCDvectorFaderDuoWithEditBox.h"
#include "gui/controls/cLCDvectorKnobWithEditBox.h"
#include "gui/controls/cLCDvectorMeter.h"
#include "gui/controls/cLCDvectorRoundedButton.h"
#include "gui/interfaces/ZEMMasterGraphicalEngine.h"
#include "gui/interfaces/ZEMViewContainer.h"

namespace
{

constexpr int kTagTitle = 39;
constexpr int kTagCloseAbout = 40;
constexpr int kTagWebLink = 41;
constexpr int kTagNonlinearityEdit = 24;
constexpr int kTagZoomEdit = 25;
constexpr int kTagBandFader = 9;

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// A normalised switch value as on or off: 0.5 and above is on.
bool isOn(double clampedValue) { return clampedValue >= 0.5; }

// The panel in points: taller while the expanded view is on.
ZEMEditorViewRect panelViewRect(bool expanded) { return ZEMEditorViewRect{0.0, 0.0, 405.0, expanded ? 560.0 : 411.0}; }

}  // namespace

ZEMAlgorithmsTesterEditor::ZEMAlgorithmsTesterEditor(ZEMMasterGraphicalEngine* engine_) : engine(engine_) {}

void ZEMAlgorithmsTesterEditor::close() { clearControlPointers(); }

void ZEMAlgorithmsTesterEditor::clearControlPointers()
{
  mainContainer = nullptr;
  aboutContainer = nullptr;
  aboutOverlay = nullptr;
  bandButton = nullptr;
  monitorButton = nullptr;
  expandButton = nullptr;
  bandFader = nullptr;
  nonlinearityKnob = nullptr;
  zoomKnob = nullptr;
  correlationMeter = nullptr;
  balanceMeter = nullptr;
  goniometer = nullptr;
  levelMeter = nullptr;
  title = nullptr;
  titleDigit = nullptr;
  sectionLabel = nullptr;
  aboutCloseArea = nullptr;
  aboutProductName = nullptr;
  aboutVersion = nullptr;
  aboutByLine = nullptr;
  aboutWebLink = nullptr;
  aboutFormatCredit = nullptr;
  overlayCloseArea = nullptr;
}

void ZEMAlgorithmsTesterEditor::setParameter(int id, double value)
{
  // Host values are checked here, at the edge: a non-finite value changes nothing, and
  // normalised values are held to 0..1 before anything rounds, truncates or scales them.
  // Pseudo ids carry no value that is read.
  if (id < kPseudoBrowserOpens && !std::isfinite(value))
    return;
  const double v = clamp01(value);
  char display[kParameterTextSize];
  // The formats hand on meter readings only from processed blocks (a host that stopped
  // processing re-sends none once "audio stopped" came), so any reading means audio again.
  if (audioStopped && id >= kParamFirstOutput && id <= kParamLastOutput)
    resumeAudio();

  switch (id)
  {
  case kParamOnOff:
    // The knobs look dimmed while the analyser is switched off.
    if (nonlinearityKnob)
      nonlinearityKnob->setDimmed(!isOn(v));
    if (zoomKnob)
      zoomKnob->setDimmed(!isOn(v));
    break;
  case kParamNonlinearity:
    if (nonlinearityKnob)
    {
      nonlinearityKnob->setValue(v);
      getParameterDisplay(kParamNonlinearity, v, display);
      nonlinearityKnob->setValueText(display);
    }
    if (goniometer)
    {
      goniometer->setNonlinearity(v);
      goniometer->invalidate();
    }
    break;
  case kParamZoom:
    if (zoomKnob)
    {
      zoomKnob->setValue(v);
      getParameterDisplay(kParamZoom, v, display);
      zoomKnob->setValueText(display);
      zoomKnob->redrawWithEditBox(true);
    }
    if (goniometer)
    {
      goniometer->setZoom(v);
      goniometer->invalidate();
    }
    break;
  case kParamBandIndication:
    if (bandButton)
    {
      bandButton->setValue(v);
      bandButton->invalidate();
    }
    if (bandFader)
    {
      bandFader->setDimmed(!isOn(v));
      bandFader->redrawWithEditBoxes(true);
    }
    break;
  case kParamBandMonitoring:
    if (monitorButton)
    {
      monitorButton->setValue(v);
      monitorButton->invalidate();
    }
    break;
  case kParamHighPassFreq:
  case kParamLowPassFreq:
    setBandBoundary(id, v);
    break;
  case kParamExpandView:
    expandedView = isOn(v);
    if (expandButton)
    {
      expandButton->setValue(v);
      expandButton->invalidate();
    }
    if (mainContainer)
      applyViewSize();
    else
      // Closed: the size the panel will open with, which hosts ask for before they open it.
      viewRect = panelViewRect(expandedView);
    break;
  case kParamLevelL:
  case kParamLevelR:
  case kParamRmsL:
  case kParamRmsR:
  case kParamPeakHoldL:
  case kParamPeakHoldR:
  case kParamOverL:
  case kParamOverR:
    // Linear amplitudes, not limited to 1; the meter's scale is their square root.
    if (levelMeter)
      levelMeter->setReading(id - kParamLevelL, StereoMeter::readingFromLevel(value));
    break;
  case kParamCorrelation:
    if (correlationMeter)
    {
      correlationMeter->setValue(v);
      correlationMeter->clearMeterState();
    }
    break;
  case kParamBalance:
    if (balanceMeter)
      balanceMeter->setValue(v);
    break;
  case kParamScopeSlot:
    // The engine sends slot s as (s + 2) / 512; with v in 0..1 the slot lies in -2..510.
    scopeSlot = static_cast<int>(v * 512.0 - 2.0);
    handOverScopeSlot();
    break;
  case kPseudoBrowserOpens:
  case kPseudoConfigOpens:
  case kPseudoBrowserClosed:
  case kPseudoConfigClosed:
  {
    const bool enable = id == kPseudoBrowserClosed || id == kPseudoConfigClosed;
    if (mainContainer)
      mainContainer->setMouseEnabled(enable);
    if (goniometer)
      goniometer->setActive(enable);
    break;
  }
  case kPseudoAudioStopped:
    showAudioStopped();
    break;
  case kPseudoShowAbout:
    showAbout(true);
    break;
  case kPseudoHideAbout:
    showAbout(false);
    break;
  default:
    break;
  }
}

void ZEMAlgorithmsTesterEditor::setBandBoundary(int id, double v)
{
  if (!bandFader)
    return;
  const double gap = bandFader->getGap();
  char display[kParameterTextSize];
  getParameterDisplay(id, v, display);
  ZEMTextEdit* box;
  if (id == kParamHighPassFreq)
  {
    bandFader->setLowerPosition(std::min(bandFader->getUpperPosition() - gap, v * (1.0 - gap)));
    box = bandFader->getFirstEditBox();
    if (box)
      box->setValue(bandFader->getLowerPosition());
    bandFader->setFirstText(display);
  }
  else
  {
    bandFader->setUpperPosition(std::max(bandFader->getLowerPosition() + gap, gap + v * (1.0 - gap)));
    box = bandFader->getSecondEditBox();
    if (box)
      box->setValue(bandFader->getUpperPosition());
    bandFader->setSecondText(display);
  }
  if (box)
  {
    box->setText(display);
    box->invalidate();
  }
  bandFader->redrawWithEditBoxes(true);
}

void ZEMAlgorithmsTesterEditor::applyViewSize()
{
  viewRect = panelViewRect(expandedView);
  const ZEMRect rect{viewRect.left, viewRect.top, viewRect.right, viewRect.bottom};
  mainContainer->setViewSize(rect);
  if (aboutContainer)
    aboutContainer->setViewSize(rect);
  // The overlay follows too: made at the size the view had at open, it would otherwise leave
  // the lower part of an expanded panel uncovered, and clickable, behind the About box.
  if (aboutOverlay)
    aboutOverlay->setViewSize(rect);
  if (!mainContainer->isAttached() && engine)
    engine->addViewContainer(mainContainer);
  if (engine)
    engine->setEditorSize(static_cast<int>(viewRect.right), static_cast<int>(viewRect.bottom));
}

void ZEMAlgorithmsTesterEditor::handOverScopeSlot()
{
  if (!goniometer || scopeSlot < 0 || scopeSlot >= ScopeBufferRegistry::kSlotCount)
    return;
  // The display looks the slot's buffers up itself at every draw.
  goniometer->setScopeSlot(scopeSlot);
}

void ZEMAlgorithmsTesterEditor::showAudioStopped()
{
  audioStopped = true;
  if (levelMeter)
    for (int reading = 0; reading < StereoMeter::kReadingCount; ++reading)
      levelMeter->setReading(reading, 0.0);
  // The bar meters' centre is their reading for silence.
  if (correlationMeter)
  {
    correlationMeter->setValue(0.5);
    correlationMeter->clearMeterState();
  }
  if (balanceMeter)
    balanceMeter->setValue(0.5);
  if (goniometer)
    goniometer->setAudioStopped(true);
}

void ZEMAlgorithmsTesterEditor::resumeAudio()
{
  audioStopped = false;
  if (goniometer)
    goniometer->setAudioStopped(false);
}

void ZEMAlgorithmsTesterEditor::showAbout(bool show)
{
  if (!engine || !aboutOverlay || !mainContainer)
    return;
  if (show && aboutState != kAboutOpen)
  {
    engine->addViewContainer(aboutOverlay);
    aboutState = kAboutOpen;
  }
  else if (!show && aboutState == kAboutOpen)
  {
    // Only taken out of the view tree: the engine still holds the overlay it made and releases
    // it when the editor closes.
    engine->removeViewContainer(aboutOverlay);
    aboutState = kAboutClosed;
  }
}

double ZEMAlgorithmsTesterEditor::bandLowValue() const
{
  if (!bandFader || bandFader->getGap() >= 1.0)
    return 0.0;
  return clamp01(bandFader->getLowerPosition() / (1.0 - bandFader->getGap()));
}

double ZEMAlgorithmsTesterEditor::bandHighValue() const
{
  if (!bandFader || bandFader->getGap() >= 1.0)
    return 1.0;
  const double gap = bandFader->getGap();
  return clamp01((bandFader->getUpperPosition() - gap) / (1.0 - gap));
}

void ZEMAlgorithmsTesterEditor::reportAndSet(int id, double value)
{
  if (engine)
    engine->automateParameter(id, value);
  setParameter(id, value);
}

void ZEMAlgorithmsTesterEditor::controlValueChanged(int tag, double value)
{
  if (tag >= kParamOnOff && tag <= kParamExpandView)
  {
    if (engine)
      engine->automateParameter(tag, value);
    return;
  }
  switch (tag)
  {
  case kTagBandFader:
    if (engine && bandFader)
    {
      engine->automateParameter(kParamHighPassFreq, bandLowValue());
      engine->automateParameter(kParamLowPassFreq, bandHighValue());
    }
    break;
  case kTagNonlinearityEdit:
    applyKnobEditText(nonlinearityKnob);
    break;
  case kTagZoomEdit:
    applyKnobEditText(zoomKnob);
    break;
  case cLCDvectorFaderDuoWithEditBox::kLowerEditTag:
    applyBandEditText(bandFader ? bandFader->getFirstEditBox() : nullptr);
    break;
  case cLCDvectorFaderDuoWithEditBox::kUpperEditTag:
    applyBandEditText(bandFader ? bandFader->getSecondEditBox() : nullptr);
    break;
  case kTagTitle:
    // The About box opens through the host's echo of the pseudo id, so that every open
    // editor of the instance agrees on it.
    if (aboutState == kAboutClosed && engine)
      engine->automateParameter(kPseudoShowAbout, 1.0);
    break;
  case kTagCloseAbout:
    if (aboutState == kAboutOpen && engine)
      engine->automateParameter(kPseudoHideAbout, 1.0);
    break;
  case kTagWebLink:
    openUrl(nullptr);
    break;
  default:
    break;
  }
}

void ZEMAlgorithmsTesterEditor::idle()
{
  if (goniometer)
    goniometer->invalidate();
  if (levelMeter)
    levelMeter->invalidate();
}

bool ZEMAlgorithmsTesterEditor::parseNumber(char* text, double& out) { return parsePanelNumber(text, out); }
