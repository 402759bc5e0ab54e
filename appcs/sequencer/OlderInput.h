#pragma once

#include <cstddef>
#include <cstdint>

namespace ContSrv_vst_rack_qx {

class Data;

// A read cursor over the bytes of an older sequencer record (or a part of it). Every read is
// checked against the bytes really there: a read past the end reads nothing and answers false,
// and so does a move outside the bytes. Numbers are big-endian.
class OlderInput {
public:
    OlderInput(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
    // The payload of data, from its first byte.
    explicit OlderInput(const Data& data);

    // count bytes from offset at, cut at the end of these bytes; a cursor at its start.
    OlderInput range(std::size_t at, std::size_t count) const;

    bool u8(std::uint8_t& value);
    bool u16(std::uint16_t& value);
    bool u32(std::uint32_t& value);
    bool bytes(std::uint8_t* out, std::size_t count);
    // Moves on by count bytes, or to offset at.
    bool skip(std::size_t count);
    bool seek(std::size_t at);

    std::size_t position() const { return position_; }
    std::size_t size() const { return size_; }
    const std::uint8_t* at(std::size_t offset) const { return bytes_ + offset; }

private:
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t position_ = 0;
};

} // namespace ContSrv_vst_rack_qx
