#include "cma/sysex/SysExPartIndex.h"

#include <gtest/gtest.h>

namespace CMA_vst_rack_qx {
namespace {

TEST(SysExPartIndex, PartByBlockButAlwaysACommonMessage) {
    struct Case {
        unsigned char kind;
        unsigned char high;
        unsigned char expected;
    };
    const Case cases[] = {
        {0x10, 0x37, 0x05}, {0x13, 0x38, 0x05}, {0x10, 0x39, 0x05}, {0x10, 0x31, 0x05},
        {0x10, 0x34, 0x05}, {0x10, 0x35, 0x05}, {0x10, 0x40, 0x00}, {0x10, 0x44, 0x00},
        {0x10, 0x46, 0x00}, {0x10, 0x4A, 0x00}, {0x10, 0x45, 0xFF}, {0x10, 0x36, 0xFF},
        {0x10, 0x00, 0xFF}, {0x00, 0x37, 0xFF}, {0x30, 0x37, 0xFF},
    };
    for (const Case& c : cases) {
        const unsigned char message[] = {0xF0,   0x43, c.kind, 0x7F, 0x03,
                                         c.high, 0x05, 0x0E,   0x01, 0xF7};
        unsigned char part = 0x42;
        EXPECT_FALSE(checkSysExPartIndx(message, sizeof message, part));
        EXPECT_EQ(part, c.expected) << std::hex << int(c.kind) << " " << int(c.high);
    }
}

TEST(SysExPartIndex, ShortOrUnframedMessages) {
    const unsigned char message[] = {0xF0, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x05};
    unsigned char part = 0;
    checkSysExPartIndx(message, 6, part);
    EXPECT_EQ(part, 0xFF);
    checkSysExPartIndx(message, sizeof message, part);
    EXPECT_EQ(part, 0x05);
    const unsigned char noStart[] = {0x00, 0x43, 0x10, 0x7F, 0x03, 0x37, 0x05};
    checkSysExPartIndx(noStart, sizeof noStart, part);
    EXPECT_EQ(part, 0xFF);
    checkSysExPartIndx(nullptr, 10, part);
    EXPECT_EQ(part, 0xFF);
}

} // namespace
} // namespace CMA_vst_rack_qx
