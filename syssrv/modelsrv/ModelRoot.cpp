/*
 * Switches the root of a model tree between stopped, local server, public server and client, and
 * keeps track of who is connected. A server start registers the port, fixes the mode and then lets
 * createPool allocate the image block and lay the tree over it. A client start connects first,
 * because the server's reply, written by receiveConnection, carries the pool key that decides
 * whether the block can be shared. The connection callbacks keep clientMap in step with port
 * indices, which shift as clients come and go. stop takes this down for another start.
 */
#include "syssrv/modelsrv/ModelRoot.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/evtsrv/UDebug.h"
#include "syssrv/evtsrv/memory/DynamicMemoryPool.h"
#include "syssrv/evtsrv/memory/MemoryPool.h"
#include "syssrv/evtsrv/memory/StaticMemoryPool.h"
#include "syssrv/modelsrv/ModelField.h"

#include <cstring>

namespace ModelSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::DynamicMemoryPool;
using EvtSrv_vst_rack_qx::StaticMemoryPool;

ModelRoot::ModelRoot(EventPortManager* manager)
    : ModelNode(nullptr, nullptr), EventPort(manager), manager(manager) {}

ModelRoot::~ModelRoot() {
    stop();
    clientMap.clear();
}

ModelRoot* ModelRoot::getModelClientProxy(EventPortManager* manager, const char* name) {
    if (manager == nullptr || name == nullptr) {
        return nullptr;
    }
    // The cast turns a port that is not a model root into null, and then no count is raised.
    auto* root = dynamic_cast<ModelRoot*>(manager->getServerOrClientPort(name));
    if (root != nullptr) {
        ++root->referenceCount;
    }
    return root;
}

void ModelRoot::releaseModel(ModelRoot* root) {
    // The count starts at 1 for the creator, so one getModelClientProxy makes it 2 and two
    // releases are needed to delete the root.
    if (root != nullptr && --root->referenceCount <= 0) {
        delete root;
    }
}

unsigned int ModelRoot::getClass() {
    return ModelClass_Root;
}

// Only an owner clears the block. A client attaching by key passes owner as false, since zeroing
// would wipe the server's live values.
void ModelRoot::createPool(unsigned int size, bool dynamicPool, int key, bool owner) {
    if (dynamicPool) {
        memoryPool = std::make_unique<DynamicMemoryPool>(size, true, key, owner, 0);
    } else {
        memoryPool = std::make_unique<StaticMemoryPool>(size, false, key, owner, 0);
    }
    void* block = size == 0 ? nullptr : memoryPool->allocMemory(size, 0);
    // A fresh tree starts from zeros, not from whatever the heap held.
    if (owner && block != nullptr) {
        std::memset(block, 0, size);
    }
    init(block);
}

unsigned int ModelRoot::startAsLocalServer(const char* name, bool dynamicPool) {
    if (name == nullptr) {
        name = getServerPortName();
    }
    manager->addPort(this, name);
    // Keeps the pointer, not a copy, so the string must outlive its use in later error messages.
    portName = name;
    dynamic = dynamicPool;
    // The mode comes first: vectors place their children's images by the role of the tree.
    mode = Mode_LocalServer;
    createPool(getMemorySize(ModelPartIndex_All), dynamicPool, -1, true);
    return ModelResult_Success;
}

unsigned int ModelRoot::startAsServer(const char* name, bool dynamicPool) {
    stop();
    // Publishing comes before the pool is created, so a failure here leaves nothing to undo.
    unsigned int result = makePublic(name);
    if (result != ModelResult_Success) {
        return result;
    }
    portName = name != nullptr ? name : getServerPortName();
    dynamic = dynamicPool;
    int key = MemoryPool::getUnusedKey();
    mode = Mode_Server;
    createPool(getMemorySize(ModelPartIndex_All), dynamicPool, key, true);
    return ModelResult_Success;
}

