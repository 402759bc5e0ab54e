#pragma once

#include <cstddef>
#include <cstdint>

// The records a host exchanges with the editor host's event components, laid out as the host
// writes them (80-byte events).
struct tagMPEVENT {
    std::uint32_t kind; // one bit of MPEventKind
    std::uint8_t reserved0[12];
    std::int64_t port; // compared with a port object's input port number
    std::uint32_t channel;
    std::uint32_t reserved1;
    std::uint32_t secondId;
    std::uint8_t reserved2[20];
    std::uint32_t length; // of the data block
    std::uint32_t data;   // a channel message's data bytes, first in the lowest byte
    void* block;          // malloc'ed by the host's queue, freed by its reader
    std::uint8_t reserved3[8];
};
static_assert(sizeof(tagMPEVENT) == 80);
static_assert(offsetof(tagMPEVENT, port) == 16 && offsetof(tagMPEVENT, channel) == 24 &&
              offsetof(tagMPEVENT, secondId) == 32 && offsetof(tagMPEVENT, length) == 56 &&
              offsetof(tagMPEVENT, data) == 60 && offsetof(tagMPEVENT, block) == 64);

namespace MPEventKind {
inline constexpr std::uint32_t NoteOff = 0x20;
inline constexpr std::uint32_t NoteOn = 0x40;
inline constexpr std::uint32_t KeyPressure = 0x80;
inline constexpr std::uint32_t ControlChange = 0x100;
inline constexpr std::uint32_t ProgramChange = 0x200;
inline constexpr std::uint32_t ChannelPressure = 0x400;
inline constexpr std::uint32_t PitchBend = 0x800;
inline constexpr std::uint32_t SystemExclusive = 0x10000;
// Kinds that carry a data block.
inline constexpr std::uint32_t DataKinds = 0x3F0000;
// What the event filter asks the queue for.
inline constexpr std::uint32_t FilterMask = 0x3F0FFF;
} // namespace MPEventKind

struct tagMPQSTATUS {
    std::uint8_t reserved[24];
    std::uint8_t flags; // kQueueReadable: the filter reads the queue
    std::uint8_t rest[7];
    static constexpr std::uint8_t kQueueReadable = 0x40;
};

struct tagMPIDLIST {
    std::uint32_t count;
    std::uint32_t* ids;
};

// A host message; its first 16 bytes are its id.
struct tagMPMSG {
    std::uint8_t id[16];
};
