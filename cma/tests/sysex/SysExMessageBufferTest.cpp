/*
 * Drives SysExMessageBuffer the way a sender does, with header, data, end byte and hand-over, and
 * compares the resulting bytes and envelope with literal messages. Most tests read the result
 * through SysExEnvelope, as a receiver would, and queue it for the outside decoder on the way.
 * Buffers are reused within a test, so leftovers from an earlier message would show up in the next
 * comparison. The last test feeds the envelope reader hand-written holders whose length word
 * cannot be right.
 */
#include "cma/sysex/SysExMessageBuffer.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/tests/support/MidiDecoderCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace CMA_vst_rack_qx {
namespace {

using krqx::test::Bytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The message and kind a receiver finds in the holder; also queued for the outside decoder.
Bytes handedOver(const SysExMessageBuffer& buffer, std::uint32_t* kind = nullptr) {
    SysExEnvelope envelope;
    EXPECT_TRUE(SysExEnvelope::read(buffer, envelope));
    // Copied out, so the result stays valid when the test reuses the buffer for its next message.
    Bytes bytes(envelope.message, envelope.message + envelope.length);
    if (kind != nullptr) {
        *kind = envelope.kind;
    }
    krqx::test::recordForDecoder(bytes);
    return bytes;
}

// The raw eight bytes between the event header and the message: first the number of bytes that
// follow, then the kind, each four bytes long. Reading them directly checks the layout without
// going through SysExEnvelope.
Bytes envelopeBytes(const SysExMessageBuffer& buffer) {
    const unsigned char* e = buffer.getData() + EvtSrv_vst_rack_qx::EventHeaderSize;
    return Bytes(e, e + 8);
}

TEST(SysExMessageBuffer, ParameterChangeWithEnvelope) {
    SysExMessageBuffer buffer(sysExHeaderFormat, 32);
    buffer.setHeader(0x10, 0x0A, 0x00, 0x01);
    buffer.setData(static_cast<unsigned char>(3));
    buffer.finish(kMidiCommonMessage);

    std::uint32_t kind = 0;
    EXPECT_THAT(handedOver(buffer, &kind),
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x0A, 0x00, 0x01, 0x03, 0xF7));
    EXPECT_EQ(kind, kMidiCommonMessage);
    // The first word counts everything after itself: 4 bytes of kind and 10 of message make 14.
    // The second is the kind.
    std::uint32_t words[2] = {14, 9};
    Bytes expected(8);
    std::memcpy(expected.data(), words, 8); // this machine's order
    EXPECT_EQ(envelopeBytes(buffer), expected);
}

TEST(SysExMessageBuffer, RequestsAndNoDataChange) {
    SysExMessageBuffer buffer(sysExHeaderFormat, 32);
    // The device number is merged into the low half of the kind byte, so the third message byte
    // becomes 35.
    buffer.setHeader(kSysExKindParameterRequest | 0x05, 0x37, 0x02, 0x0E);
    buffer.finish(kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer),
                ElementsAre(0xF0, 0x43, 0x35, 0x7F, 0x03, 0x37, 0x02, 0x0E, 0xF7));

    buffer.setHeader(kSysExKindBulkRequest, 0x0E, 0x00, 0x00);
    buffer.finish(kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer),
                ElementsAre(0xF0, 0x43, 0x20, 0x7F, 0x03, 0x0E, 0x00, 0x00, 0xF7));

    // A general-operate command carries no data byte; the buffer is reused without residue.
    buffer.setHeader(0x10, 0x70, 0x00, 0x04);
    buffer.finish(kMidiChannelMessage);
    std::uint32_t kind = 0;
    EXPECT_THAT(handedOver(buffer, &kind),
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x70, 0x00, 0x04, 0xF7));
    EXPECT_EQ(kind, kMidiChannelMessage);
    EXPECT_EQ(buffer.messageLength(), 9u);
}

