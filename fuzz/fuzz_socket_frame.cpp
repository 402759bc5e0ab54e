// A byte stream as the socket transport receives it: frames are read one after the other and
// the transport's own payloads decoded by kind. Every frame must either be read whole within
// the length cap or be refused; decoders must stay inside the payload.
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/SocketFrame.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace EvtSrv_vst_rack_qx;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t position = 0;
    const SocketFrame::ByteReader reader = [&](unsigned char* buffer, unsigned int length,
                                               bool started) -> unsigned int {
        if (position == size && !started)
            return EvtResult_NotConnected;
        if (size - position < length)
            return EvtResult_SocketError;
        std::memcpy(buffer, data + position, length);
        position += length;
        return EvtResult_Success;
    };
    MemoryHolder holder(996);
    for (int frames = 0; frames < 64; ++frames) {
        if (SocketFrame::readFrame(reader, holder) != EvtResult_Success)
            break;
        const std::uint32_t length = TransportHeader::field(holder, TransportHeader::LengthOffset);
        check(length <= SocketFrame::MaxPayloadLength);
        check(holder.getLength() == EventHeaderSize + length);
        switch (TransportHeader::field(holder, TransportHeader::KindOffset)) {
        case 0: {
            SocketFrame::Greeting g;
            SocketFrame::decodeGreeting(holder, g);
            break;
        }
        case 1: {
            SocketFrame::ConnectRequest r;
            if (SocketFrame::decodeConnectRequest(holder, r))
                check(r.client.size() <= 255 && r.server.size() <= 255);
            break;
        }
        case 2:
        case 4: {
            std::string name;
            SocketFrame::decodeName(holder, name);
            break;
        }
        case 3: {
            SocketFrame::RegistrationNotice n;
            SocketFrame::decodeRegistrationNotice(holder, n);
            break;
        }
        default:
            break;
        }
        check(holder.currentOffset(0) <= holder.getLength());
    }
    return 0;
}
