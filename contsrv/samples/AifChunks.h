#pragma once

#include "contsrv/samples/AifSampleRate.h"
#include "contsrv/samples/RiffWaveFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace ContSrv_vst_rack_qx {

// The chunks an AIFF file is made of (bodies big-endian).

// "COMM": channels, frames, bit depth and the sample rate as an 80-bit extended float. In an
// AIFF-C file ("AIFC") the compression type follows (its name, a counted string, is skipped);
// an AIFF file's samples are uncompressed ("NONE").
class AifCommonChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("COMM");
    static constexpr std::uint32_t FileType_Aifc = RiffWaveFile::makeID("AIFC");
    static constexpr std::uint32_t Compression_None = RiffWaveFile::makeID("NONE");
    // Uncompressed big-endian samples, as "NONE".
    static constexpr std::uint32_t Compression_Twos = RiffWaveFile::makeID("twos");
    // Uncompressed little-endian samples.
    static constexpr std::uint32_t Compression_Sowt = RiffWaveFile::makeID("sowt");

    // declaredSize is the size found in the file (0 when made for writing).
    AifCommonChunk(RiffWaveFile* owner, std::uint32_t declaredSize);
    std::uint32_t readBody() override;
    std::uint32_t writeBody() override;

    // Whether the samples are plain integers that load as they are ("NONE", "twos", "sowt").
    bool isUncompressed() const;

    std::uint16_t channels = 0;
    std::uint32_t sampleFrames = 0;
    std::uint16_t sampleSize = 0;
    AifSampleRate::Bytes sampleRate{};
    std::uint32_t compressionType = Compression_None;

private:
    std::uint32_t mDeclaredSize;
};

// "SSND": offset and block size in front of the samples.
class AifSoundChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("SSND");
    static constexpr std::uint32_t ImageHeaderSize = 8;

    AifSoundChunk(RiffWaveFile* owner, std::uint32_t size);
    std::uint32_t readBody() override;
    std::uint32_t writeBody() override;

    std::uint32_t offset = 0;
    std::uint32_t blockSize = 0;
};

// "INST": key and velocity range, tuning, gain and the two loops (play mode and marker ids).
class AifInstrumentChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("INST");

    struct Loop {
        std::uint16_t playMode; // 0 none, 1 forward, 2 forward and backward
        std::uint16_t beginMarker;
        std::uint16_t endMarker;
    };

    explicit AifInstrumentChunk(RiffWaveFile* owner);
    std::uint32_t readBody() override;
    std::uint32_t writeBody() override;

    std::uint8_t baseNote = 64;
    std::int8_t detune = 0; // cents
    std::uint8_t lowNote = 0;
    std::uint8_t highNote = 127;
    std::uint8_t lowVelocity = 1;
    std::uint8_t highVelocity = 127;
    std::int16_t gain = 127; // decibels
    Loop sustainLoop{0, 1, 2};
    Loop releaseLoop{0, 0, 0};
};

// "MARK": the loop start and end as the first two markers (id, position in frames, name as a
// counted string padded to an even length). Further markers are left to the engine to skip.
class AifMarkerChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("MARK");

    struct Marker {
        std::uint16_t id;
        std::uint32_t position;
        std::string name;
    };

    explicit AifMarkerChunk(RiffWaveFile* owner);
    // Reads the count and, when it is at least 2, the first two markers.
    std::uint32_t readBody() override;
    // Writes the count and the two markers.
    std::uint32_t writeBody() override;

    std::uint16_t count = 2;
    std::array<Marker, 2> markers{{{1, 0, "beg loop"}, {2, 0, "end loop"}}};
};

} // namespace ContSrv_vst_rack_qx