TEST(SysExMessageBuffer, MultiByteValuesAsSevenBitBytes) {
    // Value and byte count go in; expected holds just the data bytes, without header and end byte.
    struct Case {
        unsigned int value;
        unsigned char count;
        Bytes expected;
    };
    // Seven bits go into each byte, highest first: 300 = 2*128 + 44 gives 02 2C. With too small a
    // count the upper bits are dropped, so one byte leaves 2C. Counts 0 and 5 write nothing, while
    // 4 is accepted and carries 28 bits. 4000 hex is bit 14 alone, hence 01 00 00.
    const Case cases[] = {
        {300, 2, {0x02, 0x2C}},
        {300, 1, {0x2C}},
        {300, 0, {}},
        {300, 5, {}},
        {0x0FFFFFFF, 4, {0x7F, 0x7F, 0x7F, 0x7F}},
        {0x00204081, 4, {0x01, 0x01, 0x01, 0x01}},
        {0x4000, 3, {0x01, 0x00, 0x00}},
        {0xFFFFFFFF, 3, {0x7F, 0x7F, 0x7F}},
    };
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    for (const Case& c : cases) {
        buffer.setHeader(0x10, 0x36, 0x01, 0x00);
        buffer.setData(c.value, c.count);
        buffer.finish(kMidiCommonMessage);
        const Bytes message = handedOver(buffer);
        // Eight header bytes and the end byte surround the data. The size is asserted first, so a
        // wrong length stops the test before the slice below is compared.
        ASSERT_EQ(message.size(), 9 + c.expected.size()) << c.value << "/" << int(c.count);
        EXPECT_EQ(Bytes(message.begin() + 8, message.end() - 1), c.expected)
            << c.value << "/" << int(c.count);
    }

    buffer.setHeader(0x10, 0x36, 0x01, 0x00);
    buffer.setData(static_cast<unsigned short>(300));
    // A short takes two bytes and so keeps 14 bits: FFFF becomes 7F 7F, the top two bits being
    // lost.
    buffer.setData(static_cast<unsigned short>(0xFFFF));
    buffer.finish(kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer), ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x36, 0x01, 0x00,
                                                0x02, 0x2C, 0x7F, 0x7F, 0xF7));
}

// A byte of 80 or above inside a message would be read as a status byte and cut it short, and
// bytes after the end byte would follow outside any message.
TEST(SysExMessageBuffer, NoStatusByteInsideAMessage) {
    SysExMessageBuffer buffer(sysExHeaderFormat, 32);
    // Each argument loses its top bit on the way in: 9F becomes 1F, B7 becomes 37, 82 becomes 02
    // and FF becomes 7F.
    buffer.setHeader(0x1F | 0x80, 0xB7, 0x82, 0xFF);
    buffer.setData(static_cast<unsigned char>(0x90));
    buffer.setReserved(0xFF);
    // F7 is the one value that is not masked; it closes the message, and the two writes and the
    // terminate after it add nothing.
    buffer.setData(static_cast<unsigned char>(0xF7)); // ends the message, as senders write it
    buffer.setData(static_cast<unsigned char>(0x05));
    buffer.setData(0x1234u, 2);
    buffer.terminate();
    buffer.addMIDIData(kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer),
                ElementsAre(0xF0, 0x43, 0x1F, 0x7F, 0x03, 0x37, 0x02, 0x7F, 0x10, 0x7F, 0xF7));

    // A sender that forgets the end byte still hands over a framed message.
    buffer.setHeader(0x10, 0x0A, 0x00, 0x01);
    buffer.setData(static_cast<unsigned char>(2));
    buffer.addMIDIData(kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer),
                ElementsAre(0xF0, 0x43, 0x10, 0x7F, 0x03, 0x0A, 0x00, 0x01, 0x02, 0xF7));
}

TEST(SysExMessageBuffer, BulkDumpHeaderAndEnvelope) {
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    // This header form also takes the data count, stored as two bytes after the fixed part (00
    // 01), which makes the header ten bytes long instead of eight.
    buffer.setHeader(kSysExKindBulkDump | 0x02, 1, 0x36, 0x00, 0x00);
    buffer.setData(static_cast<unsigned char>(0x40));
    buffer.setData(static_cast<unsigned char>(0x09));
    buffer.terminate();
    // The count given here matches the one in the header; it covers the data only, not the
    // checksum 09 written above.
    buffer.addMIDIDataBulk(1, kMidiCommonMessage);
    EXPECT_THAT(handedOver(buffer), ElementsAre(0xF0, 0x43, 0x02, 0x7F, 0x03, 0x00, 0x01, 0x36,
                                                0x00, 0x00, 0x40, 0x09, 0xF7));
    std::uint32_t following = 0;
    std::memcpy(&following, envelopeBytes(buffer).data(), 4);
    // 4 bytes of kind and 13 of message.
    EXPECT_EQ(following, 17u);
}

