// What a VST2 host sees of this plug-in: its id, names, vendor, version and category.
#pragma once

#include "platform/vst2/AEffect.h"

constexpr VstInt32 kZEMVST24UniqueId = vstFourCharId ('w', '9', 'V', 'k');
constexpr const char* kZEMVST24EffectName = "ZEM vornaScope2";
constexpr const char* kZEMVST24VendorString = "corvelind.example";
constexpr const char* kZEMVST24ProductString = "ZEM vornaScope2 - stereo measurement tool";
constexpr VstInt32 kZEMVST24VendorVersion = 0x20001;
constexpr const char* kZEMVST24DefaultProgramName = "Default";
