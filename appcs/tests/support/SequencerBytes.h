#pragma once

#include "appcs/tests/support/OlderRecords.h"

#include <string>
#include <utility>
#include <vector>

namespace AppcsTest {

// Bytes written the way a sequencer record spells them: raw bytes, big-endian numbers, text.
class SequencerBytes {
public:
    SequencerBytes& raw(std::initializer_list<std::uint8_t> values) {
        bytes_.insert(bytes_.end(), values);
        return *this;
    }
    SequencerBytes& u16(std::uint16_t v) { return raw({std::uint8_t(v >> 8), std::uint8_t(v)}); }
    SequencerBytes& u32(std::uint32_t v) {
        return raw(
            {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    }
    SequencerBytes& text(const std::string& t) {
        bytes_.insert(bytes_.end(), t.begin(), t.end());
        return *this;
    }
    // Meta event "track name" at delta 0.
    SequencerBytes& name(const std::string& t) {
        return raw({0x00, 0xFF, 0x03, std::uint8_t(t.size())}).text(t);
    }
    // A time point: 1, ticks, 480.
    SequencerBytes& at(std::uint32_t ticks) { return raw({1}).u32(ticks).u16(480); }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// The chunks of a sequencer record: id and body, checked against their sizes. A record that does
// not split into whole chunks gives the chunks before the break and an id "????".
inline std::vector<std::pair<std::string, Bytes>> chunksOf(const std::uint8_t* data,
                                                           std::size_t size) {
    std::vector<std::pair<std::string, Bytes>> chunks;
    std::size_t at = 0;
    while (at < size) {
        if (size - at < 8) {
            chunks.emplace_back("????", Bytes());
            break;
        }
        const std::uint32_t length = (std::uint32_t{data[at + 4]} << 24) |
                                     (std::uint32_t{data[at + 5]} << 16) |
                                     (std::uint32_t{data[at + 6]} << 8) | data[at + 7];
        if (length > size - at - 8) {
            chunks.emplace_back("????", Bytes());
            break;
        }
        chunks.emplace_back(std::string(data + at, data + at + 4),
                            Bytes(data + at + 8, data + at + 8 + length));
        at += 8 + length;
    }
    return chunks;
}

} // namespace AppcsTest
