#include "syssrv/strmsrv/Patcher.h"

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/strmsrv/StreamNames.h"

#include <algorithm>

namespace StrmSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

constexpr unsigned int kHolderSize = 996;

unsigned int largestPortCount(const std::vector<Patcher::_PortInfo>& list) {
    unsigned int most = 0;
    for (const auto& info : list)
        most = std::max(most, info.portCount);
    return most;
}

void writeList(MemoryHolder& h, const std::vector<Patcher::_PortInfo>& list) {
    h.writeU32(static_cast<std::uint32_t>(list.size()));
    for (const auto& info : list) {
        h.writeU32(info.groupId);
        h.writeU32(info.portCount);
    }
}

bool readList(MemoryHolder& h, std::vector<Patcher::_PortInfo>& list) {
    std::uint32_t count = 0;
    if (!h.readU32(count) || count > h.getRemainingLength() / 8)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        Patcher::_PortInfo info{};
        if (!h.readU32(info.groupId) || !h.readU32(info.portCount))
            return false;
        list.push_back(info);
    }
    return true;
}

// Subscribes updater to leaf, or drops it again.
template <class Updater> void follow(PortStatuses& leaf, Updater& updater, bool on) {
    if (on)
        leaf.subscribe(&updater, false, ModelPartIndex_All);
    else
        leaf.unsubscribe(&updater, false);
}

} // namespace

Patcher::GroupInfo::GroupInfo(bool sink, unsigned int groupId, const std::vector<StreamPort*>& list,
                              unsigned int streamType, bool ownsPorts)
    : sink(sink), groupId(groupId), ownsPorts(ownsPorts) {
    for (StreamPort* port : list)
        addPort(port, streamType);
}

void Patcher::GroupInfo::addPort(StreamPort* port, unsigned int streamType) {
    names.push_back(
        makeStreamPortName(streamType, groupId, static_cast<unsigned int>(ports.size()), sink));
    ports.push_back(port);
}

void Patcher::PatcherUpdater::update(ModelPart* part, const unsigned char& status,
                                     unsigned int sinkPort) {
    ModelPart* srcPort = part != nullptr ? part->getParentNode() : nullptr;
    ModelPart* srcGroup = srcPort != nullptr ? srcPort->getParentNode() : nullptr;
    if (srcGroup == nullptr)
        return;
    const unsigned int i = srcGroup->getId();
    const unsigned int k = part->getId();
    if (i >= patcher->sourceList.size() || k >= patcher->sinkList.size())
        return;
    const unsigned int source = patcher->sourceList[i].groupId;
    const unsigned int sink = patcher->sinkList[k].groupId;
    if (status == 1)
        patcher->notifyConnect(source, srcPort->getId(), sink, sinkPort);
    else if (status == 0)
        patcher->notifyDisconnect(source, srcPort->getId(), sink, sinkPort);
}

Patcher::Patcher(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int type,
                 std::vector<_PortInfo>& sources, std::vector<_PortInfo>& sinks)
    : EventPort(manager), local(true), streamType(type) {
    sourceList.swap(sources);
    sinkList.swap(sinks);
    model = new StreamModel(
        manager, type, static_cast<unsigned int>(sourceList.size()), largestPortCount(sourceList),
        static_cast<unsigned int>(sinkList.size()), largestPortCount(sinkList), true);
    if (type < PatcherPortNameSum)
        makePublic(PatcherPortNameTable[type]);
}

Patcher::Patcher(EvtSrv_vst_rack_qx::EventPortManager* manager, unsigned int type)
    : EventPort(manager), streamType(type) {
    if (type >= PatcherPortNameSum)
        return;
    MemoryHolder answer(kHolderSize);
    if (EventPort::connect(PatcherPortNameTable[type], nullptr, &answer) == 1) {
        if (!readList(answer, sourceList) || !readList(answer, sinkList)) {
            sourceList.clear();
            sinkList.clear();
        }
    }
    ModelRoot* shared = ModelRoot::getModelClientProxy(manager, StreamModelNameTable[type]);
    model = dynamic_cast<StreamModel*>(shared);
    if (model == nullptr) {
        ModelRoot::releaseModel(shared);
        model = new StreamModel(manager, type, static_cast<unsigned int>(sourceList.size()),
                                largestPortCount(sourceList),
                                static_cast<unsigned int>(sinkList.size()),
                                largestPortCount(sinkList), false);
        local = true;
    }
}

Patcher::~Patcher() {
    unsubscribeGroup(false, 0);
    removeGroup(false, 0);
    ModelRoot::releaseModel(model);
    model = nullptr;
}

