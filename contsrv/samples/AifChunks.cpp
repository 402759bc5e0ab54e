/*
 * Reads and writes the bodies of the common, sound, instrument and marker chunks of AIFF files,
 * field by field through the RiffWaveFile that owns them. Each readBody has a writeBody that takes
 * the fields in the same order, so a change to one calls for the same change in the other. The
 * first failing call ends a body and its result is passed up. Only the common chunk looks beyond
 * its own fields, at the file type in the owner's header, which must be known before its body is
 * read.
 */
#include "contsrv/samples/AifChunks.h"

#include "contsrv/content/ContSrvResult.h"

namespace ContSrv_vst_rack_qx {

namespace {

// A counted string: a length byte, the characters, and a zero byte when that makes the total
// odd, so that what follows starts at an even offset.
std::uint32_t readPascalString(RiffWaveFile& file, std::string& text) {
    std::uint8_t length = 0;
    std::uint32_t result = file.readValue(length);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Length byte and characters must come to an even total, so an even length brings a pad byte:
    // a length of 4 reads 5 more bytes, a length of 3 reads 3. The assign below drops the pad.
    std::string bytes(length + ((length & 1) == 0 ? 1u : 0u), '\0');
    result = file.readRaw(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                          ContSrvResult_BadFormat);
    if (result == ContSrvResult_Success) {
        text.assign(bytes, 0, length);
    }
    return result;
}

std::uint32_t writePascalString(RiffWaveFile& file, std::string const& text) {
    // The length is a single byte, so text beyond 255 characters is cut. A full 255 characters
    // make 256 bytes with the length and need no pad.
    std::string bytes(1, static_cast<char>(text.size() > 255 ? 255 : text.size()));
    bytes.append(text, 0, 255);
    if (bytes.size() % 2 != 0) {
        bytes.push_back('\0');
    }
    return file.writeRaw(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

std::uint32_t readLoop(RiffWaveFile& file, AifInstrumentChunk::Loop& loop) {
    return file.readFields(loop.playMode, loop.beginMarker, loop.endMarker);
}

std::uint32_t writeLoop(RiffWaveFile& file, AifInstrumentChunk::Loop const& loop) {
    return file.writeFields(loop.playMode, loop.beginMarker, loop.endMarker);
}

} // namespace

// The base gets 18, the number of bytes writeBody produces, while the size stated in the file is
// kept apart for the decision in readBody.
AifCommonChunk::AifCommonChunk(RiffWaveFile* owner, std::uint32_t declaredSize)
    : Chunk(owner, ID, 18), mDeclaredSize(declaredSize) {}

std::uint32_t AifCommonChunk::readBody() {
    std::uint32_t result = mOwner->readFields(channels, sampleFrames, sampleSize);
    if (result == ContSrvResult_Success) {
        result = mOwner->readRaw(sampleRate.data(), static_cast<std::uint32_t>(sampleRate.size()),
                                 ContSrvResult_BadFormat);
    }
    RiffWaveFile::Header const* header = mOwner->getHeader();
    // A compression type is read only in an AIFC file whose chunk declares the 4 extra bytes;
    // otherwise compressionType keeps the value it had.
    if (result == ContSrvResult_Success && header != nullptr && header->fileType == FileType_Aifc &&
        mDeclaredSize >= 18 + 4) {
        result = mOwner->readBlockID(compressionType);
    }
    return result;
}

// All three are plain PCM, but sowt stores its samples little-endian, so byte order still matters
// to whoever reads them.
bool AifCommonChunk::isUncompressed() const {
    return compressionType == Compression_None || compressionType == Compression_Twos ||
           compressionType == Compression_Sowt;
}

std::uint32_t AifCommonChunk::writeBody() {
    std::uint32_t const result = mOwner->writeFields(channels, sampleFrames, sampleSize);
    if (result != ContSrvResult_Success) {
        return result;
    }
    return mOwner->writeRaw(sampleRate.data(), static_cast<std::uint32_t>(sampleRate.size()));
}

AifSoundChunk::AifSoundChunk(RiffWaveFile* owner, std::uint32_t size) : Chunk(owner, ID, size) {}

std::uint32_t AifSoundChunk::readBody() {
    return mOwner->readFields(offset, blockSize);
}

std::uint32_t AifSoundChunk::writeBody() {
    return mOwner->writeFields(offset, blockSize);
}

// The 20 bytes are six one-byte fields, a two-byte gain and two loops of three two-byte fields
// each.
AifInstrumentChunk::AifInstrumentChunk(RiffWaveFile* owner) : Chunk(owner, ID, 20) {}

std::uint32_t AifInstrumentChunk::readBody() {
    std::uint32_t const result =
        mOwner->readFields(baseNote, detune, lowNote, highNote, lowVelocity, highVelocity, gain);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::uint32_t const sustain = readLoop(*mOwner, sustainLoop);
    return sustain == ContSrvResult_Success ? readLoop(*mOwner, releaseLoop) : sustain;
}

std::uint32_t AifInstrumentChunk::writeBody() {
    std::uint32_t const result =
        mOwner->writeFields(baseNote, detune, lowNote, highNote, lowVelocity, highVelocity, gain);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::uint32_t const sustain = writeLoop(*mOwner, sustainLoop);
    return sustain == ContSrvResult_Success ? writeLoop(*mOwner, releaseLoop) : sustain;
}

AifMarkerChunk::AifMarkerChunk(RiffWaveFile* owner) : Chunk(owner, ID, 34) {}

std::uint32_t AifMarkerChunk::readBody() {
    std::uint32_t result = mOwner->readValue(count);
    // With a count below 2 no marker is read. A count above markers.size() is cut to that size,
    // and the further markers stay unread.
    for (std::size_t i = 0; count >= 2 && i < markers.size() && result == ContSrvResult_Success;
         ++i) {
        result = mOwner->readFields(markers[i].id, markers[i].position);
        if (result == ContSrvResult_Success) {
            result = readPascalString(*mOwner, markers[i].name);
        }
    }
    return result;
}

std::uint32_t AifMarkerChunk::writeBody() {
    std::uint32_t result = mOwner->writeValue(count);
    for (std::size_t i = 0; i < markers.size() && result == ContSrvResult_Success; ++i) {
        result = mOwner->writeFields(markers[i].id, markers[i].position);
        if (result == ContSrvResult_Success) {
            result = writePascalString(*mOwner, markers[i].name);
        }
    }
    return result;
}

} // namespace ContSrv_vst_rack_qx
