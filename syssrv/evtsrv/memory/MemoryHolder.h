#pragma once

#include "syssrv/evtsrv/memory/RoundUp.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace EvtSrv_vst_rack_qx {

// Size of the event header at the start of every holder; the payload begins right after it.
constexpr unsigned int EventHeaderSize = 28;
// Values of byte 0 of a holder: 1 means every multi-byte field is big-endian, anything else
// means the writer's own order (2 is written by default).
constexpr unsigned char ByteOrder_BigEndian = 1;
constexpr unsigned char ByteOrder_LittleEndian = 2;
// Returned by getReadOffset when the field does not lie inside the written bytes.
constexpr unsigned int InvalidReadOffset = 0;

// A growable byte buffer carrying one event: a 28-byte header followed by the payload. Fields
// are reserved one after the other at the current offset, each padded to a multiple of 4.
// Several holders may share one buffer (reference counted); a holder that reserves space for
// writing while its buffer is shared first takes a private copy, so queued sharers never see
// later writes. A holder belongs to one thread at a time.
class MemoryHolder {
public:
    // Buffer of size + 28 bytes; capacity and growth step are size + 28; marker 2.
    explicit MemoryHolder(unsigned int size);
    // The same with the given byte-order marker.
    MemoryHolder(unsigned char marker, unsigned int size);
    virtual ~MemoryHolder();

    MemoryHolder& operator=(const MemoryHolder&) = delete;

    // A new, independent holder with a copy of the written bytes (current offset 28). The
    // caller owns it.
    MemoryHolder* duplicate() const;
    // Drops the payload (current offset and length 28); a shared buffer is left to its other
    // holders and this one continues on a fresh buffer of growth-step bytes.
    void clear();

    // Reserves size rounded up to 4 at the current offset for writing or reading, growing the
    // buffer by whole growth steps when needed, and returns the field's offset.
    unsigned int getCurrentOffset(unsigned int size);
    // As getCurrentOffset without rounding; size 0 just returns the current offset.
    unsigned int currentOffset(unsigned int size);
    // Truncates the payload to offset when 28 <= offset <= length; returns the current offset.
    unsigned int setCurrentOffset(unsigned int offset);
    // Moves the current offset (whence 0 start, 1 current, 2 length); the target must lie in
    // 28 ... length. Returns 0, or -1 with nothing changed.
    int seek(std::int64_t offset, int whence);

    // Reserves a field of size rounded up to 4 for reading: only when it lies inside the written
    // bytes (the length) is the current offset advanced and the field's offset returned;
    // otherwise InvalidReadOffset is returned and nothing changes. Never grows the buffer.
    unsigned int getReadOffset(unsigned int size);

    // Writers: each value in its own slot of its size rounded up to 4, in the holder's byte
    // order (this machine's order unless the marker is 1), so the readers below read it back.
    void writeU32(std::uint32_t value);
    void writeU16(std::uint16_t value);
    void writeU8(std::uint8_t value);
    void writeBytes(const void* bytes, unsigned int size);

    // Checked readers: false, with nothing changed, when the slot runs past the length. Values
    // are taken big-endian when the marker is 1, else as stored.
    bool readU32(std::uint32_t& value);
    bool readU16(std::uint16_t& value);
    bool readU8(std::uint8_t& value);
    bool readBytes(void* bytes, unsigned int size);

    // Decodes a 4-byte value stored at offset in this holder's byte order (no bounds check
    // beyond the capacity; the caller names an offset it reserved).
    std::uint32_t peekU32(unsigned int offset) const;
    // Stores a 4-byte value at offset in this holder's byte order (so that peekU32 reads it
    // back); ignored when the 4 bytes lie outside the capacity. A shared buffer is copied first.
    void pokeU32(unsigned int offset, std::uint32_t value);

