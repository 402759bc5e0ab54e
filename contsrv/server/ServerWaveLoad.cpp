// Sample files into waveforms, and wave images between waves.
#include "contsrv/content/ContentEventType.h"
#include "contsrv/samples/AifFile.h"
#include "contsrv/samples/WavFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/storage/StorageArea.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <array>
#include <memory>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// The generic load formats of the sample-file request.
enum : unsigned int {
    LoadFormat_PatternSmf = 7,
    LoadFormat_SongSmf = 8,
    LoadFormat_Wav = 12,
    LoadFormat_Aiff = 13,
};

constexpr unsigned int WavePieceSize = 4096;

bool isSelector(unsigned int number) {
    return number == ContentNumber_Void || number == ContentNumber_All ||
           number == ContentNumber_Unused;
}

} // namespace

void Server::loadGenericFormat(char const* clientName, MemoryHolder* request, MemoryHolder* reply) {
    const unsigned int clientIndex = getClientPortIndex(clientName ? clientName : "");
    std::string requested;
    std::string path;
    std::uint32_t format = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    unsigned int result = ContSrvResult_BadArgument;
    const unsigned int requestId = takeRequestId();
    if (request != nullptr && EvtSrv_vst_rack_qx::Convertor::decode(*request, requested) &&
        request->readU32(format) && request->readU32(a) && request->readU32(b) &&
        request->readU32(c)) {
        result = StorageArea(storageDirectory, storageDeviceManager.get())
                     .confine(requested.c_str(), StorageArea::FinalComponent::Follow, path);
        if (result == ContSrvResult_Success) {
            switch (format) {
            case LoadFormat_PatternSmf:
                result = sendEventToMmsClientPort(EvtTyp_LoadPatternFromSmf, clientIndex, requestId,
                                                  path.c_str(), a, b);
                break;
            case LoadFormat_SongSmf:
                result = sendEventToMmsClientPort(EvtTyp_LoadSongFromSmf, clientIndex, requestId,
                                                  path.c_str(), a, ContentNumber_Void);
                break;
            case LoadFormat_Wav:
                result = queueLoadWave(clientIndex, clientName,
                                       new WavFile(path.c_str(), OpenMode_Read, requestId),
                                       requestId, a, b, c);
                break;
            case LoadFormat_Aiff:
                result = queueLoadWave(clientIndex, clientName,
                                       new AifFile(path.c_str(), OpenMode_Read, requestId),
                                       requestId, a, b, c);
                break;
            default:
                result = ContSrvResult_BadArgument;
                break;
            }
        }
    }
    ServerReply::answer(reply, {result, requestId});
}

unsigned int Server::executeLoadWave(unsigned int clientIndex, GenericWaveFile* file,
                                     unsigned int requestId, unsigned int waveform,
                                     unsigned int value2, unsigned int value3) {
    return queueLoadWave(clientIndex, nullptr, file, requestId, waveform, value2, value3);
}

unsigned int Server::queueLoadWave(unsigned int clientIndex, char const* clientName,
                                   GenericWaveFile* file, unsigned int requestId,
                                   unsigned int waveform, unsigned int value2,
                                   unsigned int value3) {
    auto item = std::make_unique<LoadWaveParameter>(
        clientIndex, clientName, file, true, WaveId_Void, WaveId_Void, waveform, value2, value3);
    if (file == nullptr) {
        return ContSrvResult_BadArgument;
    }
    const unsigned int blocks = file->getSampleBlockCount();
    if (blocks == 0) {
        return ContSrvResult_BadFormat;
    }
    if (getDimmSize() == 0) {
        return ContSrvResult_NoWaveMemory;
    }
    if (!file->isLoadableFormat()) {
        return ContSrvResult_BadFormat;
    }
    const unsigned int imageSize = file->getImageDataSize();
    if (imageSize > getUnusedDimmSize()) {
        return ContSrvResult_NoWaveMemoryForSample;
    }
    const unsigned int checked = checkLoadDestinationWaveform(waveform);
    if (checked != ContSrvResult_Success) {
        return checked;
    }
    if (blocks == 1) {
        item->firstWaveId = getWaveId(imageSize);
        if (item->firstWaveId == WaveId_Void) {
            return ContSrvResult_NoWaveMemoryForSample;
        }
    } else if (blocks == 2) {
        item->firstWaveId = getWaveId(imageSize / 2);
        if (item->firstWaveId == WaveId_Void) {
            return ContSrvResult_NoWaveMemoryForSample;
        }
        item->secondWaveId = getWaveId(imageSize / 2);
        if (item->secondWaveId == WaveId_Void) {
            // The left half alone is of no use: give it back.
            releaseWaveId(item->firstWaveId);
            return ContSrvResult_NoWaveMemoryForSample;
        }
    } else {
        return ContSrvResult_BadFormat;
    }
    queueRequest(item.release(), requestId);
    return ContSrvResult_Success;
}

unsigned int Server::checkLoadDestinationWaveform(unsigned int waveform) {
    // A selector or an empty slot: the load makes a new waveform.
    std::string path;
    if (getWaveformFileName(waveform, path) != ContSrvResult_Success) {
        return ContSrvResult_Success;
    }
    WaveformFile file(path.c_str(), OpenMode_Read);
    if (!file.isOpen()) {
        return file.getResult() != ContSrvResult_Success ? file.getResult()
                                                         : ContSrvResult_CannotOpen;
    }
    std::unique_ptr<WaveformData> data = file.readWaveformData();
    if (!data) {
        return ContSrvResult_CannotOpen;
    }
    if (data->getFreeKeybankSum() == 0) {
        return ContSrvResult_KeybankAreaFull;
    }
    // A waveform without keybanks has no keybank 0 to read its protection from: refused.
    WaveformData::Keybank first;
    const unsigned int read = data->getKeybank(first, 0);
    if (read != ContSrvResult_Success) {
        return read;
    }
    return (first.protect & 0x02) != 0 ? ContSrvResult_WaveformProtected : ContSrvResult_Success;
}

unsigned int Server::getWaveformFileName(unsigned int waveform, std::string& path) {
    if (isSelector(waveform)) {
        return ContSrvResult_BadArgument;
    }
    getWorkDirectory(path, ContType_Waveform);
    return getFilename(ContType_Waveform, waveform, path);
}

unsigned int Server::copyWaveImage(unsigned int sourceWaveId, unsigned int size,
                                   unsigned int& newWaveId, unsigned int& newWaveAddress) {
    newWaveId = getWaveId(size);
    newWaveAddress = getWaveAddress(newWaveId);
    if (newWaveId == WaveId_Void) {
        return ContSrvResult_NoWaveMemoryForSample;
    }
    return moveWaveImage(sourceWaveId, newWaveId, size);
}

unsigned int Server::moveWaveImage(unsigned int sourceWaveId, unsigned int newWaveId,
                                   unsigned int size) {
    std::array<unsigned char, WavePieceSize> piece;
    for (unsigned int offset = 0; offset < size;) {
        const unsigned int n = size - offset < WavePieceSize ? size - offset : WavePieceSize;
        unsigned int result = receiveWaveImageFromMemory(piece.data(), n, sourceWaveId, offset);
        if (result == ContSrvResult_Success) {
            result = sendWaveImageToMemory(piece.data(), n, newWaveId, offset);
        }
        if (result != ContSrvResult_Success) {
            return result;
        }
        offset += n;
    }
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
