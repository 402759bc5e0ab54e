#include "contsrv/content/ContentEventType.h"
#include "contsrv/content/ContentRequestLayout.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <string>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::Convertor;
using EvtSrv_vst_rack_qx::MemoryHolder;

// The request handlers of the server, one per request type. The share, storage-device,
// directory, project-file and server-state requests are served through storageHandlerOf; a
// type that neither serves is answered ContSrvResult_BadArgument.
struct Server::Dispatch {
    struct Request {
        char const* sender;
        MemoryHolder& payload;
        MemoryHolder* reply;

        std::uint32_t u32() const {
            std::uint32_t value = 0;
            payload.readU32(value);
            return value;
        }
        std::string text() const {
            std::string value;
            Convertor::decode(payload, value);
            return value;
        }
    };
    using Handler = void (*)(Server&, Request const&);

    static unsigned int senderIndex(Server& server, Request const& request) {
        return server.getClientPortIndex(request.sender ? request.sender : "");
    }

    static void requestHostList(Server& server, Request const& request) {
        server.wakeupSaveLoadThread(
            new HostListParameter(senderIndex(server, request), request.sender));
    }
    static void cancelLoad(Server& server, Request const& request) {
        server.cancelLoad(request.payload, request.reply);
    }
    static void closeProject(Server& server, Request const& request) {
        server.closeProject(request.payload, request.reply);
    }
    static void destroyUndoContent(Server& server, Request const& request) {
        const auto type = static_cast<_ContType>(request.u32());
        if (type == ContType_Pattern || type == ContType_Song) {
            server.clearUndoDirectory(type);
        }
    }
    static void loadContent(Server& server, Request const& request) {
        server.loadContent(request.sender, &request.payload, request.reply);
    }
    static void loadFactoryData(Server& server, Request const& request) {
        server.loadFactoryData(request.sender, &request.payload, request.reply);
    }
    static void renameContent(Server& server, Request const& request) {
        server.renameContent(&request.payload, request.reply);
    }
    static void removeContent(Server& server, Request const& request) {
        server.removeContent(&request.payload, request.reply);
    }
    static void moveContentToUndo(Server& server, Request const& request) {
        server.moveContentToUndo(&request.payload, request.reply);
    }
    static void executeUndoContent(Server& server, Request const& request) {
        server.executeUndoContent(&request.payload, request.reply);
    }
    static void loadGenericFormat(Server& server, Request const& request) {
        server.loadGenericFormat(request.sender, &request.payload, request.reply);
    }
    static void saveContent(Server& server, Request const& request) {
        server.saveContent(request.sender, &request.payload, request.reply);
    }
    static void saveGenericFormat(Server& server, Request const& request) {
        server.saveGenericFormat(request.sender, &request.payload, request.reply);
    }
    static void copyContent(Server& server, Request const& request) {
        server.copyContent(&request.payload, request.reply);
    }
    static void overwriteConfig(Server& server, Request const& request) {
        server.overwriteConfiguration(static_cast<_ContType>(request.u32()), false);
    }
    static void restartUsbDriver(Server& server, Request const&) { server.restartUsbDriver(); }
    static Handler handlerOf(unsigned int type) {
        switch (type) {
        case EvtTyp_RequestHostList:
            return &requestHostList;
        case EvtTyp_CancelLoad:
            return &cancelLoad;
        case EvtTyp_CloseProject:
            return &closeProject;
        case EvtTyp_CancelSave:
            return &cancelLoad;
        case EvtTyp_DestroyUndoContent:
            return &destroyUndoContent;
        case EvtTyp_OverwriteConfig:
            return &overwriteConfig;
        case EvtTyp_RestartUsbDriver:
            return &restartUsbDriver;
        case EvtTyp_LoadContent:
            return &loadContent;
        case EvtTyp_LoadFactoryData:
        case EvtTyp_LoadDemoData:
            return &loadFactoryData;
        case EvtTyp_RenameContent:
            return &renameContent;
        case EvtTyp_RemoveContent:
            return &removeContent;
        case EvtTyp_MoveContentToUndo:
            return &moveContentToUndo;
        case EvtTyp_ExecuteUndoContent:
            return &executeUndoContent;
        case EvtTyp_LoadGenericFormat:
            return &loadGenericFormat;
        case EvtTyp_SaveContent:
            return &saveContent;
        case EvtTyp_SaveGenericFormat:
            return &saveGenericFormat;
        case EvtTyp_CopyContent:
            return &copyContent;
        // Served through storageHandlerOf.
        case EvtTyp_RequestSharedDirectoryList:
        case EvtTyp_MountSharedDirectory:
        case EvtTyp_RemountSharedDirectory:
        case EvtTyp_RemountAllSharedDirectory:
        case EvtTyp_UnmountSharedDirectory:
        case EvtTyp_UnmountAllSharedDirectory:
        case EvtTyp_RequestStorageDeviceList:
        case EvtTyp_GetStorageDeviceCapacity:
        case EvtTyp_FormatStorageDevice:
        case EvtTyp_CheckDirectory:
        case EvtTyp_RequestFileList:
        case EvtTyp_MakeDirectory:
        case EvtTyp_RemoveDirectory:
        case EvtTyp_RenameDirectory:
        case EvtTyp_RemoveProject:
        case EvtTyp_RenameProject:
        case EvtTyp_CopyProject:
        case EvtTyp_OpenProject:
        case EvtTyp_RequestContentsList:
        case EvtTyp_OverwriteFavoriteFile:
        case EvtTyp_RequestKeybankList:
        case EvtTyp_RequestContentsSize:
        case EvtTyp_ReflectNetworkSetup:
        case EvtTyp_FinishSmfSave:
        case EvtTyp_FinishSmfLoad:
        case EvtTyp_SetLastSampleVoice:
        case EvtTyp_RequestLastSampleVoice:
        case EvtTyp_RequestLoadSaveFlag:
        case EvtTyp_SetCurrentMultiNumber:
        case EvtTyp_GetSequencerVoiceSum:
        case EvtTyp_SystemAlert:
        case EvtTyp_ChangedStorageDevice:
        case EvtTyp_CheckCopyVoiceInMultiStore:
            return nullptr;
        default:
            return nullptr;
        }
    }
};

unsigned int Server::receiveMain(const char* sender, unsigned int type, MemoryHolder* request,
                                 MemoryHolder* reply) {
    if (type > EvtTyp_ContentsServiceLast) {
        return 15;
    }
    const ContentRequestLayout* layout = findContentRequestLayout(type);
    const Dispatch::Handler handler = Dispatch::handlerOf(type);
    const StorageHandler storage = handler == nullptr ? storageHandlerOf(type) : nullptr;
    if (layout == nullptr || (handler == nullptr && storage == nullptr)) {
        return 15;
    }
    MemoryHolder& payload = request != nullptr ? *request : EventPort::emptyMem;
    if (!holdsContentRequest(*layout, payload)) {
        if (reply != nullptr) {
            writeRefusedReply(*layout, *reply);
        }
        return 15;
    }
    if (handler != nullptr) {
        handler(*this, Dispatch::Request{sender, payload, reply});
    } else {
        storage(*this, sender, payload, reply);
    }
    return 1;
}

} // namespace ContSrv_vst_rack_qx
