#pragma once

#include "cma/jobs/JobReceiver.h"

namespace CMA_vst_rack_qx {

// Makes the waveform an element plays agree with the user waveforms the content service holds;
// the base of every voice and multi job, which reflect the waveforms of the voices they load.
// The model's wave-select and wave-number updaters hand element changes to it.
class WaveformReflect : public JobReceiver {
public:
    using JobReceiver::JobReceiver;

    // Request: u32 waveform part, u32 element, u16 waveform number, u8 kind. JOB::Result_Done,
    // JOB::Result_NoHolder for a missing or short request.
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;

    // Kind 0 (preset): the preset waveform goes to the tone generator. Kind 1 (user): a user
    // waveform that is missing or holds no data leaves the element without keybanks. Any other
    // kind does nothing.
    virtual void reflectWaveform(unsigned short waveNumber, unsigned char kind, unsigned int part,
                                 unsigned int element);

    // Selects part and element in the waveform model and sets their keybank count (with force,
    // so that the tone generator hears it) and pitch-offset table number 0.
    void setKeybankTotalCount(unsigned int part, unsigned int element, unsigned short count);
    void deleteWaveform(unsigned int part, unsigned int element);
    // JOB::Result_Done when the user waveform holds data, else JOB::Result_ContentUnavailable.
    unsigned int reflectUserWaveformFile(unsigned int part, unsigned int element,
                                         unsigned short number);
    void recallUserWaveformData() {}

protected:
    // Whether user waveform number opens and gives data; the file is given back either way.
    bool userWaveformHoldsData(unsigned short number);
};

} // namespace CMA_vst_rack_qx
