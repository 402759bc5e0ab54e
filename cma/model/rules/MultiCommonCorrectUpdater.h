#pragma once

#include "cma/model/rules/TriggerUpdater.h"

namespace CMA_vst_rack_qx {

class MultiParameterModel;

// When the multi's main category changes, writes its sub category back so that the block's
// rule limits it to the new main category.
class MultiCommonCorrectUpdater : public TriggerUpdater<unsigned char> {
public:
    // Watches the multi's common block; multi must outlive the updater.
    explicit MultiCommonCorrectUpdater(MultiParameterModel& multi);

protected:
    void exec(ModelSrv_vst_rack_qx::ModelPart* block, const unsigned char& value,
              unsigned int index) override;

private:
    MultiParameterModel& multi_;
};

} // namespace CMA_vst_rack_qx