int Patcher::position(const std::vector<_PortInfo>& list, unsigned int group) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].groupId == group)
            return static_cast<int>(i);
    }
    return -1;
}

bool Patcher::servesHere() const {
    return model != nullptr && local &&
           (model->getMode() == ModelRoot::Mode_Server ||
            model->getMode() == ModelRoot::Mode_LocalServer);
}

unsigned int Patcher::announce(unsigned int event, bool sink, unsigned int group,
                               unsigned int count, bool withCount) {
    if (servesHere()) {
        switch (event) {
        case EvtTyp_Stream_Add_Group:
            notifyAddGroup(sink, group, count);
            break;
        case EvtTyp_Stream_Add_Port:
            notifyAddPort(sink, group, count);
            break;
        default:
            notifyRemoveGroup(sink, group);
            break;
        }
        return 1;
    }
    MemoryHolder h(kHolderSize);
    h.writeU8(sink ? 1 : 0);
    h.writeU32(group);
    if (withCount)
        h.writeU32(count);
    return sendServerPort(event, &h, nullptr, 0);
}

PortStatuses* Patcher::getStreamModelStatuses(unsigned int srcGroup, unsigned int srcPort,
                                              unsigned int snkGroup) {
    const int i = position(sourceList, srcGroup);
    const int k = position(sinkList, snkGroup);
    if (model == nullptr || i < 0 || k < 0)
        return nullptr;
    SrcGrp* group = (*model)[static_cast<unsigned int>(i)];
    SrcPort* port = group != nullptr ? (*group)[srcPort] : nullptr;
    return port != nullptr ? (*port)[static_cast<unsigned int>(k)] : nullptr;
}

void Patcher::subscribeSourcePort(int sourcePos, unsigned int port, bool on) {
    SrcGrp* group = (*model)[static_cast<unsigned int>(sourcePos)];
    SrcPort* source = group != nullptr ? (*group)[port] : nullptr;
    if (source == nullptr)
        return;
    for (unsigned int k = 0; k < sinkList.size(); ++k) {
        PortStatuses* leaf = (*source)[k];
        if (leaf == nullptr)
            continue;
        follow(*leaf, updater, on);
    }
}

void Patcher::subscribeSinkGroup(int sinkPos, bool on) {
    for (ModelPart* g : model->getChildren()) {
        for (ModelPart* p : static_cast<SrcGrp*>(g)->getChildren()) {
            PortStatuses* leaf = (*static_cast<SrcPort*>(p))[static_cast<unsigned int>(sinkPos)];
            if (leaf == nullptr)
                continue;
            follow(*leaf, updater, on);
        }
    }
}

void Patcher::clearStatuses(int sourcePos, int sourcePort, int sinkPos, unsigned int sinkPorts) {
    const auto& groupsOfModel = model->getChildren();
    for (std::size_t i = 0; i < groupsOfModel.size(); ++i) {
        if (sourcePos >= 0 && static_cast<int>(i) != sourcePos)
            continue;
        const auto& ports = static_cast<SrcGrp*>(groupsOfModel[i])->getChildren();
        for (std::size_t p = 0; p < ports.size(); ++p) {
            if (sourcePort >= 0 && static_cast<int>(p) != sourcePort)
                continue;
            const auto& leaves = static_cast<SrcPort*>(ports[p])->getChildren();
            for (std::size_t k = 0; k < leaves.size(); ++k) {
                if (sinkPos >= 0 && static_cast<int>(k) != sinkPos)
                    continue;
                auto* leaf = static_cast<PortStatuses*>(leaves[k]);
                const unsigned int count = std::min(sinkPorts, leaf->getElementSum());
                for (unsigned int q = 0; q < count; ++q) {
                    unsigned char status = 0;
                    leaf->lastElement = q;
                    if (leaf->get(status, q, false) == 1 && status == 1)
                        leaf->set(0, q, false);
                }
            }
        }
    }
}

Patcher::GroupInfo* Patcher::findGroup(bool sink, unsigned int group) {
    for (const auto& g : groups) {
        if (g->sink == sink && g->groupId == group)
            return g.get();
    }
    return nullptr;
}

const char* Patcher::keepName(const std::string& name) {
    return connectedNames.insert(name).first->c_str();
}

