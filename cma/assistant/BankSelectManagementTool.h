#pragma once

#include "syssrv/modelsrv/ModelUpdater.h"

namespace CMA_vst_rack_qx {

// The bank select pending on one MIDI channel. It watches the voice block (bank MSB, bank LSB,
// program number) of its part: a change of the program number discards the pending select.
class BankSelectManagementTool : public ModelSrv_vst_rack_qx::ModelUpdater<unsigned char> {
public:
    static constexpr unsigned char NotReceived = 0xFF;
    static constexpr unsigned int ProgramNumberIndex = 2;

    BankSelectManagementTool() = default;
    ~BankSelectManagementTool() override = default;

    bool setMsb(unsigned char msb) {
        msb_ = msb;
        return true;
    }
    bool setLsb(unsigned char lsb) {
        lsb_ = lsb;
        return true;
    }
    unsigned char getMsb() const { return msb_; }
    unsigned char getLsb() const { return lsb_; }
    void reset() {
        msb_ = NotReceived;
        lsb_ = NotReceived;
    }
    bool isMsbEffective() const { return msb_ != NotReceived; }
    bool isLsbEffective() const { return lsb_ != NotReceived; }
    // Both bytes were received.
    bool isEffective() const { return isMsbEffective() && isLsbEffective(); }

    void update(ModelSrv_vst_rack_qx::ModelPart* /*part*/, const unsigned char& /*value*/,
                unsigned int index) override {
        if (index == ProgramNumberIndex)
            reset();
    }

private:
    unsigned char msb_ = NotReceived;
    unsigned char lsb_ = NotReceived;
};

} // namespace CMA_vst_rack_qx
