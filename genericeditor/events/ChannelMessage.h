#pragma once

#include <array>
#include <cstdint>

struct tagMPEVENT;

// A host's channel event as MIDI bytes: status 0x80 + 16 × the kind's place among note off,
// note on, key pressure, control change, program change, channel pressure and pitch bend, with
// the channel in its low four bits, then one or two data bytes. Zero length for an event of
// several kinds or of none of these.
struct ChannelMessage {
    std::array<std::uint8_t, 3> bytes{};
    int length = 0;
};
ChannelMessage channelMessage(const tagMPEVENT& event);
