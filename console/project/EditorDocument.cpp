#include "console/project/EditorDocument.h"

#include "console/project/CEditorProjectFile.h"

namespace EditorDocument {

namespace {

using namespace ContSrv_vst_rack_qx;

constexpr ModelLoad kEditorFileModels[] = {{ContType_MultiModel, 0, 0, nullptr},
                                           {ContType_ArpeggioModel, 0, 0, nullptr},
                                           {ContType_VoiceModel, 0, 0, nullptr},
                                           {ContType_VoiceModeMultiModel, 0, 0, nullptr},
                                           {ContType_VoiceModeArpeggioModel, 0, 0, nullptr},
                                           {ContType_VoiceModeVoiceModel, 0, 0, nullptr},
                                           {ContType_SystemModel, 0, 0, nullptr},
                                           {ContType_MicroTuningModel, 0, 0, nullptr},
                                           {ContType_MasterModel, 0, 0, nullptr},
                                           {ContType_AudioInputModel, 0, 0, nullptr},
                                           {ContType_AssignableSwitchModel, 0, 0, nullptr},
                                           {ContType_EffectBypassModel, 0, 0, nullptr},
                                           {ContType_AdditionalMultiModel, 0, 0, nullptr}};

constexpr int kShortVoice = sizeof KoralQXVoiceModelAddData;
constexpr ModelLoad kOtherEditorFileModels[] = {
    {ContType_MultiModel, 0, 0, nullptr},
    {ContType_ArpeggioModel, 0, 0, nullptr},
    {ContType_VoiceModel, kShortVoice, -1, KoralQXVoiceModelAddData},
    {ContType_VoiceModeMultiModel, 0, 0, nullptr},
    {ContType_VoiceModeArpeggioModel, 0, 0, nullptr},
    {ContType_VoiceModeVoiceModel, kShortVoice, -1, KoralQXVoiceModelAddData},
    {ContType_MicroTuningModel, 0, 0, nullptr}};

} // namespace

constinit const Plan kEditorFile{kEditorFileModels, true, true, true, true, true, true};
constinit const Plan kOtherEditorFile{
    kOtherEditorFileModels, true, false, false, true, false, true};
constinit const Plan kVoiceFile{{}, false, false, false, false, false, false};

const Plan* planOf(J5VFile::Type type) {
    switch (type) {
    case J5VFile::KoralRackQxEditor:
        return &kEditorFile;
    case J5VFile::KoralQxEditor:
        return &kOtherEditorFile;
    case J5VFile::KoralQxHardware:
        return &kVoiceFile;
    default:
        return nullptr;
    }
}

} // namespace EditorDocument
