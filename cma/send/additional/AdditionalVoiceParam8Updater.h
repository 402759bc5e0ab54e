#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class Assistant;

// Makes an element solo follow the element selected for editing: when "Current Select Element"
// of the additional "voice" block changes while the selected part's voice is soloed, that
// part's solo is re-sent, so the element switches are worked out again for the new element. The
// selected part is the additional multi's "Current Select Part" in the multi and demo states and
// the first part otherwise. The other parameters do nothing here. The assistant must outlive it.
class AdditionalVoiceParam8Updater final
    : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    explicit AdditionalVoiceParam8Updater(Assistant* assistant) : assistant_(assistant) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
                unsigned int index) override;
    using ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>::update;

private:
    void updateToCurrentSelectElement(ModelSrv_vst_rack_qx::ModelPart* block);

    Assistant* assistant_;
};

} // namespace CMA_vst_rack_qx
