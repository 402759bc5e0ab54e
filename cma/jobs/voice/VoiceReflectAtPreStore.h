#pragma once

#include "cma/jobs/voice/VoiceReflect.h"

namespace CMA_vst_rack_qx {

// Loads a stored voice for listening while the store dialog compares: the update switches the
// comparison closed are opened for the load only, and the part's edit flag stays. Request: u8
// bank select MSB, u8 LSB, u8 program number, u32 part, u8 (not read).
class VoiceReflectAtPreStore : public VoiceReflect {
public:
    using VoiceReflect::VoiceReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

} // namespace CMA_vst_rack_qx
