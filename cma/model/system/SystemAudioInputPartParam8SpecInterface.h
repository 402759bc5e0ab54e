#pragma once

#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ParamSpecValueList.h"

namespace CMA_vst_rack_qx {

// The parameter specification of an audio-input part's 8-bit block. Its output select takes the
// outputs of the part it belongs to: the A/D input part (id 0) and the hBus input part (id 1) each
// have their list; a part at any other position, or a block outside a part, takes the whole range.
class SystemAudioInputPartParam8SpecInterface
    : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    static constexpr unsigned int OutputSelectIndex = 6;
    static constexpr unsigned int ADPartId = 0;
    static constexpr unsigned int HBusPartId = 1;

    SystemAudioInputPartParam8SpecInterface();

    // Keeps the block, whose parent part decides the output list. The block is not owned.
    void init(Block* block) override;
    // The last listed output for a listed output select; the base maximum otherwise.
    unsigned char maximum(unsigned int index) override;

protected:
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override;

private:
    Block* block_ = nullptr;
};

} // namespace CMA_vst_rack_qx
