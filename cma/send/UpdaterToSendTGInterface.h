#pragma once

#include "cma/send/SendingUpdaterCma.h"

namespace CMA_vst_rack_qx {

// An updater that drives only the tone generator: a change becomes the command of the
// parameter's code in TgiTable (collected instead while a bit of the bulk mask is set), then the
// edited state is marked, under the rules of SendingUpdaterCma.
template <typename T, unsigned int N, const TGInterfaceTable<N>& TgiTable>
class UpdaterToSendTGInterface : public SendingUpdaterCma<T> {
public:
    UpdaterToSendTGInterface(Assistant* assistant, SendMessageBridge* bridge,
                             TGInterfaceBuffer* tgBuffer)
        : SendingUpdaterCma<T>(assistant, bridge, nullptr, TgiTable, tgBuffer, nullptr) {}

protected:
    using Part = ModelSrv_vst_rack_qx::ModelPart;

    void execUpdate(Part* part, const T& value, unsigned int index) override {
        const bool hasCode = this->sendTgCommands && this->tgiTable.code(index) != nullptr;
        if (this->inBulk()) {
            if (hasCode) {
                drawUpTgIParameterCode(part, value, index);
            }
            return;
        }
        if (hasCode && this->tgStepAllowed() && drawUpTgIParameterCode(part, value, index)) {
            this->sendTgEntries(this->tgiTable.command | tgCommandOption(part));
        }
        if (this->editFlagStepAllowed()) {
            execEditFlag(part, index);
        }
    }

    virtual bool drawUpTgIParameterCode(Part*, T value, unsigned int index) {
        const unsigned char* code = this->tgiTable.code(index);
        if (code == nullptr || this->tgBuffer == nullptr) {
            return false;
        }
        this->tgBuffer->addParameInterface(code, value);
        return true;
    }
    virtual std::uint32_t tgCommandOption(Part*) { return 0; }
    virtual void execEditFlag(Part*, unsigned int) {}
};

} // namespace CMA_vst_rack_qx
