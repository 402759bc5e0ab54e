#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/tests/support/ScopedEnvironment.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx::testing {

// One event as a port's receiveMain saw it.
struct Received {
    std::string sender;
    unsigned int type;
    std::uint32_t firstField; // 0 when the payload is empty
    unsigned int payloadLength;
};

// A port that records what reaches it and can be given a handler for receiveMain and for
// connections.
class RecordingPort : public EventPort {
public:
    explicit RecordingPort(EventPortManager* manager, const char* fixedName = "")
        : EventPort(manager), fixed(fixedName) {}

    using EventPort::getServerPortName;
    const char* getServerPortName() override { return fixed; }

    unsigned int receive(const char* sender, unsigned int type, MemoryHolder* data,
                         MemoryHolder* reply, unsigned int flags) override {
        ++receiveCalls;
        return EventPort::receive(sender, type, data, reply, flags);
    }

    unsigned int receiveMain(const char* sender, unsigned int type, MemoryHolder* data,
                             MemoryHolder* reply) override {
        Received r{sender, type, 0, data->getLength() - EventHeaderSize};
        std::uint32_t value = 0;
        if (data->readU32(value)) {
            r.firstField = value;
        }
        received.push_back(r);
        return onReceive ? onReceive(sender, type, data, reply) : EvtResult_Success;
    }

    unsigned int receiveConnection(const char* client, MemoryHolder* data) override {
        connections.emplace_back(client);
        if (onConnection) {
            onConnection(client, data);
        }
        return EvtResult_Success;
    }

    unsigned int receiveDisconnection(const char* client) override {
        disconnections.emplace_back(client);
        if (onDisconnection) {
            onDisconnection(client);
        }
        return EvtResult_Success;
    }

    unsigned int receiveMakeLocal(const char* server) override {
        madeLocal.emplace_back(server);
        return EvtResult_Success;
    }

    std::function<unsigned int(const char*, unsigned int, MemoryHolder*, MemoryHolder*)> onReceive;
    std::function<void(const char*, MemoryHolder*)> onConnection;
    std::function<void(const char*)> onDisconnection;
    std::vector<Received> received;
    std::vector<std::string> connections;
    std::vector<std::string> disconnections;
    std::vector<std::string> madeLocal;
    int receiveCalls = 0;

private:
    const char* fixed;
};

inline std::uint32_t firstField(MemoryHolder& holder) {
    std::uint32_t value = 0;
    holder.readU32(value);
    return value;
}

inline void writePayload(MemoryHolder& holder, std::uint32_t value) {
    holder.clear();
    holder.writeU32(value);
}

} // namespace EvtSrv_vst_rack_qx::testing
