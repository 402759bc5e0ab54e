#include "contsrv/samples/GenericWaveFile.h"

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Endian.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ContSrv_vst_rack_qx {

namespace {

void reverseEach(unsigned char* bytes, std::uint32_t size, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        std::reverse(bytes + i * size, bytes + (i + 1) * size);
    }
}

} // namespace

GenericWaveFile::GenericWaveFile(char const* name, unsigned int mode, std::uint32_t requestId)
    : DataFile(name, mode), mRequestId(requestId) {}

GenericWaveFile::~GenericWaveFile() = default;

std::uint32_t GenericWaveFile::getImageDataSize() const {
    return 0;
}
bool GenericWaveFile::isLoadableFormat() const {
    return true;
}
std::uint8_t GenericWaveFile::getNoteLow() const {
    return 0;
}
std::uint8_t GenericWaveFile::getNoteHigh() const {
    return 127;
}
std::uint8_t GenericWaveFile::getVelocityLow() const {
    return 0;
}
std::uint8_t GenericWaveFile::getVelocityHigh() const {
    return 127;
}
std::uint8_t GenericWaveFile::getVolume() const {
    return 127;
}
std::uint8_t GenericWaveFile::getPan() const {
    return 64;
}
std::uint8_t GenericWaveFile::getCenterNote() const {
    return 60;
}
std::uint8_t GenericWaveFile::getCoarseTune() const {
    return 64;
}
std::uint8_t GenericWaveFile::getFineTune() const {
    return 64;
}
std::uint16_t GenericWaveFile::getSampleBlockCount() const {
    return 0;
}
std::uint16_t GenericWaveFile::getBitsPerSample() const {
    return 0;
}
std::uint32_t GenericWaveFile::getSampleRate() const {
    return 0;
}
GenericWaveFile::LoopType GenericWaveFile::getLoopType() const {
    return LoopType_Off;
}
std::uint32_t GenericWaveFile::getLoopStartPoint() const {
    return 0;
}
std::uint32_t GenericWaveFile::getLoopEndPoint() const {
    return getSampleLength();
}
std::uint32_t GenericWaveFile::getSampleLength() const {
    return 0;
}

void GenericWaveFile::setNoteLow(std::uint8_t) {}
void GenericWaveFile::setNoteHigh(std::uint8_t) {}
void GenericWaveFile::setVelocityLow(std::uint8_t) {}
void GenericWaveFile::setVelocityHigh(std::uint8_t) {}
void GenericWaveFile::setVolume(std::uint8_t) {}
void GenericWaveFile::setPan(std::uint8_t) {}
void GenericWaveFile::setCenterNote(std::uint8_t) {}
void GenericWaveFile::setCoarseTune(std::uint8_t) {}
void GenericWaveFile::setFineTune(std::uint8_t) {}
void GenericWaveFile::setSampleBlockCount(std::uint16_t) {}
void GenericWaveFile::setBitsPerSample(std::uint16_t) {}
void GenericWaveFile::setSampleRate(std::uint32_t) {}
void GenericWaveFile::setLoopType(LoopType) {}
void GenericWaveFile::setLoopStartPoint(std::uint32_t) {}
void GenericWaveFile::setLoopEndPoint(std::uint32_t) {}
void GenericWaveFile::setSampleLength(std::uint32_t) {}

std::uint32_t GenericWaveFile::getEndian() const {
    return Endian::Big;
}

std::uint32_t GenericWaveFile::getImageEndian() const {
    return getEndian();
}

std::uint32_t GenericWaveFile::initImageReadWrite() {
    mImageRemaining = getImageDataSize();
    return mImageRemaining;
}

bool GenericWaveFile::isFirstImage() const {
    return mImageRemaining == getImageDataSize();
}

std::uint32_t GenericWaveFile::readImage(void* buffer, std::uint32_t& bytes) {
    if (isFirstImage()) {
        std::uint32_t const result = seekImageDataTop();
        if (result != ContSrvResult_Success) {
            bytes = 0;
            return result;
        }
    }
    return readImageData(buffer, bytes);
}

