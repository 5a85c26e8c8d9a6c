// The replaced global operator new and delete behind ReplacedAllocator.h.
#include "tests/support/ReplacedAllocator.h"

#include <cstdlib>
#include <new>

namespace ReplacedAllocator {

std::atomic<bool> counting{false};
std::atomic<long> allocationsCounted{0};
std::atomic<long> allocationsBeforeFailure{-1};
std::atomic<bool> ranOut{false};

}  // namespace ReplacedAllocator

namespace {

void* allocate(std::size_t size) {
  using namespace ReplacedAllocator;
  if (counting.load(std::memory_order_relaxed)) allocationsCounted.fetch_add(1, std::memory_order_relaxed);
  const long left = allocationsBeforeFailure.load();
  if (left == 0) {
    ranOut = true;
    throw std::bad_alloc();
  }
  if (left > 0) allocationsBeforeFailure = left - 1;
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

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
