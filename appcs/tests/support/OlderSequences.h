#pragma once

#include "appcs/tests/support/OlderRecords.h"

#include <array>
#include <string>
#include <vector>

// Older user arpeggios, patterns and songs as the tests write them, in the series' layouts.
namespace AppcsTest {

// Older meter codes: numerator less one above the three bits of the beat unit.
inline constexpr std::uint8_t FourFour = (3 << 3) | 4;
inline constexpr std::uint8_t ThreeFour = (2 << 3) | 4;

// An arpeggio: the 53-byte header (name, 4/4 of one measure, the four tracks' search modes)
// and four tracks of event code, an empty one for an empty track.
struct OlderArpeggio {
    std::string name = "Arp";
    std::array<std::uint8_t, 53> header{};
    std::array<Bytes, 4> tracks;

    OlderArpeggio() {
        header[11] = FourFour;
        for (std::size_t i = 19; i < 35; ++i) {
            header[i] = 0xFF;
        }
    }
    Bytes bytes() const {
        Bytes b = {0, 0, 0, 53};
        std::array<std::uint8_t, 53> h = header;
        std::copy(name.begin(), name.end(), h.begin() + 3);
        b.insert(b.end(), h.begin(), h.end());
        for (const Bytes& t : tracks) {
            const auto n = static_cast<std::uint32_t>(t.size());
            b.insert(b.end(), {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8),
                               std::uint8_t(n)});
            b.insert(b.end(), t.begin(), t.end());
        }
        return b;
    }
};

// Where patterns and songs keep their names: the first block holds the name and the size
// tables.
inline constexpr std::size_t PatternNameAt = 32;

// A pattern: its name, phrases (one 128-byte block each, name and event code from byte 26) and
// sixteen sections of one 4/4 measure with nothing placed.
struct OlderPattern {
    struct Section {
        std::uint8_t meter = FourFour;
        std::uint8_t measures = 0; // less one
        std::array<std::uint8_t, 16> flags{};
        std::array<std::uint8_t, 16> phrases{};
    };
    struct Phrase {
        unsigned int number;
        std::string name;
        Bytes events;
    };
    std::string name = "Pattern";
    std::uint16_t tempo = 1200;
    std::vector<Phrase> phrases;
    std::array<Section, 16> sections{};

    Bytes bytes() const {
        Record r(640);
        r.text(PatternNameAt, name);
        for (const Phrase& p : phrases) {
            r.byte(128 + 2 * p.number + 1, 1);
        }
        Bytes b = r.bytes();
        for (unsigned int number = 0; number < 256; ++number) {
            for (const Phrase& p : phrases) {
                if (p.number == number) {
                    Record phrase(128);
                    phrase.text(0, p.name);
                    std::copy(p.events.begin(), p.events.end(), phrase.data() + 26);
                    b.insert(b.end(), phrase.bytes().begin(), phrase.bytes().end());
                }
            }
        }
        Record tail(600 + 16 * 66);
        tail.byte(48, static_cast<std::uint8_t>(tempo >> 8))
            .byte(49, static_cast<std::uint8_t>(tempo));
        for (std::size_t s = 0; s < 16; ++s) {
            const std::size_t at = 600 + 66 * s;
            tail.byte(at, sections[s].meter).byte(at + 1, sections[s].measures);
            for (std::size_t t = 0; t < 16; ++t) {
                tail.byte(at + 2 + t, sections[s].flags[t])
                    .byte(at + 18 + t, sections[s].phrases[t]);
            }
        }
        b.insert(b.end(), tail.bytes().begin(), tail.bytes().end());
        return b;
    }
};

// A song: its name, sixteen tracks, a tempo and a meter track of event code (one 128-byte block
// each when not empty) and the initial tempo behind them.
struct OlderSong {
    std::string name = "Song";
    std::array<Bytes, 16> tracks;
    Bytes tempoTrack;
    Bytes meterTrack;
    std::uint16_t tempo = 1200;

    Bytes bytes() const {
        Record head(128);
        head.text(PatternNameAt, name);
        head.byte(87, tempoTrack.empty() ? 0 : 1).byte(89, meterTrack.empty() ? 0 : 1);
        for (std::size_t t = 0; t < 16; ++t) {
            head.byte(93 + 2 * t, tracks[t].empty() ? 0 : 1);
        }
        Bytes b = head.bytes();
        auto block = [&b](const Bytes& code) {
            if (!code.empty()) {
                Bytes padded = code;
                padded.resize(128, 0);
                b.insert(b.end(), padded.begin(), padded.end());
            }
        };
        for (const Bytes& t : tracks) {
            block(t);
        }
        block(tempoTrack);
        block(meterTrack);
        Record tail(52);
        tail.byte(48, static_cast<std::uint8_t>(tempo >> 8))
            .byte(49, static_cast<std::uint8_t>(tempo));
        b.insert(b.end(), tail.bytes().begin(), tail.bytes().end());
        return b;
    }
};

} // namespace AppcsTest
