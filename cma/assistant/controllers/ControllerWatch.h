#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

class MultiParameterModel;
class SystemParameterModel;

// The subscriptions of one controller: an updater on the system block, which holds the control
// numbers, and another on every multi part block, which hold the receive switches. Both are
// handed the blocks' current values at once, so the controller starts in step with the models.
// The models and updaters are not owned and must outlive the watch; a null model is not watched.
class ControllerWatch {
public:
    using Updater = ModelSrv_vst_rack_qx::ModelUpdater<unsigned char>;

    ControllerWatch(SystemParameterModel* system, MultiParameterModel* multi, Updater* number,
                    Updater* receive);
    ~ControllerWatch();
    ControllerWatch(const ControllerWatch&) = delete;
    ControllerWatch& operator=(const ControllerWatch&) = delete;

private:
    SystemParameterModel* system_;
    MultiParameterModel* multi_;
    Updater* number_;
    Updater* receive_;
};

} // namespace CMA_vst_rack_qx
