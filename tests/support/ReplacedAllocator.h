// A replaced global allocator for tests that must see every heap allocation: it counts them
// while asked to, and can make one of the coming allocations throw std::bad_alloc. Its source
// (ReplacedAllocator.cpp, in ZEM_REPLACED_ALLOCATOR_SOURCE) goes into one test executable at a
// time, since it replaces operator new and delete for the whole program.
#pragma once

#include <atomic>

namespace ReplacedAllocator {

// While true, every allocation adds one to allocationsCounted.
extern std::atomic<bool> counting;
extern std::atomic<long> allocationsCounted;

// -1: never fail. n >= 0: n more allocations succeed and every one after them throws, as when
// memory has run out, until the test sets the limit again.
extern std::atomic<long> allocationsBeforeFailure;
// Set when an allocation threw; tests clear it.
extern std::atomic<bool> ranOut;

}  // namespace ReplacedAllocator
