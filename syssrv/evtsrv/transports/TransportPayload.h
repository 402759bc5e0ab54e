#pragma once

#include "syssrv/evtsrv/PortEntityManager.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace EvtSrv_vst_rack_qx {

// Payload moves the transports share: what follows the 28-byte header of one holder, or what is
// left unread in it, carried over into another.
struct TransportPayload {
    // Size of the holders a transport builds for its own requests and answers.
    static constexpr unsigned int HolderSize = 996;

    // Appends the payload of from (everything past its header) to to.
    static void append(MemoryHolder& to, const MemoryHolder& from) {
        if (from.getLength() > EventHeaderSize)
            to.writeBytes(from.getData() + EventHeaderSize, from.getLength() - EventHeaderSize);
    }
    // Appends what is left unread in from to to and leaves to ready to be read from its
    // payload's start.
    static void copyRest(MemoryHolder& from, MemoryHolder& to) {
        const unsigned int rest = from.getRemainingLength();
        if (rest > 0)
            to.writeBytes(from.getData() + from.currentOffset(0), rest);
        to.seek(EventHeaderSize, 0);
    }
    // The kind of a send: one that waits for a reply or one that does not.
    static PortEntityManager::_event_type_t sendKind(const MemoryHolder* reply) {
        return reply != nullptr ? PortEntityManager::EvtTyp_SendWithReturn
                                : PortEntityManager::EvtTyp_Send;
    }
};

} // namespace EvtSrv_vst_rack_qx
