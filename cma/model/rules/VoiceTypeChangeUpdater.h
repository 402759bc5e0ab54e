#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class VoiceParameterModel;
class VoiceParameterModelMap;

// Keeps a voice's "Number of Element" at the initial one of its voice type (8 for a normal
// voice, 73 for a drum voice) whenever its "type" changes.
class VoiceTypeChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches the "type" leaf of every voice model the map holds now.
    explicit VoiceTypeChangeUpdater(VoiceParameterModelMap& voices);

    // Watches the "type" leaf of one more voice model, which must outlive the updater.
    void subscribe(VoiceParameterModel& voice);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;
};

} // namespace CMA_vst_rack_qx
