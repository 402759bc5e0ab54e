// Copying a content of the work area onto another slot of its type, with what it drags along:
// a waveform's waves, a sample voice's waveforms, a pattern's or song's companion files and
// voices.
#include "contsrv/content/ContentNames.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/files/Utility.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerCompanionFiles.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/server/ServerWaveMemory.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <deque>
#include <memory>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartId_Void;

namespace {

// Voices of multi templates, songs and patterns; bit 7 marks a mixing voice.
bool isSequencerVoice(unsigned int number) {
    return (number & ~0x7FFFu) == 0x3F8000u;
}
bool isMixingVoice(unsigned int number) {
    return (number & 0x80u) != 0;
}

void replaceFirst(std::string& path, char const* from, char const* to) {
    const std::string::size_type at = path.find(from);
    if (at != std::string::npos) {
        path.replace(at, std::char_traits<char>::length(from), to);
    }
}

// Copies a data file in whichever layer holds it: inside the in-memory store when the store
// has it (whole or not at all), otherwise on the file system.
unsigned int copyWorkAreaFile(std::string const& from, std::string const& to) {
    if (File::exists(from.c_str())) {
        File source(from.c_str(), OpenMode_Read);
        std::vector<unsigned char> bytes(source.getSize());
        if (source.fread(bytes.data(), bytes.size(), ContSrvResult_ReadError) != bytes.size()) {
            return source.getResult();
        }
        File::remove(to.c_str());
        File::setFile(to.c_str(), bytes.data(), bytes.size());
        return ContSrvResult_Success;
    }
    return Utility_vst_rack_qx::copy(from.c_str(), to.c_str());
}

// Size in KiB of a content's files (a pattern's or song's companions included), counted in
// the store when it holds the main file, else on the file system.
unsigned int contentSizeOf(Interface& service, _ContType type, std::string path) {
    if (!File::exists(path.c_str())) {
        return service.getContentSize(type, path);
    }
    std::uint64_t bytes = File::filesize(path.c_str());
    auto add = [&bytes, &path](char const* from, char const* to) {
        replaceFirst(path, from, to);
        bytes += File::filesize(path.c_str());
    };
    if (type == ContType_Pattern) {
        add(DataFileExtension_Pattern, DataFileExtension_PatternChain);
        add(DataFileExtension_PatternChain, DataFileExtension_PatternMulti);
    } else if (type == ContType_Song) {
        add(DataFileExtension_Song, DataFileExtension_SongMulti);
    }
    return static_cast<unsigned int>((bytes + 1023) / 1024);
}

// The checks a copy of a content with files starts with: the source slot must hold a content
// with a file name (15, or the name lookup's failure) whose files are not empty (21). id := the
// source's content id, size := its files in KiB; a copy onto itself answers ContSrvResult_Success
// with size 0.
unsigned int measureCopySource(Server& server, _ContType type, unsigned int source,
                               unsigned int destination, unsigned int& id, unsigned int& size) {
    size = 0;
    id = server.getContentId(type, source);
    if (id == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    std::string path;
    server.getWorkDirectory(path, type);
    const unsigned int result = server.getFilename(type, id, path);
    if (result != ContSrvResult_Success || source == destination) {
        return result;
    }
    size = contentSizeOf(server, type, path);
    return size == 0 ? ContSrvResult_NoContent : ContSrvResult_Success;
}

// The record of the content a copy starts from; 15 for an empty slot or a data file name that
// would leave the work area, else the lookup's failure. A copy onto itself (ontoItself) answers
// 1 before the name is looked at: there is nothing to do.
unsigned int readCopySource(Server& server, _ContType type, unsigned int source,
                            unsigned int destination, _ContentInfo& info, bool& ontoItself) {
    ontoItself = false;
    const unsigned int id = server.getContentId(type, source);
    if (id == ModelPartId_Void) {
        return ContSrvResult_BadArgument;
    }
    const unsigned int result = server.getContentInformation(type, id, info, false);
    if (result != ContSrvResult_Success) {
        return result;
    }
    // Clearing the destination first would destroy the source itself.
    if (source == destination) {
        ontoItself = true;
        return ContSrvResult_Success;
    }
    return isWorkAreaFileName(info.dataFileName) ? ContSrvResult_Success
                                                 : ContSrvResult_BadArgument;
}

// Registers info as a new content at destination; info gets the fresh data file name. The new
// content id, or ModelPartId_Void with failure set.
unsigned int addCopyRecord(Server& server, _ContType type, _ContentInfo& info,
                           unsigned int destination, unsigned int& failure) {
    info.dataFileName.clear();
    info.contentNumber = destination;
    _ContSrvResult added = ContSrvResult_BadArgument;
    const unsigned int newId = server.addContentInformation(type, info, added);
    failure = added;
    return newId;
}

} // namespace

void Server::copyContent(MemoryHolder* request, MemoryHolder* reply) {
    std::uint32_t type = 0;
    std::uint32_t source = 0;
    std::uint32_t destination = 0;
    unsigned int result = ContSrvResult_BadArgument;
    if (request != nullptr && request->readU32(type) && request->readU32(source) &&
        request->readU32(destination)) {
        switch (type) {
        case ContType_MultiTemplate:
        case ContType_Master:
        case ContType_Performance:
            result = copyContent(static_cast<_ContType>(type), source, destination, false);
            break;
        case ContType_Voice:
            result = copyVoiceContent(source, destination);
            break;
        case ContType_Waveform:
            result = copyWaveformContent(source, destination);
            break;
        case ContType_Pattern:
            result =
                copySongPatternContent(ContType_Pattern, VoiceType_Pattern, source, destination);
            break;
        case ContType_Song:
            result = copySongPatternContent(ContType_Song, VoiceType_Song, source, destination);
            break;
        default:
            break;
        }
    }
    ServerReply::answer(reply, {result});
}

unsigned int Server::copyContent(_ContType type, unsigned int source, unsigned int destination,
                                 bool toUndo) {
    _ContentInfo info;
    bool ontoItself = false;
    unsigned int result = readCopySource(*this, type, source, destination, info, ontoItself);
    if (result != ContSrvResult_Success || ontoItself) {
        return result;
    }
    if (toUndo) {
        moveToUndoDirectory(type, destination);
    } else {
        removeContent(type, destination);
    }
    const std::string directory = workDirectory + getSubDirectoryName(type);
    std::string from = directory + info.dataFileName;
    unsigned int failure = ContSrvResult_BadArgument;
    const unsigned int newId = addCopyRecord(*this, type, info, destination, failure);
    if (newId == ModelPartId_Void) {
        return failure;
    }
    std::string to = directory + info.dataFileName;
    result = copyWorkAreaFile(from, to);
    if (result != ContSrvResult_Success) {
        Interface::removeContent(type, newId);
        return result;
    }
    auto companion = [&](char const* ext, char const* next) {
        replaceFirst(from, ext, next);
        replaceFirst(to, ext, next);
        copyWorkAreaFile(from, to);
    };
    if (type == ContType_Pattern) {
        companion(DataFileExtension_Pattern, DataFileExtension_PatternChain);
        companion(DataFileExtension_PatternChain, DataFileExtension_PatternMulti);
    } else if (type == ContType_Song) {
        companion(DataFileExtension_Song, DataFileExtension_SongMulti);
    }
    overwriteConfiguration(type, false);
    return ContSrvResult_Success;
}

unsigned int Server::copyVoiceContent(unsigned int source, unsigned int destination) {
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waveforms;
    unsigned int result = selectVoiceWave(voices, waveforms, VoiceType_Bank, source);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (voices.size() != 1) {
        return ContSrvResult_BadArgument;
    }
    if (source == destination) {
        return ContSrvResult_Success;
    }
    bool sampleVoice = false;
    if (isSequencerVoice(source)) {
        unsigned int mixing = 0;
        unsigned int sample = 0;
        result = getSequencerVoiceSum(mixing, sample, destination);
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (isMixingVoice(source)) {
            if (mixing >= getMixingVoiceCapacity(ContType_Void)) {
                return ContSrvResult_MixingVoicesFull;
            }
        } else {
            if (sample >= getSampleVoiceCapacity(ContType_Void)) {
                return ContSrvResult_NoRoomForVoices;
            }
            sampleVoice = true;
        }
    }
    std::map<unsigned int, unsigned int> exchange;
    if (sampleVoice) {
        result = copyWaveformsToUnused(waveforms, exchange);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return copyVoiceContentExchangeWaveformNumber(source, destination, exchange, false);
}

unsigned int Server::copyWaveformsToUnused(std::vector<_ContentInfo> const& waveforms,
                                           std::map<unsigned int, unsigned int>& exchange) {
    if (waveforms.empty()) {
        return ContSrvResult_Success;
    }
    std::deque<unsigned int> unused;
    getUnusedWaveformList(unused);
    if (unused.size() < waveforms.size()) {
        return ContSrvResult_WaveformMemoryFull;
    }
    for (_ContentInfo const& waveform : waveforms) {
        const unsigned int number = unused.front();
        exchange[waveform.contentNumber] = number;
        const unsigned int result = copyWaveformContent(waveform.contentNumber, number);
        if (result != ContSrvResult_Success) {
            return result;
        }
        unused.pop_front();
    }
    return ContSrvResult_Success;
}

unsigned int
Server::copyVoiceContentExchangeWaveformNumber(unsigned int source, unsigned int destination,
                                               std::map<unsigned int, unsigned int> const& exchange,
                                               bool toUndo) {
    _ContentInfo info;
    bool ontoItself = false;
    unsigned int result =
        readCopySource(*this, ContType_Voice, source, destination, info, ontoItself);
    if (result != ContSrvResult_Success || ontoItself) {
        return result;
    }
    result = toUndo ? moveToUndoDirectory(ContType_Voice, destination)
                    : removeContent(ContType_Voice, destination);
    if (result != ContSrvResult_Success && result != ContSrvResult_BadArgument) {
        return result;
    }
    const std::string directory = workDirectory + getSubDirectoryName(ContType_Voice);
    DataFile sourceFile((directory + info.dataFileName).c_str(), OpenMode_Read);
    std::unique_ptr<Data> sourceData(sourceFile.openData());
    if (!sourceData) {
        return sourceFile.getResult();
    }
    const bool sampleVoice = isSequencerVoice(source) && !isMixingVoice(source);
    unsigned int newWaveform = ContentNumber_Void;
    if (!exchange.empty()) {
        for (std::string& related : info.relatedFiles) {
            const unsigned int old =
                getContentNumberFromFilename(ContType_Waveform, related.c_str());
            auto it = exchange.find(old);
            if (it == exchange.end()) {
                continue;
            }
            std::string renamed;
            result = createDataFilename(ContType_Waveform, it->second, renamed);
            if (result != ContSrvResult_Success) {
                return result;
            }
            related = renamed;
            if (sampleVoice) {
                newWaveform = it->second;
            }
        }
    }
    if (newWaveform != ContentNumber_Void) {
        getSampleVoiceName(info.contentName, newWaveform);
    }
    unsigned int failure = ContSrvResult_BadArgument;
    const unsigned int newId = addCopyRecord(*this, ContType_Voice, info, destination, failure);
    if (newId == ModelPartId_Void) {
        return failure;
    }
    DataFile targetFile((directory + info.dataFileName).c_str(), OpenMode_Write);
    Data* copy = targetFile.openData();
    if (copy == nullptr) {
        Interface::removeContent(ContType_Voice, newId);
        return targetFile.getResult();
    }
    copy->write(sourceData->getPayload(), sourceData->getPayloadLength());
    exchangeWaveformNumber(*copy, exchange);
    if (newWaveform != ContentNumber_Void) {
        const std::string::size_type colon = info.contentName.rfind(':');
        if (colon != std::string::npos && colon + 1 < info.contentName.size()) {
            exchangeVoiceName(*copy, info.contentName.c_str() + colon + 1);
        }
    }
    result = targetFile.closeData(copy);
    overwriteConfiguration(ContType_Voice, false);
    return result;
}

unsigned int Server::copyWaveformContent(unsigned int source, unsigned int destination) {
    unsigned int id = ModelPartId_Void;
    unsigned int size = 0;
    unsigned int result =
        measureCopySource(*this, ContType_Waveform, source, destination, id, size);
    if (result != ContSrvResult_Success || size == 0) {
        return result;
    }
    std::string work = workDirectory;
    if (std::uint64_t{getContentsSize(ContType_Waveform, work)} + size >
        getContentsCapacity(ContType_Waveform)) {
        return ContSrvResult_WaveformMemoryFull;
    }
    _ContentInfo info;
    result = getContentInformation(ContType_Waveform, id, info, false);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (!isWorkAreaFileName(info.dataFileName)) {
        return ContSrvResult_BadArgument;
    }
    const std::string directory = workDirectory + getSubDirectoryName(ContType_Waveform);
    WaveformFile sourceFile((directory + info.dataFileName).c_str(), OpenMode_Read);
    if (!sourceFile.isOpen()) {
        return ContSrvResult_InvalidArgument;
    }
    std::unique_ptr<WaveformData> sourceData = sourceFile.readWaveformData();
    if (!sourceData) {
        return sourceFile.getResult();
    }
    std::vector<ProjectFile::_WaveInfo> waves;
    result = getWaveInfoFromKeybank(*sourceData, waves);
    if (result != ContSrvResult_Success) {
        return result;
    }
    if (waveMemoryOf(waves) > getUnusedDimmSize()) {
        return ContSrvResult_NoWaveMemoryForSample;
    }
    result = removeContent(ContType_Waveform, destination);
    if (result != ContSrvResult_Success && result != ContSrvResult_NoContent) {
        return result;
    }
    unsigned int failure = ContSrvResult_BadArgument;
    const unsigned int newId = addCopyRecord(*this, ContType_Waveform, info, destination, failure);
    if (newId == ModelPartId_Void) {
        return failure;
    }
    // Waves reserved for this copy go back when it fails part-way.
    auto undo = [&](std::size_t reserved, unsigned int failure) {
        for (std::size_t i = 0; i < reserved; ++i) {
            releaseWaveId(waves[i].waveId);
        }
        Interface::removeContent(ContType_Waveform, newId);
        return failure;
    };
    for (std::size_t i = 0; i < waves.size(); ++i) {
        ProjectFile::_WaveInfo& wave = waves[i];
        const unsigned int old = wave.waveId;
        wave.waveId = getWaveId(wave.size);
        if (wave.waveId == WaveId_Void) {
            return undo(i, ContSrvResult_NoWaveMemoryForSample);
        }
        wave.waveAddress = getWaveAddress(wave.waveId);
        result = moveWaveImage(old, wave.waveId, wave.size);
        if (result != ContSrvResult_Success) {
            return undo(i + 1, result);
        }
    }
    WaveformFile targetFile((directory + info.dataFileName).c_str(), OpenMode_Write);
    if (!targetFile.isOpen()) {
        return undo(waves.size(), ContSrvResult_InvalidArgument);
    }
    std::unique_ptr<WaveformData> copy(targetFile.makeData<WaveformData>(0, 0, 0));
    if (!copy) {
        return undo(waves.size(), targetFile.getResult());
    }
    // The payload starts as a fresh common block in write mode; the copy replaces it.
    copy->setCurrentOffset(EvtSrv_vst_rack_qx::EventHeaderSize);
    copy->write(sourceData->getPayload(), sourceData->getPayloadLength());
    setWaveInfoToKeybank(*copy, waves);
    result = targetFile.closeData(copy.release());
    overwriteConfiguration(ContType_Waveform, false);
    return result;
}

unsigned int Server::copySongPatternContent(_ContType type, _VoiceType voiceType,
                                            unsigned int source, unsigned int destination) {
    unsigned int id = ModelPartId_Void;
    unsigned int size = 0;
    unsigned int result = measureCopySource(*this, type, source, destination, id, size);
    if (result != ContSrvResult_Success || size == 0) {
        return result;
    }
    std::string work = workDirectory;
    if (std::uint64_t{getContentsSize(ContType_Song, work)} + size +
            getContentsSize(ContType_Pattern, work) >
        getContentsCapacity(type)) {
        return ContSrvResult_SequenceMemoryFull;
    }
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waveforms;
    result = selectVoiceWave(voices, waveforms, voiceType, source);
    if (result != ContSrvResult_Success) {
        return result;
    }
    result = checkVoiceContentSum(voices, voiceType, destination);
    if (result != ContSrvResult_Success) {
        return result;
    }
    std::map<unsigned int, unsigned int> exchange;
    result = copyWaveformsToUnused(waveforms, exchange);
    if (result != ContSrvResult_Success) {
        return result;
    }
    unsigned int first = 0;
    unsigned int last = 0;
    getVoiceContentNumberLimit(voiceType, destination, first, last);
    result = removeVoiceContent(first, last, true);
    if (result != ContSrvResult_Success) {
        return result;
    }
    for (_ContentInfo const& voice : voices) {
        result = copyVoiceContentExchangeWaveformNumber(
            voice.contentNumber, voice.contentNumber + (destination - source) * 256u, exchange,
            true);
        if (result != ContSrvResult_Success) {
            return result;
        }
    }
    return copyContent(type, source, destination, true);
}

} // namespace ContSrv_vst_rack_qx
