/*
 * Tests two allocators that hand out blocks from a region of whole pages, where a four-byte key
 * word precedes the data. The static pool moves a fill mark forward, so a freed block is not
 * reused before the pool is cleared; the dynamic pool tracks used and free runs, reuses freed
 * blocks and joins neighbours. Offsets count from the data start. An expandable pool chains a
 * further region when full, and offsets continue there from the end of the first.
 */
#include "syssrv/evtsrv/memory/DynamicMemoryPool.h"
#include "syssrv/evtsrv/memory/StaticMemoryPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace EvtSrv_vst_rack_qx;

namespace {

struct RegionCase {
    unsigned long request;
    unsigned long region;
};

class MemoryPoolRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(MemoryPoolRegion, RegionIsTheRequestPlusKeyWordInWholePages) {
    StaticMemoryPool pool(GetParam().request, false, -1, false, 0);
    EXPECT_EQ(pool.getRegionSize(), GetParam().region);
    EXPECT_EQ(pool.getEndOffset(), GetParam().region - 4);
    // Key -1 makes the pool an owner even with false as the fourth argument.
    EXPECT_TRUE(pool.isOwner());
    EXPECT_EQ(pool.getDataStart(), pool.getBase() + 4);
}

// Four bytes are added before rounding: 4092 just fits one page, while 4093 gives 4097 and takes
// two.
INSTANTIATE_TEST_SUITE_P(Pages, MemoryPoolRegion,
                         ::testing::Values(RegionCase{0, 4096}, RegionCase{4092, 4096},
                                           RegionCase{4093, 8192}, RegionCase{10000, 12288}));

TEST(StaticMemoryPool, BumpsUntilFullAndFreeingNeverMakesRoom) {
    StaticMemoryPool pool(4092, false, -1, true, 0);
    EXPECT_EQ(pool.allocMemory(0), nullptr);
    // One byte takes up four, so the next block starts at 4 and 4092 - 8 bytes then fill the pool
    // exactly.
    void* first = pool.allocMemory(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, pool.getDataStart());
    EXPECT_EQ(pool.allocMemory(4), pool.getDataStart() + 4);
    ASSERT_NE(pool.allocMemory(4092 - 8), nullptr);
    EXPECT_EQ(pool.getFillMark(), pool.getEndOffset());
    EXPECT_EQ(pool.allocMemory(4), nullptr);
    pool.freeMemory(first);
    EXPECT_EQ(pool.allocMemory(4), nullptr);
    pool.clearMemory();
    EXPECT_EQ(pool.allocMemory(4), first);
}

TEST(StaticMemoryPool, PlacesBlocksAtOffsetsNotBelowTheFillMark) {
    StaticMemoryPool pool(100, false, -1, true, 0);
    auto* block = static_cast<unsigned char*>(pool.allocMemory(8, 0));
    EXPECT_EQ(block, pool.getDataStart());
    // The mark now stands at 8, so offset 0 is refused, while 21 is rounded up to 24.
    EXPECT_EQ(pool.allocMemory(4, 0), nullptr);
    EXPECT_EQ(pool.allocMemory(4, 21), pool.getDataStart() + 24);
    EXPECT_EQ(pool.allocMemory(4, pool.getEndOffset()), nullptr);
}

TEST(StaticMemoryPool, ExpandableChainsWithContinuousOffsets) {
    StaticMemoryPool pool(4092, true, -1, true, 0);
    ASSERT_NE(pool.allocMemory(4092), nullptr);
    auto* chained = static_cast<unsigned char*>(pool.allocMemory(16));
    ASSERT_NE(chained, nullptr);
    ASSERT_NE(pool.getNext(), nullptr);
    EXPECT_EQ(pool.getNext()->getFirstOffset(), pool.getEndOffset());
    std::uint64_t offset = 0;
    ASSERT_TRUE(pool.getOffset(chained, offset));
    // The first region ends at 4092, so the first chained block gets that offset, and getAddress
    // finds it again through the chain.
    EXPECT_EQ(offset, 4092u);
    EXPECT_EQ(pool.getAddress(offset), chained);
    pool.clearMemory();
    EXPECT_EQ(pool.getNext(), nullptr);
}

TEST(StaticMemoryPool, ResizeCopiesTheOldBytes) {
    StaticMemoryPool pool(4092, false, -1, true, 0);
    auto* block = static_cast<char*>(pool.allocMemory(8));
    std::memcpy(block, "abcdefgh", 8);
    auto* grown = static_cast<char*>(pool.resizeMemory(block, 16));
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, block);
    EXPECT_EQ(std::memcmp(grown, "abcdefgh", 8), 0);
    EXPECT_EQ(pool.resizeMemory(grown, 0), nullptr);
    // A null block makes resize a plain allocation, as with realloc.
    EXPECT_NE(pool.resizeMemory(nullptr, 4), nullptr);
}

