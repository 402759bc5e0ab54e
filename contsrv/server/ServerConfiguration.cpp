#include "contsrv/content/Configuration.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentsServiceModel.h"
#include "contsrv/content/PresetContentsTable.h"
#include "contsrv/files/File.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/server/Server.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>

// The content tables of the work area follow the content model through these operations.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

constexpr _ContType UserTypesInReloadOrder[] = {
    ContType_MultiTemplate, ContType_Master,  ContType_Performance, ContType_Voice,
    ContType_Arpeggio,      ContType_Pattern, ContType_Song,        ContType_Waveform};

bool isUserType(unsigned int type) {
    return type >= ContType_MultiTemplate && type <= ContType_Song;
}

void copyText(char (&field)[_PresetContentInfo::textSize], std::string const& text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), sizeof field - 1));
}

} // namespace

void Server::overwriteConfiguration(_ContType type, bool lock) {
    if (model == nullptr || !isUserType(type)) {
        return;
    }
    // A caller off the request thread also keeps the model still while the table is read.
    if (lock) {
        getEventPortManager()->lock();
    }
    const std::string path = workDirectory + getConfigurationName(type);
    Configuration_vst_rack_qx::Temporary table(path.c_str(), OpenMode_Write);
    writeContentTable(type, table);

    MemoryHolder notice(996);
    notice.writeU32(type);
    sendClientPort(EvtTyp_UpdateContents, &notice, nullptr, EvtSrv_vst_rack_qx::EvtBehave_Void);
    if (lock) {
        getEventPortManager()->unlock();
    }
}

void Server::reloadConfiguration(_ContType type, std::string const& path) {
    Configuration_vst_rack_qx table(path.c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* list = nullptr;
    table.getContentInfo(list);
    for (_ContentInfo record : *list) {
        _ContSrvResult result = ContSrvResult_Success;
        if (addContentInformation(type, record, result) == ModelSrv_vst_rack_qx::ModelPartId_Void) {
            break;
        }
    }
}

void Server::reloadConfiguration(PresetContentsTable& table, std::string const& path) {
    Configuration_vst_rack_qx file(path.c_str(), OpenMode_Read);
    std::vector<_ContentInfo>* list = nullptr;
    file.getContentInfo(list);
    const auto count = std::min<std::size_t>(list->size(), table.getElementSum());
    for (std::size_t i = 0; i < count; ++i) {
        const _ContentInfo& record = (*list)[i];
        _PresetContentInfo element{};
        element.contentNumber = record.contentNumber;
        element.favoriteFlag = record.favoriteFlag;
        copyText(element.name, record.contentName);
        copyText(element.dataFileName, record.dataFileName);
        table.set(element, static_cast<unsigned int>(i), false);
    }
}

void Server::reloadFavoriteFile() {
    if (model == nullptr) {
        return;
    }
    PresetContentsTable& voices = model->presetVoices;
    const unsigned int count = voices.getElementSum();
    std::vector<unsigned char> flags;
    const std::string path = workDirectory + "favorite.fvt";
    File file(path.c_str(), OpenMode_Read);
    if (file.isOpen()) {
        flags.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.getSize(), count)));
        flags.resize(file.fread(flags.data(), flags.size(), ContSrvResult_BadFormat));
    }
    for (unsigned int i = 0; i < count; ++i) {
        _PresetContentInfo element{};
        voices.get(element, i, false);
        element.favoriteFlag = i < flags.size() ? flags[i] : 0;
        voices.set(element, i, false);
    }
}

void Server::reloadAllConfiguration() {
    for (_ContType type : UserTypesInReloadOrder) {
        Interface::removeContent(type, ModelSrv_vst_rack_qx::ModelPartId_Void);
    }
    for (_ContType type : UserTypesInReloadOrder) {
        reloadConfiguration(type, workDirectory + getConfigurationName(type));
    }
    reloadFavoriteFile();
}

} // namespace ContSrv_vst_rack_qx
