// The preset image: a 41-byte header and typed chunks, the one layout of preset files, of the
// clipboard preset and of the full state inside the state chunk. Words are little-endian; readers
// of preset files and of the clipboard also take the byte-swapped form (magic "w9Vk").
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kPresetImageHeaderSize = 41;
constexpr int kPresetChunkHeadSize = 12;
constexpr int kNameChunkDataSize = 156;      // name (24), a zero word, 128 reserved bytes
constexpr int kParameterChunkDataSize = 20;  // index, 0, 0, float value, 0
constexpr int kNameChunkMinimumSize = 24;    // a name chunk must hold at least the name
constexpr int kParameterChunkMinimumSize = 16;  // ... a parameter chunk the index and the value
constexpr int kMaxPresetImageChunks = 1024;
constexpr int kMaxPresetImagePayload = 1 << 20;

constexpr uint8_t kPresetImageMagic[4] = {'k', 'V', '9', 'w'};
constexpr uint8_t kSwappedPresetImageMagic[4] = {'w', '9', 'V', 'k'};
constexpr uint8_t kPresetImageKind = 0x22;  // '"': one preset
constexpr uint8_t kStateImageKind = 0x38;   // '8': three setups
constexpr uint32_t kPresetImageVersion = 0x02000000u;
constexpr uint32_t kPresetImageConstant = 13;

// Header word offsets.
constexpr int kHeaderKind = 4;
constexpr int kHeaderVersion = 5;
constexpr int kHeaderParameterCount = 9;
constexpr int kHeaderChunkCount = 13;
constexpr int kHeaderActiveSetup = 17;
constexpr int kHeaderPayloadSize = 21;
constexpr int kHeaderConstant = 25;
constexpr int kHeaderBypass = 29;
constexpr int kHeaderZoomPercent = 33;
constexpr int kHeaderReserved = 37;

enum PresetChunkType : int32_t {
  kNameChunk = 0,
  kParameterChunk = 1,
};

enum class PresetImageOrder { kForeign, kNative, kSwapped };

// Classifies the first four bytes (null or fewer than 4 bytes: foreign).
PresetImageOrder presetImageOrder(const uint8_t* bytes, size_t size);

// Reverses, in place, the nine header words at offsets 5..37; magic and kind stay.
void swapPresetHeader(uint8_t* header);

uint32_t readImageWord(const uint8_t* at, bool swapped);
float readImageFloat(const uint8_t* at, bool swapped);
void writeImageWord(uint8_t* at, uint32_t value);
void writeImageFloat(uint8_t* at, float value);
