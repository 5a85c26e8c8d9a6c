// The content of one registry key as the POSIX form keeps it in a file: named, typed values.
// Layout (little-endian): "ZEMREG1\n", u32 value count, then per value u16 name length, the
// name bytes, u32 type, u32 data length, the data. Names compare without regard to ASCII case,
// as registry value names do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZEMPlatform {

class ZEMRegistryFile {
 public:
  static constexpr size_t kMaxValues = 4096;
  static constexpr size_t kMaxNameLength = 255;
  static constexpr size_t kMaxDataLength = 1 << 20;
  static constexpr size_t kMaxFileLength = 16 << 20;

  struct Value {
    std::string name;
    uint32_t type;
    std::vector<uint8_t> data;
  };

  // Replaces the content with what bytes hold. False, with an empty content, when the bytes
  // are not a complete, well-formed file within the limits above.
  bool parse(const uint8_t* bytes, size_t size);
  std::vector<uint8_t> serialise() const;

  const Value* find(const char* name) const;
  // False when the name or data exceed the limits, or the key is full.
  bool set(const char* name, uint32_t type, const void* data, size_t size);

  size_t size() const { return values_.size(); }

 private:
  std::vector<Value> values_;
};

}  // namespace ZEMPlatform
