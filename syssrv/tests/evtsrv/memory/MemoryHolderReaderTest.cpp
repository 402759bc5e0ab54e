/*
 * Checks that MemoryHolder and Convertor read back what was written, in the byte order the
 * holder's marker names, and that they refuse fields running past the written length. Some tests
 * load raw payload bytes through holderWith, which leaves the read position at the first field;
 * others write the fields first. A string is a u32 length and its bytes padded to four, and a list
 * is strings closed by an empty one. Reads advance the holder's position, so they must come in the
 * order of the fields.
 */
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <memory>
#include <vector>

using namespace EvtSrv_vst_rack_qx;

namespace {

// A holder whose payload is exactly the given bytes.
std::unique_ptr<MemoryHolder> holderWith(unsigned char marker,
                                         const std::vector<unsigned char>& bytes) {
    auto holder = std::make_unique<MemoryHolder>(marker, 64);
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!bytes.empty()) {
        // Reserve first: reserving may move the buffer.
        const unsigned int offset = holder->currentOffset(static_cast<unsigned>(bytes.size()));
        std::memcpy(holder->getData() + offset, bytes.data(), bytes.size());
    }
    // Reserving left the position behind the payload. The length stays at its end, even an
    // unaligned one such as 28 + 2 = 30.
    holder->seek(28, 0);
    return holder;
}

TEST(MemoryHolderReader, ByteOrderMarkerDecidesHowFieldsAreRead) {
    auto bigp = holderWith(ByteOrder_BigEndian, {0, 0, 0, 5, 0x12, 0x34, 0, 0});
    MemoryHolder& big = *bigp;
    std::uint32_t u32 = 0;
    std::uint16_t u16 = 0;
    ASSERT_TRUE(big.readU32(u32));
    ASSERT_TRUE(big.readU16(u16));
    EXPECT_EQ(u32, 5u);
    EXPECT_EQ(u16, 0x1234u);

    auto littlep = holderWith(ByteOrder_LittleEndian, {5, 0, 0, 0});
    MemoryHolder& little = *littlep;
    ASSERT_TRUE(little.readU32(u32));
    EXPECT_EQ(u32, 5u);
}

