#include "contsrv/samples/AifFile.h"

#include "contsrv/files/Endian.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/FineTune.h"
#include "contsrv/samples/SampleVolume.h"

#include <algorithm>
#include <array>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::array<std::uint32_t, 4> kChunkOrder = {AifCommonChunk::ID, AifSoundChunk::ID,
                                                      AifInstrumentChunk::ID, AifMarkerChunk::ID};

enum PlayMode : std::uint16_t { PlayMode_None = 0, PlayMode_Forward = 1, PlayMode_Alternate = 2 };

} // namespace

AifFile::AifFile(char const* name, unsigned int mode, std::uint32_t requestId)
    : RiffWaveFile(name, mode, requestId), mDefaultCommon(this, 0), mDefaultInstrument(this) {
    if (mode == OpenMode_Read) {
        scan();
    }
}

AifFile::~AifFile() = default;

bool AifFile::isLoadableFormat() const {
    return getCommonChunk().isUncompressed();
}

std::uint32_t AifFile::getImageDataSize() const {
    if (frameSize() == 0 || getRegistedChunk(AifSoundChunk::ID) == nullptr) {
        return RiffWaveFile::getImageDataSize();
    }
    return getSampleLength() * frameSize();
}

std::uint32_t AifFile::frameSize() const {
    return getImageOneSampleSize() * getSampleBlockCount();
}

std::uint8_t AifFile::getNoteLow() const {
    return getInstrumentChunk().lowNote;
}
std::uint8_t AifFile::getNoteHigh() const {
    return getInstrumentChunk().highNote;
}
std::uint8_t AifFile::getVelocityLow() const {
    return getInstrumentChunk().lowVelocity;
}
std::uint8_t AifFile::getVelocityHigh() const {
    return getInstrumentChunk().highVelocity;
}
std::uint8_t AifFile::getVolume() const {
    return SampleVolume::fromGain(getInstrumentChunk().gain);
}
std::uint8_t AifFile::getCenterNote() const {
    return getInstrumentChunk().baseNote;
}
std::uint8_t AifFile::getFineTune() const {
    return FineTune::fromCent(getInstrumentChunk().detune);
}
std::uint16_t AifFile::getSampleBlockCount() const {
    return getCommonChunk().channels;
}
std::uint16_t AifFile::getBitsPerSample() const {
    return getCommonChunk().sampleSize;
}
std::uint32_t AifFile::getSampleRate() const {
    return AifSampleRate::decode(getCommonChunk().sampleRate);
}

GenericWaveFile::LoopType AifFile::getLoopType() const {
    switch (getInstrumentChunk().sustainLoop.playMode) {
    case PlayMode_Alternate:
        return LoopType_Alternate;
    case PlayMode_Forward:
        return LoopType_Forward;
    default:
        return LoopType_Off;
    }
}

std::uint32_t AifFile::getLoopStartPoint() const {
    AifMarkerChunk const* marker = getMarkerChunk();
    return marker != nullptr && marker->count >= 2 ? marker->markers[0].position : 0;
}

std::uint32_t AifFile::getLoopEndPoint() const {
    AifMarkerChunk const* marker = getMarkerChunk();
    return marker != nullptr && marker->count >= 2 ? marker->markers[1].position
                                                   : getSampleLength();
}

std::uint32_t AifFile::getSampleLength() const {
    std::uint32_t const frames = getCommonChunk().sampleFrames;
    if (frameSize() == 0 || getRegistedChunk(AifSoundChunk::ID) == nullptr) {
        return frames;
    }
    return std::min(frames, RiffWaveFile::getImageDataSize() / frameSize());
}

