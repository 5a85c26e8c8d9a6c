// One plug-in instance's preset state: the selected preset, the A/B setups the user works on,
// the clipboard record, the zoom percent and a ring of 32 undo steps. The adapter creates it
// with new and hands it to releasePresetState at the end; the first one of the process builds
// the preset library and the last one frees it. GUI thread only.
#pragma once

#include <cstdint>

#include "core/PresetRecords.h"

class ZEMMasterController;

constexpr int kUndoRingSize = 32;
constexpr int kUndoRingMask = kUndoRingSize - 1;
constexpr int kStateChunkBufferSize = 4121;
constexpr int kFactoryRecordCount = 9;  // programs 0..8; 8 is "Init"

struct PresetState {
  explicit PresetState(ZEMMasterController* controller);
  ~PresetState();
  PresetState(const PresetState&) = delete;
  PresetState& operator=(const PresetState&) = delete;

  int32_t group = 0;
  int32_t category = 0;
  int32_t entry = 0;  // -1: the values come from no preset of the library
  uint8_t applying = 0;      // 1 while applyPresetRecord runs
  uint8_t undoRunning = 0;   // 1 while undoChange or redoChange runs

  UndoStep undoRing[kUndoRingSize] = {};
  int32_t oldest = 0;   // sentinel step below which nothing is undone
  int32_t newest = 0;
  int32_t current = 0;  // the last step in effect
  uint32_t lastEditTick = 0;

  PresetSetup setupA = {};
  PresetSetup setupB = {};
  PresetRecord* activeCurrent = nullptr;    // setupA's or setupB's fields
  PresetRecord* activeReference = nullptr;
  uint8_t* activeModified = nullptr;

  uint8_t* stateChunkBuffer = nullptr;  // owned, kStateChunkBufferSize bytes
  int32_t stateChunkBufferSize = 0;
  PresetRecord* stateImageRecords = nullptr;  // owned, kFactoryRecordCount records
  PresetRecord defaultRecord = {};
  PresetRecord factoryRecords[kFactoryRecordCount] = {};
  PresetRecord clipboardRecord = {};
  int32_t parameterCount = kPresetParameterCount;
  int32_t zoomPercent = 100;
  int32_t bypass = 0;
  ZEMMasterController* controller = nullptr;  // not owned
};

// Writes the two global settings back, frees the state and, with the last one, the library.
void releasePresetState(PresetState* state);

// Points the active references at setup A (true) or setup B (false).
void activatePresetSetup(PresetState* state, bool setupA);
bool isSetupAActive(const PresetState* state);
