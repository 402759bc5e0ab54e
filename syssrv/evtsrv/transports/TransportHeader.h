#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"

#include <cstdint>
#include <cstring>

namespace EvtSrv_vst_rack_qx {

// The 28-byte event header as the channel transports write it: byte 0 the byte-order marker,
// then kind, destination, source, payload length, value and flags as 4-byte fields.
struct TransportHeader {
    static constexpr unsigned int KindOffset = 4;
    static constexpr unsigned int DestinationOffset = 8;
    static constexpr unsigned int SourceOffset = 12;
    static constexpr unsigned int LengthOffset = 16;
    static constexpr unsigned int ValueOffset = 20;
    static constexpr unsigned int FlagsOffset = 24;

    // Fills the header of holder in this machine's order; the length is the holder's payload.
    static void write(MemoryHolder& holder, unsigned char marker, std::uint32_t kind,
                      std::uint32_t destination, std::uint32_t source, std::uint32_t value,
                      std::uint32_t flags) {
        holder.getData()[0] = marker;
        holder.pokeU32(KindOffset, kind);
        holder.pokeU32(DestinationOffset, destination);
        holder.pokeU32(SourceOffset, source);
        holder.pokeU32(LengthOffset, holder.getLength() - EventHeaderSize);
        holder.pokeU32(ValueOffset, value);
        holder.pokeU32(FlagsOffset, flags);
    }
    // A header field, swapped when the marker says big-endian.
    static std::uint32_t field(const MemoryHolder& holder, unsigned int offset) {
        return holder.peekU32(offset);
    }
    static void setKind(MemoryHolder& holder, std::uint32_t kind) {
        holder.pokeU32(KindOffset, kind);
    }
};

} // namespace EvtSrv_vst_rack_qx
