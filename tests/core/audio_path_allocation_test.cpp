// The audio thread's operations never allocate: this executable links the replaced, counting
// global allocator and runs every audio-path operation while counting.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "core/ParameterIds.h"
#include "core/ParameterMessage.h"
#include "core/ZEMAlgorithmsTesterEffect.h"
#include "tests/support/ReplacedAllocator.h"

namespace {

using ReplacedAllocator::counting;
// A reference to the counter that the replaced global allocator increments while counting is on.
std::atomic<long>& allocations = ReplacedAllocator::allocationsCounted;

}  // namespace

namespace {

// Zeroes the counter and starts counting on construction; destruction stops it, so only the code
// inside the scope is counted.
struct CountedScope {
    CountedScope() {
        allocations = 0;
        counting = true;
    }
    ~CountedScope() { counting = false; }
    long count() const { return allocations.load(); }
};

TEST(AudioPathAllocation, TheCounterSeesAnAllocation) {
    CountedScope scope;
    int* p = new int(3);
    // The count is read before the delete, so the check does not depend on whether deallocation is
    // counted.
    const long seen = scope.count();
    delete p;
    EXPECT_EQ(seen, 1);
}

TEST(AudioPathAllocation, NoAudioThreadOperationAllocates) {
    ZEMAlgorithmsTesterEffect processor;
    processor.setSampleRate(48000.0);
    std::vector<float> fl(512, 0.25f), fr(512, -0.5f), fol(512), fout(512);
    std::vector<double> dl(512, 0.25), dr(512, -0.5), dol(512), dout(512);
    float* fin[2] = {fl.data(), fr.data()};
    float* foutp[2] = {fol.data(), fout.data()};
    double* din[2] = {dl.data(), dr.data()};
    double* doutp[2] = {dol.data(), dout.data()};
    // A mono call passes a null second channel and processes in place, input and output being the
    // same buffers.
    float* fmono[2] = {fl.data(), nullptr};
    unsigned char message[ParameterMessage::kMaxSize] = {};
    // The message is a list of the maximum number of entries. Each entry holds an id k % 8 at its
    // start and the value 0.5 eight bytes further on. It is built before counting starts, so its
    // own setup is not counted.
    message[ParameterMessage::kKindOffset] = ParameterMessage::kKindList;
    message[ParameterMessage::kCountOffset] = ParameterMessage::kMaxEntries;
    for (int k = 0; k < ParameterMessage::kMaxEntries; ++k) {
        const int32_t id = k % 8;
        const double value = 0.5;
        std::memcpy(message + ParameterMessage::kFirstEntryOffset + k * ParameterMessage::kEntrySize, &id, 4);
        std::memcpy(message + ParameterMessage::kFirstEntryOffset + k * ParameterMessage::kEntrySize + 8, &value, 8);
    }

    // Counting begins only after the processor and every buffer exist, so just the audio-thread
    // calls are measured.
    CountedScope scope;
    for (int round = 0; round < 50; ++round) {
        // Ids -1 to 110 include values outside the parameter range, and each round changes the
        // value so settings really change.
        for (int id = -1; id <= 110; ++id) {
            processor.setParameter(id, (round % 10) * 0.1);
        }
        processor.processBlock(fin, foutp, 512);
        processor.processBlock(din, doutp, 512);
        processor.processBlock(fmono, fmono, 512);
        processor.processBypassed(fin, foutp, 512);
        processor.processBypassed(din, doutp, 512);
        for (int id = 0; id <= 45; ++id) {
            double value;
            processor.getOutputValue(id, &value);
        }
        processor.applyParameterMessage(message, sizeof message);
    }
    EXPECT_EQ(scope.count(), 0);
}

}  // namespace
