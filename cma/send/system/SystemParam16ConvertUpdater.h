/*
 * Builds the master tune's tone-generator entry itself, because the 16-bit value has to be split
 * over several data bytes, and leaves the rest of the sending to its base classes.
 */
#pragma once

#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/SystemTgiTables.h"
#include "cma/send/system/SystemEditFlagUpdater.h"

namespace CMA_vst_rack_qx {

// Sends the master tune; its tone-generator entry carries the value as four nibbles, as the
// parameter change does.
class SystemParam16ConvertUpdater
    : public SystemEditFlagUpdater<UpdaterToSendMeassage<unsigned short, 1>> {
public:
    SystemParam16ConvertUpdater(Assistant* assistant, MeassageSpecInterface<unsigned short>* spec,
                                TGInterfaceBuffer* tgBuffer, SysExMessageBuffer* sysExBuffer)
        : SystemEditFlagUpdater(assistant, assistant->getSendMessageBridge(), spec,
                                tgiSystemParam16Table, tgBuffer, sysExBuffer) {}

protected:
    bool drawUpTgIParameterCode(Part*, unsigned short value, unsigned int index) override {
        const unsigned char* code = tgiTable.code(index);
        // Returning false before touching the buffer reports that no entry was added.
        if (code == nullptr || tgBuffer == nullptr) {
            return false;
        }
        // All four code bytes come from the table, with no part or scale number mixed in. A value
        // of 0x3FF, for example, has the nibbles 0, 3, F, F.
        tgBuffer->addParameInterfaceType3(code[0], code[1], code[2], code[3], value);
        return true;
    }
};

} // namespace CMA_vst_rack_qx
