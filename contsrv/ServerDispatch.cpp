/*
 * Routes a content service request from its type number to the code that serves it. receiveMain
 * finds the type's field layout and its handler, falls back to a storage handler, and checks the
 * payload against the layout before either one runs. Handlers then take their fields from the
 * payload in sequence, so the order of the reads is part of the request format. Network look-ups
 * and formatting are only queued here for the save/load thread. The return value tells that a
 * handler ran, while the outcome of the operation, where there is one, travels in the reply.
 */
#include "contsrv/ContentEventType.h"
#include "contsrv/ContentRequestLayout.h"
#include "contsrv/Server.h"
#include "contsrv/ServerParameter.h"
#include "contsrv/StorageDevice.h"
#include "contsrv/StorageDeviceManager.h"
#include "syssrv/Convertor.h"
#include "syssrv/EventBehavior.h"

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::Convertor;
using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;

// The request handlers of the server, one per request type. A type whose entry has no handler
// is served by a later part of the service (project, sample-file and directory requests,
// content copy, rename and removal) and answered 15 until then.
struct Server::Dispatch {
    // Refers to the caller's payload and reply without owning them, so it must not be kept beyond
    // the handler's call; a queued job has to be given the values it needs. The read functions are
    // const, yet each call moves on through the shared payload.
    struct Request {
        char const* sender;
        MemoryHolder& payload;
        MemoryHolder* reply;

        // Starting from 0 gives a defined result even when the read stores nothing. A failure is
        // not reported to the handler, which is why receiveMain checks the layout first.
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
        // Clearing first makes the result the reply's only content. Without a reply holder the
        // result is dropped, so handlers can call this unconditionally.
        void answer(std::uint32_t result) const {
            if (reply != nullptr) {
                reply->clear();
                reply->writeU32(result);
            }
        }
    };
    using Handler = void (*)(Server&, Request const&);

    // A null sender is looked up as an empty name, so the look-up always gets a valid string.
    static unsigned int senderIndex(Server& server, Request const& request) {
        return server.getClientPortIndex(request.sender ? request.sender : "");
    }

