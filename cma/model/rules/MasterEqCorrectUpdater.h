#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class CoreModel;
class MasterEqNode;

// When a master EQ's "EQ Low Shape" becomes "peak", raises an "EQ Low Frequency" below 63 Hz
// to 63 Hz. Watches the multi's and the system's master EQ.
class MasterEqCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Takes the two EQ nodes from models->multi() and models->system(), which must outlive the
    // updater.
    explicit MasterEqCorrectUpdater(CoreModel* models);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    MasterEqNode& multiEq_;
    MasterEqNode& systemEq_;
};

} // namespace CMA_vst_rack_qx
