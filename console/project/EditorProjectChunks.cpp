#include "console/project/EditorProjectChunks.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

#define KRQX_EDITOR_CHUNK_NAME(symbol, text)                                                       \
    const char* const k##symbol##ContentName = text;                                               \
    const char* const k##symbol##FileName = "::" text;

KRQX_EDITOR_CHUNK_NAME(SystemModel, "SystemModel")
KRQX_EDITOR_CHUNK_NAME(MicroTuningModel, "MicroTuningModel")
KRQX_EDITOR_CHUNK_NAME(MasterModel, "MasterModel")
KRQX_EDITOR_CHUNK_NAME(InsertionModel, "InsertionModel")
KRQX_EDITOR_CHUNK_NAME(AudioInputModel, "AudioInputModel")
KRQX_EDITOR_CHUNK_NAME(AssignableSwitchModel, "AssignableSwitchModel")
KRQX_EDITOR_CHUNK_NAME(EffectBypassModel, "EffectBypassModel")
KRQX_EDITOR_CHUNK_NAME(AdditionalMultiModel, "AdditionalMultiModel")
KRQX_EDITOR_CHUNK_NAME(MultiModel, "MultiModel")
KRQX_EDITOR_CHUNK_NAME(ArpeggioModel, "ArpeggioModel")
KRQX_EDITOR_CHUNK_NAME(VoiceModel, "VoiceModel")
KRQX_EDITOR_CHUNK_NAME(VoiceModeMultiModel, "VoiceModeMultiModel")
KRQX_EDITOR_CHUNK_NAME(VoiceModeArpeggioModel, "VoiceModeArpeggioModel")
KRQX_EDITOR_CHUNK_NAME(VoiceModeVoiceModel, "VoiceModeVoiceModel")
KRQX_EDITOR_CHUNK_NAME(EditorData, "EditorData")
KRQX_EDITOR_CHUNK_NAME(FavoriteData, "FavoriteData")

#undef KRQX_EDITOR_CHUNK_NAME

namespace EditorProjectChunks {

namespace {

using namespace ContSrv_vst_rack_qx;

constexpr SavedImage kNone = SavedImage::None;

const Chunk kChunks[] = {
    {ContType_MultiModel, kMultiModelContentName, kMultiModelFileName, 1, SavedImage::Multi, false},
    {ContType_ArpeggioModel, kArpeggioModelContentName, kArpeggioModelFileName, 1,
     SavedImage::Arpeggio, false},
    {ContType_VoiceModel, kVoiceModelContentName, kVoiceModelFileName, 16, SavedImage::Voice,
     false},
    {ContType_SystemModel, kSystemModelContentName, kSystemModelFileName, 1, kNone, false},
    {ContType_EditorData, kEditorDataContentName, kEditorDataFileName, 1, kNone, false},
    {ContType_MicroTuningModel, kMicroTuningModelContentName, kMicroTuningModelFileName, 8, kNone,
     false},
    {ContType_VoiceModeMultiModel, kVoiceModeMultiModelContentName, kVoiceModeMultiModelFileName, 1,
     SavedImage::Multi, true},
    {ContType_VoiceModeArpeggioModel, kVoiceModeArpeggioModelContentName,
     kVoiceModeArpeggioModelFileName, 1, SavedImage::Arpeggio, true},
    {ContType_VoiceModeVoiceModel, kVoiceModeVoiceModelContentName, kVoiceModeVoiceModelFileName, 1,
     SavedImage::Voice, true},
    {ContType_MasterModel, kMasterModelContentName, kMasterModelFileName, 1, kNone, false},
    {ContType_AudioInputModel, kAudioInputModelContentName, kAudioInputModelFileName, 2, kNone,
     false},
    {ContType_AssignableSwitchModel, kAssignableSwitchModelContentName,
     kAssignableSwitchModelFileName, 1, kNone, false},
    {ContType_EffectBypassModel, kEffectBypassModelContentName, kEffectBypassModelFileName, 1,
     kNone, false},
    {ContType_AdditionalMultiModel, kAdditionalMultiModelContentName, kAdditionalMultiModelFileName,
     1, kNone, false},
    {ContType_FavoriteData, kFavoriteDataContentName, kFavoriteDataFileName, 1, kNone, false},
};

} // namespace

const Chunk* find(_ContType type) {
    for (const Chunk& chunk : kChunks)
        if (chunk.type == type)
            return &chunk;
    return nullptr;
}

bool isByteChunk(_ContType type) {
    return type == ContType_EditorData || type == ContType_FavoriteData;
}

bool usesSavedImage(const Chunk& chunk, bool voiceMode) {
    return chunk.saved != kNone && chunk.liveInVoiceMode != voiceMode;
}

ModelSrv_vst_rack_qx::ModelPart* livePart(CMA_vst_rack_qx::CoreModel* models, const Chunk& chunk,
                                          unsigned int number) {
    if (!models || number >= chunk.count)
        return nullptr;
    switch (chunk.type) {
    case ContType_MultiModel:
    case ContType_VoiceModeMultiModel:
        return models->multi();
    case ContType_ArpeggioModel:
    case ContType_VoiceModeArpeggioModel:
        return models->arpeggio();
    case ContType_VoiceModel:
    case ContType_VoiceModeVoiceModel:
        return models->voice(number);
    case ContType_SystemModel:
        return &models->system()->system();
    case ContType_MicroTuningModel:
        return models->system()->microTuning(number);
    case ContType_MasterModel:
        return &models->system()->master();
    case ContType_AudioInputModel:
        return models->system()->audioInputPart(number);
    case ContType_AssignableSwitchModel:
        return &models->additional()->asgnSw;
    case ContType_EffectBypassModel:
        return &models->additional()->efSwitch;
    case ContType_AdditionalMultiModel:
        return &models->additional()->multi;
    default:
        return nullptr;
    }
}

} // namespace EditorProjectChunks
