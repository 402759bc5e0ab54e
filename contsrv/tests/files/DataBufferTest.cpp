/*
 * Exercises the in-memory buffer, the cutting of items out of one buffer into another, and byte
 * reversal. A buffer holds a 28-byte header followed by the payload, and its offsets count from
 * the start of the header, so the tests seek to 28 before reading back what they wrote. Reads and
 * writes share one position and return the number of elements moved, not bytes. Open modes decide
 * whether a buffer accepts writes and whether it starts with a payload.
 */
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/Endian.h"
#include "contsrv/files/MemFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace ContSrv_vst_rack_qx;

namespace {

std::vector<unsigned char> payloadOf(const Data& data) {
    return {data.getPayload(), data.getPayload() + data.getPayloadLength()};
}

TEST(DataBufferTest, ValuesAreWrittenAndReadBigEndian) {
    Data data;
    const std::uint16_t shorts[] = {0x0102, 0xA0B0};
    const std::uint32_t words[] = {0x11223344};
    EXPECT_EQ(data.write(shorts, 2), 2u);
    EXPECT_EQ(data.write(words, 1), 1u);
    EXPECT_EQ(data.write(0xDEADBEEFu), 1u);
    EXPECT_EQ(payloadOf(data), (std::vector<unsigned char>{0x01, 0x02, 0xA0, 0xB0, 0x11, 0x22, 0x33,
                                                           0x44, 0xDE, 0xAD, 0xBE, 0xEF}));
    // Writing left the position at the end; 28 is the first payload byte.
    ASSERT_EQ(data.seek(28, 0), 0);
    std::uint16_t s[2];
    std::uint32_t w[2];
    EXPECT_EQ(data.read(s, 2), 2u);
    EXPECT_EQ(data.read(w, 2), 2u);
    EXPECT_EQ(s[1], 0xA0B0);
    EXPECT_EQ(w[0], 0x11223344u);
    EXPECT_EQ(w[1], 0xDEADBEEFu);
    EXPECT_EQ(data.read(w), 0u);
}

TEST(DataBufferTest, ReadsStopAtTheLength) {
    Data data;
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    data.write(bytes, 5);
    data.seek(28, 0);
    std::uint16_t values[3] = {};
    // Only whole elements are read: 5 bytes hold two shorts, and the odd byte stays for a later
    // byte read. A read that yields nothing leaves its target untouched.
    EXPECT_EQ(data.read(values, 3), 2u);
    EXPECT_EQ(data.getRemainingLength(), 1u);
    std::uint32_t word = 0xFFFFFFFF;
    EXPECT_EQ(data.read(&word), 0u);
    EXPECT_EQ(word, 0xFFFFFFFFu);
    std::uint8_t rest[4] = {};
    EXPECT_EQ(data.read(rest, 4), 1u);
    EXPECT_EQ(rest[0], 5);
}

TEST(DataBufferTest, WritesOverwriteAndExtend) {
    Data data;
    data.write("abcdef", 6);
    data.seek(30, 0);
    // Offset 30 is payload byte 2, so the text becomes "abXYZWV": four bytes are replaced and one
    // is added.
    EXPECT_EQ(data.write("XYZWV", 5), 5u);
    EXPECT_EQ(data.getPayloadLength(), 7u);
    data.seek(28, 0);
    // A length of 0xFFFFFFFF means the text up to and including its terminator, here 5 bytes. The
    // payload keeps its 7 bytes, because overwriting never shortens it.
    EXPECT_EQ(data.write("text", 0xFFFFFFFF), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getPayload()), 7),
              std::string("text\0WV", 7));
    EXPECT_EQ(data.write("text", 0), 0u);
    EXPECT_EQ(data.write(static_cast<const std::uint32_t*>(nullptr), 0), 0u);
}

TEST(DataBufferTest, GrowsInWholeStepsOfItsFirstCapacity) {
    Data data;
    EXPECT_EQ(data.getCapacity(), 1024u);
    std::vector<std::uint8_t> bytes(996, 0x5A);
    // 996 payload bytes and the 28-byte header fill 1024 exactly, so the next byte forces a second
    // step.
    data.write(bytes.data(), 996);
    EXPECT_EQ(data.getCapacity(), 1024u);
    data.write(bytes.data(), 1);
    EXPECT_EQ(data.getCapacity(), 2048u);
    data.write(bytes.data(), 996);
    data.write(bytes.data(), 996);
    EXPECT_EQ(data.getCapacity(), 3072u);
    EXPECT_EQ(data.getPayloadLength(), 996u * 3 + 1);
    EXPECT_EQ(data.getPayload()[2988], 0x5A);

    // The header comes on top of the requested size: 100 + 28 = 128, which is also the growth
    // step. 40 words need 160 + 28 = 188 bytes, so two steps.
    Data small(OpenMode_Write, 100);
    EXPECT_EQ(small.getCapacity(), 128u);
    for (std::uint32_t i = 0; i < 40; ++i) {
        small.write(i);
    }
    EXPECT_EQ(small.getCapacity(), 256u);
}

