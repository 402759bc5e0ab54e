#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/SystemTgiTables.h"
#include "cma/send/system/SystemEditFlagUpdater.h"

#include <iterator>

namespace CMA_vst_rack_qx {

// Sends a user micro tuning's twelve note offsets (128 = no offset). The tone-generator entry
// names the user scale in code byte 2 and carries the offset with 128 as 0; a scale beyond the
// user scales gets no entry.
class SystemMicroTuningParam8ConvertUpdater
    : public SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned char, 12>> {
public:
    SystemMicroTuningParam8ConvertUpdater(Assistant* assistant,
                                          MeassageSpecInterface<unsigned char>* spec,
                                          TGInterfaceBuffer* tgBuffer,
                                          SysExMessageBuffer* sysExBuffer)
        : SystemEditFlagUpdater(assistant, assistant->getSendMessageBridge(), spec,
                                tgiSystemMicroTuningParam8Table, tgBuffer, sysExBuffer) {}

protected:
    bool drawUpTgIParameterCode(Part* part, unsigned char value, unsigned int index) override {
        const unsigned char* code = tgiTable.code(index);
        const unsigned int scale = getTableNumber(part);
        if (code == nullptr || tgBuffer == nullptr ||
            scale >= std::size(tgiMicroTuningUserScaleTable)) {
            return false;
        }
        tgBuffer->addParameInterface(code[0], code[1], tgiMicroTuningUserScaleTable[scale], code[3],
                                     complementData(value));
        return true;
    }

    // The scale: the index of the micro-tuning node the block belongs to.
    static unsigned int getTableNumber(Part* part) { return parentNodeIndex(part); }
    // The offset as the tone generator counts it: 128 ("+0") becomes 0.
    static unsigned char complementData(unsigned char value) {
        return static_cast<unsigned char>(value ^ 0x80);
    }
};

} // namespace CMA_vst_rack_qx
