// Parameter ids and flag bits: the small integers every subsystem uses to name a value.
#pragma once

#include <cstdint>

// Product parameters 0..44; values travel as normalised doubles 0..1.
enum ParameterId : int32_t {
    kParamOnOff = 0,            // hidden switch kept in presets; the engine ignores it
    kParamNonlinearity = 1,
    kParamZoom = 2,
    kParamBandIndication = 3,   // analyse the band-limited signal
    kParamBandMonitoring = 4,   // output the band-limited signal
    kParamHighPassFreq = 5,
    kParamLowPassFreq = 6,
    kParamExpandView = 7,       // editor only

    // Read-only meter outputs (see ZEMBaseAudioProcessor::getOutputValue).
    kParamLevelL = 10,
    kParamLevelR = 11,
    kParamRmsL = 12,
    kParamRmsR = 13,
    kParamPeakHoldL = 14,
    kParamPeakHoldR = 15,
    kParamOverL = 16,
    kParamOverR = 17,
    kParamCorrelation = 18,
    kParamBalance = 19,
    kParamScopeSlot = 20,       // goniometer slot s as (s + 2) / 512

    kParamFirstOutput = kParamLevelL,
    kParamLastOutput = kParamScopeSlot,
};

// Ids that travel the same set-parameter path but are not product parameters.
enum PseudoParameterId : int32_t {
    kPseudoBypass = 45,             // value >= 0.5 means bypassed
    kPseudoMakeReference = 70,      // active setup's current record becomes its reference
    kPseudoHintsShown = 73,
    kPseudoGuiZoom = 75,
    kPseudoPresetChanged = 85,
    kPseudoGestureBegin = 86,       // begin of a state load or edit gesture
    kPseudoGestureEnd = 87,
    kPseudoAudioStopped = 88,
    kPseudoProcessing = 89,         // read-only heartbeat (VST3 deliverable only)
    kPseudoBrowserOpens = 105,
    kPseudoBrowserClosed = 106,
    kPseudoConfigOpens = 107,
    kPseudoConfigClosed = 108,
    kPseudoShowAbout = 109,
    kPseudoHideAbout = 110,
};

constexpr int kProductParameterCount = 45;   // ids 0..44
constexpr int kPresetParameterCount = 8;     // ids 0..7: what presets, setups and undo carry
constexpr int kOutputParameterCount = kParamLastOutput - kParamFirstOutput + 1;

// Bits of getParameterFlags().
enum ParameterFlag : int32_t {
    kParamFlagAutomatable = 1,
    kParamFlagOutput = 2,
    kParamFlagInPresetImage = 4,     // no parameter of this product has it
    kParamFlagPresetAndUndo = 8,     // stored in preset images and recorded for undo
    kParamFlagHidden = 16,           // hidden from the host
};
