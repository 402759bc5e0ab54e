#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/modelsrv/ModelNode.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class EventPortManager;
}

namespace ModelSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::EventPort;
using EvtSrv_vst_rack_qx::EventPortManager;

// The top node of a model tree and at the same time its event port. It owns the memory pool of
// the tree's images and runs as a public model server, an in-process local server or a client
// that mirrors a server's tree through the model-tree protocol (EvtTyp_Model_* events). The root
// takes no lock: callers serialise access to one tree themselves.
class ModelRoot : public ModelNode, public EventPort {
public:
    // Modes.
    static constexpr unsigned int Mode_Stopped = 0;
    static constexpr unsigned int Mode_Server = 1;
    static constexpr unsigned int Mode_Client = 2;
    static constexpr unsigned int Mode_LocalServer = 3;

    // Model events (the event value of the header).
    static constexpr unsigned int EvtTyp_Model_Void = 0;
    static constexpr unsigned int EvtTyp_Model_Set = 1;
    static constexpr unsigned int EvtTyp_Model_Get = 2;
    static constexpr unsigned int EvtTyp_Model_Subscribe = 3;
    static constexpr unsigned int EvtTyp_Model_Unsubscribe = 4;
    static constexpr unsigned int EvtTyp_Model_RequestUpdate = 5;
    static constexpr unsigned int EvtTyp_Model_Update = 6;
    static constexpr unsigned int EvtTyp_Model_Initialize = 7;
    static constexpr unsigned int EvtTyp_Model_IncreaseToServer = 8;
    static constexpr unsigned int EvtTyp_Model_IncreaseToClient = 9;
    static constexpr unsigned int EvtTyp_Model_DecreaseToServer = 10;
    static constexpr unsigned int EvtTyp_Model_DecreaseToClient = 11;
    static constexpr unsigned int EvtTyp_Model_SerializeToMemory = 12;
    static constexpr unsigned int EvtTyp_Model_SerializeToHolder = 13;
    static constexpr unsigned int EvtTyp_Model_SerializeToString = 14;
    static constexpr unsigned int EvtTyp_Model_DeserializeFromMemory = 15;
    static constexpr unsigned int EvtTyp_Model_DeserializeFromHolder = 16;
    static constexpr unsigned int EvtTyp_Model_DeserializeFromString = 17;
    static constexpr unsigned int EvtTyp_Model_ChildIds = 20;
    static constexpr unsigned int EvtTyp_Model_ChildNames = 21;
    static constexpr unsigned int EvtTyp_Model_MemorySize = 22;
    static constexpr unsigned int EvtTyp_Model_ElementSum = 23;
    static constexpr unsigned int EvtTyp_Model_ElementNames = 24;

    // Size of the reply holder of a synchronous request.
    static constexpr unsigned int ReplySize = 996;

    // An empty, stopped root bound to manager; reference count 1.
    explicit ModelRoot(EventPortManager* manager);
    // Stops the root; the children are not deleted.
    ~ModelRoot() override;

    // The root registered under name (as server or client port) with its reference count
    // raised, or null. Release it with releaseModel.
    static ModelRoot* getModelClientProxy(EventPortManager* manager, const char* name);
    // Lowers the reference count; the root is deleted at 0. Null is ignored.
    static void releaseModel(ModelRoot* root);

    unsigned int getClass() override;

    // Serves the tree in this process only, from a private pool; registers the port under name
    // (null: getServerPortName()) without publishing it. Always 1; the root is not stopped first.
    unsigned int startAsLocalServer(const char* name, bool dynamic);
    // Publishes the port under name and serves the tree from a shared-memory pool that clients
    // on this machine attach. On a failed publish the root stays stopped and that result is
    // returned.
    unsigned int startAsServer(const char* name, bool dynamic);
    // Connects to the named server and mirrors its tree (sharing its pool on this machine).
    unsigned int startAsClient(const char* name);
    // Ends the current role; 15 when already stopped.
    unsigned int stop();

    unsigned int getMode() const { return mode; }
    MemoryPool* getMemoryPool() const { return memoryPool.get(); }
    bool isDynamic() const { return dynamic; }
    int getReferenceCount() const { return referenceCount; }
    // Switches off (and on) every request to the server / every notification to clients.
    void setSendToServer(bool on) { sendToServerOn = on; }
    void setSendToClients(bool on) { sendToClientsOn = on; }
    // The stored client port index of a client index, or null.
    const unsigned int* getPortInfo(unsigned int client) const;
    // Client index → client port index of every connected client.
    const std::map<unsigned int, unsigned int>& getClientMap() const { return clientMap; }

    // Event-port callbacks.
    unsigned int receiveMain(const char* sender, unsigned int event, MemoryHolder* payload,
                             MemoryHolder* reply) override;
    unsigned int receiveConnection(const char* client, MemoryHolder* data) override;
    unsigned int receiveDisconnection(const char* client) override;
    void notifyConnectPortEntityKind(EvtSrv_vst_rack_qx::_PortEntityKind kind) override;

