// Notifications that a server root sends to its clients, and the child-id paths of events.
#include "syssrv/evtsrv/EventBehavior.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelRootHolderLease.h"
#include "syssrv/modelsrv/ModelScratch.h"

namespace ModelSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EvtBehave_CanDelay;

namespace {

// Writes the ids from the root's child down to part; false when a part without parent was met
// before the root (the ids collected up to there are written).
bool writePath(ModelRoot* root, ModelPart* part, MemoryHolder& holder) {
    if (part == nullptr || part == root) {
        return true;
    }
    ModelPart* parent = part->getParentNode();
    if (parent == nullptr) {
        return false;
    }
    bool complete = writePath(root, parent, holder);
    holder.writeU32(part->getId());
    return complete;
}

} // namespace

void ModelRoot::setChildPart(ModelPart* part, MemoryHolder& holder) {
    if (!writePath(this, part, holder)) {
        UDebug::dumpError("ModelRoot::setChildPart:: can't get parent part!\n");
    }
    holder.writeU32(ModelPartId_Void);
}

ModelPart* ModelRoot::getChildPart(MemoryHolder& holder) {
    ModelPart* part = this;
    std::uint32_t id = 0;
    while (holder.readU32(id)) {
        if (id == ModelPartId_Void) {
            return part;
        }
        part = part->getChildPart(id);
        if (part == nullptr) {
            return nullptr;
        }
    }
    // A path without its terminator is malformed.
    return nullptr;
}

bool ModelRoot::isEqualMemory(ModelPart* part, unsigned int index, MemoryHolder* payload) {
    unsigned int size = part->getMemorySize(index);
    void* image = part->getMemory(index);
    if (size == 0 || image == nullptr || payload == nullptr) {
        return false;
    }
    ModelScratch buffer(size);
    std::memcpy(buffer.get(), image, size);
    if (part->decode(*payload, buffer.get(), index) != ModelResult_Success) {
        return false;
    }
    return part->isEqualMemory(buffer.get(), image, index);
}

unsigned int ModelRoot::notifySubscribers(ModelPart* part, unsigned int event,
                                          MemoryHolder& payload, unsigned int target,
                                          unsigned int excluded) {
    // Mirror notices of vector children are not delayed by buffering transports.
    unsigned int flags =
        event == EvtTyp_Model_IncreaseToClient || event == EvtTyp_Model_DecreaseToClient
            ? 0u
            : static_cast<unsigned int>(EvtBehave_CanDelay);
    auto sendTo = [&](unsigned int client) {
        const unsigned int* port = getPortInfo(client);
        if (port == nullptr || client == SubscriberId_Server) {
            return static_cast<unsigned int>(ModelResult_Unknown);
        }
        if (!sendToClientsOn) {
            return static_cast<unsigned int>(ModelResult_NotSupported);
        }
        return sendClientPort(*port, event, &payload, nullptr, flags);
    };
    if (target != SubscriberId_Void) {
        return sendTo(target);
    }
    const std::vector<unsigned int>* subscribers = part->getSubscribers();
    if (subscribers == nullptr) {
        return ModelResult_Success;
    }
    unsigned int result = ModelResult_Success;
    // Indexed walk: a client's handler may change the list while we send.
    for (std::size_t i = 0; i < subscribers->size(); ++i) {
        unsigned int client = (*subscribers)[i];
        if (client == excluded ||
            (client == SubscriberId_Server && event != EvtTyp_Model_DecreaseToClient)) {
            continue;
        }
        result = sendTo(client);
    }
    return result;
}

unsigned int ModelRoot::sendUpdateToClient(ModelPart* part, const void* value, unsigned int index,
                                           unsigned int target) {
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(index);
    part->encode(payload, value, index);
    return notifySubscribers(part, EvtTyp_Model_Update, payload, target, SubscriberId_Void);
}

unsigned int ModelRoot::sendEventToClient(ModelPart* part, unsigned int event) {
    HolderLease lease(*this);
    setChildPart(part, lease.payload());
    return notifySubscribers(part, event, lease.payload(), SubscriberId_Void, SubscriberId_Void);
}

unsigned int ModelRoot::increaseToClient(ModelPart* part, unsigned int id, unsigned long offset,
                                         unsigned int target, unsigned int excluded) {
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(id);
    payload.writeU32(static_cast<std::uint32_t>(offset));
    return notifySubscribers(part, EvtTyp_Model_IncreaseToClient, payload, target, excluded);
}

unsigned int ModelRoot::decreaseToClient(ModelPart* part, unsigned int id) {
    HolderLease lease(*this);
    MemoryHolder& payload = lease.payload();
    setChildPart(part, payload);
    payload.writeU32(id);
    return notifySubscribers(part, EvtTyp_Model_DecreaseToClient, payload, SubscriberId_Void,
                             SubscriberId_Void);
}

unsigned int ModelRoot::sendEventToClient(unsigned int clientPortIndex, unsigned int event,
                                          MemoryHolder* payload, MemoryHolder* reply,
                                          unsigned int flags) {
    if (!sendToClientsOn) {
        return ModelResult_NotSupported;
    }
    return sendClientPort(clientPortIndex, event, payload, reply, flags);
}

} // namespace ModelSrv_vst_rack_qx