    // The buffer moves when a reservation grows it: take the pointer after reserving.
    unsigned char* getData() { return data; }
    const unsigned char* getData() const { return data; }
    unsigned int getLength() const { return length; }
    unsigned int getCapacity() const { return capacity; }
    unsigned int getGrowthStep() const { return growthStep; }
    unsigned int getReferenceCount() const { return *referenceCount; }
    unsigned char getByteOrderMarker() const { return data[0]; }
    bool isBigEndian() const { return data[0] == ByteOrder_BigEndian; }
    // Bytes left between the current offset and the length.
    unsigned int getRemainingLength() const { return length - current; }

protected:
    // Shares source's buffer and reference count (the queued copy of an event).
    MemoryHolder(const MemoryHolder& source);

private:
    void allocate(unsigned char marker, unsigned int size);
    // Copy on write and growth are out of line; the checks that skip them are inline, so the
    // common field on an unshared buffer with room costs no call (every event send writes and
    // reads a few).
    void reserve(std::uint64_t end) {
        makeUnique();
        if (end > capacity) {
            grow(end);
        }
    }
    void grow(std::uint64_t end);
    void makeUnique() {
        if (*referenceCount > 1) {
            takePrivateCopy();
        }
    }
    void takePrivateCopy();
    void leaveSharedBuffer();
    void release();

    unsigned char* data = nullptr;
    unsigned int current = EventHeaderSize;
    unsigned int length = EventHeaderSize;
    unsigned int capacity = 0;
    unsigned int growthStep = 0;
    unsigned int* referenceCount = nullptr;
};

inline void MemoryHolder::clear() {
    if (*referenceCount > 1) {
        leaveSharedBuffer();
    }
    current = EventHeaderSize;
    length = EventHeaderSize;
}

inline unsigned int MemoryHolder::getCurrentOffset(unsigned int size) {
    return currentOffset(static_cast<unsigned int>(
        std::min<std::uint64_t>(roundUp4(size), std::numeric_limits<unsigned int>::max())));
}

inline unsigned int MemoryHolder::currentOffset(unsigned int size) {
    const unsigned int offset = current;
    if (size == 0) {
        return offset;
    }
    const std::uint64_t end = std::uint64_t{current} + size;
    reserve(end);
    current = static_cast<unsigned int>(end);
    if (current > length) {
        length = current;
    }
    return offset;
}

inline int MemoryHolder::seek(std::int64_t offset, int whence) {
    std::int64_t base = 0;
    switch (whence) {
    case 0:
        base = 0;
        break;
    case 1:
        base = current;
        break;
    case 2:
        base = length;
        break;
    default:
        return -1;
    }
    if (offset > std::numeric_limits<std::int64_t>::max() - base ||
        offset < std::numeric_limits<std::int64_t>::min() + base) {
        return -1;
    }
    const std::int64_t target = base + offset;
    if (target < EventHeaderSize || target > length) {
        return -1;
    }
    current = static_cast<unsigned int>(target);
    return 0;
}

inline unsigned int MemoryHolder::getReadOffset(unsigned int size) {
    const std::uint64_t end = std::uint64_t{current} + roundUp4(size);
    if (end > length) {
        return InvalidReadOffset;
    }
    const unsigned int offset = current;
    current = static_cast<unsigned int>(end);
    return offset;
}

inline void MemoryHolder::writeU32(std::uint32_t value) {
    const unsigned int offset = getCurrentOffset(4);
    pokeU32(offset, value);
}

inline bool MemoryHolder::readU32(std::uint32_t& value) {
    const unsigned int offset = getReadOffset(4);
    if (offset == InvalidReadOffset) {
        return false;
    }
    value = peekU32(offset);
    return true;
}

inline std::uint32_t MemoryHolder::peekU32(unsigned int offset) const {
    if (std::uint64_t{offset} + 4 > capacity) {
        return 0;
    }
    const unsigned char* p = data + offset;
    if (isBigEndian()) {
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
               p[3];
    }
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline void MemoryHolder::pokeU32(unsigned int offset, std::uint32_t value) {
    if (std::uint64_t{offset} + 4 > capacity) {
        return;
    }
    makeUnique();
    if (isBigEndian()) {
        for (int i = 3; i >= 0; --i) {
            data[offset + i] = static_cast<unsigned char>(value);
            value >>= 8;
        }
        return;
    }
    std::memcpy(data + offset, &value, sizeof value);
}

} // namespace EvtSrv_vst_rack_qx
