#pragma once

#include "cma/send/UpdaterToSendTGInterface.h"
#include "cma/send/addresses/WaveTGInterfaceTables.h"

namespace CMA_vst_rack_qx {

// Turns a change of the edit element's common block of the wave model into a waveform command
// for the part and element selected in the model: code bytes (element, the code's bytes 1 to 3),
// data 00 00 v>>8 v&FF. Collected instead while a waveform bulk is prepared; marks no edit.
class WaveCommonParam16ConvertUpdater
    : public UpdaterToSendTGInterface<unsigned short, 2, tgiWaveCommonParam16Table> {
public:
    WaveCommonParam16ConvertUpdater(Assistant* assistant, SendMessageBridge* bridge,
                                    TGInterfaceBuffer* waveBuffer);

protected:
    bool drawUpTgIParameterCode(Part* part, unsigned short value, unsigned int index) override;
    std::uint32_t tgCommandOption(Part* part) override;
};

} // namespace CMA_vst_rack_qx
