#pragma once

#include "syssrv/evtsrv/EventPort.h"
#include "syssrv/modelsrv/ModelUpdater.h"
#include "syssrv/strmsrv/StreamModel.h"
#include "syssrv/strmsrv/StreamPort.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace StrmSrv_vst_rack_qx {

// Connects source stream ports to sink stream ports of one stream type as the connection
// matrix of a shared StreamModel says. One patcher per type serves on its public port; others,
// in this or other processes, share its model. Ports are registered in groups; setting a status
// connects the source port to the sink port in every patcher that registered the source group.
// Results: 1, 3 without a model, 27 for a group or port outside the lists.
class Patcher : public EvtSrv_vst_rack_qx::EventPort {
public:
    static constexpr unsigned int EvtTyp_Stream_Add_Group = 0;
    static constexpr unsigned int EvtTyp_Stream_Add_Port = 1;
    static constexpr unsigned int EvtTyp_Stream_Remove_Group = 2;
    static constexpr unsigned int Result_NoModel = 3;
    static constexpr unsigned int Result_UnknownGroup = 27;

    // A group and its number of ports.
    struct _PortInfo {
        std::uint32_t groupId;
        std::uint32_t portCount;
    };

    // The ports of one registered group and their stream port names.
    struct GroupInfo {
        GroupInfo(bool sink, unsigned int groupId, const std::vector<StreamPort*>& ports,
                  unsigned int streamType, bool ownsPorts);
        void addPort(StreamPort* port, unsigned int streamType);
        bool sink;
        unsigned int groupId;
        std::vector<StreamPort*> ports;
        // Kept in a deque so that the names ports keep by pointer stay put.
        std::deque<std::string> names;
        bool ownsPorts;
    };

    // Turns status changes into connections.
    class PatcherUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
    public:
        explicit PatcherUpdater(Patcher* patcher) : patcher(patcher) {}
        void update(ModelPart* part, const unsigned char& status, unsigned int sinkPort) override;
        using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

    private:
        Patcher* patcher;
    };

    // Server: takes over both lists (left empty), serves the model and publishes the port.
    Patcher(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int streamType,
            std::vector<_PortInfo>& sources, std::vector<_PortInfo>& sinks);
    // Client: connects to the server of the type and shares its model (the server's own object
    // in the same process).
    Patcher(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int streamType);
    ~Patcher() override;

    unsigned int addGroup(bool sink, unsigned int group, const std::vector<StreamPort*>& ports,
                          bool ownsPorts);
    unsigned int addPort(bool sink, unsigned int group, StreamPort* port);
    // Group 0: every group.
    unsigned int removeGroup(bool sink, unsigned int group);
    unsigned int subscribeGroup(bool sink, unsigned int group);
    // Group 0: every recorded group.
    unsigned int unsubscribeGroup(bool sink, unsigned int group);

    using EventPort::connect;
    using EventPort::disconnect;
    unsigned int connect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                         unsigned int snkPort);
    unsigned int disconnect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                            unsigned int snkPort);
    bool isConnected(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                     unsigned int snkPort);
    unsigned int getConnectSourcePorts(unsigned int snkGroup, unsigned int snkPort,
                                       std::vector<_PortInfo>& out);
    unsigned int getConnectSinkPorts(unsigned int srcGroup, unsigned int srcPort,
                                     std::vector<_PortInfo>& out);
    PortStatuses* getStreamModelStatuses(unsigned int srcGroup, unsigned int srcPort,
                                         unsigned int snkGroup);

    // Hooks of a concrete patcher; nothing here.
    virtual void notifyAddGroup(bool sink, unsigned int group, unsigned int portCount);
    virtual void notifyAddPort(bool sink, unsigned int group, unsigned int portCount);
    virtual void notifyRemoveGroup(bool sink, unsigned int group);
    // Connects / disconnects a registered source port to / from the sink port's name.
    virtual void notifyConnect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                               unsigned int snkPort);
    virtual void notifyDisconnect(unsigned int srcGroup, unsigned int srcPort,
                                  unsigned int snkGroup, unsigned int snkPort);

    unsigned int receiveMain(const char* sender, unsigned int type,
                             EvtSrv_vst_rack_qx::MemoryHolder* data,
                             EvtSrv_vst_rack_qx::MemoryHolder* reply) override;
    unsigned int receiveConnection(const char* client,
                                   EvtSrv_vst_rack_qx::MemoryHolder* data) override;

    StreamModel* getModel() const { return model; }
    const std::vector<_PortInfo>& getSourceList() const { return sourceList; }
    const std::vector<_PortInfo>& getSinkList() const { return sinkList; }

private:
    // Position of a group in the source or sink list; -1 when absent.
    static int position(const std::vector<_PortInfo>& list, unsigned int group);
    // Appends to out every port of the groups in others that connected(group, port) finds
    // connected, once the model is there (3 otherwise) and group is listed in own (27
    // otherwise); 1 then.
    template <class Connected>
    unsigned int collectConnected(const std::vector<_PortInfo>& own, unsigned int group,
                                  const std::vector<_PortInfo>& others, std::vector<_PortInfo>& out,
                                  Connected connected);
    bool servesHere() const;
    unsigned int announce(unsigned int event, bool sink, unsigned int group, unsigned int count,
                          bool withCount);
    void subscribeSourcePort(int sourcePos, unsigned int port, bool on);
    void subscribeSinkGroup(int sinkPos, bool on);
    unsigned int setStatus(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                           unsigned int snkPort, unsigned char status);
    // Every status 1 that matches is set to 0.
    void clearStatuses(int sourcePos, int sourcePort, int sinkPos, unsigned int sinkPorts);
    GroupInfo* findGroup(bool sink, unsigned int group);
    const char* keepName(const std::string& name);

    StreamModel* model = nullptr;
    bool local = false;
    unsigned int streamType;
    std::vector<_PortInfo> sourceList;
    std::vector<_PortInfo> sinkList;
    PatcherUpdater updater{this};
    struct Subscription {
        std::uint32_t group;
        bool sink;
    };
    std::vector<Subscription> subscribedGroups;
    std::vector<std::unique_ptr<GroupInfo>> groups;
    // Names of sink ports that source ports were connected to, kept alive for them.
    std::set<std::string> connectedNames;
};

} // namespace StrmSrv_vst_rack_qx