    // Requests of a client root (15 without sending while sending to the server is off).
    using ModelPart::getFromServer;
    using ModelPart::requestUpdateToServer;
    using ModelPart::setToServer;
    using ModelPart::subscribeToServer;
    using ModelPart::unsubscribeToServer;
    unsigned int setToServer(ModelPart* part, const void* value, unsigned int index, bool force);
    unsigned int getFromServer(ModelPart* part, void* value, unsigned int index);
    unsigned int subscribeToServer(ModelPart* part, bool sendValue, const void* value,
                                   unsigned int index);
    unsigned int unsubscribeToServer(ModelPart* part);
    unsigned int requestUpdateToServer(ModelPart* part, unsigned int index, bool toAll,
                                       const void* value);
    unsigned int serializeFromServer(ModelPart* part, void*& buffer, unsigned int& size,
                                     unsigned int index);
    unsigned int serializeFromServer(ModelPart* part, MemoryHolder& holder, unsigned int index);
    unsigned int serializeFromServer(ModelPart* part, std::ostringstream& out, unsigned int index);
    unsigned int deserializeToServer(ModelPart* part, const void* image, unsigned int size,
                                     unsigned int index, bool force);
    unsigned int deserializeToServer(ModelPart* part, MemoryHolder& holder, unsigned int index,
                                     bool force);
    unsigned int deserializeToServer(ModelPart* part, std::istringstream& in, unsigned int index,
                                     bool force);
    unsigned int increaseToServer(ModelPart* part, unsigned int& id, unsigned long& offset);
    unsigned int decreaseToServer(ModelPart* part, unsigned int id);
    unsigned int getChildIdsFromServer(ModelPart* part, std::vector<unsigned int>& ids);
    unsigned int getChildNamesFromServer(ModelPart* part, std::vector<std::string>& names);
    unsigned int getElementNamesFromServer(ModelPart* part, std::vector<std::string>& names);
    // The answered number, 0 when the request failed.
    unsigned int getMemorySizeFromServer(ModelPart* part, unsigned int index);
    unsigned int getElementSumFromServer(ModelPart* part);
    unsigned int sendEventToServer(unsigned int event, MemoryHolder* payload, MemoryHolder* reply,
                                   unsigned int flags);

    // Notifications of a server root. Each subscriber of part (other than the server itself) is
    // looked up among the connected clients: 2 for one that has gone, 15 for each while sending
    // to clients is off. The result is that of the last subscriber handled, 1 for none. A
    // target other than SubscriberId_Void addresses that client alone.
    unsigned int sendUpdateToClient(ModelPart* part, const void* value, unsigned int index,
                                    unsigned int target);
    unsigned int sendEventToClient(ModelPart* part, unsigned int event);
    unsigned int increaseToClient(ModelPart* part, unsigned int id, unsigned long offset,
                                  unsigned int target, unsigned int excluded);
    unsigned int decreaseToClient(ModelPart* part, unsigned int id);
    unsigned int sendEventToClient(unsigned int clientPortIndex, unsigned int event,
                                   MemoryHolder* payload, MemoryHolder* reply, unsigned int flags);

    // Writes the child-id path of part (root side first, then ModelPartId_Void).
    void setChildPart(ModelPart* part, MemoryHolder& holder);
    // Follows a child-id path from the holder's current offset; null when a step is missing.
    ModelPart* getChildPart(MemoryHolder& holder);
    using ModelNode::getChildPart;
    // Whether the value encoded next in payload equals part's current image.
    using ModelNode::isEqualMemory;
    bool isEqualMemory(ModelPart* part, unsigned int index, MemoryHolder* payload);

private:
    // Payload and reply holders reused across events, so that a value travels without heap
    // allocation; a send nested inside another takes the next pair.
    class HolderLease;

    unsigned int sendRequest(ModelPart* part, unsigned int event, MemoryHolder& payload,
                             MemoryHolder* reply, unsigned int flags);
    // A request about part (15 while sending to the server is off): leases holders, writes
    // part's path and then what fill adds, and sends event with reply and flags.
    template <class Fill>
    unsigned int tell(ModelPart* part, unsigned int event, MemoryHolder* reply, unsigned int flags,
                      Fill fill);
    // The same as a synchronous request answered into a leased holder; read takes the answer
    // of a successful send and gives the result.
    template <class Fill, class Read>
    unsigned int ask(ModelPart* part, unsigned int event, Fill fill, Read read);
    unsigned int notifySubscribers(ModelPart* part, unsigned int event, MemoryHolder& payload,
                                   unsigned int target, unsigned int excluded);
    unsigned int senderClientIndex(const char* sender);
    unsigned int dispatch(ModelPart* target, const char* sender, unsigned int event,
                          MemoryHolder& payload, MemoryHolder* reply);
    void createPool(unsigned int size, bool dynamic, int key, bool owner);

    EventPortManager* manager;
    // The name the root was last started under (for diagnostics).
    const char* portName = "";
    int referenceCount = 1;
    std::unique_ptr<MemoryPool> memoryPool;
    unsigned int mode = Mode_Stopped;
    EvtSrv_vst_rack_qx::_PortEntityKind portEntityKind = EvtSrv_vst_rack_qx::PortEntityKind_Void;
    bool dynamic = false;
    unsigned int nextClientIndex = 0;
    std::map<unsigned int, unsigned int> clientMap;
    bool sendToClientsOn = true;
    bool sendToServerOn = true;
    std::vector<std::unique_ptr<MemoryHolder>> holders;
    unsigned int holderDepth = 0;
};

} // namespace ModelSrv_vst_rack_qx
