#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstddef>
#include <cstdint>

namespace CMA_vst_rack_qx {

// A reusable buffer in which one system-exclusive message at a time is assembled. Its payload,
// behind the holder's 28-byte event header, is an eight-byte envelope (u32 length of what
// follows it, u32 message kind, in this machine's order) followed by the message F0 ... F7.
//
// Every data byte is written as seven bits, so no status byte can appear inside a message, and
// nothing is appended after the end byte F7. A message is built as: setHeader, the data bytes,
// finish(kind) (or setData(0xF7) / terminate, then addMIDIData), hand-over; the next setHeader
// starts over. Building a message within the size given at construction allocates nothing. Not
// thread-safe: one message at a time.
class SysExMessageBuffer : public EvtSrv_vst_rack_qx::MemoryHolder {
public:
    // A buffer for length message bytes whose message area starts as a copy of header (at most
    // length bytes of it).
    template <std::size_t N>
    SysExMessageBuffer(const unsigned char (&header)[N], unsigned char length)
        : SysExMessageBuffer(header, N, length) {}
    // A buffer for length message bytes starting F0 43 1F 7F 03 00 00.
    explicit SysExMessageBuffer(unsigned char length);
    ~SysExMessageBuffer() override;

    SysExMessageBuffer(const SysExMessageBuffer&) = delete;
    SysExMessageBuffer& operator=(const SysExMessageBuffer&) = delete;

    // Starts a parameter change, request or bulk request: F0 43 kindAndDevice 7F 03 ah am al.
    // Every byte but F0 is written as seven bits.
    void setHeader(unsigned char kindAndDevice, unsigned char addressHigh, unsigned char addressMid,
                   unsigned char addressLow);
    // Starts a bulk dump: F0 43 kindAndDevice 7F 03 bh bl ah am al, the byte count split into
    // two seven-bit halves (bh is 00 for the counts up to 127 that this library sends).
    void setHeader(unsigned char kindAndDevice, unsigned char byteCount, unsigned char addressHigh,
                   unsigned char addressMid, unsigned char addressLow);

    // Appends one data byte, seven bits of it (the values sent this way never exceed 7F); the
    // end byte F7 ends the message as terminate() does.
    void setData(unsigned char value);
    // Appends a 16-bit value as two seven-bit bytes: (v >> 7) & 7F, v & 7F.
    void setData(unsigned short value);
    // Appends count (1 to 4) seven-bit bytes of value, most significant first; any other count
    // appends nothing.
    void setData(unsigned int value, unsigned char count);
    // Appends a reserved data byte (seven bits of it).
    void setReserved(unsigned char value);

    // Appends F7 and records the message length; once only per message.
    void terminate();
    // Writes the envelope: the message length + 4 and kind (8 channel, 9 common message),
    // terminating the message first when that has not been done.
    void addMIDIData(std::uint32_t kind);
    // Writes the envelope of a bulk dump of byteCount data bytes: byteCount + 16 and kind.
    void addMIDIDataBulk(unsigned char byteCount, std::uint32_t kind);
    // terminate() followed by addMIDIData(kind): the message is ready to be handed over.
    void finish(std::uint32_t kind);

    // The message bytes from F0 and the length of the message built so far (up to F7 once
    // terminated).
    const unsigned char* message() const;
    std::size_t messageLength() const;

    // Copies length bytes of a complete message (such as a fixed universal message) into the
    // message area and writes the envelope with kind. Refused (false, buffer emptied) unless the
    // bytes are framed F0 ... F7 with every byte between them below 0x80.
    bool setMessage(const unsigned char* bytes, std::size_t length, std::uint32_t kind);

private:
    SysExMessageBuffer(const unsigned char* header, std::size_t headerLength, unsigned char length);
    void append(unsigned char byte);
    void appendBytes(const unsigned char* bytes, unsigned int count);
    void start(std::size_t headerBytes);

    std::uint32_t length;          // capacity given, then the length of the last message
    bool terminated = false;       // F7 written: nothing more is appended
    unsigned int envelope = 0;     // offset of the envelope
    unsigned int messageStart = 0; // offset of F0
    unsigned int dataStart = 0;    // first byte after the header
};

} // namespace CMA_vst_rack_qx
