#pragma once

#include "cma/model/ParentNodeIndex.h"

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// "Receive Control Change" of a multi part's "param8": every controller needs it on for a part.
inline constexpr unsigned int ReceiveControlChangeIndex = 24;

// Keeps a controller's control number equal to element N of the system block it watches.
template <typename T, unsigned int N>
class PhysycalControlNumberUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    explicit PhysycalControlNumberUpdater(T& number) : number_(number) {}

    void update(ModelSrv_vst_rack_qx::ModelPart*, const T& value, unsigned int index) override {
        if (index == N) {
            number_ = value;
        }
    }

private:
    T& number_;
};

// Keeps a controller's per-part "Receive Control Change" switches equal to the multi parts'
// blocks it watches; a block of a part beyond the arrays is ignored.
template <typename T, unsigned int Parts>
class ReceiveSwitchUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    explicit ReceiveSwitchUpdater(T (&controlChangeSwitches)[Parts])
        : controlChange_(controlChangeSwitches) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const T& value,
                unsigned int index) override {
        const unsigned int part = parentNodeIndex(block);
        if (part < Parts && index == ReceiveControlChangeIndex) {
            controlChange_[part] = value;
        }
    }

private:
    T (&controlChange_)[Parts];
};

// As ReceiveSwitchUpdater, and also keeps the controller's own receive switch (element R of
// every part block) per part.
template <typename T, unsigned int R, unsigned int Parts>
class PhysycalControlReceiveSwitchUpdater : public ReceiveSwitchUpdater<T, Parts> {
public:
    PhysycalControlReceiveSwitchUpdater(T (&controlChangeSwitches)[Parts],
                                        T (&controllerSwitches)[Parts])
        : ReceiveSwitchUpdater<T, Parts>(controlChangeSwitches), controller_(controllerSwitches) {}

    void update(ModelSrv_vst_rack_qx::ModelPart* block, const T& value,
                unsigned int index) override {
        const unsigned int part = parentNodeIndex(block);
        if (part < Parts && index == R) {
            controller_[part] = value;
        }
        ReceiveSwitchUpdater<T, Parts>::update(block, value, index);
    }

private:
    T (&controller_)[Parts];
};

} // namespace CMA_vst_rack_qx
