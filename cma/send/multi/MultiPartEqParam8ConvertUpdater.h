#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/multi/MultiConverterRules.h"

namespace CMA_vst_rack_qx {

// A part's EQ, which the edited voice shares in the voice state: its tone-generator commands
// carry the part the EQ node belongs to.
class MultiPartEqParam8ConvertUpdater
    : public SharedBlockEditFlagConverter<UpdaterToSendMeassage<unsigned char, 7>> {
public:
    using SharedBlockEditFlagConverter::SharedBlockEditFlagConverter;

protected:
    std::uint32_t tgCommandOption(ModelSrv_vst_rack_qx::ModelPart* part) override {
        // The block lies in the part's "eq" node.
        return parentNodeIndex(part != nullptr ? part->getParentNode() : nullptr);
    }
};

} // namespace CMA_vst_rack_qx
