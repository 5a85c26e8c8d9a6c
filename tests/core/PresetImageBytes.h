// Building and editing preset images byte by byte for the reader tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PresetRecord;
struct PresetState;

namespace imagebytes {

constexpr size_t kNameChunkAt = 41;
// Offset of the parameter chunk of parameter p in a one-setup image.
constexpr size_t parameterChunkAt(int p) { return 41 + 168 + 32 * static_cast<size_t>(p); }
constexpr size_t parameterValueAt(int p) { return parameterChunkAt(p) + 24; }

std::vector<uint8_t> presetImage(const PresetState* state, const PresetRecord& record);
std::vector<uint8_t> stateImage(PresetState* state);

uint32_t word(const std::vector<uint8_t>& bytes, size_t at);
void setWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value);
void setFloat(std::vector<uint8_t>& bytes, size_t at, float value);

// The same image in the other byte order (magic "w9Vk", every word the readers use reversed).
std::vector<uint8_t> byteSwapped(const std::vector<uint8_t>& image);

// A record with a recognisable name and values.
PresetRecord sampleRecord(const char* name, float base);

}  // namespace imagebytes
