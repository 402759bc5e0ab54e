#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class VoiceParameterModelMap;

// When an element's "EQ Type" changes, resets the element's EQ settings to the starting values
// of the new type, each written with force.
class VoiceElementCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches every element block (0 to elementSum - 1) of the voices of parts 0 to
    // partSum - 1.
    explicit VoiceElementCorrectUpdater(VoiceParameterModelMap& voices);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
