/*
 * Turns the byte stream of a socket into whole frames and converts the transport's own payloads to
 * and from structs. readFrame pulls the header and then the payload through a reader callback, so
 * it knows nothing of descriptors or timeouts. The decoders then work on the filled holder from
 * its current offset. Each encoder writes its fields in the order the matching decoder reads them,
 * so the two must be changed together.
 */
#include "syssrv/evtsrv/transports/SocketFrame.h"

#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/Convertor.h"
#include "syssrv/evtsrv/transports/TransportHeader.h"

namespace EvtSrv_vst_rack_qx {

namespace {
// Port and host names are short; anything longer is not a name of this system.
constexpr std::size_t kMaxNameLength = 255;
} // namespace

// The cap is inclusive: 1048576 passes and 1048577 is refused. length is set in both cases, so a
// caller must look at the result before using it.
bool SocketFrame::payloadLength(const MemoryHolder& holder, std::uint32_t& length) {
    length = TransportHeader::field(holder, TransportHeader::LengthOffset);
    return length <= MaxPayloadLength;
}

unsigned int SocketFrame::readFrame(const ByteReader& read, MemoryHolder& holder) {
    holder.clear();
    // started is false only here, because between frames it is normal that nothing has arrived;
    // that answer goes back to the caller unchanged.
    unsigned int result = read(holder.getData(), EventHeaderSize, false);
    if (result != EvtResult_Success)
        return result;
    std::uint32_t length = 0;
    if (!payloadLength(holder, length))
        return EvtResult_SocketError;
    // A frame without payload is complete after its header. For a length of 5 the reservation
    // takes 8 bytes, and the offset is then put back to 28 + 5 = 33 so that the padding does not
    // count as received data.
    if (length > 0) {
        const unsigned int offset = holder.getCurrentOffset(length);
        result = read(holder.getData() + offset, length, true);
        // Once the header has been taken from the stream, "nothing there" can no longer mean an
        // idle connection, so it is turned into a socket error.
        if (result != EvtResult_Success)
            return result == EvtResult_NotConnected ? EvtResult_SocketError : result;
        // The reservation pads to 4; the frame's own length is what was received.
        holder.setCurrentOffset(EventHeaderSize + length);
    }
    holder.seek(EventHeaderSize, 0);
    return EvtResult_Success;
}

bool SocketFrame::decodeName(MemoryHolder& holder, std::string& name) {
    std::string text;
    // A NUL inside the text would cut the name short wherever it is later used as a C string, so
    // two different texts could pass for one name.
    if (!Convertor::decode(holder, text) || text.size() > kMaxNameLength ||
        text.find('\0') != std::string::npos)
        return false;
    name = std::move(text);
    return true;
}

// The fields are collected in a local struct and moved out at the end, so a payload that breaks
// off halfway leaves the caller's greeting as it was. The other struct decoders do the same.
bool SocketFrame::decodeGreeting(MemoryHolder& holder, Greeting& greeting) {
    Greeting g;
    if (!decodeName(holder, g.address) || !holder.readU16(g.localPort) ||
        !holder.readU16(g.listenPort))
        return false;
    greeting = std::move(g);
    return true;
}

bool SocketFrame::decodeConnectRequest(MemoryHolder& holder, ConnectRequest& request) {
    ConnectRequest r;
    if (!decodeName(holder, r.client) || !decodeName(holder, r.server) ||
        !decodeName(holder, r.address) || !holder.readU16(r.listenPort))
        return false;
    request = std::move(r);
    return true;
}

bool SocketFrame::decodeRegistrationNotice(MemoryHolder& holder, RegistrationNotice& notice) {
    RegistrationNotice n;
    if (!holder.readU32(n.descriptor) || !holder.readU32(n.clientId) ||
        !holder.readU32(n.registrationId) || !decodeName(holder, n.client))
        return false;
    notice = std::move(n);
    return true;
}

void SocketFrame::encodeGreeting(MemoryHolder& holder, const Greeting& greeting) {
    Convertor::encode(holder, greeting.address);
    holder.writeU16(greeting.localPort);
    holder.writeU16(greeting.listenPort);
}

void SocketFrame::encodeConnectRequest(MemoryHolder& holder, const ConnectRequest& request) {
    Convertor::encode(holder, request.client);
    Convertor::encode(holder, request.server);
    Convertor::encode(holder, request.address);
    holder.writeU16(request.listenPort);
}

void SocketFrame::encodeRegistrationNotice(MemoryHolder& holder, const RegistrationNotice& notice) {
    holder.writeU32(notice.descriptor);
    holder.writeU32(notice.clientId);
    holder.writeU32(notice.registrationId);
    Convertor::encode(holder, notice.client);
}

} // namespace EvtSrv_vst_rack_qx
