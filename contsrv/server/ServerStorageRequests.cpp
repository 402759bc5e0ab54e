#include "contsrv/content/ContentEventType.h"
#include "contsrv/server/Server.h"

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;

Server::StorageHandler Server::storageHandlerOf(unsigned int type) {
    switch (type) {
    case EvtTyp_RequestSharedDirectoryList:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder*) {
            s.requestSharedDirectoryList(sender, request);
        };
    case EvtTyp_MountSharedDirectory:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder*) {
            s.mountSharedDirectory(sender, request);
        };
    case EvtTyp_RemountSharedDirectory:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.remountSharedDirectory(request, reply);
        };
    case EvtTyp_RemountAllSharedDirectory:
        return [](Server& s, char const*, MemoryHolder&, MemoryHolder* reply) {
            s.remountAllSharedDirectory(reply);
        };
    case EvtTyp_UnmountSharedDirectory:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder*) {
            s.unmountSharedDirectory(sender, request);
        };
    case EvtTyp_UnmountAllSharedDirectory:
        return [](Server& s, char const*, MemoryHolder&, MemoryHolder* reply) {
            s.unmountAllSharedDirectory(reply);
        };
    case EvtTyp_GetStorageDeviceCapacity:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.getStorageDeviceCapacity(request, reply);
        };
    case EvtTyp_RequestStorageDeviceList:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestStorageDeviceList(request, reply);
        };
    case EvtTyp_FormatStorageDevice:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder* reply) {
            s.formatStorageDevice(sender, request, reply);
        };
    case EvtTyp_ChangedStorageDevice:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder*) {
            s.changeStorageDevice(request);
        };
    case EvtTyp_ReflectNetworkSetup:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder*) {
            s.reflectNetworkSetup(sender, request);
        };
    case EvtTyp_CheckDirectory:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.checkDirectory(request, reply);
        };
    case EvtTyp_RequestFileList:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestFileList(request, reply);
        };
    case EvtTyp_MakeDirectory:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.makeDirectory(request, reply);
        };
    // The server does not tell a directory from a project file here.
    case EvtTyp_RemoveDirectory:
    case EvtTyp_RemoveProject:
        return [](Server& s, char const* sender, MemoryHolder& request, MemoryHolder*) {
            s.removeDirectory(sender, request);
        };
    case EvtTyp_RenameDirectory:
    case EvtTyp_RenameProject:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.renameDirectory(request, reply);
        };
    case EvtTyp_CopyProject:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.copyProject(request, reply);
        };
    case EvtTyp_OpenProject:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.openProject(request, reply);
        };
    case EvtTyp_RequestContentsList:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestContentsList(request, reply);
        };
    case EvtTyp_OverwriteFavoriteFile:
        return
            [](Server& s, char const*, MemoryHolder&, MemoryHolder*) { s.overwriteFavoriteFile(); };
    case EvtTyp_RequestKeybankList:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestKeybankList(request, reply);
        };
    case EvtTyp_RequestContentsSize:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestContentsSize(request, reply);
        };
    case EvtTyp_SetCurrentMultiNumber:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.setCurrentMultiNumber(request, reply);
        };
    case EvtTyp_GetSequencerVoiceSum:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.getSequencerVoiceSum(request, reply);
        };
    case EvtTyp_FinishSmfSave:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder*) {
            s.finishSmfSave(request);
        };
    case EvtTyp_FinishSmfLoad:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder*) {
            s.finishSmfLoad(request);
        };
    case EvtTyp_SetLastSampleVoice:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder*) {
            s.setLastSampleVoice(request);
        };
    case EvtTyp_RequestLastSampleVoice:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestLastSampleVoice(request, reply);
        };
    case EvtTyp_RequestLoadSaveFlag:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder* reply) {
            s.requestLoadSaveFlag(request, reply);
        };
    case EvtTyp_SystemAlert:
        return [](Server& s, char const*, MemoryHolder& request, MemoryHolder*) {
            s.catchSystemAlert(request);
        };
    case EvtTyp_CheckCopyVoiceInMultiStore:
        return [](Server& s, char const* sender, MemoryHolder&, MemoryHolder*) {
            s.checkCopyVoiceInMultiStore(sender);
        };
    default:
        return nullptr;
    }
}

} // namespace ContSrv_vst_rack_qx
