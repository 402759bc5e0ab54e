#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class AdditionalParameterModel;
class CoreModel;
class SystemParameterModel;

// Whenever the system's "Audition Switch Function" is written, the audition is switched off.
class AuditionSwCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Takes the system and additional models from models, which must outlive the updater.
    explicit AuditionSwCorrectUpdater(CoreModel* models);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    AdditionalParameterModel& additional_;
};

} // namespace CMA_vst_rack_qx
