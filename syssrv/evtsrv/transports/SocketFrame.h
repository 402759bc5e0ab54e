#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <functional>
#include <string>

namespace EvtSrv_vst_rack_qx {

// Reading and decoding of the socket transport's frames: a 28-byte event header and its
// payload. Everything here comes from another process and is checked: payload lengths are
// capped, and the transport's own payloads are decoded only when every field lies inside them.
class SocketFrame {
public:
    // The largest payload accepted; a longer frame is refused and its connection dropped.
    static constexpr std::uint32_t MaxPayloadLength = 1u << 20;

    // Reads exactly length bytes into buffer; 1 when complete, another code on failure. When
    // started is false (the start of a frame) it may answer EvtResult_NotConnected: nothing is
    // there yet.
    using ByteReader =
        std::function<unsigned int(unsigned char* buffer, unsigned int length, bool started)>;

    // Reads one frame into holder (cleared first; current offset 28 afterwards). 15 when no
    // frame has started, 11 for an oversized length or a frame cut short.
    static unsigned int readFrame(const ByteReader& read, MemoryHolder& holder);
    // The payload length of the header in holder; false when above MaxPayloadLength.
    static bool payloadLength(const MemoryHolder& holder, std::uint32_t& length);

    struct Greeting {
        std::string address;
        std::uint16_t localPort = 0;
        std::uint16_t listenPort = 0;
    };
    struct ConnectRequest {
        std::string client;
        std::string server;
        std::string address;
        std::uint16_t listenPort = 0;
    };
    struct RegistrationNotice {
        std::uint32_t descriptor = 0;
        std::uint32_t clientId = 0;
        std::uint32_t registrationId = 0;
        std::string client;
    };

    // Decoders read from holder's current offset and leave it after the fields read; false
    // when a field runs past the payload or a text holds a NUL.
    static bool decodeGreeting(MemoryHolder& holder, Greeting& greeting);
    static bool decodeConnectRequest(MemoryHolder& holder, ConnectRequest& request);
    static bool decodeRegistrationNotice(MemoryHolder& holder, RegistrationNotice& notice);
    static bool decodeName(MemoryHolder& holder, std::string& name);

    static void encodeGreeting(MemoryHolder& holder, const Greeting& greeting);
    static void encodeConnectRequest(MemoryHolder& holder, const ConnectRequest& request);
    static void encodeRegistrationNotice(MemoryHolder& holder, const RegistrationNotice& notice);
};

} // namespace EvtSrv_vst_rack_qx
