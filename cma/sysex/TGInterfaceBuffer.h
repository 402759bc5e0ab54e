#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

// A list of eight-byte tone-generator interface entries (bytes 0-3 the parameter code, bytes
// 4-7 the parameter data) behind the holder's 28-byte header. Every add operation appends one
// entry and makes it the current one; empty() drops them all and keeps the memory for reuse.
// Not thread-safe.
class TGInterfaceBuffer : public EvtSrv_vst_rack_qx::MemoryHolder {
public:
    // A buffer with room for size bytes of entries before it first grows.
    explicit TGInterfaceBuffer(unsigned int size);
    ~TGInterfaceBuffer() override;

    TGInterfaceBuffer(const TGInterfaceBuffer&) = delete;
    TGInterfaceBuffer& operator=(const TGInterfaceBuffer&) = delete;

    // Write the code bytes or the data bytes of the entry at entry.
    static void setParamCode(unsigned char* entry, unsigned char a, unsigned char b,
                             unsigned char c, unsigned char d);
    static void setParamData(unsigned char* entry, unsigned char a, unsigned char b,
                             unsigned char c, unsigned char d);

    // Code from code[0..3]; data as given, 00 00 00 v, 00 00 v>>8 v&FF, or v big-endian.
    void addParameInterface(const unsigned char* code, const unsigned char* data);
    void addParameInterface(const unsigned char* code, unsigned char value);
    void addParameInterface(const unsigned char* code, unsigned short value);
    void addParameInterface(const unsigned char* code, unsigned int value);
    // The same with the code bytes a b c d.
    void addParameInterface(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                            const unsigned char* data);
    void addParameInterface(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                            unsigned char value);
    void addParameInterface(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                            unsigned short value);
    void addParameInterface(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                            unsigned int value);
    // Data 00 00 (v>>7)&FF v&7F.
    void addParameInterfaceType2(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                 unsigned short value);
    // Data 00 00 ((v>>7)&FF with bit 7 set for a preset change) v&7F.
    void addEffectParameInterface(unsigned char a, unsigned char b, unsigned char c,
                                  unsigned char d, unsigned short value, bool preset);
    // Data as four nibbles: v>>12, (v>>8)&F, (v>>4)&F, v&F.
    void addParameInterfaceType3(unsigned char a, unsigned char b, unsigned char c, unsigned char d,
                                 unsigned short value);

    // The entries, one after the other, and their number.
    const unsigned char* entries() const;
    unsigned int entryCount() const;
    // The entry written last, or null when the buffer is empty.
    const unsigned char* currentEntry() const;
    // Drops every entry.
    void empty();

private:
    unsigned char* addEntry(const unsigned char* code);
    unsigned char* addEntry(unsigned char a, unsigned char b, unsigned char c, unsigned char d);

    unsigned int current = 0; // offset of the entry written last; 0 when none
};

} // namespace CMA_vst_rack_qx
