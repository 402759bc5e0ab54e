/*
 * Reads and writes big-endian values at the one current offset kept by the memory holder. Readers
 * cut the count to the whole elements that remain and return it, so a short count is the sign of
 * the end. Writers get their room from reserveForWrite, which either refuses or has already moved
 * the offset past the reserved bytes. Values are taken apart and joined by shifts, so the host's
 * byte order plays no part.
 */
#include "contsrv/files/Data.h"

#include <cstring>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventHeaderSize;

namespace {
constexpr unsigned int defaultPayloadSize = 996;
constexpr unsigned int writeTextWithNul = 0xFFFFFFFFu;
} // namespace

Data::Data() : MemoryHolder(defaultPayloadSize), openMode(OpenMode_Write) {}

Data::Data(unsigned int mode, unsigned int size) : MemoryHolder(size), openMode(mode) {
    if (mode == OpenMode_Read || mode == OpenMode_ReadWrite) {
        // Reserving the bytes extends the length over the whole payload; the seek below then goes
        // back to its first byte, ready for reading.
        const unsigned int start = currentOffset(size);
        std::memset(getData() + start, 0, size);
        seek(EventHeaderSize, 0);
    }
}

Data::~Data() = default;

unsigned int Data::read(std::uint8_t* out, unsigned int count) {
    const unsigned int n = count < getRemainingLength() ? count : getRemainingLength();
    if (n > 0) {
        std::memcpy(out, getData() + currentOffset(n), n);
    }
    return n;
}

unsigned int Data::read(std::uint16_t* out, unsigned int count) {
    // Only whole elements count: with 7 bytes left, 3 values can be read and the last byte stays
    // unread.
    const unsigned int available = getRemainingLength() / 2;
    const unsigned int n = count < available ? count : available;
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned char* p = getData() + currentOffset(2);
        out[i] = static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    return n;
}

unsigned int Data::read(std::uint32_t* out, unsigned int count) {
    const unsigned int available = getRemainingLength() / 4;
    const unsigned int n = count < available ? count : available;
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned char* p = getData() + currentOffset(4);
        // Widening to unsigned before the shift keeps a first byte of 0x80 or more out of the sign
        // bit of an int.
        out[i] = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
                 (std::uint32_t{p[2]} << 8) | p[3];
    }
    return n;
}

unsigned int Data::read(std::uint32_t* out) {
    return read(out, 1);
}

unsigned char* Data::reserveForWrite(unsigned int count, unsigned int size) {
    if (openMode == OpenMode_Read || count == 0) {
        return nullptr;
    }
    // A field that would carry the buffer past 4 GiB cannot be addressed by its offsets.
    const std::uint64_t bytes = std::uint64_t{count} * size;
    // The 64-bit product cannot wrap: 0x40000001 elements of 4 bytes would look like 4 bytes in 32
    // bits.
    if (bytes > 0xFFFFFFFFull - currentOffset(0)) {
        return nullptr;
    }
    const unsigned int offset = currentOffset(static_cast<unsigned int>(bytes));
    // getData is called after the reservation, so the pointer is right even if growing moved the
    // buffer.
    return getData() + offset;
}

unsigned int Data::write(const std::uint8_t* in, unsigned int count) {
    // A null input is caught before anything is reserved, so a refused write leaves the offset
    // where it was.
    unsigned char* p = in != nullptr ? reserveForWrite(count, 1) : nullptr;
    if (p == nullptr) {
        return 0;
    }
    std::memcpy(p, in, count);
    return count;
}

unsigned int Data::write(const std::uint16_t* in, unsigned int count) {
    unsigned char* p = in != nullptr ? reserveForWrite(count, 2) : nullptr;
    if (p == nullptr) {
        return 0;
    }
    for (unsigned int i = 0; i < count; ++i, p += 2) {
        p[0] = static_cast<unsigned char>(in[i] >> 8);
        p[1] = static_cast<unsigned char>(in[i]);
    }
    return count;
}

unsigned int Data::write(const std::uint32_t* in, unsigned int count) {
    unsigned char* p = in != nullptr ? reserveForWrite(count, 4) : nullptr;
    if (p == nullptr) {
        return 0;
    }
    for (unsigned int i = 0; i < count; ++i, p += 4) {
        p[0] = static_cast<unsigned char>(in[i] >> 24);
        p[1] = static_cast<unsigned char>(in[i] >> 16);
        p[2] = static_cast<unsigned char>(in[i] >> 8);
        p[3] = static_cast<unsigned char>(in[i]);
    }
    return count;
}

unsigned int Data::write(std::uint32_t value) {
    return write(&value, 1);
}

unsigned int Data::write(const char* text, unsigned int count) {
    if (text == nullptr) {
        return 0;
    }
    if (count == writeTextWithNul) {
        const std::size_t length = std::strlen(text) + 1;
        if (length >= writeTextWithNul) {
            return 0;
        }
        count = static_cast<unsigned int>(length);
    }
    return write(reinterpret_cast<const std::uint8_t*>(text), count);
}

unsigned int Data::writeVarData(std::uint32_t value) {
    std::uint8_t bytes[5];
    unsigned int n = 0;
    // Groups are collected least significant first and written in reverse.
    do {
        // For 300 the first pass stores 0x2C in the last byte and the second 0x82 before it, so
        // 0x82 0x2C is written. Zero still takes one pass and one byte.
        bytes[4 - n] = static_cast<std::uint8_t>(value & 0x7F) | (n > 0 ? 0x80 : 0x00);
        value >>= 7;
        ++n;
    } while (value != 0);
    return write(bytes + 5 - n, n);
}

} // namespace ContSrv_vst_rack_qx
