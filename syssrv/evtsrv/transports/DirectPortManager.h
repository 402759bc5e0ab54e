#pragma once

#include "syssrv/evtsrv/PortEntityManager.h"

#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {

class DirectPort;

// The in-process transport: a table of the process's direct entities, each with a fresh id
// (never reused) and a public flag. Delivery is a direct call on the sender's thread.
class DirectPortManager : public PortEntityManager {
public:
    struct _PortInfo {
        std::string name;
        DirectPort* port;
        int id;
        bool isPublic;
    };

    explicit DirectPortManager(EventPortManager* manager);
    ~DirectPortManager() override;

    _PortEntityKind getPortEntityKind() const override { return PortEntityKind_Direct; }
    PortEntity* createPort(EventPort* port, const char* name) override;
    // True when a public entity of that name exists.
    bool canConnectPort(const char* server) override;
    // Delivers a queued event to the entity whose id is at header offset 8, naming the sender
    // by the id at offset 12; 15 when either has gone. Returns the receiver's result (17 when
    // the receiver is on hold again).
    unsigned int execEvent(MemoryHolder& holder) override;

    void addPort(DirectPort* port, const char* name);
    void removePort(DirectPort* port);
    // Set or clear the public flag; 8 when the entity has no row.
    unsigned int makePublicPort(DirectPort* port);
    unsigned int makeLocalPort(DirectPort* port);
    // The first public entity of that name in table order, or null.
    DirectPort* findPublicPort(const char* name);
    int getPortId(const DirectPort* port) const;
    const char* getPortName(const DirectPort* port) const;
    _PortInfo* findPortInfo(int id);
    // Queues an asynchronous event for a receiver on hold: records sender and receiver ids,
    // type and flags in data's header and hands a sharing copy to the port manager.
    void stackSuspendEvent(DirectPort* sender, DirectPort* receiver, unsigned int type,
                           MemoryHolder* data, unsigned int flags);

private:
    unsigned int setPublic(DirectPort* port, bool isPublic);

    std::vector<_PortInfo> ports;
    int nextId = 1;
};

} // namespace EvtSrv_vst_rack_qx