    // Nothing is written to the reply, because the list is not known until the job has run. The
    // queue owns the new item from this call on.
    static void requestHostList(Server& server, Request const& request) {
        server.wakeupSaveLoadThread(
            new HostListParameter(senderIndex(server, request), request.sender));
    }
    static void requestSharedDirectoryList(Server& server, Request const& request) {
        // The three strings are read in separate statements because the order in which function
        // arguments are evaluated is not fixed; reading them inside the constructor call could
        // swap host, user and password.
        std::string host = request.text();
        std::string user = request.text();
        std::string password = request.text();
        server.wakeupSaveLoadThread(new SharedDirectoryListParameter(
            senderIndex(server, request), request.sender, std::move(host), std::move(user),
            std::move(password)));
    }
    static void requestStorageDeviceList(Server& server, Request const& request) {
        if (request.reply == nullptr) {
            return;
        }
        std::vector<std::string> names;
        StorageDeviceManager& devices = *server.storageDeviceManager;
        // The walk ends at the first index that yields no device, so devices are expected to be
        // numbered from 0 without gaps.
        for (unsigned int i = 0; StorageDevice* device = devices.getDevice(i); ++i) {
            // A device is listed when its file system value is 1, or when it has no file system
            // type at all; the others are left out of the reply.
            if (device->getFileSystem() == 1 || !device->getFileSystemType()) {
                names.push_back(device->getDisplayName());
            }
        }
        request.reply->clear();
        Convertor::encodeStringList(*request.reply, names);
    }
    static void formatStorageDevice(Server& server, Request const& request) {
        const std::string name = request.text();
        std::string label = request.text();
        // An empty name skips the look-up and is refused like an unknown one.
        StorageDevice* device =
            name.empty() ? nullptr : server.storageDeviceManager->getDeviceFromName(name.c_str());
        // Refusing before the job is created means that an unknown device never reaches the
        // save/load thread.
        if (device == nullptr) {
            request.answer(15);
            return;
        }
        server.wakeupSaveLoadThread(new FormatParameter(senderIndex(server, request),
                                                        request.sender, device->getDevicePath(),
                                                        std::move(label)));
        // 1 means that the job was queued, not that the device has been formatted; the formatting
        // happens later on the save/load thread.
        request.answer(1);
    }
    static void cancelLoad(Server& server, Request const& request) {
        server.cancelLoad(request.payload, request.reply);
    }
    static void closeProject(Server& server, Request const& request) {
        server.closeProject(request.payload, request.reply);
    }
    // Only patterns and songs are accepted here. Another type is ignored without an answer, so the
    // sender can't tell it from a completed removal.
    static void destroyUndoContent(Server& server, Request const& request) {
        const auto type = static_cast<_ContType>(request.u32());
        if (type == ContType_Pattern || type == ContType_Song) {
            server.clearUndoDirectory(type);
        }
    }
    // The reply pointer is passed on as it came, null included, so the called method has to handle
    // both cases. The load and save forwarders also pass the sender; those for rename, remove,
    // undo and copy do not.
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
    // The lock argument is false because the sender already holds the event-port manager's mutex
    // while a request is handled.
    static void overwriteConfig(Server& server, Request const& request) {
        server.overwriteConfiguration(static_cast<_ContType>(request.u32()), false);
    }
    // The payload holds client, id and result in that order. Progress goes to the client named
    // there, not to the sender of this request. Result 1 is reported as ProgressValue_End; any
    // other, say 15, becomes ProgressValue_ErrorEnd with the 15 passed along.
    static void finishSmfSave(Server& server, Request const& request) {
        const std::uint32_t client = request.u32();
        const std::uint32_t id = request.u32();
        const auto result = static_cast<_ContSrvResult>(request.u32());
        server.sendSaveProgress(
            client, id, result == 1 ? ProgressValue_End : ProgressValue_ErrorEnd, result, false);
    }
    static void finishSmfLoad(Server& server, Request const& request) {
        const std::uint32_t client = request.u32();
        const std::uint32_t id = request.u32();
        const auto result = static_cast<_ContSrvResult>(request.u32());
        // Works as for a save, except that a load report also carries a content number; none is
        // known here, so the void value fills its place.
        server.sendLoadProgress(client, id,
                                result == 1 ? ProgressValue_End : ProgressValue_ErrorEnd, result,
                                ContentNumber_Void, false);
    }
    static void setLastSampleVoice(Server& server, Request const& request) {
        server.lastSampleVoice = request.u32();
    }
    // Until a number has been stored, the reply carries the member's initial 0xFFFFFFFF.
    static void requestLastSampleVoice(Server& server, Request const& request) {
        if (request.reply != nullptr) {
            request.reply->clear();
            request.reply->writeU32(server.lastSampleVoice);
        }
    }
    static void requestLoadSaveFlag(Server& server, Request const& request) {
        if (request.reply != nullptr) {
            request.reply->clear();
            // The flag is a single byte, unlike the 32-bit results of the other replies here. It
            // reflects the ids in runningSet; the handlers above that call wakeupSaveLoadThread
            // directly, such as the one for formatting, add no id themselves.
            request.reply->writeU8(server.runningSet.empty() ? 0 : 1);
        }
    }
    static void systemAlert(Server& server, Request const& request) {
        if (request.text() == "usb_overcurrent") {
            server.setMessageId(3);
        }
    }
    static void restartUsbDriver(Server& server, Request const&) { server.restartUsbDriver(); }
    static void changeStorageDevice(Server& server, Request const& request) {
        const std::string action = request.text();
        const std::string devicePath = request.text();
        std::vector<std::string> rest;
        // Up to three further strings are optional. The remaining length has to be tested before
        // each read, since text() does not report that the payload has run out.
        while (rest.size() < 3 && request.payload.getRemainingLength() > 0) {
            rest.push_back(request.text());
        }
        // Without a device path only a message is set: the device list stays as it is and no
        // change event is sent.
        if (devicePath.empty()) {
            if (action == "connect") {
                server.setMessageId(1);
            } else if (action == "disconnect") {
                server.setMessageId(2);
            }
            return;
        }
        StorageDeviceManager& devices = *server.storageDeviceManager;
        // Once a path is given, every action other than "connect" counts as a removal, not just
        // "disconnect".
        if (action != "connect") {
            devices.removeDevice(devicePath.c_str());
        } else if (rest.size() == 3) {
            // All three details are needed for this form. With none or exactly two, neither branch
            // adds a device, but the event below is still sent.
            devices.addDevice(devicePath.c_str(), rest[0].c_str(), rest[1].c_str(),
                              rest[2].c_str());
        } else if (rest.size() == 1) {
            devices.addDevice(devicePath.c_str(), rest[0].c_str(), nullptr, nullptr);
        }
        // This call names no client index, unlike the one in checkCopyVoiceInMultiStore, and it
        // does not depend on whether the list really changed.
        server.sendClientPort(EvtTyp_ChangedStorageDevice, nullptr, nullptr, EvtBehave_Void);
    }
    // Sends the same event type back to the requesting client without a payload; no check takes
    // place here.
    static void checkCopyVoiceInMultiStore(Server& server, Request const& request) {
        server.sendClientPort(senderIndex(server, request), EvtTyp_CheckCopyVoiceInMultiStore,
                              nullptr, nullptr, EvtBehave_Void);
    }

