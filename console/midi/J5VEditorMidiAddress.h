#pragma once

namespace J5VEditorMidi_vst_rack_qx {

// A device address of the instrument: three bytes, high to low.
struct Address {
    unsigned char high = 0;
    unsigned char middle = 0;
    unsigned char low = 0;
    bool operator==(const Address&) const = default;
};

// The part mute and part solo settings, which the editor sends as single parameter changes.
inline constexpr Address kMuteAdrs{0x64, 0x00, 0x00};
inline constexpr Address kSoloAdrs{0x64, 0x01, 0x00};

} // namespace J5VEditorMidi_vst_rack_qx
