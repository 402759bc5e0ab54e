#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/Utility.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/storage/Netpath.h"
#include "contsrv/storage/StorageDevice.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "syssrv/evtsrv/EventBehavior.h"

#include <cerrno>
#include <dirent.h>
#include <memory>

// Network shares, the network set-up and the capacity of storage entries. The platform's work
// is done by the porting hooks; these handlers only check names and route the answers.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;
using namespace ServerReply;

namespace {

using Directory = std::unique_ptr<DIR, int (*)(DIR*)>;

Directory openDirectory(std::string const& path) {
    errno = 0;
    return Directory(::opendir(path.c_str()), &::closedir);
}

unsigned int notify(Server& server, char const* sender, unsigned int type, unsigned int result) {
    MemoryHolder payload(4);
    payload.writeU32(result);
    return server.sendClientPort(server.getClientPortIndex(sender ? sender : ""), type, &payload,
                                 nullptr, EvtBehave_Void);
}

} // namespace

void Server::requestSharedDirectoryList(char const* sender, MemoryHolder& request) {
    std::string host = text(request);
    std::string user = text(request);
    std::string password = text(request);
    wakeupSaveLoadThread(new SharedDirectoryListParameter(getClientPortIndex(sender ? sender : ""),
                                                          sender, std::move(host), std::move(user),
                                                          std::move(password)));
}

void Server::mountSharedDirectory(char const* sender, MemoryHolder& request) {
    std::string host = text(request);
    std::string share = text(request);
    std::string user = text(request);
    std::string password = text(request);
    const unsigned int result = mountSharedDirectory(
        host.c_str(), share.c_str(), storageDirectory.c_str(), user.c_str(), password.c_str());
    forget(user);
    forget(password);
    notify(*this, sender, EvtTyp_FinishMountSharedDirectory, result);
}

void Server::remountSharedDirectory(MemoryHolder& request, MemoryHolder* reply) {
    const std::string name = text(request);
    unsigned int result = 1;
    if (Netpath::is_netpath(name.c_str())) {
        // The name must be an entry of the storage directory itself.
        result = StorageDevice::isSafeEntryName(name)
                     ? remountSharedDirectory((storageDirectory + name).c_str())
                     : ContSrvResult_BadArgument;
    }
    answer(reply, {result});
}

void Server::remountAllSharedDirectory(MemoryHolder* reply) {
    const Directory directory = openDirectory(storageDirectory);
    if (!directory) {
        answer(reply, {resultFromErrno(ContSrvResult_CannotOpen)});
        return;
    }
    while (const dirent* entry = ::readdir(directory.get())) {
        if (Netpath::is_netpath(entry->d_name)) {
            remountSharedDirectory((storageDirectory + entry->d_name).c_str());
        }
    }
    errno = 0;
    answer(reply, {1});
}

void Server::unmountSharedDirectory(char const* sender, MemoryHolder& request) {
    const std::string host = text(request);
    const std::string share = text(request);
    const unsigned int result =
        unmountSharedDirectory(host.c_str(), share.c_str(), storageDirectory.c_str());
    notify(*this, sender, EvtTyp_FinishUnmountSharedDirectory, result);
}

void Server::unmountAllSharedDirectory(MemoryHolder* reply) {
    const Directory directory = openDirectory(storageDirectory);
    if (!directory) {
        answer(reply, {resultFromErrno(ContSrvResult_CannotOpen)});
        return;
    }
    unsigned int result = 1;
    while (const dirent* entry = ::readdir(directory.get())) {
        std::string user, host, share;
        if (!Netpath::is_netpath(entry->d_name) ||
            Netpath::parse(entry->d_name, user, host, share) != 0) {
            continue;
        }
        struct stat info {};
        const std::string path = storageDirectory + entry->d_name;
        if (Utility_vst_rack_qx::lstat(path.c_str(), &info) != ContSrvResult_Success ||
            !S_ISDIR(info.st_mode)) {
            continue;
        }
        const unsigned int unmounted =
            unmountSharedDirectory(host.c_str(), share.c_str(), storageDirectory.c_str());
        if (unmounted != 1) {
            result = unmounted;
        }
    }
    errno = 0;
    answer(reply, {result});
}

void Server::reflectNetworkSetup(char const* sender, MemoryHolder& request) {
    std::uint8_t flag = 0;
    request.readU8(flag);
    notify(*this, sender, EvtTyp_FinishReflectNetwork, reflectNetworkSetup(flag != 0));
}

void Server::getStorageDeviceCapacity(MemoryHolder& request, MemoryHolder* reply) {
    const std::string name = text(request);
    unsigned int total = 0;
    unsigned int free = 0;
    // A name, not a path: it must stay an entry of the storage directory.
    if (!StorageDevice::isSafeEntryName(name)) {
        answer(reply, {ContSrvResult_BadArgument, 0, 0});
        return;
    }
    const std::string path = storageDirectory + name;
    struct stat info {};
    unsigned int result = Utility_vst_rack_qx::lstat(path.c_str(), &info);
    if (result == ContSrvResult_Success && !S_ISLNK(info.st_mode)) {
        result = getStorageDeviceCapacity(path.c_str(), total, free);
    } else if (result == ContSrvResult_Success) {
        StorageDevice const* device = storageDeviceManager->getDeviceFromName(name.c_str());
        result = device == nullptr || !device->getFileSystemType() || !device->getMountPoint()
                     ? ContSrvResult_BadArgument
                     : getStorageDeviceCapacity(device->getMountPoint()->c_str(), total, free);
    }
    answer(reply, {result, total, free});
}

} // namespace ContSrv_vst_rack_qx
