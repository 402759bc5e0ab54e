/*
 * Pins down the layout and sharing rules of MemoryHolder: a 28-byte header comes first, fields
 * follow on four-byte boundaries, and the buffer grows in whole steps. The layout tests reserve or
 * write fields and then compare offsets, length and capacity. The sharing tests build a second
 * holder on the same buffer and check that clearing or writing the first one gives it a buffer of
 * its own, so the second keeps its bytes.
 */
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace EvtSrv_vst_rack_qx;

namespace {

// Exposes the buffer-sharing constructor the way the port manager's queued copy uses it.
class SharingHolder : public MemoryHolder {
public:
    explicit SharingHolder(const MemoryHolder& source) : MemoryHolder(source) {}
};

TEST(MemoryHolderLayout, FreshHolderHasHeaderOnlyAndLittleEndianMarker) {
    MemoryHolder holder(996);
    EXPECT_EQ(holder.currentOffset(0), 28u);
    EXPECT_EQ(holder.getLength(), 28u);
    EXPECT_EQ(holder.getCapacity(), 1024u);
    EXPECT_EQ(holder.getGrowthStep(), 1024u);
    EXPECT_EQ(holder.getByteOrderMarker(), ByteOrder_LittleEndian);
    EXPECT_EQ(holder.getReferenceCount(), 1u);

    MemoryHolder bigEndian(ByteOrder_BigEndian, 4);
    EXPECT_TRUE(bigEndian.isBigEndian());
}

TEST(MemoryHolderLayout, FieldsStartOnFourByteBoundaries) {
    MemoryHolder holder(996);
    // getCurrentOffset returns where the field starts and moves on by the rounded size: 1 byte
    // takes 28 to 32, 5 bytes take 32 to 40, and 4 bytes end at 44.
    EXPECT_EQ(holder.getCurrentOffset(1), 28u);
    EXPECT_EQ(holder.currentOffset(0), 32u);
    EXPECT_EQ(holder.getCurrentOffset(5), 32u);
    EXPECT_EQ(holder.getCurrentOffset(4), 40u);
    EXPECT_EQ(holder.getLength(), 44u);

    MemoryHolder unrounded(996);
    // currentOffset reserves the exact size, so one byte moves 28 only to 29.
    EXPECT_EQ(unrounded.currentOffset(1), 28u);
    EXPECT_EQ(unrounded.currentOffset(0), 29u);
}

TEST(MemoryHolderLayout, PadBytesOfWrittenFieldsAreZero) {
    MemoryHolder holder(996);
    // The 0xAA fill proves that the zeros come from the writers; without it, a buffer that was
    // already zero would pass.
    std::memset(holder.getData() + 28, 0xAA, 16);
    holder.writeU8(0x11);
    holder.writeBytes("xyzuv", 5);
    holder.writeU16(0x2233);
    const unsigned char* p = holder.getData();
    const unsigned char expected[] = {0x11, 0, 0, 0, 'x', 'y', 'z', 'u', 'v', 0, 0, 0};
    EXPECT_EQ(std::memcmp(p + 28, expected, sizeof expected), 0);
    EXPECT_EQ(p[42], 0);
    EXPECT_EQ(p[43], 0);
}

struct GrowthCase {
    unsigned int reserve;
    unsigned int capacity;
};

class MemoryHolderGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(MemoryHolderGrowth, GrowsByWholeStepsAndKeepsWrittenBytes) {
    MemoryHolder holder(996);
    const unsigned int first = holder.getCurrentOffset(4);
    std::memcpy(holder.getData() + first, "abcd", 4);
    holder.setCurrentOffset(28 + 4);
    // The reservation has to start at 28 again; from 32, the 996-byte case would need 1028 bytes
    // and no longer fit the first step.
    holder.seek(28, 0);
    holder.getCurrentOffset(GetParam().reserve);
    EXPECT_EQ(holder.getCapacity(), GetParam().capacity);
    EXPECT_EQ(std::memcmp(holder.getData() + first, "abcd", 4), 0);
}

// The end is 28 plus the size rounded to four: 996 ends at 1024 and fits, 997 ends at 1028 and
// needs a second step, 2100 ends at 2128 and needs a third.
INSTANTIATE_TEST_SUITE_P(Steps, MemoryHolderGrowth,
                         ::testing::Values(GrowthCase{996, 1024}, GrowthCase{997, 2048},
                                           GrowthCase{2000, 2048}, GrowthCase{2100, 3072}));

TEST(MemoryHolderLayout, SeekStaysBetweenHeaderAndLength) {
    MemoryHolder holder(996);
    holder.getCurrentOffset(8);
    EXPECT_EQ(holder.seek(0, 0), -1);
    EXPECT_EQ(holder.seek(0, 2), 0);
    EXPECT_EQ(holder.currentOffset(0), 36u);
    EXPECT_EQ(holder.seek(4, 1), -1);
    EXPECT_EQ(holder.seek(-4, 1), 0);
    EXPECT_EQ(holder.currentOffset(0), 32u);
    EXPECT_EQ(holder.seek(28, 3), -1);
    EXPECT_EQ(holder.seek(INT64_MIN, 1), -1);
    EXPECT_EQ(holder.currentOffset(0), 32u);
}

TEST(MemoryHolderLayout, SetCurrentOffsetTruncatesOnlyInsideThePayload) {
    MemoryHolder holder(996);
    holder.getCurrentOffset(16);
    // 20 lies inside the header and is ignored, leaving 28 + 16 = 44. After the cut to 32, 40 lies
    // past the length and is ignored too.
    EXPECT_EQ(holder.setCurrentOffset(20), 44u);
    EXPECT_EQ(holder.getLength(), 44u);
    EXPECT_EQ(holder.setCurrentOffset(32), 32u);
    EXPECT_EQ(holder.getLength(), 32u);
    EXPECT_EQ(holder.setCurrentOffset(40), 32u);
}

TEST(MemoryHolderLayout, DuplicateIsIndependentAndSizedToTheData) {
    MemoryHolder holder(ByteOrder_BigEndian, 996);
    holder.writeU32(7);
    std::unique_ptr<MemoryHolder> copy(holder.duplicate());
    // Header plus one field is 28 + 4 = 32, which also becomes the copy's growth step. The copy
    // reads from 28 although the source stood at 32.
    EXPECT_EQ(copy->getCapacity(), 32u);
    EXPECT_EQ(copy->getGrowthStep(), 32u);
    EXPECT_EQ(copy->getLength(), 32u);
    EXPECT_EQ(copy->currentOffset(0), 28u);
    EXPECT_TRUE(copy->isBigEndian());
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    holder.clear();
    std::uint32_t value = 0;
    ASSERT_TRUE(copy->readU32(value));
    EXPECT_EQ(value, copy->peekU32(28));
}

TEST(MemoryHolderSharing, ClearDetachesFromAQueuedCopy) {
    MemoryHolder holder(ByteOrder_BigEndian, 60);
    holder.writeU32(0x11223344);
    SharingHolder queued(holder);
    EXPECT_EQ(holder.getReferenceCount(), 2u);
    EXPECT_EQ(queued.getData(), holder.getData());

    holder.clear();
    EXPECT_NE(queued.getData(), holder.getData());
    EXPECT_EQ(holder.getLength(), 28u);
    EXPECT_EQ(holder.getCapacity(), holder.getGrowthStep());
    EXPECT_TRUE(holder.isBigEndian());
    EXPECT_EQ(queued.getReferenceCount(), 1u);
    std::uint32_t value = 0;
    ASSERT_TRUE(queued.readU32(value));
    EXPECT_EQ(value, 0x11223344u);
}

TEST(MemoryHolderSharing, WritingASharedHolderLeavesTheCopyUntouched) {
    MemoryHolder holder(60);
    holder.writeU32(1);
    SharingHolder queued(holder);
    holder.setCurrentOffset(28);
    holder.writeU32(2);
    // Offset 8 lies in the header, so header writes have to leave the copy alone as well.
    holder.pokeU32(8, 99);
    std::uint32_t value = 0;
    ASSERT_TRUE(queued.readU32(value));
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(queued.peekU32(8), 0u);
}

} // namespace
