/*
 * Gives arpeggio tests a locally served model and short accessors that read part and counter
 * values by index or set a part's switch.
 */
#pragma once

#include "cma/model/arpeggio/ArpeggioParameterModel.h"

#include "syssrv/evtsrv/EventPortManager.h"

#include <gtest/gtest.h>

namespace cma_test {

// An arpeggio model served in this process, with plain reads of its blocks.
class ArpeggioModelTest : public ::testing::Test {
protected:
    using Model = CMA_vst_rack_qx::ArpeggioParameterModel;

    ArpeggioModelTest() { model.startAsLocalServer("", false); }

    template <typename T> static T read(CMA_vst_rack_qx::ModelParams<T>& block, unsigned int i) {
        // Starts from zero because the result of get is not checked; a read that leaves it
        // untouched returns zero.
        T value{};
        block.get(value, i, false);
        return value;
    }
    unsigned char part8(unsigned int p, unsigned int i) { return read(model.part(p)->param8, i); }
    unsigned short part16(unsigned int p, unsigned int i) {
        return read(model.part(p)->param16, i);
    }
    unsigned char counter() { return read(model.commonFlag().param8, Model::CommonFlag_Counter); }
    void setSwitch(unsigned int p, unsigned char value, bool force = false) {
        model.part(p)->param8.set(value, Model::PartParam_Switch, force);
    }

    // Declared before model, which takes its address, so it is built first and destroyed last.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Model model{&manager};
};

} // namespace cma_test
