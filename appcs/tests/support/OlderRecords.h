#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Records of the older instrument series as the tests write them: zeroed bytes of a record's
// size with the fields a test needs set, in the series' encodings.
namespace AppcsTest {

using Bytes = std::vector<std::uint8_t>;

class Record {
public:
    explicit Record(std::size_t size) : bytes_(size, 0) {}

    Record& byte(std::size_t at, std::uint8_t value) {
        bytes_.at(at) = value;
        return *this;
    }
    // A 7-bit pair: high, low.
    Record& pair(std::size_t at, unsigned int value) {
        bytes_.at(at) = static_cast<std::uint8_t>(value >> 7);
        bytes_.at(at + 1) = static_cast<std::uint8_t>(value & 0x7F);
        return *this;
    }
    // A nibble address: eight bytes of one hexadecimal digit each.
    Record& nibbles(std::size_t at, std::uint32_t value) {
        for (unsigned int i = 0; i < 8; ++i) {
            bytes_.at(at + i) = static_cast<std::uint8_t>((value >> (28 - 4 * i)) & 0x0F);
        }
        return *this;
    }
    Record& text(std::size_t at, const std::string& value) {
        std::memcpy(&bytes_.at(at), value.data(), value.size());
        return *this;
    }
    // An effect block: type MSB, LSB and sixteen parameters as pairs.
    Record& effect(std::size_t at, std::uint8_t msb, std::uint8_t lsb,
                   const std::vector<unsigned int>& parameters = {}) {
        byte(at, msb).byte(at + 1, lsb);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            pair(at + 2 + 2 * i, parameters[i]);
        }
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }
    std::uint8_t* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

// Offsets of the older voice records.
inline constexpr std::size_t NormalVoiceSize = 948;
inline constexpr std::size_t DrumVoiceSize = 3915;
inline constexpr std::size_t NormalElementStart = 312;
inline constexpr std::size_t NormalElementSize = 159;
inline constexpr std::size_t DrumKeyStart = 265;
inline constexpr std::size_t DrumKeySize = 50;

// A normal voice named name (ten characters at most, blank-padded) of category (main, sub), its
// arpeggio playing type 0 among its five.
inline Record normalVoice(const std::string& name, std::uint8_t main, std::uint8_t sub) {
    Record r(NormalVoiceSize);
    r.text(0, (name + std::string(10, ' ')).substr(0, 10)).byte(12, main).byte(13, sub);
    return r;
}

inline Record drumVoice(const std::string& name, std::uint8_t main, std::uint8_t sub) {
    Record r(DrumVoiceSize);
    r.text(0, (name + std::string(10, ' ')).substr(0, 10)).byte(12, main).byte(13, sub);
    return r;
}

// A 64-byte keybank record of an older waveform, mono, tuned to play at 44.1 kHz.
inline Record keybankRecord() {
    Record r(64);
    r.byte(38, 64).byte(39, 64).pair(2, 128).byte(0, 63).byte(37, 127).byte(35, 127);
    return r;
}

// The payload of an older sample-voice record: u16 wave number, u32, the NUL-terminated name.
inline Bytes sampleVoice(std::uint16_t wave, const std::string& name) {
    Bytes b = {static_cast<std::uint8_t>(wave >> 8),      static_cast<std::uint8_t>(wave), 0, 0, 0,
               static_cast<std::uint8_t>(name.size() + 1)};
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    return b;
}

} // namespace AppcsTest
