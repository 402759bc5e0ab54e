/*
 * Builds one system-exclusive message behind an eight-byte envelope in the inherited memory. A
 * header call restarts the buffer, data calls append seven-bit bytes, and terminating adds F7 and
 * fixes the length. The envelope is filled last, because its first word depends on that length.
 * setMessage takes the other path and copies in a complete message after checking it.
 */
#include "cma/sysex/SysExMessageBuffer.h"

#include "cma/sysex/SysExConstants.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventHeaderSize;

namespace {
constexpr unsigned int kEnvelopeSize = 8;
constexpr unsigned char kSevenBits = 0x7F;
constexpr unsigned char kDefaultHeader[7] = {0xF0, 0x43, 0x1F, 0x7F, 0x03, 0x00, 0x00};
} // namespace

// Lays out the envelope and room for messageBytes bytes, then copies as much of the header as
// fits. dataStart stays at the message start here, while start() moves it behind the header.
SysExMessageBuffer::SysExMessageBuffer(const unsigned char* header, std::size_t headerLength,
                                       unsigned char messageBytes)
    : MemoryHolder(static_cast<unsigned int>(messageBytes) + kEnvelopeSize), length(messageBytes) {
    envelope = currentOffset(kEnvelopeSize);
    messageStart = currentOffset(messageBytes);
    dataStart = messageStart;
    const std::size_t n = std::min<std::size_t>(headerLength, messageBytes);
    if (header != nullptr && n > 0) {
        std::memcpy(getData() + messageStart, header, n);
    }
}

SysExMessageBuffer::SysExMessageBuffer(unsigned char messageBytes)
    : SysExMessageBuffer(kDefaultHeader, sizeof kDefaultHeader, messageBytes) {}

SysExMessageBuffer::~SysExMessageBuffer() = default;

// headerBytes only places dataStart; the caller must still append that many header bytes. The
// envelope stays zero until one of the addMIDIData methods fills it.
void SysExMessageBuffer::start(std::size_t headerBytes) {
    clear();
    envelope = currentOffset(kEnvelopeSize);
    messageStart = currentOffset(0);
    dataStart = messageStart + static_cast<unsigned int>(headerBytes);
    length = 0;
    terminated = false;
    std::memset(getData() + envelope, 0, kEnvelopeSize);
}

void SysExMessageBuffer::append(unsigned char byte) {
    appendBytes(&byte, 1);
}

void SysExMessageBuffer::appendBytes(const unsigned char* bytes, unsigned int count) {
    if (terminated) {
        return;
    }
    // The room is claimed before getData() is called, so the copy uses the address that holds
    // after the claim.
    const unsigned int at = currentOffset(count);
    std::memcpy(getData() + at, bytes, count);
}

void SysExMessageBuffer::setHeader(unsigned char kindAndDevice, unsigned char addressHigh,
                                   unsigned char addressMid, unsigned char addressLow) {
    start(8);
    const unsigned char header[8] = {kSysExStart,
                                     kSysExMaker,
                                     static_cast<unsigned char>(kindAndDevice & kSevenBits),
                                     kSysExModelHigh,
                                     kSysExModel,
                                     static_cast<unsigned char>(addressHigh & kSevenBits),
                                     static_cast<unsigned char>(addressMid & kSevenBits),
                                     static_cast<unsigned char>(addressLow & kSevenBits)};
    appendBytes(header, sizeof header);
}

// The byte count is split into two seven-bit bytes: 200 becomes 01 48, and counts up to 127 leave
// the first byte 0.
void SysExMessageBuffer::setHeader(unsigned char kindAndDevice, unsigned char byteCount,
                                   unsigned char addressHigh, unsigned char addressMid,
                                   unsigned char addressLow) {
    start(10);
    const unsigned char header[10] = {kSysExStart,
                                      kSysExMaker,
                                      static_cast<unsigned char>(kindAndDevice & kSevenBits),
                                      kSysExModelHigh,
                                      kSysExModel,
                                      static_cast<unsigned char>(byteCount >> 7),
                                      static_cast<unsigned char>(byteCount & kSevenBits),
                                      static_cast<unsigned char>(addressHigh & kSevenBits),
                                      static_cast<unsigned char>(addressMid & kSevenBits),
                                      static_cast<unsigned char>(addressLow & kSevenBits)};
    appendBytes(header, sizeof header);
}

