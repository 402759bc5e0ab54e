#include "genericeditor/events/ChannelMessage.h"

#include "genericeditor/events/MPEventRecords.h"

namespace {

struct KindBytes {
    std::uint32_t kind;
    int length;
};
// In status order: the place gives the status's high four bits.
constexpr std::array<KindBytes, 7> kChannelKinds{{{MPEventKind::NoteOff, 3},
                                                  {MPEventKind::NoteOn, 3},
                                                  {MPEventKind::KeyPressure, 3},
                                                  {MPEventKind::ControlChange, 3},
                                                  {MPEventKind::ProgramChange, 2},
                                                  {MPEventKind::ChannelPressure, 2},
                                                  {MPEventKind::PitchBend, 3}}};

} // namespace

ChannelMessage channelMessage(const tagMPEVENT& event) {
    ChannelMessage message;
    for (std::size_t place = 0; place < kChannelKinds.size(); ++place) {
        if (event.kind != kChannelKinds[place].kind)
            continue;
        message.bytes[0] = static_cast<std::uint8_t>(0x80 + 16 * place + (event.channel & 0x0F));
        message.bytes[1] = static_cast<std::uint8_t>(event.data & 0xFF);
        message.bytes[2] = static_cast<std::uint8_t>((event.data >> 8) & 0xFF);
        message.length = kChannelKinds[place].length;
    }
    return message;
}
