// Restoring a PresetState from a full-state image (three setups), as the state chunk carries it.
// Words are taken in the machine's order; magic and kind are not checked.
#pragma once

#include <cstddef>
#include <cstdint>

struct PresetState;

// header: the 41 header bytes; chunks: available bytes. The chunks are read by their own sizes,
// within the available bytes; the header's payload size is not used. A negative chunk count
// changes nothing and gives false, and so does an image whose chunks run past the bytes (checked
// before anything is taken). Otherwise restores the bypass word, the zoom percent (when above 0)
// and stateImageRecords, makes setup A active with the record of the header's active setup (0
// when outside 0..8), copies it to setup B, clears both modified flags and selects entry -1.
bool readStateImage(PresetState* state, const uint8_t* chunks, size_t available, const uint8_t* header);

// Whether the image can be read within the available bytes: true for a negative chunk count
// (there is nothing to read), false when a chunk would run past the bytes.
bool isReadableStateImage(const uint8_t* chunks, size_t available, const uint8_t* header);