TEST(SysExMessageBuffer, FixedMessagesAreCopiedOnlyWhenFramed) {
    SysExMessageBuffer buffer(sysExHeaderFormat, 32);
    ASSERT_TRUE(buffer.setMessage(SYSEX_ADDRESS_IDENTITY_REPLY, sizeof SYSEX_ADDRESS_IDENTITY_REPLY,
                                  kMidiCommonMessage));
    EXPECT_THAT(handedOver(buffer), ElementsAreArray(SYSEX_ADDRESS_IDENTITY_REPLY));
    std::uint32_t following = 0;
    std::memcpy(&following, envelopeBytes(buffer).data(), 4);
    EXPECT_EQ(following, 19u);

    // The first lacks the end byte, the second has a status byte, 90, between start and end.
    const unsigned char unframed[] = {0xF0, 0x43, 0x10};
    const unsigned char status[] = {0xF0, 0x43, 0x90, 0xF7};
    EXPECT_FALSE(buffer.setMessage(unframed, sizeof unframed, kMidiCommonMessage));
    EXPECT_FALSE(buffer.setMessage(status, sizeof status, kMidiCommonMessage));
    EXPECT_FALSE(buffer.setMessage(nullptr, 0, kMidiCommonMessage));
    SysExEnvelope envelope;
    // The identity reply accepted earlier is gone as well: after a refused message the buffer
    // hands over nothing, so a stale message cannot be sent in its place.
    EXPECT_FALSE(SysExEnvelope::read(buffer, envelope));
}

TEST(SysExMessageBuffer, UniversalMessagesAndHeaderTemplates) {
    EXPECT_THAT(SYSEX_ADDRESS_GM_MODE_ON, ElementsAre(0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7));
    EXPECT_THAT(SYSEX_ADDRESS_IDENTITY_REQUEST, ElementsAre(0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7));
    EXPECT_THAT(SYSEX_ADDRESS_MASTER_VOLUME,
                ElementsAre(0xF0, 0x7F, 0x7F, 0x04, 0x01, 0x00, 0x00, 0xF7));
    EXPECT_THAT(sysExHeaderFormat, ElementsAre(0xF0, 0x43, 0x1F, 0x7F, 0x03, 0, 0, 0, 0));
    EXPECT_THAT(sysExHeaderFormatBulkDump,
                ElementsAre(0xF0, 0x43, 0x1F, 0x7F, 0x03, 0, 0, 0, 0, 0));

    SysExMessageBuffer buffer(sysExHeaderFormat, 32);
    // Before any header is set, the length is the size given to the constructor and the message
    // area starts with the template.
    EXPECT_EQ(buffer.messageLength(), 32u);
    EXPECT_EQ(Bytes(buffer.message(), buffer.message() + 9),
              Bytes(sysExHeaderFormat, sysExHeaderFormat + 9));
    // The pair deduces a plain pointer from each array, so the size has to travel beside it. It
    // also gives the three pairs one common type, which the braced list needs although the arrays
    // differ in length.
    for (const auto& [bytes, size] :
         {std::pair{SYSEX_ADDRESS_GM_MODE_ON, sizeof SYSEX_ADDRESS_GM_MODE_ON},
          std::pair{SYSEX_ADDRESS_IDENTITY_REQUEST, sizeof SYSEX_ADDRESS_IDENTITY_REQUEST},
          std::pair{SYSEX_ADDRESS_MASTER_VOLUME, sizeof SYSEX_ADDRESS_MASTER_VOLUME}}) {
        ASSERT_TRUE(buffer.setMessage(bytes, size, kMidiCommonMessage));
        EXPECT_EQ(handedOver(buffer), Bytes(bytes, bytes + size));
    }
}

TEST(SysExEnvelope, RefusesALengthBeyondTheHolder) {
    EvtSrv_vst_rack_qx::MemoryHolder holder(64);
    // 200 exceeds both the few bytes written and the 64 of the holder, so accepting it would let a
    // receiver read beyond the data.
    holder.writeU32(200); // announces more than was written
    holder.writeU32(kMidiCommonMessage);
    holder.writeU32(0xF7F7F7F0);
    SysExEnvelope envelope;
    EXPECT_FALSE(SysExEnvelope::read(holder, envelope));
    EXPECT_EQ(envelope.message, nullptr);

    EvtSrv_vst_rack_qx::MemoryHolder tooShortForKind(64);
    // Two following bytes cannot even hold the four-byte kind. Subtracting 4 from 2 in unsigned
    // arithmetic would wrap to a huge message length, so this has to be refused before the message
    // length is derived.
    tooShortForKind.writeU32(2);
    tooShortForKind.writeU32(kMidiCommonMessage);
    EXPECT_FALSE(SysExEnvelope::read(tooShortForKind, envelope));

    // Nothing was written, so there is not even a length word to read.
    EvtSrv_vst_rack_qx::MemoryHolder empty(64);
    EXPECT_FALSE(SysExEnvelope::read(empty, envelope));
}

} // namespace
} // namespace CMA_vst_rack_qx
