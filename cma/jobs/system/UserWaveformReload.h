#pragma once

#include "cma/jobs/system/WaveformReflect.h"

namespace CMA_vst_rack_qx {

// After the content service loaded waveforms: every element of the parts in use that plays a
// user waveform which is now missing or empty loses its keybanks.
class UserWaveformReload : public WaveformReflect {
public:
    using WaveformReflect::WaveformReflect;

    // No request. reload(); JOB::Result_Done.
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;

    // Part 0 in the voice state, parts 0 to 15 in the multi and demo states, none otherwise.
    void reload();
    // The elements of one part: 0 to 7 of a normal voice, keys 0 to 72 of a drum voice.
    void reloadOfPart(unsigned int part);
    void reloadOfElement(unsigned int part, unsigned int element);
};

} // namespace CMA_vst_rack_qx
