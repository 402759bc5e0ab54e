#pragma once

#include "cma/assistant/ActionStatus.h"
#include "cma/model/wave/WaveModelLookup.h"
#include "cma/model/wave/WaveParameterModel.h"
#include "cma/send/UpdaterToSendTGInterface.h"
#include "cma/send/addresses/WaveTGInterfaceTables.h"

namespace CMA_vst_rack_qx {

// Turns a change of one of the edit key bank's blocks of the wave model into a waveform command
// for the part, element and key bank selected in the model: code bytes (element, key bank high
// and low byte, the code's byte 3), the value in the data bytes by its width (00 00 00 v,
// 00 00 v>>8 v&FF, or four bytes big-endian). Collected instead while a waveform bulk is
// prepared; marks no edit. T is the block's value type, N its parameter count.
template <typename T, unsigned int N, const TGInterfaceTable<N>& TgiTable>
class WaveKeybankConvertUpdater : public UpdaterToSendTGInterface<T, N, TgiTable> {
    using Base = UpdaterToSendTGInterface<T, N, TgiTable>;

public:
    WaveKeybankConvertUpdater(Assistant* assistant, SendMessageBridge* bridge,
                              TGInterfaceBuffer* waveBuffer)
        : Base(assistant, bridge, waveBuffer) {
        this->bulkMask = ActionStatus_Execut_SendTgiBulkWave;
    }

    // The key bank the last entry was addressed to.
    unsigned short keybankNumber() const { return keybank; }

protected:
    using Part = typename Base::Part;

    bool drawUpTgIParameterCode(Part* part, T value, unsigned int index) override {
        const unsigned char* code = this->tgiTable.code(index);
        WaveParameterModel* model = waveModelOf(part);
        if (code == nullptr || model == nullptr || this->tgBuffer == nullptr) {
            return false;
        }
        keybank = static_cast<unsigned short>(model->getCurrentKeybank());
        const auto element = static_cast<unsigned char>(model->getCurrentElement());
        this->tgBuffer->addParameInterface(element, static_cast<unsigned char>(keybank >> 8),
                                           static_cast<unsigned char>(keybank & 0xFF), code[3],
                                           value);
        return true;
    }
    std::uint32_t tgCommandOption(Part* part) override { return waveformCommandOption(part); }

private:
    unsigned short keybank = 0;
};

using WaveKeybankParam8ConvertUpdater =
    WaveKeybankConvertUpdater<unsigned char, 19, tgiWaveKeybankParam8Table>;
using WaveKeybankParam16ConvertUpdater =
    WaveKeybankConvertUpdater<unsigned short, 6, tgiWaveKeybankParam16Table>;
using WaveKeybankParam32ConvertUpdater =
    WaveKeybankConvertUpdater<unsigned int, 9, tgiWaveKeybankParam32Table>;

} // namespace CMA_vst_rack_qx
