#include "syssrv/evtsrv/transports/DirectPortManager.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/EventResult.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/evtsrv/transports/DirectPort.h"

#include <cstring>

namespace EvtSrv_vst_rack_qx {

namespace {
// Header fields the direct transport writes into a queued event.
constexpr unsigned int DestinationOffset = 8;
constexpr unsigned int SourceOffset = 12;
constexpr unsigned int ValueOffset = 20;
constexpr unsigned int FlagsOffset = 24;
} // namespace

DirectPortManager::DirectPortManager(EventPortManager* manager) : PortEntityManager(manager) {}

DirectPortManager::~DirectPortManager() = default;

PortEntity* DirectPortManager::createPort(EventPort* port, const char* name) {
    return new DirectPort(port, name != nullptr ? name : "", this);
}

bool DirectPortManager::canConnectPort(const char* server) {
    return findPublicPort(server) != nullptr;
}

void DirectPortManager::addPort(DirectPort* port, const char* name) {
    ports.push_back({name != nullptr ? name : "", port, nextId++, false});
}

void DirectPortManager::removePort(DirectPort* port) {
    std::erase_if(ports, [port](const _PortInfo& info) { return info.port == port; });
}

unsigned int DirectPortManager::setPublic(DirectPort* port, bool isPublic) {
    for (auto& info : ports) {
        if (info.port == port) {
            info.isPublic = isPublic;
            return EvtResult_Success;
        }
    }
    return EvtResult_NoDirectPort;
}

unsigned int DirectPortManager::makePublicPort(DirectPort* port) {
    return setPublic(port, true);
}

unsigned int DirectPortManager::makeLocalPort(DirectPort* port) {
    return setPublic(port, false);
}

DirectPort* DirectPortManager::findPublicPort(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (auto& info : ports) {
        if (info.isPublic && info.name == name) {
            return info.port;
        }
    }
    return nullptr;
}

int DirectPortManager::getPortId(const DirectPort* port) const {
    for (const auto& info : ports) {
        if (info.port == port) {
            return info.id;
        }
    }
    return 0;
}

const char* DirectPortManager::getPortName(const DirectPort* port) const {
    for (const auto& info : ports) {
        if (info.port == port) {
            return info.name.c_str();
        }
    }
    return "";
}

DirectPortManager::_PortInfo* DirectPortManager::findPortInfo(int id) {
    for (auto& info : ports) {
        if (info.id == id) {
            return &info;
        }
    }
    return nullptr;
}

void DirectPortManager::stackSuspendEvent(DirectPort* sender, DirectPort* receiver,
                                          unsigned int type, MemoryHolder* data,
                                          unsigned int flags) {
    // pokeU32 gives the sender's holder its own buffer first when an earlier queued event still
    // shares it, so that event keeps its own header.
    data->pokeU32(SourceOffset, static_cast<std::uint32_t>(getPortId(sender)));
    data->pokeU32(DestinationOffset, static_cast<std::uint32_t>(getPortId(receiver)));
    data->pokeU32(ValueOffset, type);
    data->pokeU32(FlagsOffset, flags);
    eventPortManager->stackSuspendEvent(*data, this);
}

unsigned int DirectPortManager::execEvent(MemoryHolder& holder) {
    if (ports.empty()) {
        return EvtResult_NotConnected;
    }
    const _PortInfo* destination =
        findPortInfo(static_cast<int>(holder.peekU32(DestinationOffset)));
    if (destination == nullptr) {
        return EvtResult_NotConnected;
    }
    DirectPort* receiver = destination->port;
    const _PortInfo* source = findPortInfo(static_cast<int>(holder.peekU32(SourceOffset)));
    if (source == nullptr) {
        return EvtResult_NotConnected;
    }
    return receiver->receiveData(source->name.c_str(), holder.peekU32(ValueOffset), &holder,
                                 nullptr, holder.peekU32(FlagsOffset));
}

} // namespace EvtSrv_vst_rack_qx
