/*
 * Moves the WAV chunk bodies between file and public fields through the owner's readFields and
 * writeFields. The order of the arguments is the layout on disk, so reader and writer must list
 * the fields alike. The readers may stop before the declared end, as readChunkBody skips the rest.
 */
#include "contsrv/samples/WavChunks.h"

#include "contsrv/content/ContSrvResult.h"

#include <initializer_list>

namespace ContSrv_vst_rack_qx {

namespace {

// The extensible header after the 16 common bytes: extension size, valid bits, channel mask,
// then the sub-format GUID whose first two bytes are the format tag.
constexpr std::uint32_t kExtensibleSize = 16 + 2 + 2 + 4 + 2;

} // namespace

// The base size is 16, what writeBody outputs, whatever the file declared; the declared size is
// kept apart to tell readBody whether a sub-format is present.
WavFormatChunk::WavFormatChunk(RiffWaveFile* owner, std::uint32_t declaredSize)
    : Chunk(owner, ID, 16), mDeclaredSize(declaredSize) {}

std::uint32_t WavFormatChunk::readBody() {
    std::uint32_t result = mOwner->readFields(formatTag, channels, sampleRate,
                                              averageBytesPerSecond, blockAlign, bitsPerSample);
    // The sub-format ends at byte 26, so a shorter chunk isn't read past its end and subFormat
    // stays 0.
    if (result == ContSrvResult_Success && formatTag == FormatTag_Extensible &&
        mDeclaredSize >= kExtensibleSize) {
        std::uint16_t extensionSize = 0;
        std::uint16_t validBits = 0;
        std::uint32_t channelMask = 0;
        // The first three values are read just to bring the position to the sub-format.
        result = mOwner->readFields(extensionSize, validBits, channelMask, subFormat);
    }
    return result;
}

std::uint32_t WavFormatChunk::writeBody() {
    return mOwner->writeFields(formatTag, channels, sampleRate, averageBytesPerSecond, blockAlign,
                               bitsPerSample);
}

// Tag 0xFFFE with sub-format 1 gives 1, plain PCM.
std::uint16_t WavFormatChunk::getSampleFormat() const {
    return formatTag == FormatTag_Extensible ? subFormat : formatTag;
}

WavInstrumentChunk::WavInstrumentChunk(RiffWaveFile* owner) : Chunk(owner, ID, 8) {}

std::uint32_t WavInstrumentChunk::readBody() {
    std::uint8_t pad = 0;
    return mOwner->readFields(unshiftedNote, fineTune, gain, lowNote, highNote, lowVelocity,
                              highVelocity, pad);
}

std::uint32_t WavInstrumentChunk::writeBody() {
    // Seven one-byte fields and this one make up the 8 bytes declared in the constructor.
    std::uint8_t const pad = 0;
    return mOwner->writeFields(unshiftedNote, fineTune, gain, lowNote, highNote, lowVelocity,
                               highVelocity, pad);
}

// Starts without a loop. Code that fills in a loop for writing must also call
// setSize(SizeWithLoop), because writeBody doesn't adjust the size and writeChunkBody rejects 60
// bytes against 36.
WavSamplerChunk::WavSamplerChunk(RiffWaveFile* owner) : Chunk(owner, ID, SizeWithoutLoop) {}

std::uint32_t WavSamplerChunk::readBody() {
    std::uint32_t result =
        mOwner->readFields(manufacturer, product, samplePeriod, midiUnityNote, midiPitchFraction,
                           smpteFormat, smpteOffset, sampleLoops, samplerData);
    if (result == ContSrvResult_Success && sampleLoops != 0) {
        result = mOwner->readFields(loopCuePointId, loopType, loopStart, loopEnd, loopFraction,
                                    loopPlayCount);
    }
    // Replaces the declared size with that of the fields kept here. One loop and 10 bytes of
    // sampler data are declared as 70, but the chunk ends up at 60.
    setSize(sampleLoops != 0 ? SizeWithLoop : SizeWithoutLoop);
    return result;
}

std::uint32_t WavSamplerChunk::writeBody() {
    std::uint32_t result =
        mOwner->writeFields(manufacturer, product, samplePeriod, midiUnityNote, midiPitchFraction,
                            smpteFormat, smpteOffset, sampleLoops, samplerData);
    if (result == ContSrvResult_Success && sampleLoops == 1) {
        result = mOwner->writeFields(loopCuePointId, loopType, loopStart, loopEnd, loopFraction,
                                     loopPlayCount);
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