void AifFile::setNoteLow(std::uint8_t value) {
    getInstrumentChunk().lowNote = value;
}
void AifFile::setNoteHigh(std::uint8_t value) {
    getInstrumentChunk().highNote = value;
}
void AifFile::setVelocityLow(std::uint8_t value) {
    getInstrumentChunk().lowVelocity = value;
}
void AifFile::setVelocityHigh(std::uint8_t value) {
    getInstrumentChunk().highVelocity = value;
}
void AifFile::setVolume(std::uint8_t value) {
    getInstrumentChunk().gain = static_cast<std::int16_t>(SampleVolume::toGain(value));
}
void AifFile::setCenterNote(std::uint8_t value) {
    getInstrumentChunk().baseNote = value;
}
void AifFile::setFineTune(std::uint8_t value) {
    getInstrumentChunk().detune = FineTune::toCent(value);
}
void AifFile::setSampleBlockCount(std::uint16_t value) {
    getCommonChunk().channels = value;
}
void AifFile::setBitsPerSample(std::uint16_t value) {
    getCommonChunk().sampleSize = value;
}
void AifFile::setSampleRate(std::uint32_t value) {
    getCommonChunk().sampleRate = AifSampleRate::encode(value);
}

void AifFile::setLoopType(LoopType value) {
    std::uint16_t mode = PlayMode_None;
    if (value == LoopType_Forward) {
        mode = PlayMode_Forward;
    } else if (value == LoopType_Alternate) {
        mode = PlayMode_Alternate;
    }
    getInstrumentChunk().sustainLoop.playMode = mode;
}

void AifFile::setLoopStartPoint(std::uint32_t value) {
    getMarkerChunk().markers[0].position = value;
}

void AifFile::setLoopEndPoint(std::uint32_t value) {
    getMarkerChunk().markers[1].position = value;
}

void AifFile::setSampleLength(std::uint32_t frames) {
    getCommonChunk().sampleFrames = frames;
    RiffWaveFile::setSampleLength(frames);
}

std::uint32_t AifFile::getEndian() const {
    return Endian::Big;
}

std::uint32_t AifFile::getImageEndian() const {
    return getCommonChunk().compressionType == AifCommonChunk::Compression_Sowt ? Endian::Little
                                                                                : Endian::Big;
}

std::uint32_t AifFile::getHeaderID() const {
    return makeID("FORM");
}
std::uint32_t AifFile::getFileType() const {
    return makeID("AIFF");
}
std::uint32_t AifFile::getDataChunkID() const {
    return AifSoundChunk::ID;
}
std::uint32_t AifFile::getDataChunkImageHeaderSize() const {
    return AifSoundChunk::ImageHeaderSize;
}
std::uint32_t AifFile::indexToChunkID(std::uint32_t index) const {
    return index < kChunkOrder.size() ? kChunkOrder[index] : NoChunkID;
}
bool AifFile::padsOddChunks() const {
    return true;
}

AifCommonChunk const& AifFile::getCommonChunk() const {
    return getRegistedChunkOr(mDefaultCommon);
}

AifInstrumentChunk const& AifFile::getInstrumentChunk() const {
    return getRegistedChunkOr(mDefaultInstrument);
}

AifMarkerChunk const* AifFile::getMarkerChunk() const {
    return static_cast<AifMarkerChunk const*>(getRegistedChunk(AifMarkerChunk::ID));
}

AifCommonChunk& AifFile::getCommonChunk() {
    return getChunkOf<AifCommonChunk>();
}

AifInstrumentChunk& AifFile::getInstrumentChunk() {
    return getChunkOf<AifInstrumentChunk>();
}

AifMarkerChunk& AifFile::getMarkerChunk() {
    return getChunkOf<AifMarkerChunk>();
}

std::unique_ptr<RiffWaveFile::Chunk> AifFile::createChunk(RiffWaveFile* owner, std::uint32_t id,
                                                          std::uint32_t size) {
    switch (id) {
    case AifCommonChunk::ID:
        return std::make_unique<AifCommonChunk>(owner, size);
    case AifSoundChunk::ID:
        return std::make_unique<AifSoundChunk>(owner, size);
    case AifInstrumentChunk::ID:
        return std::make_unique<AifInstrumentChunk>(owner);
    case AifMarkerChunk::ID:
        return std::make_unique<AifMarkerChunk>(owner);
    default:
        return nullptr;
    }
}

} // namespace ContSrv_vst_rack_qx
