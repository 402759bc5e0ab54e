#include "console/assistant/J5VAssistant_vst_rack_qx.h"

#include "appcs/station/StationServer.h"
#include "console/assistant/J5VRawData.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/CEditorProjectFile.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

#include <cstring>
#include <memory>

// The editor's document: one editor project container with the user voices of the work area,
// the image of every model, the editor-data bytes and the favourites. The import of other
// editors' files and of songs joins with the voice import; until then those read nothing.

using namespace ContSrv_vst_rack_qx;

namespace {

// The model images of a document, in the order they are written and read.
constexpr _ContType kDocumentModels[] = {
    ContType_MultiModel,          ContType_ArpeggioModel,          ContType_VoiceModel,
    ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel, ContType_VoiceModeVoiceModel,
    ContType_SystemModel,         ContType_MicroTuningModel,       ContType_MasterModel,
    ContType_AudioInputModel,     ContType_AssignableSwitchModel,  ContType_EffectBypassModel,
    ContType_AdditionalMultiModel};

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

// Done, or nothing there to do.
bool doneOrNone(unsigned int result) {
    return done(result) || result == ContSrvResult_BadArgument;
}

} // namespace

bool J5VAssistant_vst_rack_qx::getJ5VEditorFileData(J5VRawData& out,
                                                    const std::vector<char>& editorData) {
    StationServer* server = stationServer();
    if (!server || !modelAssistant())
        return false;
    CBridgeToIMemAPI bridge(memoryApi());
    Data written;
    bool ok = false;
    {
        _ContSrvResult opened = ContSrvResult_InvalidArgument;
        CEditorProjectFile file(&written, OpenMode_Write, server->getProjectFileHost(), 1, opened,
                                modelAssistant(), &bridge);
        std::vector<_ContentInfo> voices;
        ok = done(opened) && doneOrNone(server->getContentInfoList(ContType_Voice, voices)) &&
             done(file.saveContentData(ContType_Voice, voices));
        for (_ContType type : kDocumentModels)
            ok = ok && done(file.saveModelData(type));
        std::vector<char> favorites;
        ok = ok && done(file.saveEditorData(editorData)) && bridge.getFavoriteData(favorites) &&
             done(file.saveFavoriteData(favorites));
        // The container is written when the file closes, also after a failure.
    }
    out.set(written.getPayload(), static_cast<int>(written.getPayloadLength()));
    return ok;
}

bool J5VAssistant_vst_rack_qx::setJ5VEditorFileData(const J5VRawData& data,
                                                    std::vector<char>& editorData) {
    StationServer* server = stationServer();
    Work* w = work();
    if (!server || !w || !modelAssistant() || !data.data || data.size <= 0)
        return false;
    if (!doneOrNone(w->removeContent(ContType_Voice, ContentNumber_All)))
        return false;
    // The container reads from a buffer of exactly the bytes given.
    auto buffer = std::make_unique<Data>(OpenMode_Read, static_cast<unsigned int>(data.size));
    std::memcpy(buffer->getPayload(), data.data, static_cast<std::size_t>(data.size));
    CBridgeToIMemAPI bridge(memoryApi());
    _ContSrvResult opened = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(buffer.get(), OpenMode_Read, server->getProjectFileHost(), 1, opened,
                            modelAssistant(), &bridge);
    if (!done(opened) || !doneOrNone(file.loadVoiceData()))
        return false;
    server->overwriteConfiguration(ContType_Voice, true);
    if (!done(w->setCurrentMultiNumber(ContType_MultiTemplate, 0)))
        return false;
    for (_ContType type : kDocumentModels)
        if (!done(file.loadModelData(type, 0, 0, nullptr)))
            return false;
    std::vector<char> favorites;
    return done(file.loadEditorData(editorData)) && done(file.loadFavoriteData(favorites)) &&
           bridge.setFavoriteData(favorites);
}

bool J5VAssistant_vst_rack_qx::setOtherJ5VEditorFileData(const J5VRawData&, std::vector<char>&,
                                                         J5VFile::Type) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setVtEditorVoiceData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::setRackVtEditorVoiceData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::loadAllSongFileData(const J5VRawData&) {
    return false;
}

bool J5VAssistant_vst_rack_qx::getSongListFromFileData(const J5VRawData&,
                                                       std::list<std::string>& songs) {
    songs.clear();
    return false;
}

bool J5VAssistant_vst_rack_qx::getVoiceListFromFile(J5VFile::Type, const J5VRawData&,
                                                    std::map<unsigned int, std::string>& voices) {
    voices.clear();
    return false;
}

bool J5VAssistant_vst_rack_qx::getVoiceDataFromFile(J5VFile::Type, const J5VRawData&, unsigned int,
                                                    J5VRawData&) {
    return false;
}