TEST(MemoryHolderReader, ByteOrderMarkerDecidesHowFieldsAreWritten) {
    // Marker 2 writes this machine's order.
    static_assert(std::endian::native == std::endian::little);
    struct Case {
        unsigned char marker;
        std::vector<unsigned char> expected;
    };
    const Case cases[] = {
        {ByteOrder_BigEndian, {0x12, 0x34, 0, 0, 0x01, 0x02, 0x03, 0x04, 0xAB, 0, 0, 0}},
        {ByteOrder_LittleEndian, {0x34, 0x12, 0, 0, 0x04, 0x03, 0x02, 0x01, 0xAB, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MemoryHolder holder(c.marker, 64);
        holder.writeU16(0x1234);
        holder.writeU32(0x01020304);
        holder.writeU8(0xAB);
        ASSERT_EQ(holder.getLength(), 28u + 12u);
        EXPECT_EQ(std::vector<unsigned char>(holder.getData() + 28, holder.getData() + 40),
                  c.expected)
            << int(c.marker);
    }
}

TEST(MemoryHolderReader, DecodeTakesExactlyTheStoredLength) {
    auto bigp = holderWith(ByteOrder_BigEndian, {0, 0, 0, 5, 'h', 'e', 'l', 'l', 'o', 0, 0, 0});
    MemoryHolder& big = *bigp;
    std::string text;
    ASSERT_TRUE(Convertor::decode(big, text));
    EXPECT_EQ(text, "hello");
    // 4 bytes for the length, 5 letters and 3 padding bytes: 28 + 12 = 40, where the next field
    // would start.
    EXPECT_EQ(big.currentOffset(0), 40u);

    auto littlep =
        holderWith(ByteOrder_LittleEndian, {5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0, 0, 0});
    MemoryHolder& little = *littlep;
    ASSERT_TRUE(Convertor::decode(little, text));
    EXPECT_EQ(text, "hello");
}

TEST(MemoryHolderReader, WritersAndReadersAgree) {
    MemoryHolder holder(996);
    // encodeWithNul counts the terminator, so the stored length is 4 and the decoded text below
    // keeps its NUL.
    Convertor::encodeWithNul(holder, "Pad");
    Convertor::encode(holder, "Voice");
    Convertor::encodeStringList(holder, {"A", "B"});
    holder.writeU8(9);
    holder.seek(28, 0);

    std::string text;
    ASSERT_TRUE(Convertor::decode(holder, text));
    EXPECT_EQ(text, std::string("Pad\0", 4));
    ASSERT_TRUE(Convertor::decode(holder, text));
    EXPECT_EQ(text, "Voice");
    std::vector<std::string> list;
    ASSERT_TRUE(Convertor::decodeStringList(holder, list));
    EXPECT_EQ(list, (std::vector<std::string>{"A", "B"}));
    std::uint8_t flag = 0;
    ASSERT_TRUE(holder.readU8(flag));
    EXPECT_EQ(flag, 9u);
    EXPECT_EQ(holder.getRemainingLength(), 0u);
}

TEST(MemoryHolderReader, StringListLayoutAndEmptyEntryEndsIt) {
    MemoryHolder holder(996);
    Convertor::encodeStringList(holder, {"A", "B"});
    // Two entries of 4 + 4 bytes and the zero length that closes the list make 20.
    EXPECT_EQ(holder.getLength() - 28, 20u);

    // The zero length at byte 8 closes the list, so the B behind it is not read.
    auto earlyp = holderWith(ByteOrder_LittleEndian,
                             {1, 0, 0, 0, 'A', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'B', 0, 0, 0});
    MemoryHolder& early = *earlyp;
    std::vector<std::string> list;
    ASSERT_TRUE(Convertor::decodeStringList(early, list));
    EXPECT_EQ(list, (std::vector<std::string>{"A"}));
}

// Payloads come from other ports: a field that runs past the written bytes must fail, leave
// the holder where it was, and never read or grow past the length.
struct Truncated {
    const char* what;
    std::vector<unsigned char> payload;
    // True when a single string decodes and only the list is broken; the check of decode is then
    // skipped.
    bool firstStringIsWhole;
};

class MemoryHolderTruncated : public ::testing::TestWithParam<Truncated> {};

TEST_P(MemoryHolderTruncated, ReadersFailWithoutMovingOrGrowing) {
    auto holderp = holderWith(ByteOrder_BigEndian, GetParam().payload);
    MemoryHolder& holder = *holderp;
    const unsigned int capacity = holder.getCapacity();
    const unsigned int length = holder.getLength();

    if (!GetParam().firstStringIsWhole) {
        std::string text = "kept";
        EXPECT_FALSE(Convertor::decode(holder, text));
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(holder.currentOffset(0), 28u);
    }

    std::vector<std::string> list{"kept"};
    EXPECT_FALSE(Convertor::decodeStringList(holder, list));
    // In the case without an end, the entry 'a' is read before the failure, so the reader has to
    // drop what it collected and go back to 28.
    EXPECT_EQ(list, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(holder.currentOffset(0), 28u);

    EXPECT_EQ(holder.getCapacity(), capacity);
    EXPECT_EQ(holder.getLength(), length);
}

// Five letters need 8 bytes with padding, so 5 stored bytes are too few. 0xFFFFFFFF rounded up to
// a multiple of four wraps to 0 in 32 bits, so a bounds check cannot rely on a 32-bit rounded size
// alone.
INSTANTIATE_TEST_SUITE_P(
    Payloads, MemoryHolderTruncated,
    ::testing::Values(Truncated{"empty", {}, false}, Truncated{"short length", {0, 0}, false},
                      Truncated{"length past end", {0, 0, 0, 9, 'a', 'b', 'c', 'd'}, false},
                      Truncated{"padding missing", {0, 0, 0, 5, 'a', 'b', 'c', 'd', 'e'}, false},
                      Truncated{"huge length", {0xFF, 0xFF, 0xFF, 0xFF}, false},
                      Truncated{"list without end", {0, 0, 0, 1, 'a', 0, 0, 0}, true}),
    [](const auto& info) {
        std::string name = info.param.what;
        // googletest allows no spaces in parameter names, so "short length" becomes
        // "short_length".
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

TEST(MemoryHolderReader, FieldReadersStopAtTheLength) {
    auto holderp = holderWith(ByteOrder_LittleEndian, {1, 0, 0, 0});
    MemoryHolder& holder = *holderp;
    std::uint32_t value = 0;
    ASSERT_TRUE(holder.readU32(value));
    // The one field used up all 4 bytes, so even a single byte is refused and the position stays
    // at 32.
    EXPECT_FALSE(holder.readU32(value));
    EXPECT_FALSE(holder.readU8(reinterpret_cast<std::uint8_t&>(value)));
    unsigned char bytes[8];
    EXPECT_FALSE(holder.readBytes(bytes, sizeof bytes));
    EXPECT_EQ(holder.getReadOffset(1), InvalidReadOffset);
    EXPECT_EQ(holder.currentOffset(0), 32u);
}

} // namespace
