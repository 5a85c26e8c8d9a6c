// The goniometer slot table: 64 slots, atomic taking, buffers that outlive their engine, and an
// engine without a slot that writes nowhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ScopeBufferRegistry.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "core/ZEMvornaScope.h"

namespace {

using Engines = std::vector<std::unique_ptr<ZEMvornaScope>>;

// Checks the process-wide table of goniometer slots through ZEMvornaScope engines, which take the
// lowest free slot when built and give it back when destroyed. takeAllSlots fills all kSlotCount
// slots and returns their owners, so a test holds the slots only within its own scope.
// snapshotAllPoints copies every slot's left and right points, which lets a test show that an
// engine without a slot wrote into none of them. Slot buffers keep their addresses after release,
// and a new owner clears them.
Engines takeAllSlots() {
    Engines engines;
    for (int i = 0; i < ScopeBufferRegistry::kSlotCount; ++i) {
        engines.push_back(std::make_unique<ZEMvornaScope>());
    }
    return engines;
}

std::vector<float> snapshotAllPoints() {
    std::vector<float> all;
    for (int s = 0; s < ScopeBufferRegistry::kSlotCount; ++s) {
        all.insert(all.end(), ScopeBufferRegistry::leftPoints(s), ScopeBufferRegistry::leftPoints(s) + ScopeBufferRegistry::kPointCount);
        all.insert(all.end(), ScopeBufferRegistry::rightPoints(s), ScopeBufferRegistry::rightPoints(s) + ScopeBufferRegistry::kPointCount);
    }
    return all;
}

TEST(ScopeRegistry, SlotsAreTakenLowestFirstAndThe65thEngineGetsNone) {
    Engines engines = takeAllSlots();
    for (int i = 0; i < ScopeBufferRegistry::kSlotCount; ++i) {
        EXPECT_EQ(engines[i]->slot, i);
        EXPECT_TRUE(ScopeBufferRegistry::isSlotInUse(i));
    }
    ZEMAlgorithmsTesterEffect extra;
    // The 65th engine gets slot -1. It encodes as (−1 + 2) / 512 = 1/512, which decodes back to
    // -1.
    EXPECT_EQ(extra.getEngine().slot, -1);
    double encoded = 0;
    extra.getOutputValue(kParamScopeSlot, &encoded);
    EXPECT_EQ(encoded, 1.0 / 512.0);
    EXPECT_EQ(static_cast<int>(encoded * 512 - 2), -1);

    // Freeing slot 5 makes it the lowest free slot, so the next engine takes it.
    engines[5].reset();
    EXPECT_FALSE(ScopeBufferRegistry::isSlotInUse(5));
    ZEMvornaScope reuses;
    EXPECT_EQ(reuses.slot, 5);
}

TEST(ScopeRegistry, AnEngineWithoutASlotWritesNoPointsProcessingOrBypassed) {
    Engines engines = takeAllSlots();
    for (auto& e : engines) {   // give every slot a recognisable content
        std::fill_n(ScopeBufferRegistry::leftPoints(e->slot), ScopeBufferRegistry::kPointCount, 0.5f);
        std::fill_n(ScopeBufferRegistry::rightPoints(e->slot), ScopeBufferRegistry::kPointCount, -0.5f);
    }
    const std::vector<float> before = snapshotAllPoints();
    ZEMAlgorithmsTesterEffect extra;
    ASSERT_EQ(extra.getEngine().slot, -1);
    // 4096 samples per channel, with constant values that differ from the 0.5 and -0.5 in the
    // slots.
    std::vector<float> l(4096, 0.3f), r(4096, -0.1f), outL(4096), outR(4096);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {outL.data(), outR.data()};
    extra.processBlock(in, out, 4096);
    extra.processBypassed(in, out, 4096);
    EXPECT_TRUE(snapshotAllPoints() == before);
    // After the bypassed call, the left output equals the left input.
    EXPECT_EQ(outL, l);
}

TEST(ScopeRegistry, EnginesBuiltOnManyThreadsAtOnceNeverShareASlot) {
    for (int round = 0; round < 20; ++round) {
        std::vector<Engines> perThread(8);
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&, t] {
                // Every thread spins until go is set, so that all eight build their engines at the
                // same time.
                while (!go.load()) {
                }
                for (int i = 0; i < 9; ++i) {   // 72 engines for 64 slots
                    perThread[t].push_back(std::make_unique<ZEMvornaScope>());
                }
            });
        }
        go = true;
        for (auto& th : threads) th.join();
        std::multiset<int> slots;
        for (auto& engines : perThread) {
            for (auto& e : engines) slots.insert(e->slot);
        }
        // 72 engines compete for 64 slots: exactly 8 get none, and each slot has exactly one
        // owner.
        EXPECT_EQ(slots.count(-1), 8u);
        for (int s = 0; s < ScopeBufferRegistry::kSlotCount; ++s) {
            ASSERT_EQ(slots.count(s), 1u) << "slot " << s << " round " << round;
        }
    }
}

TEST(ScopeRegistry, PointsStayReadableAfterTheEngineIsGoneAndANewOwnerClearsThem) {
    const float* left = nullptr;
    int slot = -1;
    {
        ZEMAlgorithmsTesterEffect p;
        slot = p.getEngine().slot;
        left = ScopeBufferRegistry::leftPoints(slot);
        std::vector<double> l(4096, 0.5), r(4096, 0.5);
        double* in[2] = {l.data(), r.data()};
        p.processBlock(in, in, 4096);
        EXPECT_TRUE(ScopeBufferRegistry::isSlotInUse(slot));
    }
    // A display that outlived the engine still reads valid memory and sees the slot is free.
    EXPECT_FALSE(ScopeBufferRegistry::isSlotInUse(slot));
    // The buffer address taken while the engine lived still holds the points it wrote.
    EXPECT_GT(left[100], 0.0f);
    ZEMvornaScope next;
    ASSERT_EQ(next.slot, slot);
    EXPECT_EQ(ScopeBufferRegistry::leftPoints(slot), left);
    // The next owner gets the same address, with the points cleared to zero.
    EXPECT_EQ(left[100], 0.0f);
}

TEST(ScopeRegistry, SlotsOutsideTheTableHaveNoBuffers) {
    for (int slot : {-1, 64, 1000}) {
        EXPECT_EQ(ScopeBufferRegistry::leftPoints(slot), nullptr);
        EXPECT_EQ(ScopeBufferRegistry::rightPoints(slot), nullptr);
        EXPECT_FALSE(ScopeBufferRegistry::isSlotInUse(slot));
        ScopeBufferRegistry::releaseSlot(slot);   // ignored
    }
}

}  // namespace
