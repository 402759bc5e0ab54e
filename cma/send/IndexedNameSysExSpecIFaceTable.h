#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/NameSysExSpecInterface.h"

namespace CMA_vst_rack_qx {

// A system name sent in every state, one character per message, with MidBase + the index of the
// name's node (the scale or quick setup) in the middle byte.
template <unsigned int N, const unsigned char* const (&Table)[N], unsigned char MidBase>
class IndexedNameSysExSpecIFaceTable : public NameSysExSpecInterface<N> {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int) override {
        nodeIndex = static_cast<unsigned char>(parentNodeIndex(part));
    }
    bool isCommandToModeExists(unsigned int) override { return true; }
    const unsigned char* address(unsigned int, unsigned int index) override {
        return index < N ? Table[index] : nullptr;
    }
    unsigned char addressMid(unsigned int, unsigned int) override {
        return static_cast<unsigned char>((MidBase + nodeIndex) & 0x7F);
    }

private:
    unsigned char nodeIndex = 0;
};

} // namespace CMA_vst_rack_qx
