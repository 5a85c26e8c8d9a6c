// Process-wide table of 64 goniometer slots: each an in-use flag and two rings of 1024 points
// (left and right) that one engine writes and any display reads without a lock.
//
// The point buffers live for the whole process and are never freed, so a display that outlives
// its engine still reads valid memory; it checks isSlotInUse() to know whether the points are
// still being written. Taking a slot is atomic, so engines built on different threads never
// share one.
#pragma once

class ScopeBufferRegistry {
public:
    static constexpr int kSlotCount = 64;
    static constexpr int kPointCount = 1024;

    // Takes the lowest free slot, clears its points and returns it; -1 when all are in use.
    static int acquireSlot();
    // Frees a slot taken by acquireSlot (its points stay readable); ignores other values.
    static void releaseSlot(int slot);
    static bool isSlotInUse(int slot);

    // The slot's point rings (kPointCount floats each); null for a slot outside 0..63.
    static float* leftPoints(int slot);
    static float* rightPoints(int slot);
};