class DynamicPool : public ::testing::Test {
protected:
    std::uint64_t offsetOf(void* block) {
        std::uint64_t offset = 0;
        EXPECT_TRUE(pool.getOffset(block, offset));
        return offset;
    }

    DynamicMemoryPool pool{4092, false, -1, true, 0};
};

TEST_F(DynamicPool, BestFitReusesAFreedBlock) {
    void* a = pool.allocMemory(10);
    void* b = pool.allocMemory(20);
    void* c = pool.allocMemory(30);
    EXPECT_EQ(offsetOf(a), 0u);
    EXPECT_EQ(offsetOf(b), 12u);
    EXPECT_EQ(offsetOf(c), 32u);
    pool.freeMemory(b);
    // 10 rounds to 12 and 20 follows, so freeing b leaves a hole of exactly 20 bytes, a closer fit
    // than the large run at the end.
    EXPECT_EQ(pool.allocMemory(20), b);
}

TEST_F(DynamicPool, FreeingEverythingRestoresOneRun) {
    void* blocks[] = {pool.allocMemory(10), pool.allocMemory(20), pool.allocMemory(30)};
    // This order makes the first block join the hole after it, and the last one join free runs on
    // both sides.
    for (void* block : {blocks[1], blocks[0], blocks[2]}) {
        pool.freeMemory(block);
    }
    ASSERT_EQ(pool.getBlocks().size(), 1u);
    EXPECT_EQ(pool.getBlocks().begin()->second.used, 0u);
    EXPECT_EQ(pool.getBlocks().begin()->second.free, 4092u);
    EXPECT_EQ(pool.getFreeIndexSum(), 1u);
    EXPECT_NE(pool.allocMemory(4092), nullptr);
    EXPECT_EQ(pool.allocMemory(4), nullptr);
}

TEST_F(DynamicPool, BlocksAtOffsetsLeaveTheGapBeforeThemAllocatable) {
    void* placed = pool.allocMemory(8, 100);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(offsetOf(placed), 100u);
    // 104 falls inside the block at 100 to 107, and 4090 + 8 would pass the end at 4092.
    EXPECT_EQ(pool.allocMemory(8, 104), nullptr);
    EXPECT_EQ(pool.allocMemory(8, 4090), nullptr);
    // The gap from 0 to 99 is exactly 100 bytes, so the block lands there and not behind 108.
    void* inGap = pool.allocMemory(100);
    ASSERT_NE(inGap, nullptr);
    EXPECT_EQ(offsetOf(inGap), 0u);
}

TEST_F(DynamicPool, ResizeGrowsInPlaceWhenItsRunAllowsAndMovesOtherwise) {
    auto* a = static_cast<char*>(pool.allocMemory(8));
    std::memcpy(a, "12345678", 8);
    auto* b = pool.allocMemory(8);
    // b has the free rest of the pool behind it and can grow; a is hemmed in by b and has to move.
    EXPECT_EQ(pool.resizeMemory(b, 64), b);
    auto* moved = static_cast<char*>(pool.resizeMemory(a, 32));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, a);
    EXPECT_EQ(std::memcmp(moved, "12345678", 8), 0);
    EXPECT_EQ(pool.resizeMemory(moved, 0), nullptr);
    EXPECT_EQ(pool.resizeMemory(b, 4092 * 2), nullptr);
}

TEST(DynamicMemoryPool, ExpandableChainsWhenFull) {
    DynamicMemoryPool pool(4092, true, -1, true, 0);
    ASSERT_NE(pool.allocMemory(4000), nullptr);
    void* chained = pool.allocMemory(200);
    ASSERT_NE(chained, nullptr);
    std::uint64_t offset = 0;
    ASSERT_TRUE(pool.getOffset(chained, offset));
    EXPECT_EQ(offset, 4092u);
}

} // namespace
