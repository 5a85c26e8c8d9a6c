// Reading one preset from a preset file or from a pasted clipboard image. Every reader checks the
// image against the bytes it has; an image that breaks its layout loads nothing and leaves the
// record exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>

struct PresetRecord;

// Walks a preset file's chunks (available bytes at chunks; header already in native order) into
// record. A value that is not a number or outside 0..1 becomes the parameter's default. False,
// with the record untouched, for a malformed image or a negative chunk count.
bool parsePresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                       PresetRecord& record);

// The same walk for a pasted image: a value that is not a number becomes 0.0, and a value of
// parameter 0..7 outside 0..1 refuses the whole image. False (record untouched) when refused,
// malformed, or without a record.
bool parseClipboardPresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                                PresetRecord* record);

// A whole pasted image of size bytes: magic (either byte order), kind '"', header, chunks.
bool readClipboardPresetImage(const uint8_t* image, size_t size, PresetRecord* record);

// A whole preset file's bytes: magic (either byte order), kind '"', header, chunks.
bool readPresetImage(const uint8_t* image, size_t size, PresetRecord& record);

// Reads "<userPresetFolder>/<subFolder>/<fileName>.zem" (subFolder may be null) into record,
// opening it by its full path for reading with update, as preset files always were; a file that
// cannot be opened so (a read-only file) loads nothing. Keeps lastPresetFolder and
// lastPresetFileName. False when nothing was loaded.
bool readPresetFile(const char* fileName, const char* subFolder, PresetRecord& record);
