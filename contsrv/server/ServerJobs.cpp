/*
 * Carries out the host list, share list and format requests and reports each outcome to a client
 * port. A job calls the hook overload of its own name, packs the hook's code into a payload and
 * sends it under the manager's mutex. The hook's failure therefore travels inside the message,
 * while the job's return value tells only how the sending went.
 */
#include "contsrv/content/ContentEventType.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerParameter.h"
#include "contsrv/storage/StorageDeviceManager.h"
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/memory/Convertor.h"

// Jobs of the network and storage requests. Each calls its hook without the manager's mutex
// and takes it only for the notification to the client that asked.
namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_Void;
using EvtSrv_vst_rack_qx::MemoryHolder;

namespace {

// Sends without locking, so the caller must hold the manager's mutex, as both list jobs do. The
// result follows the strings, and a failed request still sends a message with whatever the list
// holds.
unsigned int sendListAndResult(Server& server, unsigned int clientIndex, unsigned int type,
                               std::vector<std::string> const& list, unsigned int result) {
    MemoryHolder payload(256);
    EvtSrv_vst_rack_qx::Convertor::encodeStringList(payload, list);
    payload.writeU32(result);
    return server.sendClientPort(clientIndex, type, &payload, nullptr, EvtBehave_Void);
}

} // namespace

unsigned int Server::getHostList(HostListParameter const& item) {
    std::vector<std::string> hosts;
    // The vector argument selects the hook overload, not this job again.
    const unsigned int result = getHostList(hosts);
    getEventPortManager()->lock();
    const unsigned int sent =
        sendListAndResult(*this, clientIndexOf(item), EvtTyp_ReceiveHostList, hosts, result);
    getEventPortManager()->unlock();
    return sent;
}

unsigned int Server::getSharedDirectoryList(SharedDirectoryListParameter const& item) {
    std::vector<std::string> shares;
    const unsigned int result =
        getSharedDirectoryList(item.host.c_str(), item.user.c_str(), item.password.c_str(), shares);
    getEventPortManager()->lock();
    const unsigned int sent = sendListAndResult(*this, clientIndexOf(item),
                                                EvtTyp_ReceiveSharedDirectoryList, shares, result);
    getEventPortManager()->unlock();
    return sent;
}

unsigned int Server::executeStorageDeviceFormat(FormatParameter const& item) {
    const unsigned int result =
        executeStorageDeviceFormat(item.devicePath.c_str(), item.volumeLabel.c_str());
    // One 32-bit result needs exactly these four bytes.
    MemoryHolder payload(4);
    payload.writeU32(result);
    getEventPortManager()->lock();
    // The label changes under the mutex so that no request reads the device list meanwhile.
    if (result == 1) {
        // The label changes before the client hears of the finished format, so a device list
        // requested in reply already shows the new one. With any other result than 1 the old label
        // stays.
        storageDeviceManager->changeVolumeLabel(item.devicePath.c_str(), item.volumeLabel.c_str());
    }
    const unsigned int sent = sendClientPort(clientIndexOf(item), EvtTyp_FinishStorageDeviceFormat,
                                             &payload, nullptr, EvtBehave_Void);
    getEventPortManager()->unlock();
    return sent;
}

} // namespace ContSrv_vst_rack_qx
