#pragma once

#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/rules/JobRequestChangeUpdater.h"

namespace CMA_vst_rack_qx {

// Runs the job receiver when the editor's selected demo ("demo" "Program Number" of the
// additional model) changes.
class DemoChangeUpdater : public JobRequestChangeUpdater {
public:
    DemoChangeUpdater(AdditionalParameterModel& additional, JobReceiver& receiver,
                      GeneralStateManagementTool* states)
        : JobRequestChangeUpdater(additional.demo.param8, receiver, states) {}
};

} // namespace CMA_vst_rack_qx
