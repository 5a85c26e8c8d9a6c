// Reading presets from preset files and clipboard images.
#include "core/PresetImageReader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/FactoryPrograms.h"
#include "core/PresetChunkList.h"
#include "core/PresetImageFormat.h"
#include "core/PresetLibraryData.h"
#include "core/PresetPaths.h"
#include "core/PresetRecords.h"
#include "platform/win32/ZEMFileSystem.h"

namespace {

// The name is copied at its full stored size and its last byte forced to zero, so the record name
// is terminated whatever the chunk holds.
void takeName(PresetRecord* record, const uint8_t* data) {
  std::memcpy(record->name, data, kPresetNameSize);
  record->name[kPresetNameSize - 1] = 0;
}

// Splits an image into a native-order header copy and its chunks; false for a foreign magic, a
// kind other than '"', or fewer bytes than the header.
bool openPresetImage(const uint8_t* image, size_t size, uint8_t (&header)[kPresetImageHeaderSize], bool* swapped) {
  // Classifying the magic first also handles null and short input; the size check then makes sure
  // the kind byte at offset 4 and the whole header can be read.
  const PresetImageOrder order = presetImageOrder(image, size);
  if (order == PresetImageOrder::kForeign || size < static_cast<size_t>(kPresetImageHeaderSize)) return false;
  if (image[kHeaderKind] != kPresetImageKind) return false;
  std::memcpy(header, image, kPresetImageHeaderSize);
  *swapped = order == PresetImageOrder::kSwapped;
  // Only the copy is swapped and the caller's image stays as it was; the kind byte needs no swap
  // because it is a single byte.
  if (*swapped) swapPresetHeader(header);
  return true;
}

}  // namespace

bool parsePresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                       PresetRecord& record) {
  std::vector<PresetChunk> list;
  if (!collectPresetChunks(chunks, available, header, swapped, &list)) return false;
  // Works on a copy and assigns it only at the end, so a failed walk leaves record as it was.
  PresetRecord loaded = record;
  for (const PresetChunk& chunk : list) {
    if (chunk.type == kNameChunk) {
      takeName(&loaded, chunk.data);
    } else if (chunk.type == kParameterChunk) {
      // The index is read unsigned, so a negative stored index becomes a huge value and is skipped
      // with the other unknown ones; listPresetChunks has already made sure the 16 bytes read here
      // exist.
      const uint32_t index = readImageWord(chunk.data, swapped);
      float value = readImageFloat(chunk.data + 12, swapped);
      if (index >= static_cast<uint32_t>(kPresetParameterCount)) continue;
      // E.g. a stored 1.5 or NaN for parameter 2 becomes defaultParameterValues[2]; a later chunk
      // for the same index overwrites an earlier one.
      if (std::isnan(value) || value < 0.0f || value > 1.0f) value = static_cast<float>(defaultParameterValues[index]);
      loaded.values[index] = value;
    }
  }
  record = loaded;
  return true;
}

bool parseClipboardPresetChunks(const uint8_t* chunks, size_t available, const uint8_t* header, bool swapped,
                                PresetRecord* record) {
  if (record == nullptr) return false;
  std::vector<PresetChunk> list;
  if (!collectPresetChunks(chunks, available, header, swapped, &list)) return false;
  // The copy matters here: a value refused halfway through the chunks returns before any change
  // reaches the record.
  PresetRecord pasted = *record;
  for (const PresetChunk& chunk : list) {
    if (chunk.type == kNameChunk) {
      takeName(&pasted, chunk.data);
    } else if (chunk.type == kParameterChunk) {
      const uint32_t index = readImageWord(chunk.data, swapped);
      float value = readImageFloat(chunk.data + 12, swapped);
      if (index >= static_cast<uint32_t>(kPresetParameterCount)) continue;
      // NaN is tested first because it fails both comparisons below and would otherwise be stored;
      // here it becomes 0.0 rather than the default used for preset files.
      if (std::isnan(value)) value = 0.0f;
      if (value < 0.0f || value > 1.0f) return false;  // the whole image is refused
      pasted.values[index] = value;
    }
  }
  *record = pasted;
  return true;
}

bool readClipboardPresetImage(const uint8_t* image, size_t size, PresetRecord* record) {
  uint8_t header[kPresetImageHeaderSize];
  bool swapped = false;
  if (record == nullptr || !openPresetImage(image, size, header, &swapped)) return false;
  // size - kPresetImageHeaderSize cannot underflow because openPresetImage has refused anything
  // shorter than the header.
  return parseClipboardPresetChunks(image + kPresetImageHeaderSize, size - kPresetImageHeaderSize, header, swapped,
                                    record);
}

bool readPresetImage(const uint8_t* image, size_t size, PresetRecord& record) {
  uint8_t header[kPresetImageHeaderSize];
  bool swapped = false;
  if (!openPresetImage(image, size, header, &swapped)) return false;
  return parsePresetChunks(image + kPresetImageHeaderSize, size - kPresetImageHeaderSize, header, swapped, record);
}

bool readPresetFile(const char* fileName, const char* subFolder, PresetRecord& record) {
  if (fileName == nullptr || userPresetFolder[0] == 0) return false;
  // Room for the folder and two 256-byte components; a path that would be cut off is refused
  // rather than opened truncated.
  char path[kUserPresetFolderSize + 2 * 256];
  const int written =
      subFolder != nullptr
          ? std::snprintf(path, sizeof path, "%s%c%s%c%s%s", userPresetFolder, ZEMPlatform::kPathSeparator, subFolder,
                          ZEMPlatform::kPathSeparator, fileName, kPresetExtension)
          : std::snprintf(path, sizeof path, "%s%c%s%s", userPresetFolder, ZEMPlatform::kPathSeparator, fileName,
                          kPresetExtension);
  if (written < 0 || static_cast<size_t>(written) >= sizeof path) return false;
  // splitPresetPath runs before the open, so it gets the path even when the file then fails to
  // open.
  splitPresetPath(path);

  // rb+ also asks for write access, so a file that cannot be written fails here and loads nothing.
  FILE* file = ZEMPlatform::openFile(path, "rb+");
  if (file == nullptr) return false;
  std::vector<uint8_t> bytes;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  // A failing ftell gives -1, which the length test below refuses; files of 5 to 40 bytes pass
  // that test and are refused by openPresetImage.
  const long length = ok ? std::ftell(file) : -1;
  ok = ok && length >= 5 && length <= kPresetImageHeaderSize + kMaxPresetImagePayload &&
       std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(length));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
  }
  // The file is closed before parsing because the bytes are already held in the vector.
  std::fclose(file);
  return ok && readPresetImage(bytes.data(), bytes.size(), record);
}
