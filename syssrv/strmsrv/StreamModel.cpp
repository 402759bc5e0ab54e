#include "syssrv/strmsrv/StreamModel.h"

#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/strmsrv/StreamNames.h"

#include <string>

namespace StrmSrv_vst_rack_qx {

namespace {

// The tree does not own its children; these delete them, last first.
void deleteChildren(ModelNode& node) {
    std::vector<ModelPart*> children = node.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        delete *it;
}

} // namespace

PortStatuses::PortStatuses(ModelPart* parent, unsigned int sinkPorts)
    : ModelLeaves(parent, StreamPortKindNameTable[1]) {
    setElementSum(sinkPorts);
}

unsigned int PortStatuses::setAll(const unsigned char& status) {
    unsigned int result = 1;
    for (unsigned int i = 0; i < getElementSum(); ++i) {
        const unsigned int r = set(status, i, false);
        if (r != ModelSrv_vst_rack_qx::ModelResult_Success)
            result = r;
    }
    return result;
}

unsigned int PortStatuses::toStringChild(std::ostream& out, const unsigned char& status) {
    if (status > 1)
        return ModelSrv_vst_rack_qx::ModelResult_NotSupported;
    out << portStatusNames[status] << ' ';
    return ModelSrv_vst_rack_qx::ModelResult_Success;
}

unsigned int PortStatuses::fromStringChild(std::istream& in, unsigned char& status) {
    std::string word;
    in >> word;
    for (unsigned char v = 0; v < 2; ++v) {
        if (word == portStatusNames[v]) {
            status = v;
            return ModelSrv_vst_rack_qx::ModelResult_Success;
        }
    }
    return ModelSrv_vst_rack_qx::ModelResult_Refused;
}

SrcPort::SrcPort(ModelPart* parent, unsigned int sinkGroups, unsigned int sinkPorts)
    : ModelNode(parent, StreamPortKindNameTable[0]) {
    for (unsigned int k = 0; k < sinkGroups; ++k)
        new PortStatuses(this, sinkPorts);
}

SrcPort::~SrcPort() {
    deleteChildren(*this);
}

PortStatuses* SrcPort::operator[](unsigned int id) {
    return dynamic_cast<PortStatuses*>(getChildPart(id));
}

SrcPort& SrcPort::operator<<(const unsigned char& status) {
    for (ModelPart* child : getChildren())
        static_cast<PortStatuses*>(child)->setAll(status);
    return *this;
}

SrcGrp::SrcGrp(ModelPart* parent, unsigned int sourcePorts, unsigned int sinkGroups,
               unsigned int sinkPorts)
    : ModelNode(parent, StreamPortKindNameTable[0]) {
    for (unsigned int p = 0; p < sourcePorts; ++p)
        new SrcPort(this, sinkGroups, sinkPorts);
}

SrcGrp::~SrcGrp() {
    deleteChildren(*this);
}

SrcPort* SrcGrp::operator[](unsigned int id) {
    return dynamic_cast<SrcPort*>(getChildPart(id));
}

SrcGrp& SrcGrp::operator<<(const unsigned char& status) {
    for (ModelPart* child : getChildren())
        *static_cast<SrcPort*>(child) << status;
    return *this;
}

StreamModel::StreamModel(ModelSrv_vst_rack_qx::EventPortManager* manager, unsigned int streamType,
                         unsigned int sourceGroups, unsigned int sourcePorts,
                         unsigned int sinkGroups, unsigned int sinkPorts, bool server)
    : ModelRoot(manager) {
    for (unsigned int i = 0; i < sourceGroups; ++i)
        new SrcGrp(this, sourcePorts, sinkGroups, sinkPorts);
    if (streamType >= StreamModelNameSum)
        return;
    if (server) {
        startResult = startAsServer(StreamModelNameTable[streamType], false);
        if (startResult == ModelSrv_vst_rack_qx::ModelResult_Success)
            *this << 0;
    } else {
        startResult = startAsClient(StreamModelNameTable[streamType]);
    }
}

StreamModel::~StreamModel() {
    if (getMode() != Mode_Stopped)
        stop();
    deleteChildren(*this);
}

SrcGrp* StreamModel::operator[](unsigned int id) {
    return dynamic_cast<SrcGrp*>(getChildPart(id));
}

StreamModel& StreamModel::operator<<(const unsigned char& status) {
    for (ModelPart* child : getChildren())
        *static_cast<SrcGrp*>(child) << status;
    return *this;
}

} // namespace StrmSrv_vst_rack_qx
