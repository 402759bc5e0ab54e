#pragma once

#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of a multi part's "param8" block: "Receive Channel" (index 1) and
// "Output Select" (index 23) take only their listed values, and "Output Select" names its last
// position after the drum output while the part plays a drum voice. Keeps the block it was given to
// read the part's bank; the block must sit in a multi part node for that.
class PartParam8SpecInterface : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    static constexpr unsigned int ReceiveChannelIndex = 1;
    static constexpr unsigned int OutputSelectIndex = 23;

    PartParam8SpecInterface();

    void init(Block* block) override { block_ = block; }
    const char* nameFromIndex(unsigned int index, unsigned char selector, unsigned char format,
                              unsigned int valueIndex) override;

    // 1 (drum) when the part's current bank is a drum bank (127/0, 63/32, 63/40), else 0; 0
    // without a part.
    unsigned int voiceType();

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;

private:
    Block* block_ = nullptr;
};

} // namespace CMA_vst_rack_qx
