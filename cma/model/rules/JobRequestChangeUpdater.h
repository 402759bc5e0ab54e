#pragma once

#include "cma/model/ModelParams.h"
#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class GeneralStateManagementTool;
class JobReceiver;

// When the "Program Number" (index 0) of the watched block changes, runs the job receiver with
// a request that carries the new number and a 1 (a reply holder is given and dropped).
class JobRequestChangeUpdater : public TriggerUpdater<unsigned char> {
public:
    // The block must outlive the updater; receiver is not owned. The state tool is not
    // consulted.
    JobRequestChangeUpdater(ModelParams<unsigned char>& block, JobReceiver& receiver,
                            GeneralStateManagementTool* states);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    JobReceiver& receiver_;
};

} // namespace CMA_vst_rack_qx
