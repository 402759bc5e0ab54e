#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class VoiceParameterModelMap;

// When a voice's main category (1 or 2) changes, writes its sub category back so that the
// block's rule limits it to the new main category.
class VoiceCommonCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches the common block of the voices of parts 0 to partSum - 1.
    explicit VoiceCommonCorrectUpdater(VoiceParameterModelMap& voices);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
