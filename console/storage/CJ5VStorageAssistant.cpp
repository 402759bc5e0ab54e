#include "console/storage/CJ5VStorageAssistant.h"

#include "cma/assistant/Assistant.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/project/CEditorProjectFile.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int kRequestId = 1;

// The model images of a document, in the order they are written and read.
constexpr _ContType kModelTypes[] = {
    ContType_MultiModel,          ContType_ArpeggioModel,          ContType_VoiceModel,
    ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel, ContType_VoiceModeVoiceModel,
    ContType_SystemModel,         ContType_MicroTuningModel,       ContType_MasterModel,
    ContType_AudioInputModel,     ContType_AssignableSwitchModel,  ContType_EffectBypassModel,
    ContType_AdditionalMultiModel};

// What the instrument editor's file carries; its voice images lack the last 8 bytes of ours.
struct OtherModel {
    _ContType type;
    bool shortVoice;
};
constexpr OtherModel kOtherModelTypes[] = {{ContType_MultiModel, false},
                                           {ContType_ArpeggioModel, false},
                                           {ContType_VoiceModel, true},
                                           {ContType_VoiceModeMultiModel, false},
                                           {ContType_VoiceModeArpeggioModel, false},
                                           {ContType_VoiceModeVoiceModel, true},
                                           {ContType_MicroTuningModel, false}};

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

// Done, or nothing there to do.
bool doneOrNone(unsigned int result) {
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument;
}

// Opens the document and checks it before the voices go; then its voices replace the work area's,
// multi 0 becomes current and rest(file) loads what else the kind of document carries.
template <typename Rest>
bool loadDocument(Server* server, Work* work, CMA_vst_rack_qx::Assistant* assistant,
                  CBridgeToIMemAPI* bridge, Data& data, Rest rest) {
    if (!server || !work)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(&data, OpenMode_Read, server->getProjectFileHost(), kRequestId, result,
                            assistant, bridge);
    if (!done(result) || !doneOrNone(work->removeContent(ContType_Voice, ContentNumber_All)) ||
        !doneOrNone(file.loadVoiceData()))
        return false;
    server->overwriteConfiguration(ContType_Voice, true);
    return done(work->setCurrentMultiNumber(ContType_MultiTemplate, 0)) && rest(file);
}

} // namespace

CJ5VStorageAssistant::CJ5VStorageAssistant(Server* contentServer,
                                           CMA_vst_rack_qx::Assistant* modelAssistant,
                                           ModelServiceIMemAPI_vst_rack_qx* api)
    : server(contentServer), assistant(modelAssistant),
      bridge(std::make_unique<CBridgeToIMemAPI>(api)) {}

CJ5VStorageAssistant::~CJ5VStorageAssistant() = default;

bool CJ5VStorageAssistant::removeAllVoices() {
    Work* work = assistant ? assistant->getWork() : nullptr;
    return work && doneOrNone(work->removeContent(ContType_Voice, ContentNumber_All));
}

bool CJ5VStorageAssistant::getJ5VEditorFileData(Data& out, Work*,
                                                const std::vector<char>& editorData) {
    if (!server)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    // The container is written into out when the file object goes, whatever failed before.
    CEditorProjectFile file(&out, OpenMode_Write, server->getProjectFileHost(), kRequestId, result,
                            assistant, bridge.get());
    if (!done(result))
        return false;
    std::vector<_ContentInfo> voices;
    server->getContentInfoList(ContType_Voice, voices);
    if (!done(file.saveContentData(ContType_Voice, voices)))
        return false;
    for (_ContType type : kModelTypes)
        if (!done(file.saveModelData(type)))
            return false;
    if (!done(file.saveEditorData(editorData)))
        return false;
    std::vector<char> favorites;
    bridge->getFavoriteData(favorites);
    return done(file.saveFavoriteData(favorites));
}

bool CJ5VStorageAssistant::setJ5VEditorFileData(Data& data, Work* work,
                                                std::vector<char>& editorData) {
    return loadDocument(server, work, assistant, bridge.get(), data, [&](CEditorProjectFile& file) {
        for (_ContType type : kModelTypes)
            if (!done(file.loadModelData(type, 0, 0, nullptr)))
                return false;
        if (!done(file.loadEditorData(editorData)))
            return false;
        std::vector<char> favorites;
        if (!done(file.loadFavoriteData(favorites)))
            return false;
        return bridge->setFavoriteData(favorites);
    });
}

bool CJ5VStorageAssistant::setOtherJ5VEditorFileData(Data& data, Work* work,
                                                     std::vector<char>& editorData,
                                                     J5VFile::Type type) {
    return loadDocument(server, work, assistant, bridge.get(), data, [&](CEditorProjectFile& file) {
        // Another editor's models are read from the instrument editor's file only.
        if (type != J5VFile::KoralQxEditor)
            return false;
        for (const OtherModel& model : kOtherModelTypes) {
            const unsigned int loaded =
                model.shortVoice ? file.loadModelData(model.type, sizeof KoralQXVoiceModelAddData,
                                                      -1, KoralQXVoiceModelAddData)
                                 : file.loadModelData(model.type, 0, 0, nullptr);
            if (!done(loaded))
                return false;
        }
        return done(file.loadEditorData(editorData));
    });
}
