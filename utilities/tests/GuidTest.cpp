/*
 * Compares the raw memory of Y_GUID and CFUUIDBytes with fixed byte arrays for one UUID, since
 * both the native and the text-order layout matter byte for byte.
 */
#include "platform/com/CFUUIDBytes.h"
#include "utilities/Y_GUID.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace NS_Utilities_vst_rack_qx;

namespace {

const unsigned char kTextOrder[16] = {0x27, 0x6D, 0x36, 0xC7, 0xA7, 0x38, 0x44, 0x2A,
                                      0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41, 0xE3, 0x04};
const QUuid kUuid(QStringLiteral("{276D36C7-A738-442A-A2E4-A54D6C41E304}"));

TEST(Y_GUID, TheConstructorKeepsTheGroupsAsNativeIntegers) {
    const Y_GUID guid(0x276D36C7, 0xA738, 0x442A, 0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41, 0xE3, 0x04);
    // On a little-endian machine 0x276D36C7 lies in memory as C7 36 6D 27; the last eight values
    // are single bytes and keep their order.
    const unsigned char native[16] = {0xC7, 0x36, 0x6D, 0x27, 0x38, 0xA7, 0x2A, 0x44,
                                      0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41, 0xE3, 0x04};
    EXPECT_EQ(std::memcmp(&guid, native, 16), 0);
}

TEST(Y_GUID, TextOrderRecordsHoldTheBytesAsWrittenAndConvertBack) {
    const Y_GUID guid = guidInTextOrder(kUuid);
    EXPECT_EQ(std::memcmp(&guid, kTextOrder, 16), 0);
    EXPECT_EQ(uuidFromTextOrder(guid), kUuid);
}

TEST(CFUUIDBytes, TheTextFormGivesItsBytesInOrder) {
    // constexpr forces the text to be parsed at compile time; the lower-case first group must give
    // the same bytes.
    constexpr CFUUIDBytes id = uuidFromText("276d36c7-A738-442A-A2E4-A54D6C41E304");
    EXPECT_EQ(std::memcmp(id.bytes, kTextOrder, 16), 0);
}

} // namespace
