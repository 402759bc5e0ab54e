#include "cma/sysex/TGInterfaceBuffer.h"
#include "cma/send/addresses/TG.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace CMA_vst_rack_qx {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes entryAt(const TGInterfaceBuffer& buffer, unsigned int index) {
    const unsigned char* e = buffer.entries() + 8 * index;
    return Bytes(e, e + 8);
}

TEST(TGInterfaceBuffer, EntryLayouts) {
    const unsigned char code[4] = {0x11, 0x22, 0x33, 0x44};
    const unsigned char data[4] = {0xA1, 0xA2, 0xA3, 0xA4};
    struct Case {
        const char* name;
        std::function<void(TGInterfaceBuffer&)> add;
        Bytes expected;
    };
    const Case cases[] = {
        {"code, data",
         [&](auto& b) { b.addParameInterface(code, data); },
         {0x11, 0x22, 0x33, 0x44, 0xA1, 0xA2, 0xA3, 0xA4}},
        {"code, u8",
         [&](auto& b) { b.addParameInterface(code, (unsigned char)0x7E); },
         {0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0x7E}},
        {"code, u16",
         [&](auto& b) { b.addParameInterface(code, (unsigned short)0x1234); },
         {0x11, 0x22, 0x33, 0x44, 0, 0, 0x12, 0x34}},
        {"code, u32",
         [&](auto& b) { b.addParameInterface(code, 0x89ABCDEFu); },
         {0x11, 0x22, 0x33, 0x44, 0x89, 0xAB, 0xCD, 0xEF}},
        {"bytes, data",
         [&](auto& b) { b.addParameInterface(1, 2, 3, 4, data); },
         {1, 2, 3, 4, 0xA1, 0xA2, 0xA3, 0xA4}},
        {"bytes, u8",
         [&](auto& b) { b.addParameInterface(1, 2, 3, 4, (unsigned char)5); },
         {1, 2, 3, 4, 0, 0, 0, 5}},
        {"bytes, u16",
         [&](auto& b) { b.addParameInterface(1, 2, 3, 4, (unsigned short)0x0102); },
         {1, 2, 3, 4, 0, 0, 1, 2}},
        {"bytes, u32",
         [&](auto& b) { b.addParameInterface(1, 2, 3, 4, 0x01020304u); },
         {1, 2, 3, 4, 1, 2, 3, 4}},
        {"type 2",
         [&](auto& b) { b.addParameInterfaceType2(1, 2, 3, 4, 300); },
         {1, 2, 3, 4, 0, 0, 0x02, 0x2C}},
        {"effect",
         [&](auto& b) { b.addEffectParameInterface(1, 2, 3, 4, 300, false); },
         {1, 2, 3, 4, 0, 0, 0x02, 0x2C}},
        {"effect preset",
         [&](auto& b) { b.addEffectParameInterface(1, 2, 3, 4, 300, true); },
         {1, 2, 3, 4, 0, 0, 0x82, 0x2C}},
        {"type 3",
         [&](auto& b) { b.addParameInterfaceType3(1, 2, 3, 4, 0xABCD); },
         {1, 2, 3, 4, 0x0A, 0x0B, 0x0C, 0x0D}},
    };
    for (const Case& c : cases) {
        TGInterfaceBuffer buffer(12);
        c.add(buffer);
        ASSERT_EQ(buffer.entryCount(), 1u) << c.name;
        EXPECT_EQ(entryAt(buffer, 0), c.expected) << c.name;
        EXPECT_EQ(buffer.currentEntry(), buffer.entries()) << c.name;
    }
}

TEST(TGInterfaceBuffer, GrowsKeepsEntriesAndEmpties) {
    TGInterfaceBuffer buffer(12);
    EXPECT_EQ(buffer.entryCount(), 0u);
    EXPECT_EQ(buffer.currentEntry(), nullptr);
    for (unsigned int i = 0; i < 300; ++i) {
        buffer.addParameInterface(TG::VS_DRUM, i);
    }
    ASSERT_EQ(buffer.entryCount(), 300u);
    EXPECT_EQ(entryAt(buffer, 0), (Bytes{0x2F, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(entryAt(buffer, 299), (Bytes{0x2F, 0, 0, 0, 0, 0, 0x01, 0x2B}));
    EXPECT_EQ(buffer.currentEntry(), buffer.entries() + 8 * 299);

    unsigned char* first = buffer.getData() + EvtSrv_vst_rack_qx::EventHeaderSize;
    TGInterfaceBuffer::setParamCode(first, 9, 8, 7, 6);
    TGInterfaceBuffer::setParamData(first, 5, 4, 3, 2);
    EXPECT_EQ(entryAt(buffer, 0), (Bytes{9, 8, 7, 6, 5, 4, 3, 2}));

    buffer.empty();
    EXPECT_EQ(buffer.entryCount(), 0u);
    EXPECT_EQ(buffer.currentEntry(), nullptr);
    buffer.addParameInterface(TG::WS_COMMAND, (unsigned char)1);
    EXPECT_EQ(buffer.entryCount(), 1u);
    EXPECT_EQ(entryAt(buffer, 0), (Bytes{0x7F, 0, 0, 0, 0, 0, 0, 1}));
}

} // namespace
} // namespace CMA_vst_rack_qx
