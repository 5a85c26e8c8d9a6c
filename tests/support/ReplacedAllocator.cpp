// The replaced global operator new and delete behind ReplacedAllocator.h.
#include "tests/support/ReplacedAllocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <malloc.h>
#endif

namespace ReplacedAllocator {

std::atomic<bool> counting{false};
std::atomic<long> allocationsCounted{0};
std::atomic<long> allocationsBeforeFailure{-1};
std::atomic<bool> ranOut{false};

}  // namespace ReplacedAllocator

namespace {

// Counts the allocation and throws when the failure limit says memory has run out.
void admit() {
  using namespace ReplacedAllocator;
  // The count only tallies, so relaxed order is enough; the failure limit below is checked whether
  // or not counting is on.
  if (counting.load(std::memory_order_relaxed)) allocationsCounted.fetch_add(1, std::memory_order_relaxed);
  const long left = allocationsBeforeFailure.load();
  // With a limit of 2, the first two allocations bring it to 1 and then 0, and the third lands
  // here and throws; the limit stays 0, so every later allocation throws too.
  if (left == 0) {
    ranOut = true;
    throw std::bad_alloc();
  }
  // A negative limit such as -1 is left as it is, so no allocation ever fails.
  if (left > 0) allocationsBeforeFailure = left - 1;
}

void* allocate(std::size_t size) {
  admit();
  // malloc(0) may return null without failing, so at least one byte is asked for and null can then
  // mean only that memory ran out.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  admit();
  const std::size_t a = static_cast<std::size_t>(alignment);
#ifdef _WIN32
  void* block = _aligned_malloc(size == 0 ? 1 : size, a);  // the Windows runtime has no aligned_alloc
#else
  // aligned_alloc wants a size that is a whole multiple of the alignment, so it is rounded up: 20
  // bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
  void* block = std::aligned_alloc(a, (size + a - 1) / a * a);
#endif
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

// Blocks from allocateAligned come back here, since on Windows a block from _aligned_malloc must
// be freed with _aligned_free.
void freeAligned(void* block) noexcept {
#ifdef _WIN32
  _aligned_free(block);
#else
  std::free(block);
#endif
}

// Both refusals, the failure limit's and malloc's, become nullptr; a limit failure has still been
// counted and has set ranOut in admit.
void* allocateNoThrow(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateNoThrow(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void operator delete(void* block, std::align_val_t) noexcept { freeAligned(block); }
void operator delete[](void* block, std::align_val_t) noexcept { freeAligned(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { freeAligned(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { freeAligned(block); }
