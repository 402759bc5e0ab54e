#include "appcs/wave/GenericWaveSaveLoader.h"

#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentInfo.h"
#include "contsrv/files/Endian.h"
#include "contsrv/samples/GenericWaveFile.h"
#include "contsrv/server/Server.h"

#include <cmath>
#include <cstring>
#include <new>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::uint16_t playableBits = 16;
constexpr std::uint32_t longestSample = 0xFFFFFF;
constexpr unsigned int sampleBytes = 2;

} // namespace

// The interleaved frames of one block of a stereo transfer and its two separated channels.
struct GenericWaveSaveLoader::StereoBuffers {
    std::unique_ptr<std::uint8_t[]> frames = createTempBuffer(TemporaryBufferSize_Stereo);
    std::unique_ptr<std::uint8_t[]> left = createTempBuffer(TemporaryBufferSize_Channel);
    std::unique_ptr<std::uint8_t[]> right = createTempBuffer(TemporaryBufferSize_Channel);
    bool made() const { return frames && left && right; }
};

GenericWaveSaveLoader::GenericWaveSaveLoader(Server& server)
    : server_(server), progressMax_(ProgressValue_End) {}

GenericWaveSaveLoader::~GenericWaveSaveLoader() = default;

unsigned int GenericWaveSaveLoader::checkPlayableWaveFile(const GenericWaveFile& file) {
    if (file.getBitsPerSample() != playableBits) {
        return ContSrvResult_BadFormat;
    }
    if (file.getSampleLength() > longestSample) {
        return ContSrvResult_SampleTooLong;
    }
    return ContSrvResult_Success;
}

unsigned int GenericWaveSaveLoader::load(unsigned int clientIndex, GenericWaveFile& file,
                                         unsigned int leftWaveId, unsigned int rightWaveId,
                                         unsigned int progressMax) {
    const unsigned int playable = checkPlayableWaveFile(file);
    if (playable != ContSrvResult_Success) {
        return playable;
    }
    setupProgress(ProcessType_Load, progressMax);
    file.initImageReadWrite();
    return isStereoWaveFile(file) ? loadStereo(clientIndex, file, leftWaveId, rightWaveId)
                                  : loadMono(clientIndex, file, leftWaveId);
}

unsigned int GenericWaveSaveLoader::save(unsigned int clientIndex, unsigned int leftWaveId,
                                         unsigned int rightWaveId, GenericWaveFile& file,
                                         unsigned int progressMax) {
    setupProgress(ProcessType_Save, progressMax);
    file.initImageReadWrite();
    return isStereoWaveFile(file) ? saveStereo(clientIndex, file, leftWaveId, rightWaveId)
                                  : saveMono(clientIndex, file, leftWaveId);
}

unsigned int GenericWaveSaveLoader::loadMono(unsigned int clientIndex, GenericWaveFile& file,
                                             unsigned int waveId) {
    const auto buffer = createTempBuffer(TemporaryBufferSize_Mono);
    if (!buffer) {
        return ContSrvResult_NoSpace;
    }
    for (unsigned int offset = 0; !isCanceled(file);) {
        std::uint32_t bytes = TemporaryBufferSize_Mono;
        const unsigned int read = file.readImage(buffer.get(), bytes);
        if (read != ContSrvResult_Success) {
            return read;
        }
        if (bytes == 0) {
            break;
        }
        const unsigned int sent =
            writeImageToMemory(buffer.get(), waveId, offset, bytes, file.getEndian());
        if (sent != ContSrvResult_Success) {
            return sent;
        }
        reportProgress(clientIndex, file);
        offset += bytes;
    }
    return ContSrvResult_Success;
}

unsigned int GenericWaveSaveLoader::loadStereo(unsigned int clientIndex, GenericWaveFile& file,
                                               unsigned int leftWaveId, unsigned int rightWaveId) {
    const StereoBuffers buffers;
    if (!buffers.made()) {
        return ContSrvResult_NoSpace;
    }
    std::uint8_t* const frames = buffers.frames.get();
    std::uint8_t* const left = buffers.left.get();
    std::uint8_t* const right = buffers.right.get();
    for (unsigned int offset = 0; !isCanceled(file);) {
        std::uint32_t bytes = TemporaryBufferSize_Stereo;
        const unsigned int read = file.readImage(frames, bytes);
        if (read != ContSrvResult_Success) {
            return read;
        }
        if (bytes == 0) {
            break;
        }
        const unsigned int half = bytes / 2;
        separateStereoImage(left, right, frames, bytes);
        unsigned int sent = writeImageToMemory(left, leftWaveId, offset, half, file.getEndian());
        if (sent == ContSrvResult_Success) {
            sent = writeImageToMemory(right, rightWaveId, offset, half, file.getEndian());
        }
        if (sent != ContSrvResult_Success) {
            return sent;
        }
        reportProgress(clientIndex, file);
        offset += half;
    }
    return ContSrvResult_Success;
}

