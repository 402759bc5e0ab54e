#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/MIDIMeassageSpecInterface.h"

namespace CMA_vst_rack_qx {

// A block of the system settings that repeats (audio-input part, micro tuning, quick setup):
// sent in every state at its table's addresses, with MidBase + the index of the block's node in
// its array in the middle byte. init() takes that index from the changed block.
template <typename T, unsigned int N, const unsigned char* const (&Table)[N],
          const unsigned char (&SpecTable)[N], unsigned char MidBase>
class IndexedSysExSpecInterfaceTable : public MIDIMeassageSpecInterface<T, N, Table, SpecTable> {
public:
    void init(ModelSrv_vst_rack_qx::ModelPart* part, unsigned int) override {
        nodeIndex = parentNodeIndex(part);
    }
    unsigned char addressMid(unsigned int, unsigned int) override {
        return static_cast<unsigned char>((MidBase + nodeIndex) & 0x7F);
    }
    // The node index that the last init() found.
    unsigned int getTableNumber() const { return nodeIndex; }

private:
    unsigned int nodeIndex = 0;
};

} // namespace CMA_vst_rack_qx
