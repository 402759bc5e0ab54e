#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class SendMessageTools;

// Tells the tone generator that a part's voice changed type: a drum voice (any type but 0) or a
// normal voice is selected for the part by the bulk trigger of the send tools. No parameter
// change is sent for the type, and neither the change origin nor the action status holds it
// back. The tools are not owned; with none nothing is sent.
class VoiceCommonTypeConvertUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    explicit VoiceCommonTypeConvertUpdater(SendMessageTools* tools) : tools(tools) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* part, const unsigned char& value,
                unsigned int index) override;
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    SendMessageTools* tools;
};

} // namespace CMA_vst_rack_qx