unsigned int ModelRoot::startAsClient(const char* name) {
    stop();
    // The tree's block is what init lays out, without the images of vector children: those live
    // in blocks of their own, and children kept from an earlier connection would otherwise make
    // the block larger than the server's segment.
    unsigned int size = 0;
    {
        // The extra 4 bytes keep the scratch buffer non-empty even for a tree of size 0.
        std::vector<unsigned char> scratch(getMemorySize(ModelPartIndex_All) + 4u);
        size = init(scratch.data());
        // Detaches the tree from the scratch buffer before the buffer is freed at the end of this
        // block.
        fin();
    }
    MemoryHolder data(ReplySize);
    unsigned int result = connect(name, nullptr, &data);
    if (result != ModelResult_Success) {
        return result;
    }
    portName = name != nullptr ? name : getServerPortName();
    clientMap.clear();
    clientMap[SubscriberId_Server] = 0xFFFFFFFFu;
    std::uint32_t key = 0xFFFFFFFFu;
    std::uint8_t serverDynamic = 0;
    // Read in the order receiveConnection writes them, key and then flag. A server without a pool
    // sends 0xFFFFFFFF, which is -1 as an int and rules out sharing below.
    bool answered = data.readU32(key) && data.readU8(serverDynamic);
    dynamic = serverDynamic != 0;
    mode = Mode_Client;
    bool sameMachine = portEntityKind == EvtSrv_vst_rack_qx::PortEntityKind_Direct ||
                       portEntityKind == EvtSrv_vst_rack_qx::PortEntityKind_Thread ||
                       portEntityKind == EvtSrv_vst_rack_qx::PortEntityKind_Fifo;
    if (answered && sameMachine && static_cast<int>(key) != -1) {
        createPool(size, dynamic, static_cast<int>(key), false);
    } else {
        init(nullptr);
    }
    return result;
}

unsigned int ModelRoot::stop() {
    unsigned int result = ModelResult_Success;
    switch (mode) {
    case Mode_LocalServer:
        // Dropping the named entry drops every entry of the port; the unnamed one that every
        // port keeps from its construction comes back so that the port can be published later.
        manager->removePort(this);
        manager->addPort(this, "");
        break;
    case Mode_Client:
        result = disconnect(nullptr);
        break;
    case Mode_Server:
        result = makeLocal();
        break;
    default:
        return ModelResult_NotSupported;
    }
    clientMap.clear();
    // fin comes before the pool is released, because the parts still refer to its block.
    fin();
    memoryPool.reset();
    mode = Mode_Stopped;
    return result;
}

const unsigned int* ModelRoot::getPortInfo(unsigned int client) const {
    auto found = clientMap.find(client);
    return found == clientMap.end() ? nullptr : &found->second;
}

unsigned int ModelRoot::receiveConnection(const char* client, MemoryHolder* data) {
    unsigned int result = EventPort::receiveConnection(client, data);
    unsigned int port = getClientPortIndex(client);
    if (port == 0xFFFFFFFFu) {
        return result;
    }
    // A new port index pushes up those at or above it, while client indices stay fixed. With {0:0,
    // 1:1} and a newcomer at port 1, client 1 moves to port 2 and the newcomer is stored as 2:1.
    for (auto& entry : clientMap) {
        if (entry.second >= port) {
            ++entry.second;
        }
    }
    unsigned int index = nextClientIndex;
    clientMap[index] = port;
    if (data != nullptr) {
        data->writeU32(memoryPool ? static_cast<std::uint32_t>(memoryPool->getKey()) : 0xFFFFFFFFu);
        writeModelFlag(*data, dynamic);
    }
    notifyConnectionFromClient(index);
    ++nextClientIndex;
    return result;
}

unsigned int ModelRoot::receiveDisconnection(const char* client) {
    unsigned int result = EventPort::receiveDisconnection(client);
    unsigned int port = getClientPortIndex(client);
    if (port == 0xFFFFFFFFu) {
        return result;
    }
    unsigned int index = 0xFFFFFFFFu;
    for (auto it = clientMap.begin(); it != clientMap.end(); ++it) {
        if (it->second == port) {
            index = it->first;
            clientMap.erase(it);
            break;
        }
    }
    // Closes the gap the leaver made: from {0:0, 1:2, 2:1}, losing port 1 erases client 2 and
    // moves client 1 down to port 1.
    for (auto& entry : clientMap) {
        if (entry.second > port) {
            --entry.second;
        }
    }
    notifyDisconnectionFromClient(index);
    return result;
}

void ModelRoot::notifyConnectPortEntityKind(EvtSrv_vst_rack_qx::_PortEntityKind kind) {
    portEntityKind = kind;
}

} // namespace ModelSrv_vst_rack_qx
