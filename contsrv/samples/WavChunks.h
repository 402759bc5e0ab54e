#pragma once

#include "contsrv/samples/RiffWaveFile.h"

#include <cstdint>

namespace ContSrv_vst_rack_qx {

// The chunks a WAV file is made of (bodies little-endian). The "data" chunk has no body of its
// own and is a plain RiffWaveFile::Chunk.

// "fmt ": 16 bytes. An extensible header (format tag 0xFFFE) is read on to its sub-format, the
// format tag the samples really have; further bytes are skipped.
class WavFormatChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("fmt ");
    static constexpr std::uint16_t FormatTag_Pcm = 1;
    static constexpr std::uint16_t FormatTag_Extensible = 0xFFFE;

    // declaredSize is the size found in the file (0 when made for writing).
    WavFormatChunk(RiffWaveFile* owner, std::uint32_t declaredSize);
    std::uint32_t readBody() override;
    std::uint32_t writeBody() override;

    // The format tag of the samples: the sub-format of an extensible header, else the tag.
    std::uint16_t getSampleFormat() const;

    std::uint16_t formatTag = FormatTag_Pcm;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t subFormat = 0;

private:
    std::uint32_t mDeclaredSize;
};

// "inst": 8 bytes of key range, velocity range, tuning and gain.
class WavInstrumentChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("inst");

    explicit WavInstrumentChunk(RiffWaveFile* owner);
    std::uint32_t readBody() override;
    std::uint32_t writeBody() override;

    std::uint8_t unshiftedNote = 60;
    std::int8_t fineTune = 0; // cents
    std::int8_t gain = 0;     // decibels
    std::uint8_t lowNote = 0;
    std::uint8_t highNote = 127;
    std::uint8_t lowVelocity = 0;
    std::uint8_t highVelocity = 127;
};

// "smpl": nine header fields (36 bytes) and, with a loop, the first loop (24 more bytes).
class WavSamplerChunk : public RiffWaveFile::Chunk {
public:
    static constexpr std::uint32_t ID = RiffWaveFile::makeID("smpl");
    static constexpr std::uint32_t SizeWithoutLoop = 36;
    static constexpr std::uint32_t SizeWithLoop = 60;

    explicit WavSamplerChunk(RiffWaveFile* owner);
    // Reads the first loop whenever the chunk declares at least one; further loops and the
    // sampler data are left to the engine to skip.
    std::uint32_t readBody() override;
    // Writes the loop only when the loop count is 1.
    std::uint32_t writeBody() override;

    std::uint32_t manufacturer = 0;
    std::uint32_t product = 0;
    std::uint32_t samplePeriod = 0;
    std::uint32_t midiUnityNote = 0;
    std::uint32_t midiPitchFraction = 0;
    std::uint32_t smpteFormat = 0;
    std::uint32_t smpteOffset = 0;
    std::uint32_t sampleLoops = 0;
    std::uint32_t samplerData = 0;
    std::uint32_t loopCuePointId = 0;
    std::uint32_t loopType = 0; // 0 forward
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
    std::uint32_t loopFraction = 0;
    std::uint32_t loopPlayCount = 0;
};

} // namespace ContSrv_vst_rack_qx