TEST(DataBufferTest, VariableLengthNumbers) {
    struct Case {
        std::uint32_t value;
        std::vector<unsigned char> bytes;
    };
    // Seven bits go into each byte, highest group first, with 0x80 set on all but the last. 128
    // splits into 1 and 0, giving 0x81 0x00; 32 bits need five bytes, the first holding only four
    // bits.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
        {0xFFFFFFFF, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        Data data;
        EXPECT_EQ(data.writeVarData(c.value), c.bytes.size()) << c.value;
        EXPECT_EQ(payloadOf(data), c.bytes) << c.value;
    }
}

TEST(DataBufferTest, ReadModeBuffersRefuseEveryWrite) {
    // Read and read-write buffers start with a zeroed payload of the given size and the position
    // at its beginning.
    Data data(OpenMode_Read, 8);
    EXPECT_EQ(data.getPayloadLength(), 8u);
    EXPECT_EQ(data.currentOffset(0), 28u);
    const std::uint8_t byte = 1;
    const std::uint16_t half = 1;
    EXPECT_EQ(data.write(&byte, 1), 0u);
    EXPECT_EQ(data.write(&half, 1), 0u);
    EXPECT_EQ(data.write(1u), 0u);
    EXPECT_EQ(data.write("t", 0xFFFFFFFF), 0u);
    EXPECT_EQ(data.writeVarData(5), 0u);
    EXPECT_EQ(payloadOf(data), std::vector<unsigned char>(8, 0));

    Data readWrite(OpenMode_ReadWrite, 4);
    EXPECT_EQ(readWrite.getPayloadLength(), 4u);
    EXPECT_EQ(readWrite.write(9u), 1u);
}

TEST(DataBufferTest, SeekStaysInsideThePayload) {
    Data data;
    data.write("abcd", 4);
    // Origins are 0 for the start, 1 for the current position and 2 for the end. Offset 0 lies in
    // the header and is refused, while the end itself, 28 + 4 = 32, is allowed.
    EXPECT_EQ(data.seek(0, 0), -1);
    EXPECT_EQ(data.seek(0, 2), 0);
    EXPECT_EQ(data.currentOffset(0), 32u);
    EXPECT_EQ(data.seek(4, 1), -1);
    EXPECT_EQ(data.seek(-4, 1), 0);
    // Unlike seek, this also ends the payload at the new offset: 30 - 28 leaves 2 bytes.
    EXPECT_EQ(data.setCurrentOffset(30), 30u);
    EXPECT_EQ(data.getPayloadLength(), 2u);
}

TEST(DataBufferTest, MemFileCutsItemsOutOfABuffer) {
    Data container;
    container.write("headITEMtail", 12);
    MemFile file(&container, OpenMode_Read);

    std::unique_ptr<Data> item(file.makeData(4, 4, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(item->getPayload()), 4), "ITEM");
    EXPECT_EQ(item->getOpenMode(), OpenMode_Read);
    // Origin 1 continues where the previous item ended, at byte 8 of the container.
    std::unique_ptr<Data> next(file.makeData(4, 0, 1));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(next->getPayload()), 4), "tail");

    EXPECT_EQ(file.makeData(1, 0, 1), nullptr);
    EXPECT_EQ(file.getResult(), 35u);
    // Clears the 35 of the previous failure, so that the next check sees a newly stored one.
    file.setResult(1);
    EXPECT_EQ(file.makeData(0xFFFFFF00u, 0, 0), nullptr);
    EXPECT_EQ(file.getResult(), 35u);
    EXPECT_EQ(file.makeData(1, 13, 0), nullptr);
    EXPECT_EQ(file.makeData(1, -1, 0), nullptr);

    MemFile writer(&container, OpenMode_Write);
    // In write mode the size only reserves room: the new buffer is empty and the container is not
    // read. 0xFFFFFFF0 plus the 28-byte header no longer fits 32 bits.
    std::unique_ptr<Data> fresh(writer.makeData(64, 0, 0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getPayloadLength(), 0u);
    EXPECT_EQ(writer.makeData(0xFFFFFFF0u, 0, 0), nullptr);
    EXPECT_EQ(writer.getResult(), 35u);
}

TEST(DataBufferTest, EndianReverse) {
    unsigned char bytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Endian::reverse(bytes, 2, 2), ContSrvResult_Success);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[3], 3);
    EXPECT_EQ(bytes[4], 5);
    EXPECT_EQ(Endian::reverse(bytes + 4, 4, 1), ContSrvResult_Success);
    EXPECT_EQ(bytes[4], 8);
    EXPECT_EQ(Endian::reverse(bytes, 1, 8), ContSrvResult_Success);
    EXPECT_EQ(bytes[0], 2);
    // A width of 3 is refused before any byte is moved.
    EXPECT_EQ(Endian::reverse(bytes, 3, 2), ContSrvResult_BadArgument);
    EXPECT_EQ(bytes[0], 2);
}

} // namespace
