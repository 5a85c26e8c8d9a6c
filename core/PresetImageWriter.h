// Writing preset images: one preset (a preset file or the clipboard preset), the full state of
// three setups, and the full state behind the state chunk's 8-byte prefix.
#pragma once

#include <cstdint>

struct PresetState;
struct PresetRecord;

constexpr int kPresetImageSize = 465;       // one setup of eight parameters
constexpr int kStateImageSize = 1313;       // three setups
constexpr int kStateChunkPrefixSize = 8;    // u32 0x02000000 and the magic

// Builds an image of record in a new buffer (freed with freePresetImage); the header takes the
// bypass word and zoom percent from state (0 without one). Returns its size; 0 and no buffer
// without a record.
int writePresetImage(const PresetState* state, const PresetRecord* record, uint8_t** buffer);

// Copies the active setup's current record into stateImageRecords[0], then builds an image of
// stateImageRecords[0..2] in a new buffer. Returns its size; 0 and no buffer without records.
int writeStateImage(PresetState* state, uint8_t** buffer);

// Fills the state's state-chunk buffer: zeros, u32 0x02000000, the magic, the state image.
// *pointer receives the buffer (still owned by the state); the result is the image size plus 8,
// or 0 when there is no buffer or no image.
int writeStateChunkImage(PresetState* state, uint8_t** pointer);

// The size writeStateChunkImage would return, without writing anything.
int stateChunkImageSize(const PresetState* state);

void freePresetImage(uint8_t* buffer);