template <typename Buffer, typename Transfer>
std::uint32_t GenericWaveFile::transferImagePiece(Buffer buffer, std::uint32_t& bytes,
                                                  Transfer transfer) {
    if (mImageRemaining == 0) {
        bytes = 0;
        return ContSrvResult_Success;
    }
    std::uint32_t const sampleSize = getImageOneSampleSize();
    if (sampleSize == 0) {
        bytes = 0;
        return ContSrvResult_BadArgument;
    }
    bytes = std::min(bytes, mImageRemaining);
    bytes -= bytes % sampleSize;
    std::uint32_t const result = transfer(buffer, bytes);
    if (result != ContSrvResult_Success) {
        bytes = 0;
        return result;
    }
    mImageRemaining -= bytes;
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::readImageData(void* buffer, std::uint32_t& bytes) {
    return transferImagePiece(buffer, bytes, [this](void* to, std::uint32_t n) {
        std::uint32_t const result = readRaw(to, n, ContSrvResult_BadFormat);
        std::uint32_t const sampleSize = getImageOneSampleSize();
        if (result == ContSrvResult_Success && sampleSize > 1 && getImageEndian() != getEndian()) {
            reverseEach(static_cast<unsigned char*>(to), sampleSize, n / sampleSize);
        }
        return result;
    });
}

std::uint32_t GenericWaveFile::writeImage(void const* buffer, std::uint32_t& bytes) {
    bool const first = isFirstImage();
    if (first) {
        std::uint32_t const result = writeDataBeforeImage();
        if (result != ContSrvResult_Success) {
            bytes = 0;
            return result;
        }
        if (mImageRemaining == 0) {
            // An empty image completes at once: without this the chunks that follow the
            // samples would never be written and the header would promise missing bytes.
            bytes = 0;
            return writeDataAfterImage();
        }
    }
    std::uint32_t const result = writeImageData(buffer, bytes);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (bytes != 0 && mImageRemaining == 0) {
        return writeDataAfterImage();
    }
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::writeImageData(void const* buffer, std::uint32_t& bytes) {
    return transferImagePiece(
        buffer, bytes, [this](void const* from, std::uint32_t n) { return writeRaw(from, n); });
}

std::uint32_t GenericWaveFile::readValues(void* buffer, std::uint32_t size, std::uint32_t count) {
    if (size != 1 && size != 2 && size != 4) {
        return ContSrvResult_BadArgument;
    }
    std::uint32_t const result = readRaw(buffer, size * count, ContSrvResult_BadFormat);
    if (result != ContSrvResult_Success) {
        return result;
    }
    bool const fileLittle = getEndian() == Endian::Little;
    if (size > 1 && fileLittle != (std::endian::native == std::endian::little)) {
        reverseEach(static_cast<unsigned char*>(buffer), size, count);
    }
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::writeValues(void const* buffer, std::uint32_t size,
                                           std::uint32_t count) {
    if (size != 1 && size != 2 && size != 4) {
        return ContSrvResult_BadArgument;
    }
    bool const fileLittle = getEndian() == Endian::Little;
    bool const swap = size > 1 && fileLittle != (std::endian::native == std::endian::little);
    auto const* in = static_cast<unsigned char const*>(buffer);
    for (std::uint32_t i = 0; i < count; ++i) {
        unsigned char value[4];
        std::memcpy(value, in + i * size, size);
        if (swap) {
            reverseEach(value, size, 1);
        }
        std::uint32_t const result = writeRaw(value, size);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::getImageOneSampleSize() const {
    return (getBitsPerSample() & 0xFFF8u) / 8;
}

std::uint32_t GenericWaveFile::getImageSampleCount(std::uint32_t bytes) const {
    std::uint32_t const sampleSize = getImageOneSampleSize();
    return sampleSize == 0 ? 0 : bytes / sampleSize;
}

std::uint32_t GenericWaveFile::readRaw(void* buffer, std::uint32_t bytes,
                                       std::uint32_t shortResult) {
    if (fread(buffer, bytes, static_cast<_ContSrvResult>(shortResult)) != bytes) {
        return getResult();
    }
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::writeRaw(void const* buffer, std::uint32_t bytes) {
    if (!isOpen() || isFixed()) {
        setResult(ContSrvResult_InvalidArgument);
        return ContSrvResult_InvalidArgument;
    }
    if (fwrite(buffer, bytes) != bytes) {
        return getResult();
    }
    return ContSrvResult_Success;
}

std::uint32_t GenericWaveFile::seekRaw(std::int64_t offset, int whence) {
    return fseek(offset, whence) ? ContSrvResult_Success : getResult();
}

} // namespace ContSrv_vst_rack_qx
