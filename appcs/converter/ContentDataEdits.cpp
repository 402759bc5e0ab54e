// Changes made in place to content data that a conversion wrote before: the user waves of a
// voice's elements, a voice's name, and whether a multi plays user voices.
#include "appcs/converter/ContentConverter.h"

#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_rack_qx {

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
// Records of a voice between its common record and its element count: insertion, reverb,
// chorus. Records of a multi before its part count: common, reverb, chorus, insertion, master
// EQ, master effect.
constexpr unsigned int voiceRecordsBeforeElements = 3;
constexpr unsigned int multiRecordsBeforeParts = 6;
constexpr unsigned int userWaveFlagIndex = 1;
constexpr unsigned int waveNumberIndex = 0;

// Copies node's image over the record at offset at (a buffer offset) of length bytes.
void rewriteRecord(Data& data, ModelPart& node, unsigned int at, std::uint32_t length) {
    unsigned int size = 0;
    void* image = node.createMemoryImage(size, nullptr, ModelPartIndex_All);
    if (image != nullptr && size <= length) {
        std::memcpy(data.getPayload() + (at - payloadStart), image, size);
    }
    node.destroyMemoryImage(image);
}

unsigned int skipRecords(Data& data, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        if (data.read(&length) != 1) {
            return ContSrvResult_ReadError;
        }
        if (data.seek(length, 1) != 0) {
            return ContSrvResult_SeekError;
        }
    }
    return ContSrvResult_Success;
}

} // namespace

unsigned int ContentConverter_vst_rack_qx::loadRecord(Data& data, ModelPart& node,
                                                      RecordAt& record) {
    if (data.read(&record.length) != 1 || record.length > data.getRemainingLength()) {
        return ContSrvResult_ReadError;
    }
    record.at = data.currentOffset(0);
    // A record shorter than the node's image is not the node's: it is passed over.
    record.applied = record.length >= node.getMemorySize(ModelPartIndex_All);
    if (record.applied) {
        node.setMemoryImage(data.getPayload() + (record.at - payloadStart), record.length, true,
                            ModelPartIndex_All);
    }
    data.seek(record.length, 1);
    return ContSrvResult_Success;
}

unsigned int ContentConverter_vst_rack_qx::loadVoiceCommon(Data& voice, RecordAt& record) {
    if (voice.seek(payloadStart, 0) != 0) {
        return ContSrvResult_SeekError;
    }
    VoiceParameterModel& model = *models_->voice(0);
    model.initialize(VoiceParameterModel::VoiceType_Normal, true);
    return loadRecord(voice, model.common, record);
}

unsigned int ContentConverter_vst_rack_qx::exchangeWaveformNumber(
    Data& voice, const std::map<unsigned int, unsigned int>& map) {
    RecordAt record;
    // The common record carries the voice type, which decides how the elements read.
    unsigned int result = loadVoiceCommon(voice, record);
    if (result == ContSrvResult_Success) {
        result = skipRecords(voice, voiceRecordsBeforeElements);
    }
    std::uint32_t count = 0;
    if (result == ContSrvResult_Success && voice.read(&count) != 1) {
        result = ContSrvResult_ReadError;
    }
    VoiceParameterModel::ElementNode& element = *models_->voice(0)->element(0);
    // Each element consumes at least its length word, so an outsized count ends with the data.
    for (std::uint32_t i = 0; i < count && result == ContSrvResult_Success; ++i) {
        element.param8.changeCorrectType(false);
        result = loadRecord(voice, element, record);
        element.param8.changeCorrectType(true);
        unsigned char userWave = 0;
        if (result != ContSrvResult_Success || !record.applied ||
            element.param8.get(userWave, userWaveFlagIndex, false) != 1 || userWave == 0) {
            continue;
        }
        unsigned short wave = 0;
        element.param16.get(wave, waveNumberIndex, false);
        const auto mapped = map.find(wave);
        if (mapped != map.end()) {
            element.param16.set(static_cast<unsigned short>(mapped->second), waveNumberIndex,
                                false);
            rewriteRecord(voice, element, record.at, record.length);
        }
    }
    return result;
}

unsigned int ContentConverter_vst_rack_qx::exchangeVoiceName(Data& voice, const char* name) {
    if (name == nullptr) {
        return ContSrvResult_BadArgument;
    }
    RecordAt record;
    const unsigned int result = loadVoiceCommon(voice, record);
    if (result != ContSrvResult_Success || !record.applied) {
        return result == ContSrvResult_SeekError ? result : ContSrvResult_ReadError;
    }
    auto& common = models_->voice(0)->common;
    setModelVoiceNameText(name, strnlen(name, VoiceParameterModel::CommonNode::NameSize));
    rewriteRecord(voice, common, record.at, record.length);
    return ContSrvResult_Success;
}

bool ContentConverter_vst_rack_qx::isUserVoiceInPerformance(Data& multi) {
    // The user banks among the voice banks: user banks 1 to 3 and the user drum bank.
    constexpr unsigned int userBanks[] = {8, 9, 10, 14};
    if (multi.seek(payloadStart, 0) != 0) {
        return false;
    }
    MultiParameterModel& model = *models_->multi();
    model.initialize(true);
    std::uint32_t count = 0;
    if (skipRecords(multi, multiRecordsBeforeParts) != ContSrvResult_Success ||
        multi.read(&count) != 1) {
        return false;
    }
    MultiParameterModel::PartNode& part = *model.part(0);
    for (std::uint32_t i = 0; i < count; ++i) {
        RecordAt record;
        if (loadRecord(multi, part, record) != ContSrvResult_Success) {
            return false;
        }
        unsigned char msb = 0;
        unsigned char lsb = 0;
        if (!record.applied || part.voice.get(msb, 0, false) != 1 ||
            part.voice.get(lsb, 1, false) != 1) {
            continue;
        }
        const bool user = std::any_of(std::begin(userBanks), std::end(userBanks), [&](unsigned b) {
            return MultiParameterModel::voiceBankSelTable[b][0] == msb &&
                   MultiParameterModel::voiceBankSelTable[b][1] == lsb;
        });
        if (user) {
            return true;
        }
    }
    return false;
}

} // namespace ContSrv_vst_rack_qx
