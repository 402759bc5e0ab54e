#pragma once

#include "syssrv/evtsrv/PortEntityKind.h"

namespace EvtSrv_vst_rack_qx {

// An outside directory of server addresses that a network transport consults; given to the
// transport managers of its own kind through EventPortManager::setPortFinder.
class PortFinder {
public:
    virtual ~PortFinder() = default;
    // The transport this finder serves.
    virtual _PortEntityKind getPortEntityKind() = 0;
    // True when the finder knows a server of that name.
    virtual bool canConnectPort(const char* name) = 0;
    // The address text (at most 256 bytes with NUL) and port of a server; false when unknown.
    virtual bool getAddress(const char* name, char* address, unsigned short& port) = 0;
    // Announces or withdraws a server that listens at address and port.
    virtual void registerPort(const char* name, const char* address, unsigned short port) = 0;
    virtual void unregisterPort(const char* name, const char* address, unsigned short port) = 0;
};

} // namespace EvtSrv_vst_rack_qx