    // A null result has two meanings, a type left to storageHandlerOf or an unknown one;
    // receiveMain tells them apart by asking storageHandlerOf next.
    static Handler handlerOf(unsigned int type) {
        switch (type) {
        case EvtTyp_RequestHostList:
            return &requestHostList;
        case EvtTyp_RequestSharedDirectoryList:
            return &requestSharedDirectoryList;
        case EvtTyp_RequestStorageDeviceList:
            return &requestStorageDeviceList;
        case EvtTyp_FormatStorageDevice:
            return &formatStorageDevice;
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
        case EvtTyp_FinishSmfSave:
            return &finishSmfSave;
        case EvtTyp_FinishSmfLoad:
            return &finishSmfLoad;
        case EvtTyp_SetLastSampleVoice:
            return &setLastSampleVoice;
        case EvtTyp_RequestLastSampleVoice:
            return &requestLastSampleVoice;
        case EvtTyp_RequestLoadSaveFlag:
            return &requestLoadSaveFlag;
        case EvtTyp_SystemAlert:
            return &systemAlert;
        case EvtTyp_RestartUsbDriver:
            return &restartUsbDriver;
        case EvtTyp_ChangedStorageDevice:
            return &changeStorageDevice;
        case EvtTyp_CheckCopyVoiceInMultiStore:
            return &checkCopyVoiceInMultiStore;
        case EvtTyp_LoadContent:
            return &loadContent;
        case EvtTyp_LoadFactoryData:
        case EvtTyp_LoadDemoData:
            // Request does not carry the event type, so the shared handler can't see which of the
            // two requests arrived.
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
        case EvtTyp_MountSharedDirectory:
        case EvtTyp_RemountSharedDirectory:
        case EvtTyp_RemountAllSharedDirectory:
        case EvtTyp_UnmountSharedDirectory:
        case EvtTyp_UnmountAllSharedDirectory:
        case EvtTyp_GetStorageDeviceCapacity:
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
        case EvtTyp_SetCurrentMultiNumber:
        case EvtTyp_GetSequencerVoiceSum:
            // Giving one of these types a handler here would bypass its storage handler, because
            // receiveMain asks storageHandlerOf only after a null.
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
    // A type needs both a layout and something to serve it. This refusal leaves the reply
    // untouched, as there may be no layout to shape it.
    if (layout == nullptr || (handler == nullptr && storage == nullptr)) {
        return 15;
    }
    // A null request is replaced by the shared empty holder, so the layout check and the handlers
    // always have a payload to refer to.
    MemoryHolder& payload = request != nullptr ? *request : EventPort::emptyMem;
    // Checking before the handler runs keeps a short payload from changing anything, since a
    // handler could otherwise act on its first fields and on zeros for the rest.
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
    // The handler's own outcome does not alter this value: formatting an unknown device puts 15 in
    // the reply, yet 1 is returned here.
    return 1;
}

} // namespace ContSrv_vst_rack_qx
