#pragma once

#include "contsrv/files/OpenMode.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// A growable big-endian byte buffer in which whole files and container items travel. Bytes 0 to
// 27 are the memory holder's header area; the payload runs from 28 to the length and the current
// offset starts at 28. Every count below is an element count, every multi-byte value is stored
// most significant byte first. A buffer in OpenMode_Read refuses all writes. Readers never read
// past the length; writers grow the buffer in whole steps of its initial capacity.
class Data : protected EvtSrv_vst_rack_qx::MemoryHolder {
public:
    // Write mode, room for 996 payload bytes, empty payload.
    Data();
    // Room for size payload bytes. In read and read-write mode the payload already holds size
    // (zeroed) bytes for the maker to fill; in write mode it starts empty.
    Data(unsigned int mode, unsigned int size);
    ~Data() override;

    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    unsigned int read(std::uint8_t* out, unsigned int count);
    unsigned int read(std::uint16_t* out, unsigned int count);
    unsigned int read(std::uint32_t* out, unsigned int count);
    // One value; nothing is read (and 0 returned) when fewer than 4 bytes remain.
    unsigned int read(std::uint32_t* out);

    // Each writes at the current offset, overwriting and extending past the end; each returns
    // the count written, 0 in read mode.
    unsigned int write(const std::uint8_t* in, unsigned int count);
    unsigned int write(const std::uint16_t* in, unsigned int count);
    unsigned int write(const std::uint32_t* in, unsigned int count);
    unsigned int write(std::uint32_t value);
    // count bytes of text; 0xFFFFFFFF writes the text with its terminating NUL.
    unsigned int write(const char* text, unsigned int count);
    // The value as a variable-length quantity (7-bit groups, most significant first, bit 7 set on
    // all but the last byte); returns the 1 to 5 bytes written.
    unsigned int writeVarData(std::uint32_t value);
    // count bytes at the current offset, which moves past them, for the caller to fill in place
    // (a file read straight into the buffer); null, with nothing changed, in read mode or for 0.
    unsigned char* reserve(unsigned int count) { return reserveForWrite(count, 1); }
    // The bytes from the current offset to the length, to be read in place; skip() then moves
    // past count of them (false, nothing moved, when fewer remain).
    const unsigned char* remaining() const {
        return getData() + (getLength() - getRemainingLength());
    }
    bool skip(unsigned int count) { return count <= getRemainingLength() && seek(count, 1) == 0; }

    // Positioning in buffer offsets (payload from 28): whence 0 start, 1 current, 2 length; the
    // target must lie in 28 ... length. 0 on success, -1 with nothing changed.
    using MemoryHolder::seek;
    // The current offset (with 0) or reserves size bytes there.
    using MemoryHolder::currentOffset;
    // Truncates the payload at offset (28 ... length).
    using MemoryHolder::getCapacity;
    using MemoryHolder::getLength;
    using MemoryHolder::setCurrentOffset;

    unsigned int getOpenMode() const { return openMode; }
    // The payload bytes and how many there are.
    unsigned char* getPayload() { return getData() + EvtSrv_vst_rack_qx::EventHeaderSize; }
    const unsigned char* getPayload() const {
        return getData() + EvtSrv_vst_rack_qx::EventHeaderSize;
    }
    unsigned int getPayloadLength() const {
        return getLength() - EvtSrv_vst_rack_qx::EventHeaderSize;
    }
    // Bytes between the current offset and the length.
    using MemoryHolder::getRemainingLength;

private:
    // Reserves count elements of size bytes for writing; null when refused.
    unsigned char* reserveForWrite(unsigned int count, unsigned int size);

    unsigned int openMode;
};

} // namespace ContSrv_vst_rack_qx
