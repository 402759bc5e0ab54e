#pragma once

#include "cma/send/wave/WaveCommonParam16ConvertUpdater.h"
#include "cma/send/wave/WaveKeybankConvertUpdater.h"

namespace CMA_vst_rack_qx {

class Assistant;
class SysExMessageBuffer;
class TGInterfaceBuffer;
class WaveParameterModel;

// Turns edits of the wave model's edit key bank (part 1, element 1, key bank 1 of the model)
// into waveform commands for the part, element and key bank the model's selection names. Sends
// no parameter change and marks no edit. The assistant, its bridge and the buffer must outlive
// this object.
class WaveParameterUpdater {
public:
    // Builds the four converters over the assistant's bridge and waveBuffer (the send tools'
    // waveform buffer, where a waveform bulk collects its entries). sysExBuffer is not used.
    WaveParameterUpdater(Assistant* assistant, TGInterfaceBuffer* waveBuffer,
                         SysExMessageBuffer* sysExBuffer);
    // Ends the subscription to the model, if any.
    ~WaveParameterUpdater();
    WaveParameterUpdater(const WaveParameterUpdater&) = delete;
    WaveParameterUpdater& operator=(const WaveParameterUpdater&) = delete;

    // The converters, for whoever subscribes them to the model.
    WaveCommonParam16ConvertUpdater& commonParam16Updater() { return commonParam16_; }
    WaveKeybankParam8ConvertUpdater& keybankParam8Updater() { return keybankParam8_; }
    WaveKeybankParam16ConvertUpdater& keybankParam16Updater() { return keybankParam16_; }
    WaveKeybankParam32ConvertUpdater& keybankParam32Updater() { return keybankParam32_; }

    // Subscribes each converter to its block of the edit key bank for all indices, without an
    // initial update (a model without that element or key bank gets no subscription there),
    // ending the subscription to a model subscribed before. unsubscribe() ends it. The model
    // must outlive the subscription: a model part deletes the updaters still subscribed when it
    // goes, and these are not its to delete.
    void subscribe(WaveParameterModel& model);
    void unsubscribe();

private:
    WaveCommonParam16ConvertUpdater commonParam16_;
    WaveKeybankParam8ConvertUpdater keybankParam8_;
    WaveKeybankParam16ConvertUpdater keybankParam16_;
    WaveKeybankParam32ConvertUpdater keybankParam32_;
    WaveParameterModel* subscribed_ = nullptr;
};

} // namespace CMA_vst_rack_qx
