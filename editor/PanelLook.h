// Colours, fonts, texts and help texts of the analyser panel and its About box.
#pragma once

#include "gui/interfaces/ColourRecord.h"

namespace PanelLook
{

// ColourRecord::make takes four numbers; the fourth is 255 for every colour here except overlay
// (230), transparent (0) and scaleLine (128).
inline ColourRecord text() { return ColourRecord::make(220, 220, 220, 255); }
inline ColourRecord caption() { return ColourRecord::make(200, 200, 200, 255); }
inline ColourRecord accent() { return ColourRecord::make(200, 120, 0, 255); }
inline ColourRecord activeText() { return ColourRecord::make(10, 10, 30, 255); }
inline ColourRecord darkFrame() { return ColourRecord::make(50, 50, 50, 255); }
inline ColourRecord knobFrame() { return ColourRecord::make(100, 100, 100, 255); }
inline ColourRecord about() { return ColourRecord::make(208, 196, 182, 255); }
inline ColourRecord linkHover() { return ColourRecord::make(54, 151, 207, 255); }
inline ColourRecord overlay() { return ColourRecord::make(25, 25, 25, 230); }
inline ColourRecord transparent() { return ColourRecord::make(0, 0, 0, 0); }
// The goniometer and the level meters share their scale lines, scale labels and read-out colour.
inline ColourRecord scaleLine() { return ColourRecord::make(70, 112, 157, 128); }
// The goniometer draws its axis labels in scaleLabel and its zoom and nonlin read-outs in reading,
// which gives way to the display's own hovered colour while a read-out is hovered or dragged;
// scaleLine also fills the 16-wide bar behind such a read-out.
inline ColourRecord scaleLabel() { return ColourRecord::make(90, 144, 202, 255); }
inline ColourRecord reading() { return ColourRecord::make(220, 125, 0, 255); }

constexpr const char* kFontFamily = "Verdana";
constexpr double kTitleFontSize = 24.0;
constexpr double kButtonFontSize = 12.0;
constexpr double kSmallFontSize = 10.0;

// Help texts (tooltips).
constexpr const char* kBandTip = "Band Indication:\nThe scope and meters show only states of selected band.\n";
// The band, monitor and expand tips end with a newline; the width and zoom tips do not.
constexpr const char* kMonitorTip = "Band Monitoring:\nThe selected band is being monitored.\n";
constexpr const char* kExpandTip = "Expand View:\nEnable the Expand View to access Band control.\n";
constexpr const char* kBandFaderTip = "Controls low and high boundries of band limited indications.";
// Headed Width although it belongs to the nonlinearity setting, which the goniometer labels
// "nonlin".
constexpr const char* kNonlinearityTip =
    "Width:\nAdjusts scope's nonlinearity.\nThe higher the value the more pronounced are low values.";
constexpr const char* kZoomTip = "Zoom:\nAdjusts the scope's zoom.";
constexpr const char* kTitleTip = "Click to open the about box";
constexpr const char* kSectionTip = "Setup the goniometer's band limit and settings";
constexpr const char* kOverlayCloseTip = "Click to return to the Front Panel.";
constexpr const char* kAboutLabelTip = "Click to close the About Box";
constexpr const char* kWebLinkTip = "Click to visit our web site for news, manuals and more plug-ins.";

// Texts.
constexpr const char* kTitle = "ZEM vornaScope";
// kTitle followed by kTitleDigit spells kProductName, so a rename has to change all three
// together.
constexpr const char* kTitleDigit = "2";
constexpr const char* kSectionLabel = "DISPLAY CONTROL";
constexpr const char* kProductName = "ZEM vornaScope2";
constexpr const char* kVersion = "v.2.0.1";
constexpr const char* kByLine = "by:";
constexpr const char* kWebDomain = "www.corvelind.example";
// aboutBoxFormatCredit returns one of these two, kVstCredit unless setAboutBoxFormat has chosen
// Aax.
constexpr const char* kVstCredit = "VST PlugIn Technology by Steinberg";
constexpr const char* kAaxCredit = "AAX Native by Avid Technology";

}  // namespace PanelLook