unsigned int Patcher::addGroup(bool sink, unsigned int group, const std::vector<StreamPort*>& ports,
                               bool ownsPorts) {
    if (model == nullptr)
        return Result_NoModel;
    // Only source ports have statuses to follow; a sink group outside the list is published and
    // can be found by name, and every status lookup for it answers unknown.
    const int pos = position(sourceList, group);
    if (!sink && pos < 0)
        return Result_UnknownGroup;
    if (findGroup(sink, group) != nullptr)
        removeGroup(sink, group);
    groups.push_back(std::make_unique<GroupInfo>(sink, group, ports, streamType, ownsPorts));
    GroupInfo& info = *groups.back();
    for (std::size_t j = 0; j < info.ports.size(); ++j) {
        if (sink) {
            info.ports[j]->makePublic(info.names[j].c_str());
        } else {
            subscribeSourcePort(pos, static_cast<unsigned int>(j), true);
            info.ports[j]->setGroupId(group);
        }
    }
    model->flush(0);
    return announce(EvtTyp_Stream_Add_Group, sink, group,
                    static_cast<unsigned int>(info.ports.size()), true);
}

unsigned int Patcher::addPort(bool sink, unsigned int group, StreamPort* port) {
    GroupInfo* info = findGroup(sink, group);
    if (info == nullptr || port == nullptr)
        return Result_UnknownGroup;
    info->addPort(port, streamType);
    if (sink) {
        port->makePublic(info->names.back().c_str());
    } else {
        const int pos = position(sourceList, group);
        if (model != nullptr && pos >= 0)
            subscribeSourcePort(pos, static_cast<unsigned int>(info->ports.size() - 1), true);
        port->setGroupId(group);
    }
    if (model != nullptr)
        model->flush(0);
    return announce(EvtTyp_Stream_Add_Port, sink, group,
                    static_cast<unsigned int>(info->ports.size()), true);
}

unsigned int Patcher::removeGroup(bool sink, unsigned int group) {
    unsigned int result = 1;
    for (std::size_t g = 0; g < groups.size();) {
        GroupInfo& info = *groups[g];
        if (!(group == 0 || (info.sink == sink && info.groupId == group))) {
            ++g;
            continue;
        }
        if (info.sink) {
            for (StreamPort* port : info.ports)
                port->makeLocal();
            const int pos = position(sinkList, info.groupId);
            if (model != nullptr && pos >= 0)
                clearStatuses(-1, -1, pos, static_cast<unsigned int>(info.ports.size()));
        } else {
            const int pos = position(sourceList, info.groupId);
            for (std::size_t j = 0; j < info.ports.size(); ++j) {
                info.ports[j]->disconnect(nullptr);
                if (model != nullptr && pos >= 0) {
                    subscribeSourcePort(pos, static_cast<unsigned int>(j), false);
                    clearStatuses(pos, static_cast<int>(j), -1, largestPortCount(sinkList));
                }
            }
        }
        if (info.ownsPorts) {
            for (StreamPort* port : info.ports)
                delete port;
        }
        const bool wasSink = info.sink;
        const unsigned int id = info.groupId;
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(g));
        if (model != nullptr) {
            model->flush(0);
            result = announce(EvtTyp_Stream_Remove_Group, wasSink, id, 0, false);
        }
    }
    return model == nullptr ? Result_NoModel : result;
}

unsigned int Patcher::subscribeGroup(bool sink, unsigned int group) {
    unsubscribeGroup(sink, group);
    const int pos = position(sink ? sinkList : sourceList, group);
    if (model == nullptr)
        return Result_NoModel;
    if (pos < 0)
        return Result_UnknownGroup;
    subscribedGroups.push_back({group, sink});
    if (sink) {
        subscribeSinkGroup(pos, true);
    } else {
        for (unsigned int p = 0; p < sourceList[static_cast<unsigned int>(pos)].portCount; ++p)
            subscribeSourcePort(pos, p, true);
    }
    return 1;
}

unsigned int Patcher::unsubscribeGroup(bool sink, unsigned int group) {
    for (std::size_t r = 0; r < subscribedGroups.size();) {
        const Subscription s = subscribedGroups[r];
        if (!(group == 0 || (s.sink == sink && s.group == group))) {
            ++r;
            continue;
        }
        const int pos = position(s.sink ? sinkList : sourceList, s.group);
        if (model != nullptr && pos >= 0) {
            if (s.sink) {
                subscribeSinkGroup(pos, false);
            } else {
                for (unsigned int p = 0; p < sourceList[static_cast<unsigned int>(pos)].portCount;
                     ++p)
                    subscribeSourcePort(pos, p, false);
            }
        }
        subscribedGroups.erase(subscribedGroups.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return 1;
}

unsigned int Patcher::setStatus(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                                unsigned int snkPort, unsigned char status) {
    if (model == nullptr)
        return Result_NoModel;
    PortStatuses* leaf = getStreamModelStatuses(srcGroup, srcPort, snkGroup);
    if (leaf == nullptr || snkPort >= leaf->getElementSum())
        return Result_UnknownGroup;
    leaf->lastElement = snkPort;
    leaf->set(status, snkPort, false);
    return 1;
}

unsigned int Patcher::connect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                              unsigned int snkPort) {
    return setStatus(srcGroup, srcPort, snkGroup, snkPort, 1);
}

unsigned int Patcher::disconnect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                                 unsigned int snkPort) {
    return setStatus(srcGroup, srcPort, snkGroup, snkPort, 0);
}

