#pragma once

#include "cma/send/UpdaterToSendMeassage.h"

namespace CMA_vst_rack_qx {

// A transmitting updater whose block also travels in tone-generator bulks: while the action
// status has a bit of the bulk mask, a change only adds the parameter's tone-generator entry to
// the bulk being collected; otherwise it is sent as by UpdaterToSendMeassage, with the
// introduction hook before each parameter change.
template <typename T, unsigned int N>
class UpdaterToSendBulkMeassage : public UpdaterToSendMeassage<T, N> {
public:
    using UpdaterToSendMeassage<T, N>::UpdaterToSendMeassage;

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void execUpdate(Part* part, const T& value, unsigned int index) override {
        if (this->inBulk()) {
            if (this->sendTgCommands && this->tgiTable.code(index) != nullptr) {
                this->drawUpTgIParameterCode(part, value, index);
            }
            return;
        }
        this->sendMessageToNormal(part, value, index);
    }
    void sendMidiMessage(Part* part, T value, unsigned int index) override {
        this->sendParameterChange(part, value, index, true);
    }
};

} // namespace CMA_vst_rack_qx
