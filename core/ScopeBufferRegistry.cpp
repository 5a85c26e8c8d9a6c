// The goniometer slot table. The point rings are static storage: they exist before the first
// engine and after the last, so no reader can ever see freed memory.
#include "core/ScopeBufferRegistry.h"

#include <atomic>
#include <cstring>

namespace {

struct ScopeSlot {
    std::atomic<int> inUse{0};
    float left[ScopeBufferRegistry::kPointCount];
    float right[ScopeBufferRegistry::kPointCount];
};

ScopeSlot slots[ScopeBufferRegistry::kSlotCount];

bool isValidSlot(int slot) {
    return slot >= 0 && slot < ScopeBufferRegistry::kSlotCount;
}

}  // namespace

int ScopeBufferRegistry::acquireSlot() {
    for (int i = 0; i < kSlotCount; ++i) {
        int expected = 0;
        if (slots[i].inUse.load(std::memory_order_relaxed) == 0 &&
            slots[i].inUse.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
            std::memset(slots[i].left, 0, sizeof(slots[i].left));
            std::memset(slots[i].right, 0, sizeof(slots[i].right));
            return i;
        }
    }
    return -1;
}

void ScopeBufferRegistry::releaseSlot(int slot) {
    if (isValidSlot(slot)) {
        slots[slot].inUse.store(0, std::memory_order_release);
    }
}

bool ScopeBufferRegistry::isSlotInUse(int slot) {
    return isValidSlot(slot) && slots[slot].inUse.load(std::memory_order_acquire) != 0;
}

float* ScopeBufferRegistry::leftPoints(int slot) {
    return isValidSlot(slot) ? slots[slot].left : nullptr;
}

float* ScopeBufferRegistry::rightPoints(int slot) {
    return isValidSlot(slot) ? slots[slot].right : nullptr;
}
