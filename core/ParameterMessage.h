// Byte layout of a parameter message: several parameter changes in one blob, in the
// processor's own byte order (little-endian).
//
//   offset 0       8 bytes  not read
//   offset 8       1 byte   kind (kParameterMessageKindList; any other kind is a no-op)
//   offset 9       1 byte   entry count, signed (0 or less: no entries)
//   entry k at 10 + 16k:    int32 id, 4 bytes not read, double value
#pragma once

#include <cstdint>

#include "core/MessageLimits.h"

namespace ParameterMessage {

constexpr int kKindOffset = 8;
constexpr int kCountOffset = 9;
constexpr int kFirstEntryOffset = 10;
constexpr int kEntrySize = 16;
constexpr int kEntryIdOffset = 0;
constexpr int kEntryValueOffset = 8;
constexpr uint8_t kKindList = 9;
constexpr int kMinSize = kFirstEntryOffset;            // kind and count present
constexpr int kMaxSize = kMaxServiceMessageSize;
constexpr int kMaxEntries = (kMaxSize - kFirstEntryOffset) / kEntrySize;   // 31

// How many whole entries the first size bytes of a message hold.
inline int entriesThatFit(int size) {
    return size < kFirstEntryOffset ? 0 : (size - kFirstEntryOffset) / kEntrySize;
}

}  // namespace ParameterMessage