bool Patcher::isConnected(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                          unsigned int snkPort) {
    PortStatuses* leaf = getStreamModelStatuses(srcGroup, srcPort, snkGroup);
    if (leaf == nullptr || snkPort >= leaf->getElementSum())
        return false;
    unsigned char status = 0;
    leaf->lastElement = snkPort;
    return leaf->get(status, snkPort, false) == 1 && status == 1;
}

template <class Connected>
unsigned int Patcher::collectConnected(const std::vector<_PortInfo>& own, unsigned int group,
                                       const std::vector<_PortInfo>& others,
                                       std::vector<_PortInfo>& out, Connected connected) {
    if (model == nullptr)
        return Result_NoModel;
    if (position(own, group) < 0)
        return Result_UnknownGroup;
    for (const _PortInfo& other : others) {
        for (unsigned int port = 0; port < other.portCount; ++port) {
            if (connected(other.groupId, port))
                out.push_back({other.groupId, port});
        }
    }
    return 1;
}

unsigned int Patcher::getConnectSourcePorts(unsigned int snkGroup, unsigned int snkPort,
                                            std::vector<_PortInfo>& out) {
    return collectConnected(sinkList, snkGroup, sourceList, out,
                            [&](unsigned int group, unsigned int port) {
                                return isConnected(group, port, snkGroup, snkPort);
                            });
}

unsigned int Patcher::getConnectSinkPorts(unsigned int srcGroup, unsigned int srcPort,
                                          std::vector<_PortInfo>& out) {
    return collectConnected(sourceList, srcGroup, sinkList, out,
                            [&](unsigned int group, unsigned int port) {
                                return isConnected(srcGroup, srcPort, group, port);
                            });
}

void Patcher::notifyAddGroup(bool, unsigned int, unsigned int) {}

void Patcher::notifyAddPort(bool, unsigned int, unsigned int) {}

void Patcher::notifyRemoveGroup(bool, unsigned int) {}

void Patcher::notifyConnect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                            unsigned int snkPort) {
    GroupInfo* info = findGroup(false, srcGroup);
    if (info == nullptr || srcPort >= info->ports.size())
        return;
    const std::string name = makeStreamPortName(streamType, snkGroup, snkPort, true);
    if (name.empty())
        return;
    info->ports[srcPort]->connect(keepName(name), info->names[srcPort].c_str(), nullptr);
}

void Patcher::notifyDisconnect(unsigned int srcGroup, unsigned int srcPort, unsigned int snkGroup,
                               unsigned int snkPort) {
    GroupInfo* info = findGroup(false, srcGroup);
    if (info == nullptr || srcPort >= info->ports.size())
        return;
    const std::string name = makeStreamPortName(streamType, snkGroup, snkPort, true);
    if (info->ports[srcPort]->getServerPortIndex(name.c_str()) !=
        EvtSrv_vst_rack_qx::EvtPortIndex_Max)
        info->ports[srcPort]->disconnect(name.c_str());
}

unsigned int Patcher::receiveMain(const char*, unsigned int type, MemoryHolder* data,
                                  MemoryHolder*) {
    if (type > EvtTyp_Stream_Remove_Group || data == nullptr)
        return 15;
    std::uint8_t sink = 0;
    std::uint32_t group = 0;
    std::uint32_t count = 0;
    if (!data->readU8(sink) || !data->readU32(group))
        return 15;
    if (type != EvtTyp_Stream_Remove_Group && !data->readU32(count))
        return 15;
    switch (type) {
    case EvtTyp_Stream_Add_Group:
        notifyAddGroup(sink != 0, group, count);
        break;
    case EvtTyp_Stream_Add_Port:
        notifyAddPort(sink != 0, group, count);
        break;
    default:
        notifyRemoveGroup(sink != 0, group);
        break;
    }
    return 1;
}

unsigned int Patcher::receiveConnection(const char*, MemoryHolder* data) {
    if (data != nullptr) {
        writeList(*data, sourceList);
        writeList(*data, sinkList);
    }
    return 1;
}

} // namespace StrmSrv_vst_rack_qx
