#pragma once

#include "cma/jobs/WaveformReflect.h"

namespace CMA_vst_rack_qx {

// The job that loads a stored voice into the voice model of a part; also called directly, for
// example when a part's program number changes.
class VoiceReflect : public WaveformReflect {
public:
    using WaveformReflect::WaveformReflect;

    // Loads the voice with the content number (bank MSB << 16 | LSB << 8 | program) into part,
    // or an initialised voice when none is stored; muteSoloOff also turns the part's mute and
    // solo switches off. 1 on success.
    virtual unsigned int reflectVoiceContents(unsigned int content, unsigned int part,
                                              bool muteSoloOff) = 0;
};

} // namespace CMA_vst_rack_qx
