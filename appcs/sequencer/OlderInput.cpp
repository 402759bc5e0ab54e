/*
 * Reads bytes and big-endian numbers from memory the cursor does not own. The numeric reads go
 * through bytes(), which like skip() and seek() keeps position_ at or below size_.
 */
#include "appcs/sequencer/OlderInput.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_rack_qx {

OlderInput::OlderInput(const Data& data) : OlderInput(data.getPayload(), data.getPayloadLength()) {}

OlderInput OlderInput::range(std::size_t at, std::size_t count) const {
    // Offsets count from the start, not from the position. Of 200 bytes, range(150, 100) holds 50
    // and range(300, 10) is empty.
    const std::size_t from = std::min(at, size_);
    return OlderInput(bytes_ + from, std::min(count, size_ - from));
}

bool OlderInput::u8(std::uint8_t& value) {
    return bytes(&value, 1);
}

bool OlderInput::u16(std::uint16_t& value) {
    std::uint8_t b[2];
    if (!bytes(b, 2)) {
        return false;
    }
    value = static_cast<std::uint16_t>((b[0] << 8) | b[1]);
    return true;
}

bool OlderInput::u32(std::uint32_t& value) {
    std::uint8_t b[4];
    if (!bytes(b, 4)) {
        return false;
    }
    value = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
            b[3];
    return true;
}

bool OlderInput::bytes(std::uint8_t* out, std::size_t count) {
    // Comparing with what is left, instead of adding count to the position, cannot overflow.
    if (count > size_ - position_) {
        return false;
    }
    if (count != 0) {
        std::memcpy(out, bytes_ + position_, count);
    }
    position_ += count;
    return true;
}

bool OlderInput::skip(std::size_t count) {
    if (count > size_ - position_) {
        return false;
    }
    position_ += count;
    return true;
}

bool OlderInput::seek(std::size_t at) {
    // The end itself is a valid position; only a read from there fails.
    if (at > size_) {
        return false;
    }
    position_ = at;
    return true;
}

} // namespace ContSrv_vst_rack_qx
