// The instrument's messages as the editor builds and recognises them, byte for byte.
#include "console/midi/J5VEditorMidiMessages.h"
#include "testsupport/MidiText.h"

#include <gtest/gtest.h>

using namespace J5VEditorMidi_vst_rack_qx;
using krqx::testsupport::Bytes;
using krqx::testsupport::hexBytes;

namespace {

Bytes bytesOf(const MessageSuperClass& message) {
    return message.bytes();
}

int len(const Bytes& b) {
    return static_cast<int>(b.size());
}

} // namespace

TEST(MessageClassesTest, FreshMessagesHoldTheirTemplatesWithDeviceNumberAndAddress) {
    CParameterChange change;
    change.setDeviceNumber(0x13); // only the low four bits count
    change.setAddress(kHeartBeatAdrs);
    CParameterChangeRequest changeRequest;
    changeRequest.setDeviceNumber(2);
    changeRequest.setAddress(kQuickSetupAdrs);
    CParameterRequest request;
    request.setAddress(kModeChangeAdrs);
    CBulkDumpRequest bulkRequest;
    bulkRequest.setDeviceNumber(15);
    bulkRequest.setAddress({0x0E, 0x30, 0x05});
    CBulkDump store;
    store.setAddress(kStoreToFlashAdrs);
    store.updateCheckSum();

    EXPECT_EQ(hexBytes(bytesOf(change)), "f0 43 13 7f 03 70 01 00 f7");
    EXPECT_EQ(hexBytes(bytesOf(changeRequest)), "f0 43 42 7f 03 70 02 00 f7");
    EXPECT_EQ(hexBytes(bytesOf(request)), "f0 43 30 7f 03 0a 00 01 f7");
    EXPECT_EQ(hexBytes(bytesOf(bulkRequest)), "f0 43 2f 7f 03 0e 30 05 f7");
    // The store to flash: a bulk dump without data, checksum over byte count and address.
    EXPECT_EQ(hexBytes(bytesOf(store)), "f0 43 00 7f 03 00 00 11 00 00 6f f7");
}

TEST(MessageClassesTest, InsertedDataGrowsTheMessageAndKeepsByteCountAndChecksum) {
    CParameterChange change;
    change.setAddress({0x37, 0x03, 0x0E});
    change.insertData(0x64);
    change.insertData(0x01);
    change.setData(0x22, 1);
    change.setData(0x55, 2); // no third data byte: ignored
    EXPECT_EQ(hexBytes(bytesOf(change)), "f0 43 10 7f 03 37 03 0e 64 22 f7");

    CBulkDump dump;
    dump.setAddress({0x0E, 0x0F, 0x00});
    dump.insertData(0x05);
    ASSERT_EQ(dump.size(), 13);
    EXPECT_EQ(dump.getByteCount(), 1);
    EXPECT_TRUE(CBulkDump::testCheckSum(dump.size(), dump.data()));

    // The byte count carries from its low seven bits into the high ones.
    CBulkDump longer;
    longer.setByteCount(0x7E);
    longer.insertData(0x01);
    EXPECT_EQ(bytesOf(longer)[5], 0x00);
    EXPECT_EQ(bytesOf(longer)[6], 0x7F);
    longer.insertData(0x02);
    EXPECT_EQ(bytesOf(longer)[5], 0x01);
    EXPECT_EQ(bytesOf(longer)[6], 0x00);
    EXPECT_TRUE(CBulkDump::testCheckSum(longer.size(), longer.data()));
}

TEST(MessageClassesTest, KindAndAddressTestsIgnoreTheDeviceNumberAndTakeBothModelIds) {
    CParameterChange heartBeat;
    heartBeat.setAddress(kHeartBeatAdrs);
    struct Case {
        Bytes message;
        bool kind;
        bool address;
    };
    const Case cases[] = {
        {{0xF0, 0x43, 0x1A, 0x7F, 0x03, 0x70, 0x01, 0x00, 0xF7}, true, true},
        {{0xF0, 0x43, 0x10, 0x7F, 0x0B, 0x70, 0x01, 0x00, 0xF7}, true, true},
        {{0xF0, 0x43, 0x10, 0x7F, 0x0B, 0x70, 0x01, 0x01, 0xF7}, true, false},
        {{0xF0, 0x43, 0x30, 0x7F, 0x03, 0x70, 0x01, 0x00, 0xF7}, false, false},
        {{0xF0, 0x43, 0x10, 0x7F, 0x04, 0x70, 0x01, 0x00, 0xF7}, false, false},
        {{0xF0, 0x44, 0x10, 0x7F, 0x03, 0x70, 0x01, 0x00, 0xF7}, false, false},
        {{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70, 0x01, 0x00}, false, false}, // too short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hexBytes(c.message));
        EXPECT_EQ(heartBeat.compareMessageKind(len(c.message), c.message.data()), c.kind);
        EXPECT_EQ(heartBeat.compareAddress(len(c.message), c.message.data()), c.address);
        EXPECT_EQ(CParameterChange::isAt(kHeartBeatAdrs, len(c.message), c.message.data()),
                  c.address);
    }
    // An address read from bytes too short to hold one is none.
    const Bytes cut{0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70};
    EXPECT_EQ(heartBeat.getAddress(len(cut), cut.data()), Address{});
}

TEST(MessageClassesTest, BulkDumpKindsAcknowledgeAndChecksum) {
    const auto dump = [](unsigned char h, unsigned char m, unsigned char l) {
        CBulkDump d;
        d.setAddress({h, m, l});
        d.updateCheckSum();
        return d.bytes();
    };
    const Bytes footer = dump(0x0F, 0x30, 0x05);
    EXPECT_TRUE(CBulkDump::isFooter(len(footer), footer.data()));
    Bytes unterminated = footer;
    unterminated[11] = 0x00;
    EXPECT_FALSE(CBulkDump::isFooter(len(unterminated), unterminated.data()));

    struct Case {
        Bytes message;
        bool system, favourite, file;
    };
    const Case cases[] = {
        {dump(0x00, 0x62, 0x00), true, false, false},
        {dump(0x00, 0x00, 0x00), false, false, false},
        {dump(0x00, 0x63, 0x00), false, false, false},
        {dump(0x71, 0x0A, 0x00), false, true, false},
        {dump(0x0C, 0x0A, 0x05), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hexBytes(c.message));
        EXPECT_TRUE(CBulkDump::isBulkDump(len(c.message), c.message.data()));
        EXPECT_EQ(CBulkDump::isSystemBulkDump(len(c.message), c.message.data()), c.system);
        EXPECT_EQ(CBulkDump::isFavoriteFlagDump(len(c.message), c.message.data()), c.favourite);
        EXPECT_EQ(CBulkDump::isFileDump(len(c.message), c.message.data()), c.file);
    }
    Bytes corrupt = dump(0x0E, 0x0F, 0x00);
    corrupt[8] ^= 0x01;
    EXPECT_FALSE(CBulkDump::testCheckSum(len(corrupt), corrupt.data()));

    const Bytes ack{0xF0, 0x43, 0x65, 0x02, 0xF7};
    const Bytes longAck{0xF0, 0x43, 0x60, 0x02, 0x00, 0xF7};
    EXPECT_TRUE(CAcknowledge::isAcknowledge(len(ack), ack.data()));
    EXPECT_FALSE(CAcknowledge::isAcknowledge(len(longAck), longAck.data()));
}
