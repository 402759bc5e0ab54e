#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class GroupIdManagementTool;
class MultiParameterModel;
class VoiceParameterModelMap;

// Passes a multi part's "Part Mode", "Reverb Send" and "Chorus Send" on to the voice the part
// plays, as a derived change (change-origin GroupId_Derived): the first updater of the voice's
// common block (its transmitter) is told that the matching voice parameter took the part's value.
// The voice model's own value is left as it is.
class MultiPartCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches every multi part block. The models must outlive the updater; groupIds is not
    // owned and may be null (then no change origin is set).
    MultiPartCorrectUpdater(MultiParameterModel& multi, VoiceParameterModelMap& voices,
                            GroupIdManagementTool* groupIds);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    VoiceParameterModelMap& voices_;
    GroupIdManagementTool* groupIds_;
};

} // namespace CMA_vst_rack_qx
