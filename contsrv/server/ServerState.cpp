#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/waveform/WaveformData.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>
#include <memory>

// Small requests about contents and the server's state: the favourite file, keybank lists, the
// sizes of the content areas, the current multi, the voice sums, the ends of MIDI-file
// transfers, the last sample voice, the load/save flag and system alerts.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;
using namespace ServerReply;

namespace {

std::uint32_t storedWord(std::uint8_t const* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// One keybank-list element from the keybank's stored bytes; every byte takes a word's slot.
void writeKeybankElement(MemoryHolder& reply, WaveformData::Keybank const& keybank) {
    std::uint8_t bytes[WaveformData::KeybankSize] = {};
    keybank.toBytes(bytes);
    for (unsigned int at : {0u, 1u, 2u, 3u, 8u, 11u}) {
        reply.writeU8(bytes[at]);
    }
    reply.writeU32(storedWord(bytes + 32));
    reply.writeU32(storedWord(bytes + 48));
    reply.writeU8(bytes[6] & 1);
    reply.writeU8((bytes[6] >> 1) & 1);
}

void answerKeybankFailure(MemoryHolder& reply, unsigned int result) {
    reply.clear();
    reply.writeU32(result);
    reply.writeU16(0);
    reply.writeU16(0);
}

} // namespace

void Server::overwriteFavoriteFile() {
    if (model == nullptr) {
        return;
    }
    const std::string path = workDirectory + "favorite.fvt";
    DataFile file(path.c_str(), OpenMode_Write);
    Data* data = file.openData();
    if (data == nullptr) {
        return;
    }
    PresetContentsTable& voices = model->presetVoices;
    for (unsigned int i = 0; i < voices.getElementSum(); ++i) {
        _PresetContentInfo element{};
        voices.get(element, i, false);
        const auto flag = static_cast<std::uint8_t>(element.favoriteFlag & 0xFF);
        data->write(&flag, 1);
    }
    file.closeData(data);
}

void Server::requestKeybankList(MemoryHolder& request, MemoryHolder* reply) {
    if (reply == nullptr) {
        return;
    }
    const std::uint32_t number = u32(request);
    if (getContentId(ContType_Waveform, number) == ModelSrv_vst_rack_qx::ModelPartId_Void) {
        answerKeybankFailure(*reply, ContSrvResult_BadArgument);
        return;
    }
    std::string path;
    getWorkDirectory(path, ContType_Waveform);
    if (const unsigned int named = getFilename(ContType_Waveform, number, path);
        named != ContSrvResult_Success) {
        answerKeybankFailure(*reply, named);
        return;
    }
    File file(path.c_str(), OpenMode_Read);
    std::unique_ptr<WaveformData> waveform;
    if (file.isOpen()) {
        const std::uint64_t size = file.getSize();
        if (size <= 0xFFFFFFFFu - 28) {
            waveform.reset(file.makeData<WaveformData>(static_cast<unsigned int>(size), 0, 0));
        }
    }
    if (waveform == nullptr) {
        answerKeybankFailure(*reply,
                             file.getResult() != 1 ? file.getResult() : ContSrvResult_BadFormat);
        return;
    }
    const std::uint32_t count = waveform->getKeybankSum();
    reply->clear();
    reply->writeU32(1);
    reply->writeU16(static_cast<std::uint16_t>(count));
    reply->writeU16(waveform->getPitchOffsetTableNumber());
    for (std::uint32_t i = 0; i < count; ++i) {
        WaveformData::Keybank keybank;
        // A count that promises more keybanks than the file holds lists the ones present.
        if (waveform->getKeybank(keybank, i) != ContSrvResult_Success) {
            break;
        }
        writeKeybankElement(*reply, keybank);
    }
}

void Server::requestContentsSize(MemoryHolder& request, MemoryHolder* reply) {
    const auto type = static_cast<_ContType>(u32(request));
    const unsigned int capacity = getContentsCapacity(type);
    if (capacity == 0) {
        answer(reply, {ContSrvResult_BadArgument, 0, 0});
        return;
    }
    std::string directory = workDirectory;
    unsigned int size = getContentsSize(type, directory);
    // Patterns and songs share their memory.
    if (type == ContType_Pattern || type == ContType_Song) {
        directory = workDirectory;
        size +=
            getContentsSize(type == ContType_Pattern ? ContType_Song : ContType_Pattern, directory);
    }
    answer(reply, {size != 0 ? 1u : ContSrvResult_BadArgument, std::min(size, capacity), capacity});
}

void Server::setCurrentMultiNumber(MemoryHolder& request, MemoryHolder* reply) {
    const std::uint32_t type = u32(request);
    const std::uint32_t number = u32(request);
    unsigned int result = ContSrvResult_BadArgument;
    switch (type) {
    case ContType_MultiTemplate:
        result = setCurrentMultiNumber(number);
        break;
    case ContType_Pattern:
        result = setCurrentPatternNumber(number);
        break;
    case ContType_Song:
        result = setCurrentSongNumber(number);
        break;
    case ContType_PresetSong:
        result = setCurrentPresetSongNumber(number);
        break;
    case ContType_PresetMultiTemplate:
        result = setCurrentPresetMultiNumber(number);
        break;
    case ContType_InitialMultiTemplate:
        result = setCurrentInitialMultiNumber(number);
        break;
    default:
        break;
    }
    answer(reply, {result});
}

void Server::getSequencerVoiceSum(MemoryHolder&, MemoryHolder* reply) {
    unsigned int mixing = 0;
    unsigned int sample = 0;
    const unsigned int result = getSequencerVoiceSum(mixing, sample, ContentNumber_All);
    answer(reply, {result, sample, mixing});
}

void Server::finishSmfSave(MemoryHolder& request) {
    const std::uint32_t client = u32(request);
    const std::uint32_t id = u32(request);
    const auto result = static_cast<_ContSrvResult>(u32(request));
    sendSaveProgress(client, id,
                     result == ContSrvResult_Success ? ProgressValue_End : ProgressValue_ErrorEnd,
                     result, false);
}

void Server::finishSmfLoad(MemoryHolder& request) {
    const std::uint32_t client = u32(request);
    const std::uint32_t id = u32(request);
    const auto result = static_cast<_ContSrvResult>(u32(request));
    sendLoadProgress(client, id,
                     result == ContSrvResult_Success ? ProgressValue_End : ProgressValue_ErrorEnd,
                     result, ContentNumber_Void, false);
}

void Server::setLastSampleVoice(MemoryHolder& request) {
    lastSampleVoice = u32(request);
}

void Server::requestLastSampleVoice(MemoryHolder&, MemoryHolder* reply) {
    answer(reply, {lastSampleVoice});
}

void Server::requestLoadSaveFlag(MemoryHolder&, MemoryHolder* reply) {
    if (reply != nullptr) {
        reply->clear();
        reply->writeU8(runningSet.empty() ? 0 : 1);
    }
}

void Server::catchSystemAlert(MemoryHolder& request) {
    if (text(request) == "usb_overcurrent") {
        setMessageId(3);
    }
}

void Server::checkCopyVoiceInMultiStore(char const* sender) {
    sendClientPort(getClientPortIndex(sender ? sender : ""), EvtTyp_CheckCopyVoiceInMultiStore,
                   nullptr, nullptr, EvtBehave_Void);
}

} // namespace ContSrv_vst_rack_qx
