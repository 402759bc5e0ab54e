#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// An updater of the parameter model that can be switched off: while disabled, changes of the
// parts it watches are ignored.
template <typename T> class ModelUpdaterCma : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const T& value,
                unsigned int index) override {
        if (enabled) {
            execUpdate(part, value, index);
        }
    }
    void update(ModelSrv_vst_rack_qx::ModelPart* part, const char* text,
                unsigned int index) override {
        if (enabled) {
            execCharUpdate(part, text, index);
        }
    }

    void enable(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

protected:
    virtual void execUpdate(ModelSrv_vst_rack_qx::ModelPart*, const T&, unsigned int) {}
    virtual void execCharUpdate(ModelSrv_vst_rack_qx::ModelPart*, const char*, unsigned int) {}

    bool enabled = true;
};

} // namespace CMA_vst_rack_qx
