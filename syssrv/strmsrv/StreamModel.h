#pragma once

#include "syssrv/modelsrv/ModelLeaves.h"
#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelRoot.h"

#include <istream>
#include <ostream>

namespace StrmSrv_vst_rack_qx {

using ModelSrv_vst_rack_qx::ModelNode;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelRoot;

// The statuses of one source port towards the ports of one sink group: 0 disconnected,
// 1 connected, one byte per sink port.
class PortStatuses : public ModelSrv_vst_rack_qx::ModelLeaves<unsigned char, 0u> {
public:
    static constexpr const char* portStatusNames[] = {"disconnect", "connect"};

    PortStatuses(ModelPart* parent, unsigned int sinkPorts);

    // Sets every element.
    unsigned int setAll(const unsigned char& status);

    // The status as a word followed by a space; values without a name write nothing (15).
    using ModelLeaves::fromStringChild;
    using ModelLeaves::toStringChild;
    virtual unsigned int toStringChild(std::ostream& out, const unsigned char& status);
    // Reads one word: "disconnect" 0, "connect" 1, anything else 24 with nothing stored.
    virtual unsigned int fromStringChild(std::istream& in, unsigned char& status);

    // The element index of the last access by the patcher.
    unsigned int lastElement = 0;
};

// The ports of one source port: one PortStatuses per sink group.
class SrcPort : public ModelNode {
public:
    SrcPort(ModelPart* parent, unsigned int sinkGroups, unsigned int sinkPorts);
    ~SrcPort() override;
    virtual PortStatuses* operator[](unsigned int id);
    SrcPort& operator<<(const unsigned char& status);
};

// The source ports of one source group.
class SrcGrp : public ModelNode {
public:
    SrcGrp(ModelPart* parent, unsigned int sourcePorts, unsigned int sinkGroups,
           unsigned int sinkPorts);
    ~SrcGrp() override;
    virtual SrcPort* operator[](unsigned int id);
    SrcGrp& operator<<(const unsigned char& status);
};

// The connection matrix of one stream type: source group, source port, sink group, sink port.
// The counts are the maxima over the groups. A server publishes it under its model name and
// starts with every status 0; a client mirrors that server.
class StreamModel : public ModelRoot {
public:
    StreamModel(ModelSrv_vst_rack_qx::EventPortManager* manager, unsigned int streamType,
                unsigned int sourceGroups, unsigned int sourcePorts, unsigned int sinkGroups,
                unsigned int sinkPorts, bool server);
    ~StreamModel() override;
    virtual SrcGrp* operator[](unsigned int id);
    StreamModel& operator<<(const unsigned char& status);

    // The result of starting as server or client.
    unsigned int getStartResult() const { return startResult; }

private:
    unsigned int startResult = 15;
};

} // namespace StrmSrv_vst_rack_qx