unsigned int GenericWaveSaveLoader::saveMono(unsigned int clientIndex, GenericWaveFile& file,
                                             unsigned int waveId) {
    const std::uint32_t size = file.getImageDataSize();
    const auto buffer = createTempBuffer(TemporaryBufferSize_Mono);
    if (!buffer) {
        return ContSrvResult_NoSpace;
    }
    if (size == 0 && !isCanceled(file)) {
        // A sample of no frames is still a whole file: its chunks are written by the first
        // write, which without this would never come, leaving the file empty.
        std::uint32_t bytes = 0;
        return file.writeImage(buffer.get(), bytes);
    }
    for (unsigned int offset = 0; offset < size && !isCanceled(file);) {
        unsigned int result = readImageFromMemory(buffer.get(), waveId, offset,
                                                  TemporaryBufferSize_Mono, file.getEndian());
        std::uint32_t bytes = TemporaryBufferSize_Mono;
        if (result == ContSrvResult_Success) {
            result = file.writeImage(buffer.get(), bytes);
        }
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (bytes == 0) {
            break;
        }
        reportProgress(clientIndex, file);
        offset += TemporaryBufferSize_Mono;
    }
    return ContSrvResult_Success;
}

unsigned int GenericWaveSaveLoader::saveStereo(unsigned int clientIndex, GenericWaveFile& file,
                                               unsigned int leftWaveId, unsigned int rightWaveId) {
    const StereoBuffers buffers;
    if (!buffers.made()) {
        return ContSrvResult_NoSpace;
    }
    std::uint8_t* const frames = buffers.frames.get();
    std::uint8_t* const left = buffers.left.get();
    std::uint8_t* const right = buffers.right.get();
    for (unsigned int offset = 0; !isCanceled(file);) {
        unsigned int result = readImageFromMemory(left, leftWaveId, offset,
                                                  TemporaryBufferSize_Channel, file.getEndian());
        if (result == ContSrvResult_Success) {
            result = readImageFromMemory(right, rightWaveId, offset, TemporaryBufferSize_Channel,
                                         file.getEndian());
        }
        std::uint32_t bytes = TemporaryBufferSize_Stereo;
        if (result == ContSrvResult_Success) {
            mixImage(frames, left, right, TemporaryBufferSize_Channel);
            result = file.writeImage(frames, bytes);
        }
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (bytes == 0) {
            break;
        }
        reportProgress(clientIndex, file);
        offset += TemporaryBufferSize_Channel;
    }
    return ContSrvResult_Success;
}

void GenericWaveSaveLoader::setupProgress(ProcessType type, unsigned int progressMax) {
    processType_ = type;
    progressMax_ = progressMax;
}

bool GenericWaveSaveLoader::isCanceled(const GenericWaveFile& file) const {
    return server_.getCancelFlag(file.getRequestId());
}

bool GenericWaveSaveLoader::isStereoWaveFile(const GenericWaveFile& file) {
    return file.getSampleBlockCount() == 2;
}

std::uint16_t GenericWaveSaveLoader::getSample(const std::uint8_t* buffer, unsigned int byteIndex) {
    std::uint16_t value = 0;
    std::memcpy(&value, buffer + byteIndex, sizeof value);
    return value;
}

void GenericWaveSaveLoader::setSample(std::uint8_t* buffer, unsigned int byteIndex,
                                      std::uint16_t value) {
    std::memcpy(buffer + byteIndex, &value, sizeof value);
}

void GenericWaveSaveLoader::mixImage(std::uint8_t* out, const std::uint8_t* left,
                                     const std::uint8_t* right, unsigned int byteCount) {
    for (unsigned int i = 0; i + sampleBytes <= byteCount; i += sampleBytes) {
        setSample(out, 2 * i, getSample(left, i));
        setSample(out, 2 * i + sampleBytes, getSample(right, i));
    }
}

void GenericWaveSaveLoader::separateStereoImage(std::uint8_t* left, std::uint8_t* right,
                                                const std::uint8_t* in, unsigned int byteCount) {
    for (unsigned int i = 0; i + 2 * sampleBytes <= byteCount; i += 2 * sampleBytes) {
        setSample(left, i / 2, getSample(in, i));
        setSample(right, i / 2, getSample(in, i + sampleBytes));
    }
}

unsigned int GenericWaveSaveLoader::readImageFromMemory(std::uint8_t* buffer, unsigned int waveId,
                                                        unsigned int offset, unsigned int size,
                                                        unsigned int endian) {
    const unsigned int result = server_.receiveWaveImageFromMemory(buffer, size, waveId, offset);
    if (endian != Endian::Little) {
        Endian::reverse(buffer, sampleBytes, size / sampleBytes);
    }
    return result;
}

unsigned int GenericWaveSaveLoader::writeImageToMemory(std::uint8_t* buffer, unsigned int waveId,
                                                       unsigned int offset, unsigned int size,
                                                       unsigned int endian) {
    if (endian != Endian::Little) {
        Endian::reverse(buffer, sampleBytes, size / sampleBytes);
    }
    return server_.sendWaveImageToMemory(buffer, size, waveId, offset);
}

std::unique_ptr<std::uint8_t[]> GenericWaveSaveLoader::createTempBuffer(unsigned int size) {
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]());
}

void GenericWaveSaveLoader::reportProgress(unsigned int clientIndex, const GenericWaveFile& file) {
    const double total = file.getImageDataSize();
    const double remaining = file.getRemainingImageSize();
    unsigned int value = progressMax_;
    if (total != 0 && remaining <= total) {
        value = static_cast<unsigned int>(std::floor((total - remaining) / total * progressMax_));
    }
    if (processType_ == ProcessType_Load) {
        server_.sendLoadProgress(clientIndex, file.getRequestId(), value, ContSrvResult_Success,
                                 ContentNumber_Void, true);
    } else {
        server_.sendSaveProgress(clientIndex, file.getRequestId(), value, ContSrvResult_Success,
                                 true);
    }
}

} // namespace ContSrv_vst_rack_qx
