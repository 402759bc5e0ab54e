/*
 * Turns a change in the wave model's common block into a tone-generator entry addressed to the
 * element selected at that moment, which is read from the model each time and not taken from the
 * changed part.
 */
#include "cma/send/wave/WaveCommonParam16ConvertUpdater.h"

#include "cma/assistant/ActionStatus.h"
#include "cma/model/wave/WaveModelLookup.h"
#include "cma/model/wave/WaveParameterModel.h"

namespace CMA_vst_rack_qx {

WaveCommonParam16ConvertUpdater::WaveCommonParam16ConvertUpdater(Assistant* assistant,
                                                                 SendMessageBridge* bridge,
                                                                 TGInterfaceBuffer* waveBuffer)
    : UpdaterToSendTGInterface(assistant, bridge, waveBuffer) {
    bulkMask = ActionStatus_Execut_SendTgiBulkWave;
}

bool WaveCommonParam16ConvertUpdater::drawUpTgIParameterCode(Part* part, unsigned short value,
                                                             unsigned int index) {
    const unsigned char* code = tgiTable.code(index);
    WaveParameterModel* model = waveModelOf(part);
    // Without a code, a wave model or a buffer, false is returned and nothing is entered.
    if (code == nullptr || model == nullptr || tgBuffer == nullptr) {
        return false;
    }
    const auto element = static_cast<unsigned char>(model->getCurrentElement());
    // The selected element takes the place of the code's byte 0. A value of 0x0123 gives the data
    // 00 00 01 23.
    tgBuffer->addParameInterface(element, code[1], code[2], code[3], value);
    return true;
}

std::uint32_t WaveCommonParam16ConvertUpdater::tgCommandOption(Part* part) {
    return waveformCommandOption(part);
}

} // namespace CMA_vst_rack_qx
