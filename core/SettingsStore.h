// Process-wide settings of the current user, kept as small values under one registry key that
// every deliverable shares. A global setting is a 4-byte float under "ZEMvorna2: <index>".
#pragma once

constexpr const char* kSettingsKey = "SOFTWARE\\Corvelind\\ZEMvorna2";
constexpr const char* kClipboardPresetValue = "MemoA";    // a preset image
constexpr const char* kManualPathValue = "ManualPath";     // the user manual's path

enum GlobalSettingIndex : int {
  kGlobalSettingHintsShown = 73,  // 1.0 shown, 0.0 hidden
  kGlobalSettingZoom = 75,        // GUI zoom factor / 10
};

// Stores value, narrowed to a float; returns the store's status (0 on success).
int writeGlobalSetting(int index, double value);

// Sets *value only when the stored value exists as 4 bytes (of any value type) holding a float
// within 0..1; otherwise *value keeps what the caller put there (its default). Returns the
// store's status.
int readGlobalSetting(int index, double* value);
