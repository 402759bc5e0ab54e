#pragma once

#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"

namespace CMA_vst_rack_qx {

// The parameter specification of a multi audio-input part's "param8" block: "Output Select" (index
// 6) takes only the values listed for the part, chosen by the id of the block's node: 0, the
// analogue-to-digital input, may also go to the insertion input (112); any other part (the network
// input) may not.
class AudioInputPartParam8SpecInterface
    : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    static constexpr unsigned int OutputSelectIndex = 6;

    AudioInputPartParam8SpecInterface();

    void init(Block* block) override { block_ = block; }
    unsigned char maximum(unsigned int index) override;

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;

private:
    bool isADPart();

    Block* block_ = nullptr;
};

} // namespace CMA_vst_rack_qx
