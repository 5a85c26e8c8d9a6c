// Parsing and writing the file form of one registry key; every read is checked against the bytes.
#include "platform/win32/ZEMRegistryFile.h"

#include <cstring>

namespace ZEMPlatform {
namespace {

// Every file serialise writes begins with these eight bytes, and parse compares them byte for
// byte, so a file in any other layout fails parse and reads as a key without values.
constexpr char kMagic[8] = {'Z', 'E', 'M', 'R', 'E', 'G', '1', '\n'};

// A cursor over the parse input. Each read either takes exactly the bytes asked for and advances,
// or fails and leaves the position where it was.
class Reader {
 public:
  Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  bool take(void* out, size_t count) {
    // Written as count > size_ - pos_ so that a huge count cannot overflow the sum; pos_ never
    // passes size_, so the subtraction never wraps.
    if (count > size_ - pos_) return false;
    if (count > 0) std::memcpy(out, bytes_ + pos_, count);
    pos_ += count;
    return true;
  }
  bool u16(uint16_t* v) {
    uint8_t b[2];
    if (!take(b, 2)) return false;
    *v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
  }
  bool u32(uint32_t* v) {
    uint8_t b[4];
    if (!take(b, 4)) return false;
    *v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
    return true;
  }
  bool atEnd() const { return pos_ == size_; }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t pos_ = 0;
};

void putU16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void putU32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Only the ASCII letters a-z fold to A-Z. Bytes from 128 up must match exactly, so two UTF-8 names
// that differ only in the case of a non-ASCII letter are different names.
bool sameName(const std::string& a, const char* b) {
  const size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool ZEMRegistryFile::parse(const uint8_t* bytes, size_t size) {
  // The content is cleared first, so every failing return below leaves the key empty.
  values_.clear();
  if (bytes == nullptr || size > kMaxFileLength) return false;
  Reader reader(bytes, size);
  char magic[sizeof kMagic];
  uint32_t count = 0;
  if (!reader.take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  // The count is checked before the loop, so a damaged count cannot make it run more than
  // kMaxValues times.
  if (!reader.u32(&count) || count > kMaxValues) return false;
  // The values build up here and reach values_ only once the whole file has checked out, so a
  // failure halfway leaves no partial content.
  std::vector<Value> parsed;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t nameLength = 0;
    uint32_t type = 0;
    uint32_t dataLength = 0;
    Value value;
    if (!reader.u16(&nameLength) || nameLength > kMaxNameLength) return false;
    value.name.resize(nameLength);
    if (!reader.take(&value.name[0], nameLength)) return false;
    // find and set take names as zero-terminated strings, so a stored name with a zero byte in it
    // could never be matched.
    if (value.name.find('\0') != std::string::npos) return false;
    if (!reader.u32(&type) || !reader.u32(&dataLength) || dataLength > kMaxDataLength) return false;
    value.type = type;
    value.data.resize(dataLength);
    if (!reader.take(value.data.data(), dataLength)) return false;
    parsed.push_back(std::move(value));
  }
  // Trailing bytes after the last value make the whole file invalid.
  if (!reader.atEnd()) return false;
  values_ = std::move(parsed);
  return true;
}

// There are no checks here because set and parse keep the limits. A name is at most 255 bytes and
// data at most 1 MiB, so the u16 and u32 casts never cut a value.
std::vector<uint8_t> ZEMRegistryFile::serialise() const {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  putU32(&out, static_cast<uint32_t>(values_.size()));
  for (const Value& value : values_) {
    putU16(&out, static_cast<uint16_t>(value.name.size()));
    out.insert(out.end(), value.name.begin(), value.name.end());
    putU32(&out, value.type);
    putU32(&out, static_cast<uint32_t>(value.data.size()));
    out.insert(out.end(), value.data.begin(), value.data.end());
  }
  return out;
}

// A linear search that returns the first value whose name matches without regard to case. The
// pointer stays valid only until the next set or parse.
const ZEMRegistryFile::Value* ZEMRegistryFile::find(const char* name) const {
  if (name == nullptr) return nullptr;
  for (const Value& value : values_) {
    if (sameName(value.name, name)) return &value;
  }
  return nullptr;
}

bool ZEMRegistryFile::set(const char* name, uint32_t type, const void* data, size_t size) {
  if (name == nullptr || std::strlen(name) > kMaxNameLength || size > kMaxDataLength) return false;
  // Null data with size 0 stores a value with empty data.
  if (data == nullptr && size > 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (Value& value : values_) {
    // A match keeps the stored spelling of the name and replaces only type and data: setting "foo"
    // over "FOO" leaves the name "FOO".
    if (sameName(value.name, name)) {
      value.type = type;
      value.data.assign(bytes, bytes + size);
      return true;
    }
  }
  // The full-key check applies only to new names, so replacing a value still works in a key that
  // holds kMaxValues values.
  if (values_.size() >= kMaxValues) return false;
  values_.push_back({name, type, std::vector<uint8_t>(bytes, bytes + size)});
  return true;
}

}  // namespace ZEMPlatform
