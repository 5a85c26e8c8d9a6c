// The analyser panel: goniometer, level meter, correlation and balance meters, the two knobs
// with edit boxes, the band fader with its frequency boxes, the BAND, MONIT and EXPAND buttons,
// the title and the About box. It turns values pushed by the editor host into control states
// and control changes into host edits through the graphical engine. GUI thread only.
//
// Ownership: every control belongs to its peer, every container to the graphical engine that
// made it (in the frame or not: the engine releases what it made when the editor closes), so
// the panel only points at them and close() forgets those pointers.
#pragma once

#include "core/ZEMBaseEditor.h"

class ZEMFont;
class ZEMKickButton;
class ZEMMasterGraphicalEngine;
class ZEMTextEdit;
class ZEMTextLabelKick;
class ZEMViewContainer;
class ZEMWebsiteLinkButton;
class StereoControllerDisplay;
class StereoMeter;
class cLCDvectorFaderDuoWithEditBox;
class cLCDvectorKnobWithEditBox;
class cLCDvectorMeter;
class cLCDvectorRoundedButton;

class ZEMAlgorithmsTesterEditor : public ZEMBaseEditor
{
public:
  static constexpr int kAboutClosed = 37;
  static constexpr int kAboutOpen = 38;

  explicit ZEMAlgorithmsTesterEditor(ZEMMasterGraphicalEngine* engine);
  ZEMAlgorithmsTesterEditor(const ZEMAlgorithmsTesterEditor&) = delete;
  ZEMAlgorithmsTesterEditor& operator=(const ZEMAlgorithmsTesterEditor&) = delete;

  void open() override;
  void close() override;
  void setParameter(int id, double value) override;
  void controlValueChanged(int tag, double value) override;
  void idle() override;
  ZEMEditorViewRect getViewRect() const override { return viewRect; }

  // Forgets every control and container (they belong to the view tree, not to the panel).
  void clearControlPointers();

  // Applies the text typed into a knob's edit box; the value applied, NaN without a knob.
  double applyKnobEditText(cLCDvectorKnobWithEditBox* knob);
  // Applies a frequency typed into one of the band fader's boxes; NaN without a box.
  double applyBandEditText(ZEMTextEdit* box);
  // The panel's number parser (see PanelNumberParser.h); a spelling of zero becomes "0".
  static bool parseNumber(char* text, double& out);

  bool isExpanded() const { return expandedView; }
  int getAboutState() const { return aboutState; }
  int getScopeSlot() const { return scopeSlot; }
  // Between "audio stopped" (88) and the next meter reading, which only a processed block brings.
  bool isAudioStopped() const { return audioStopped; }

  // The panel's parts, null while the editor is closed (for the host's tests and tools).
  ZEMViewContainer* getMainContainer() const { return mainContainer; }
  ZEMViewContainer* getAboutContainer() const { return aboutContainer; }
  ZEMViewContainer* getAboutOverlay() const { return aboutOverlay; }
  cLCDvectorRoundedButton* getBandButton() const { return bandButton; }
  cLCDvectorRoundedButton* getMonitorButton() const { return monitorButton; }
  cLCDvectorRoundedButton* getExpandButton() const { return expandButton; }
  cLCDvectorFaderDuoWithEditBox* getBandFader() const { return bandFader; }
  cLCDvectorKnobWithEditBox* getNonlinearityKnob() const { return nonlinearityKnob; }
  cLCDvectorKnobWithEditBox* getZoomKnob() const { return zoomKnob; }
  cLCDvectorMeter* getCorrelationMeter() const { return correlationMeter; }
  cLCDvectorMeter* getBalanceMeter() const { return balanceMeter; }
  StereoControllerDisplay* getGoniometer() const { return goniometer; }
  StereoMeter* getLevelMeter() const { return levelMeter; }
  ZEMTextLabelKick* getTitle() const { return title; }
  ZEMTextLabelKick* getTitleDigit() const { return titleDigit; }
  ZEMTextLabelKick* getSectionLabel() const { return sectionLabel; }
  ZEMKickButton* getOverlayCloseArea() const { return overlayCloseArea; }
  ZEMWebsiteLinkButton* getWebLink() const { return aboutWebLink; }

private:
  struct Fonts
  {
    ZEMFont* title = nullptr;
    ZEMFont* button = nullptr;
    ZEMFont* small = nullptr;
  };

  void buildButtonsAndFader(const Fonts& fonts);
  void buildAboutBox(const Fonts& fonts);
  void buildOverlay();
  void buildDisplays();
  void buildKnobsMetersAndLabels(const Fonts& fonts);
  // Sizes the containers and the view for the expanded or collapsed view and tells the engine.
  void applyViewSize();
  void showAbout(bool show);
  void setBandBoundary(int id, double value);
  void handOverScopeSlot();
  // The displays show what silence shows: no level, no over, correlation and balance centred,
  // no new goniometer points.
  void showAudioStopped();
  // A reading from a processed block: the displays follow the readings again.
  void resumeAudio();
  // Reports a parameter to the host and shows it on the panel.
  void reportAndSet(int id, double value);
  // The band's parameter values from the fader's positions (0 and 1 without a fader).
  double bandLowValue() const;
  double bandHighValue() const;

  ZEMMasterGraphicalEngine* engine;
  ZEMEditorViewRect viewRect{0.0, 0.0, 405.0, 560.0};
  bool expandedView = false;
  int aboutState = kAboutClosed;
  int scopeSlot = -1;
  bool audioStopped = false;

  ZEMViewContainer* mainContainer = nullptr;
  ZEMViewContainer* aboutContainer = nullptr;
  ZEMViewContainer* aboutOverlay = nullptr;
  cLCDvectorRoundedButton* bandButton = nullptr;
  cLCDvectorRoundedButton* monitorButton = nullptr;
  cLCDvectorRoundedButton* expandButton = nullptr;
  cLCDvectorFaderDuoWithEditBox* bandFader = nullptr;
  cLCDvectorKnobWithEditBox* nonlinearityKnob = nullptr;
  cLCDvectorKnobWithEditBox* zoomKnob = nullptr;
  cLCDvectorMeter* correlationMeter = nullptr;
  cLCDvectorMeter* balanceMeter = nullptr;
  StereoControllerDisplay* goniometer = nullptr;
  StereoMeter* levelMeter = nullptr;
  ZEMTextLabelKick* title = nullptr;
  ZEMTextLabelKick* titleDigit = nullptr;
  ZEMTextLabelKick* sectionLabel = nullptr;
  ZEMKickButton* aboutCloseArea = nullptr;
  ZEMTextLabelKick* aboutProductName = nullptr;
  ZEMTextLabelKick* aboutVersion = nullptr;
  ZEMTextLabelKick* aboutByLine = nullptr;
  ZEMWebsiteLinkButton* aboutWebLink = nullptr;
  ZEMTextLabelKick* aboutFormatCredit = nullptr;
  ZEMKickButton* overlayCloseArea = nullptr;
};
