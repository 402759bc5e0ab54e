#include "contsrv/content/ContentEventType.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/server/ServerReply.h"
#include "contsrv/storage/StorageDevice.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/memory/Convertor.h"

#include <string>
#include <vector>

// Removable storage devices: the list a client may offer for saving, formatting, and the
// hot-plug reports that keep the device list current.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;
using namespace ServerReply;

void Server::requestStorageDeviceList(MemoryHolder&, MemoryHolder* reply) {
    if (reply == nullptr) {
        return;
    }
    // Only devices this system can write to (vfat) or that carry no file system yet.
    std::vector<std::string> names;
    for (unsigned int i = 0; StorageDevice* device = storageDeviceManager->getDevice(i); ++i) {
        if (device->getFileSystem() == 1 || !device->getFileSystemType()) {
            names.push_back(device->getDisplayName());
        }
    }
    reply->clear();
    EvtSrv_vst_rack_qx::Convertor::encodeStringList(*reply, names);
}

void Server::formatStorageDevice(char const* sender, MemoryHolder& request, MemoryHolder* reply) {
    const std::string name = text(request);
    std::string label = text(request);
    StorageDevice* device =
        name.empty() ? nullptr : storageDeviceManager->getDeviceFromName(name.c_str());
    if (device == nullptr) {
        answer(reply, {ContSrvResult_BadArgument});
        return;
    }
    wakeupSaveLoadThread(new FormatParameter(getClientPortIndex(sender ? sender : ""), sender,
                                             device->getDevicePath(), std::move(label)));
    answer(reply, {ContSrvResult_Success});
}

void Server::changeStorageDevice(MemoryHolder& request) {
    const std::string action = text(request);
    const std::string devicePath = text(request);
    std::vector<std::string> rest;
    while (rest.size() < 3 && request.getRemainingLength() > 0) {
        rest.push_back(text(request));
    }
    if (devicePath.empty()) {
        if (action == "connect") {
            setMessageId(1);
        } else if (action == "disconnect") {
            setMessageId(2);
        }
        return;
    }
    if (action != "connect") {
        storageDeviceManager->removeDevice(devicePath.c_str());
    } else if (rest.size() == 3) {
        storageDeviceManager->addDevice(devicePath.c_str(), rest[0].c_str(), rest[1].c_str(),
                                        rest[2].c_str());
    } else if (rest.size() == 1) {
        storageDeviceManager->addDevice(devicePath.c_str(), rest[0].c_str(), nullptr, nullptr);
    }
    sendClientPort(EvtTyp_ChangedStorageDevice, nullptr, nullptr, EvtBehave_Void);
}

} // namespace ContSrv_vst_rack_qx
