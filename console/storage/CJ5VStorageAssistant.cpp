#include "console/storage/CJ5VStorageAssistant.h"

#include "cma/assistant/Assistant.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/project/CEditorProjectFile.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

#include <cstdint>
#include <span>

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int kRequestId = 1;

// How a load reads one type of model image: grown by sizeDelta bytes of bytes at position.
struct ModelLoad {
    _ContType type;
    int sizeDelta;
    int position;
    const char* bytes;
};
// An editor document's images, in the order they are written and read.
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
// What the instrument editor's file carries; its voice images lack the last 8 bytes of ours.
constexpr int kShortVoice = sizeof KoralQXVoiceModelAddData;
constexpr ModelLoad kOtherFileModels[] = {
    {ContType_MultiModel, 0, 0, nullptr},
    {ContType_ArpeggioModel, 0, 0, nullptr},
    {ContType_VoiceModel, kShortVoice, -1, KoralQXVoiceModelAddData},
    {ContType_VoiceModeMultiModel, 0, 0, nullptr},
    {ContType_VoiceModeArpeggioModel, 0, 0, nullptr},
    {ContType_VoiceModeVoiceModel, kShortVoice, -1, KoralQXVoiceModelAddData},
    {ContType_MicroTuningModel, 0, 0, nullptr}};

// What one kind of document holds besides its voices.
struct DocumentPlan {
    std::span<const ModelLoad> models;
    bool favorites;
};
constexpr DocumentPlan kEditorFile{kEditorFileModels, true};
constexpr DocumentPlan kOtherFile{kOtherFileModels, false};

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

// Done, or nothing there to do.
bool doneOrNone(unsigned int result) {
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument;
}

// Whether the whole document loads as far as the file decides it: every item inside the
// file, and every voice, image and byte item the plan reads as its load would take it.
bool wholeDocument(CEditorProjectFile& file, const DocumentPlan& plan, std::uint64_t length) {
    for (const auto& [type, info] : file.getTypes())
        for (const auto& entry : info.entries)
            if (std::uint64_t{entry.dataOffset} + entry.dataSize > length)
                return false;
    if (!doneOrNone(file.checkVoiceData()))
        return false;
    for (const ModelLoad& model : plan.models)
        if (!done(file.checkModelData(model.type, model.sizeDelta, model.position, model.bytes)))
            return false;
    return done(file.checkEditorData()) && (!plan.favorites || done(file.checkFavoriteData()));
}

// Opens the document and checks all of it before the voices go; then its voices replace the
// work area's, multi 0 becomes current, the plan's images load and rest(file) loads the
// editor data and what else the kind of document carries. A damaged document thus changes
// nothing here.
template <typename Rest>
bool loadDocument(Server* server, Work* work, CMA_vst_rack_qx::Assistant* assistant,
                  CBridgeToIMemAPI* bridge, Data& data, const DocumentPlan& plan, Rest rest) {
    if (!server || !work)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(&data, OpenMode_Read, server->getProjectFileHost(), kRequestId, result,
                            assistant, bridge);
    if (!done(result) || !wholeDocument(file, plan, data.getPayloadLength()) ||
        !doneOrNone(work->removeContent(ContType_Voice, ContentNumber_All)) ||
        !doneOrNone(file.loadVoiceData()))
        return false;
    server->overwriteConfiguration(ContType_Voice, true);
    if (!done(work->setCurrentMultiNumber(ContType_MultiTemplate, 0)))
        return false;
    for (const ModelLoad& model : plan.models)
        if (!done(file.loadModelData(model.type, model.sizeDelta, model.position, model.bytes)))
            return false;
    return rest(file);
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
    for (const ModelLoad& model : kEditorFileModels)
        if (!done(file.saveModelData(model.type)))
            return false;
    if (!done(file.saveEditorData(editorData)))
        return false;
    std::vector<char> favorites;
    bridge->getFavoriteData(favorites);
    return done(file.saveFavoriteData(favorites));
}

bool CJ5VStorageAssistant::checkJ5VEditorFileData(Data& data, J5VFile::Type type) {
    if (type != J5VFile::KoralRackQxEditor && type != J5VFile::KoralQxEditor)
        return false;
    // Read only: no host registers, extracts or stores anything.
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(&data, OpenMode_Read, nullptr, kRequestId, result, assistant,
                            bridge.get());
    return done(result) &&
           wholeDocument(file, type == J5VFile::KoralQxEditor ? kOtherFile : kEditorFile,
                         data.getPayloadLength());
}

bool CJ5VStorageAssistant::setJ5VEditorFileData(Data& data, Work* work,
                                                std::vector<char>& editorData) {
    return loadDocument(server, work, assistant, bridge.get(), data, kEditorFile,
                        [&](CEditorProjectFile& file) {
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
    // Another editor's models are read from the instrument editor's file only.
    if (type != J5VFile::KoralQxEditor)
        return false;
    return loadDocument(
        server, work, assistant, bridge.get(), data, kOtherFile,
        [&](CEditorProjectFile& file) { return done(file.loadEditorData(editorData)); });
}
