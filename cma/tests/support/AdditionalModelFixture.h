#pragma once

#include "cma/model/additional/AdditionalParameterModel.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cma_test {

// Appends "label index=value" for every update it gets to a log shared by several blocks.
template <typename T> class LogUpdater : public ModelSrv_vst_rack_qx::ModelUpdater<T> {
public:
    LogUpdater(std::vector<std::string>& log, std::string label)
        : log(log), label(std::move(label)) {}
    using ModelSrv_vst_rack_qx::ModelUpdater<T>::update;
    void update(ModelSrv_vst_rack_qx::ModelPart*, const T& value, unsigned int index) override {
        log.push_back(label + " " + std::to_string(index) + "=" + std::to_string(value));
    }

    std::vector<std::string>& log;
    std::string label;
};

// An additional model served in this process and brought to its initial values, as the core
// model server does.
class AdditionalModelTest : public ::testing::Test {
protected:
    using Model = CMA_vst_rack_qx::AdditionalParameterModel;

    AdditionalModelTest() {
        model.startAsLocalServer("", false);
        model.initialize(false);
    }

    template <typename T> static T value(CMA_vst_rack_qx::ModelParams<T>& block, unsigned int i) {
        T v{};
        EXPECT_EQ(block.get(v, i, false), ModelSrv_vst_rack_qx::ModelResult_Success);
        return v;
    }
    // Logs the updates of block under label from now on; the block owns the updater.
    template <typename T>
    void watch(CMA_vst_rack_qx::ModelParams<T>& block, const std::string& label) {
        block.subscribe(new LogUpdater<T>(log, label), false,
                        ModelSrv_vst_rack_qx::ModelPartIndex_All);
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::vector<std::string> log;
    Model model{&manager};
};

} // namespace cma_test
