/*
 * Maps generic sample properties, such as key range, loop and sample rate, onto fields of RIFF
 * WAVE chunks held by the base class. A file opened for reading is scanned in the constructor,
 * after which the getters can answer. Getters are const and fall back to the default chunk
 * members, while setters use the non-const accessors, which create a missing chunk. The overrides
 * near the end give the base class the WAVE identifiers, the chunk order and a factory for chunk
 * objects.
 */
#include "contsrv/samples/WavFile.h"

#include "contsrv/files/Endian.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/samples/FineTune.h"
#include "contsrv/samples/SampleVolume.h"

#include <array>

namespace ContSrv_vst_rack_qx {

namespace {

// Served by position through indexToChunkID. A WAVE file needs its format chunk ahead of the data
// chunk, so keep those two in this order.
constexpr std::array<std::uint32_t, 4> kChunkOrder = {WavFormatChunk::ID, WavFile::DataChunkID,
                                                      WavInstrumentChunk::ID, WavSamplerChunk::ID};

} // namespace

WavFile::WavFile(char const* name, unsigned int mode, std::uint32_t requestId)
    : RiffWaveFile(name, mode, requestId), mDefaultFormat(this, 0), mDefaultInstrument(this),
      mDefaultSampler(this) {
    // The scan starts here because a virtual call made during the base constructor would not reach
    // createChunk and the other overrides of this class. The default chunks are already built at
    // this point.
    if (mode == OpenMode_Read) {
        scan();
    }
}

WavFile::~WavFile() = default;

bool WavFile::isLoadableFormat() const {
    return getFormatChunk().getSampleFormat() == WavFormatChunk::FormatTag_Pcm;
}

std::uint8_t WavFile::getNoteLow() const {
    return getInstrumentChunk().lowNote;
}
std::uint8_t WavFile::getNoteHigh() const {
    return getInstrumentChunk().highNote;
}
std::uint8_t WavFile::getVelocityLow() const {
    return getInstrumentChunk().lowVelocity;
}
std::uint8_t WavFile::getVelocityHigh() const {
    return getInstrumentChunk().highVelocity;
}
// The chunk stores a signed gain, while callers work with a volume; SampleVolume converts here and
// back again in setVolume.
std::uint8_t WavFile::getVolume() const {
    return SampleVolume::fromGain(getInstrumentChunk().gain);
}
std::uint8_t WavFile::getCenterNote() const {
    return getInstrumentChunk().unshiftedNote;
}
std::uint8_t WavFile::getFineTune() const {
    return FineTune::fromCent(getInstrumentChunk().fineTune);
}
// A sample block is one channel here, so a stereo file answers 2.
std::uint16_t WavFile::getSampleBlockCount() const {
    return getFormatChunk().channels;
}
std::uint16_t WavFile::getBitsPerSample() const {
    return getFormatChunk().bitsPerSample;
}
std::uint32_t WavFile::getSampleRate() const {
    return getFormatChunk().sampleRate;
}

GenericWaveFile::LoopType WavFile::getLoopType() const {
    WavSamplerChunk const& sampler = getSamplerChunk();
    // A loop of another type is reported as no loop: sampleLoops 1 with loopType 1 gives
    // LoopType_Off.
    return sampler.sampleLoops != 0 && sampler.loopType == 0 ? LoopType_Forward : LoopType_Off;
}

std::uint32_t WavFile::getLoopStartPoint() const {
    return getSamplerChunk().loopStart;
}

// Asks the registry directly instead of using the default chunk, so a missing sampler chunk and
// one without loops both give the sample length as the end point.
std::uint32_t WavFile::getLoopEndPoint() const {
    auto const* sampler =
        static_cast<WavSamplerChunk const*>(getRegistedChunk(WavSamplerChunk::ID));
    return sampler != nullptr && sampler->sampleLoops != 0 ? sampler->loopEnd : getSampleLength();
}

// Length in samples per channel: 176400 image bytes with a sample size of 2 and 2 channels give
// 176400 / 2 / 2 = 44100.
std::uint32_t WavFile::getSampleLength() const {
    std::uint32_t const sampleSize = getImageOneSampleSize();
    std::uint32_t const channels = getSampleBlockCount();
    // Either divisor can be zero while the format is not filled in; such a file has length 0.
    if (sampleSize == 0 || channels == 0) {
        return 0;
    }
    return getImageDataSize() / sampleSize / channels;
}

void WavFile::setNoteLow(std::uint8_t value) {
    getInstrumentChunk().lowNote = value;
}
void WavFile::setNoteHigh(std::uint8_t value) {
    getInstrumentChunk().highNote = value;
}
void WavFile::setVelocityLow(std::uint8_t value) {
    getInstrumentChunk().lowVelocity = value;
}
void WavFile::setVelocityHigh(std::uint8_t value) {
    getInstrumentChunk().highVelocity = value;
}
void WavFile::setVolume(std::uint8_t value) {
    getInstrumentChunk().gain = static_cast<std::int8_t>(SampleVolume::toGain(value));
}
void WavFile::setCenterNote(std::uint8_t value) {
    getInstrumentChunk().unshiftedNote = value;
}
void WavFile::setFineTune(std::uint8_t value) {
    getInstrumentChunk().fineTune = FineTune::toCent(value);
}

// Each format setter recomputes from the values the other two left, so the last call works with
// the final ones. At 44100 Hz and 16 bits, value 2 gives a block align of 16 / 8 * 2 = 4 and
// 176400 bytes per second.
void WavFile::setSampleBlockCount(std::uint16_t value) {
    WavFormatChunk& format = getFormatChunk();
    format.channels = value;
    format.blockAlign = static_cast<std::uint16_t>(format.bitsPerSample / 8 * value);
    format.averageBytesPerSecond = format.sampleRate * value * format.bitsPerSample / 8;
}

void WavFile::setBitsPerSample(std::uint16_t value) {
    WavFormatChunk& format = getFormatChunk();
    format.bitsPerSample = value;
    format.blockAlign = static_cast<std::uint16_t>(value / 8 * format.channels);
    format.averageBytesPerSecond = format.sampleRate * (value / 8) * format.channels;
}

// Block align does not depend on the rate, so it stays as it is.
void WavFile::setSampleRate(std::uint32_t value) {
    WavFormatChunk& format = getFormatChunk();
    format.sampleRate = value;
    format.averageBytesPerSecond = format.channels * (format.bitsPerSample / 8u) * value;
}

// The chunk size has to follow the loop count, since the loop record takes part in the chunk only
// when there is a loop. Switching the loop off does not write loopStart or loopEnd.
void WavFile::setLoopType(LoopType value) {
    WavSamplerChunk& sampler = getSamplerChunk();
    if (value == LoopType_Forward) {
        sampler.sampleLoops = 1;
        sampler.loopType = 0;
        sampler.setSize(WavSamplerChunk::SizeWithLoop);
    } else {
        sampler.sampleLoops = 0;
        sampler.setSize(WavSamplerChunk::SizeWithoutLoop);
    }
}

void WavFile::setLoopStartPoint(std::uint32_t value) {
    getSamplerChunk().loopStart = value;
}
// Storing an end point does not switch the loop on: getLoopEndPoint keeps answering the sample
// length until setLoopType has set a loop.
void WavFile::setLoopEndPoint(std::uint32_t value) {
    getSamplerChunk().loopEnd = value;
}

std::uint32_t WavFile::getEndian() const {
    return Endian::Little;
}

std::uint32_t WavFile::getHeaderID() const {
    return makeID("RIFF");
}
std::uint32_t WavFile::getFileType() const {
    return makeID("WAVE");
}
std::uint32_t WavFile::getDataChunkID() const {
    return DataChunkID;
}
// Zero because the sample image begins directly at the start of the data chunk's contents.
std::uint32_t WavFile::getDataChunkImageHeaderSize() const {
    return 0;
}
// Indexes 0 to 3 give a chunk; from 4 on the answer is NoChunkID, which marks the end of the
// order.
std::uint32_t WavFile::indexToChunkID(std::uint32_t index) const {
    return index < kChunkOrder.size() ? kChunkOrder[index] : NoChunkID;
}
bool WavFile::padsOddChunks() const {
    return true;
}

WavFormatChunk const& WavFile::getFormatChunk() const {
    return getRegistedChunkOr(mDefaultFormat);
}

WavInstrumentChunk const& WavFile::getInstrumentChunk() const {
    return getRegistedChunkOr(mDefaultInstrument);
}

WavSamplerChunk const& WavFile::getSamplerChunk() const {
    return getRegistedChunkOr(mDefaultSampler);
}

// Overload resolution picks this version in the setters, where the object is not const. The const
// getters get the other overload, so reading a property does not add a chunk to the file.
WavFormatChunk& WavFile::getFormatChunk() {
    return getChunkOf<WavFormatChunk>();
}

WavInstrumentChunk& WavFile::getInstrumentChunk() {
    return getChunkOf<WavInstrumentChunk>();
}

WavSamplerChunk& WavFile::getSamplerChunk() {
    return getChunkOf<WavSamplerChunk>();
}

// The format and data chunks take the size passed in, whereas the instrument and sampler chunks
// are built without it. Any other id yields null, so no object stands for that chunk. The caller
// owns the result.
std::unique_ptr<RiffWaveFile::Chunk> WavFile::createChunk(RiffWaveFile* owner, std::uint32_t id,
                                                          std::uint32_t size) {
    switch (id) {
    case WavFormatChunk::ID:
        return std::make_unique<WavFormatChunk>(owner, size);
    case DataChunkID:
        return std::make_unique<Chunk>(owner, id, size);
    case WavInstrumentChunk::ID:
        return std::make_unique<WavInstrumentChunk>(owner);
    case WavSamplerChunk::ID:
        return std::make_unique<WavSamplerChunk>(owner);
    default:
        return nullptr;
    }
}

} // namespace ContSrv_vst_rack_qx
