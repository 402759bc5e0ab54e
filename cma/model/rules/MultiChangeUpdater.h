#pragma once

#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/rules/JobRequestChangeUpdater.h"

namespace CMA_vst_rack_qx {

// Runs the job receiver when the editor's selected multi ("multi" "Program Number" of the
// additional model) changes.
class MultiChangeUpdater : public JobRequestChangeUpdater {
public:
    MultiChangeUpdater(AdditionalParameterModel& additional, JobReceiver& receiver,
                       GeneralStateManagementTool* states)
        : JobRequestChangeUpdater(additional.multi.param8, receiver, states) {}
};

} // namespace CMA_vst_rack_qx
