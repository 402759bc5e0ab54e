/*
 * Checks the bulk dump checksum helpers against a known message, against a message built by
 * SysExMessageBuffer, and against cut or missing input. The first test shows that both sides agree
 * on the sum, the second that the count byte in a message is never trusted beyond the given
 * length.
 */
#include "cma/sysex/BulkCheckSum.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/sysex/SysExMessageBuffer.h"
#include "cma/tests/support/MidiDecoderCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CMA_vst_rack_qx {
namespace {

TEST(BulkCheckSum, KnownDumpAndRoundTripThroughTheWriter) {
    const unsigned char dump[] = {0xF0, 0x43, 0x00, 0x7F, 0x03, 0x00, 0x01,
                                  0x36, 0x00, 0x00, 0x40, 0x09, 0xF7};
    // The sum covers count, address and data: 00+01+36+00+00+40 = 77 hex, and 80-77 = 09.
    EXPECT_EQ(getBulkSumValue(dump, sizeof dump), 0x09);
    EXPECT_TRUE(bulkCheckSum(dump, sizeof dump));

    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    const unsigned char data[] = {0x7F, 0x7F, 0x00, 0x12, 0x34, 0x56, 0x7F};
    buffer.setHeader(kSysExKindBulkDump, sizeof data, 0x37, 0x05, 0x00);
    for (unsigned char d : data) {
        buffer.setData(d);
    }
    // Computed before the checksum and end byte exist, from the count in the header. Here the sum
    // is 25C hex, its low seven bits are 5C, and 80-5C gives 24.
    buffer.setData(getBulkSumValue(buffer.message(), buffer.messageLength()));
    buffer.terminate();
    buffer.addMIDIDataBulk(sizeof data, kMidiCommonMessage);
    EXPECT_TRUE(bulkCheckSum(buffer.message(), buffer.messageLength()));
    krqx::test::recordForDecoder(buffer.message(), buffer.messageLength());

    std::vector<unsigned char> corrupted(buffer.message(),
                                         buffer.message() + buffer.messageLength());
    // The header takes ten bytes, so index 12 is the third data byte; it turns from 00 to 01.
    corrupted[12] ^= 0x01;
    EXPECT_FALSE(bulkCheckSum(corrupted.data(), corrupted.size()));
}

// The count byte comes from the instrument; a count beyond the bytes received must not make
// the helpers read on. The copies sit in exactly sized heap blocks, so the address sanitizer
// reports any read past them.
TEST(BulkCheckSum, NeverReadsPastTheGivenLength) {
    // The count 7F announces 127 data bytes, so with the ten header bytes 137 would be needed, but
    // 13 are there. FF signals the failure, as a real checksum has seven bits.
    const unsigned char counted127[] = {0xF0, 0x43, 0x00, 0x7F, 0x03, 0x00, 0x7F,
                                        0x36, 0x00, 0x00, 0x40, 0x09, 0xF7};
    for (std::size_t length = 0; length <= sizeof counted127; ++length) {
        auto copy = std::make_unique<unsigned char[]>(length == 0 ? 1 : length);
        std::copy(counted127, counted127 + length, copy.get());
        EXPECT_EQ(getBulkSumValue(copy.get(), length), 0xFF) << length;
        EXPECT_FALSE(bulkCheckSum(copy.get(), length)) << length;
    }
    // Data present but the checksum byte itself missing.
    const unsigned char noSum[] = {0xF0, 0x43, 0x00, 0x7F, 0x03, 0x00,
                                   0x01, 0x36, 0x00, 0x00, 0x40};
    auto copy = std::make_unique<unsigned char[]>(sizeof noSum);
    std::copy(noSum, noSum + sizeof noSum, copy.get());
    // One data byte is announced and present, so the sum can be computed; the check still fails
    // for want of a byte to compare it with.
    EXPECT_EQ(getBulkSumValue(copy.get(), sizeof noSum), 0x09);
    EXPECT_FALSE(bulkCheckSum(copy.get(), sizeof noSum));
    EXPECT_FALSE(bulkCheckSum(nullptr, 13));
}

} // namespace
} // namespace CMA_vst_rack_qx
