// Frames and names read from a peer's bytes: each limit holds exactly at its value.
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace EvtSrv_vst_rack_qx;

namespace {

// A peer's bytes: a header announcing length, followed by that many payload bytes.
std::vector<unsigned char> frameOf(std::uint32_t length) {
    // The length is widened to size_t before the sum, so with a 64-bit size_t even 0xFFFFFFFF
    // would not wrap there. A length of 0 gives a bare header.
    std::vector<unsigned char> bytes(EventHeaderSize + std::size_t{length}, 0x5A);
    bytes[0] = ByteOrder_LittleEndian;
    // Both fields are copied in the host's own byte order, which agrees with the mark in byte 0 on
    // a little-endian host.
    const std::uint32_t kind = 8;
    std::memcpy(bytes.data() + TransportHeader::KindOffset, &kind, 4);
    std::memcpy(bytes.data() + TransportHeader::LengthOffset, &length, 4);
    return bytes;
}

TEST(SocketFrameTest, TheLargestPayloadIsReadAndOneByteMoreIsRefused) {
    struct Case {
        std::uint32_t length;
        unsigned int result;
    };
    // The limit is approached from both sides: one below it and the limit itself pass, one above
    // fails. 0 covers a frame without payload, 0xFFFFFFFF the largest length the field can
    // announce.
    const Case cases[] = {
        {0, EvtResult_Success},
        {SocketFrame::MaxPayloadLength - 1, EvtResult_Success},
        {SocketFrame::MaxPayloadLength, EvtResult_Success},
        {SocketFrame::MaxPayloadLength + 1, EvtResult_SocketError},
        {0xFFFFFFFFu, EvtResult_SocketError},
    };
    for (const Case& c : cases) {
        // An oversized frame is refused from its header alone: only that much is there.
        std::vector<unsigned char> sent = frameOf(c.result == EvtResult_Success ? c.length : 0);
        // For a refused case the frame was built with length 0, so this puts in the oversized
        // length without allocating its payload. For the others it writes the same value again.
        std::memcpy(sent.data() + TransportHeader::LengthOffset, &c.length, 4);
        std::size_t position = 0;
        const SocketFrame::ByteReader read = [&](unsigned char* buffer, unsigned int length,
                                                 bool) -> unsigned int {
            // A request is served whole or not at all. After a refusal position stays where it
            // was, so it counts exactly the bytes handed out.
            if (sent.size() - position < length)
                return EvtResult_SocketError;
            std::copy_n(sent.begin() + static_cast<long>(position), length, buffer);
            position += length;
            return EvtResult_Success;
        };
        MemoryHolder holder(64);
        EXPECT_EQ(SocketFrame::readFrame(read, holder), c.result) << c.length;
        if (c.result == EvtResult_Success) {
            EXPECT_EQ(holder.getLength(), EventHeaderSize + c.length) << c.length;
            // The read position is left just behind the header, so what remains is the payload
            // alone.
            EXPECT_EQ(holder.getRemainingLength(), c.length) << c.length;
            EXPECT_EQ(position, sent.size()) << c.length;
        } else {
            // Exactly the header has been consumed: no payload byte was handed out.
            EXPECT_EQ(position, std::size_t{EventHeaderSize}) << c.length;
        }
    }
}

} // namespace

namespace {

TEST(SocketFrameTest, NamesOfAPeerTakeUpTo255Bytes) {
    for (const std::size_t size : {std::size_t{254}, std::size_t{255}, std::size_t{256}}) {
        MemoryHolder holder(64);
        Convertor::encode(holder, std::string(size, 'p'));
        // Puts the reading position back on the start of the encoded name, which lies directly
        // behind the header.
        holder.seek(EventHeaderSize, 0);
        std::string name;
        EXPECT_EQ(SocketFrame::decodeName(holder, name), size <= 255) << size;
        // A refused name leaves the output empty: 255 bytes come back as 255, while 256 give false
        // and a size of 0.
        EXPECT_EQ(name.size(), size <= 255 ? size : 0u) << size;
    }
}

} // namespace