// The value F7 closes the message instead of being stored; other values lose their top bit.
// setReserved has no such case and stores F7 as 77.
void SysExMessageBuffer::setData(unsigned char value) {
    if (value == kSysExEnd) {
        terminate();
        return;
    }
    append(value & kSevenBits);
}

// High seven bits first: 0x1234 becomes 24 34. Bits 14 and 15 are dropped.
void SysExMessageBuffer::setData(unsigned short value) {
    const unsigned char bytes[2] = {static_cast<unsigned char>((value >> 7) & kSevenBits),
                                    static_cast<unsigned char>(value & kSevenBits)};
    appendBytes(bytes, sizeof bytes);
}

// Writes the low 7 * count bits, highest group first: 300 with count 3 gives 00 02 2C. A count
// outside 1 to 4 appends nothing.
void SysExMessageBuffer::setData(unsigned int value, unsigned char count) {
    if (count < 1 || count > 4) {
        return;
    }
    unsigned char bytes[4];
    for (unsigned char i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>((value >> (7 * (count - 1 - i))) & kSevenBits);
    }
    appendBytes(bytes, count);
}

void SysExMessageBuffer::setReserved(unsigned char value) {
    append(value & kSevenBits);
}

void SysExMessageBuffer::terminate() {
    if (terminated) {
        return;
    }
    append(kSysExEnd);
    // Set only after F7 is appended, since appendBytes ignores everything once this flag is on. A
    // repeated call returns early and keeps the length.
    terminated = true;
    length = getLength() - messageStart;
}

void SysExMessageBuffer::addMIDIData(std::uint32_t kind) {
    terminate();
    // The length word covers the kind word as well as the message, as SysExEnvelope::read expects:
    // a parameter change with one data byte has 10 bytes and gives 14.
    pokeU32(envelope, length + 4);
    pokeU32(envelope + 4, kind);
}

void SysExMessageBuffer::addMIDIDataBulk(unsigned char byteCount, std::uint32_t kind) {
    terminate();
    // Here the length comes from byteCount, not from the bytes written. The 16 is the kind word
    // (4), the bulk header (10), the checksum and F7, so 5 data bytes give 21.
    pokeU32(envelope, static_cast<std::uint32_t>(byteCount) + 16);
    pokeU32(envelope + 4, kind);
}

void SysExMessageBuffer::finish(std::uint32_t kind) {
    terminate();
    addMIDIData(kind);
}

const unsigned char* SysExMessageBuffer::message() const {
    return getData() + messageStart;
}

// Counts what has been written so far, so it grows while the message is built; the length field
// stays 0 from start() until terminate().
std::size_t SysExMessageBuffer::messageLength() const {
    return getLength() - messageStart;
}

bool SysExMessageBuffer::setMessage(const unsigned char* bytes, std::size_t count,
                                    std::uint32_t kind) {
    // Runs before the checks, so a refused message still discards the previous one and leaves an
    // empty, open buffer.
    start(0);
    if (bytes == nullptr || count < 2 || bytes[0] != kSysExStart || bytes[count - 1] != kSysExEnd) {
        return false;
    }
    // Only the bytes between F0 and F7 are tested; a bare F0 F7 passes.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        if (bytes[i] > kSevenBits) {
            return false;
        }
    }
    const unsigned int at = currentOffset(static_cast<unsigned int>(count));
    std::memcpy(getData() + at, bytes, count);
    length = static_cast<std::uint32_t>(count);
    // The copied bytes already end in F7. Without this flag, addMIDIData would terminate again and
    // append a second one.
    terminated = true;
    addMIDIData(kind);
    return true;
}

} // namespace CMA_vst_rack_qx
