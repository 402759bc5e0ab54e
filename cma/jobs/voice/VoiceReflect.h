#pragma once

#include "cma/jobs/voice/VoiceRecallBase.h"

namespace CMA_vst_rack_qx {

// Loads a stored voice into the voice of a part: the job of its event, and the voice load of
// every program change, multi reflect and mix initialisation. Whoever builds one may give it any
// event id; only the store dialog's (EvtTyp_ReflectOfVoiceAtPreStore and, for the multi's parts,
// EvtTyp_ReflectOfMultiAtPreStore) matter, as they keep the part's edit flag.
class VoiceReflect : public VoiceRecallBase {
public:
    using VoiceRecallBase::VoiceRecallBase;

    // Request: u32 voice content number, u32 part, u8 mute and solo off first.
    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;

    // Loads the voice with the content number (bank MSB << 16 | LSB << 8 | program) into part
    // (0-15), or an initialised voice of the number's kind when none is stored, then its
    // waveforms; muteSoloOff also turns the part's mute and solo switches (and, while the
    // controllers are reset, its assignable functions) off. The part's "program change begins"
    // and "finishes" are announced around it. JOB::Result_Done.
    virtual unsigned int reflectVoiceContents(unsigned int number, unsigned int part,
                                              bool muteSoloOff);
    void preReflect(unsigned int part, bool muteSoloOff);
    void postReflect(unsigned int part);

protected:
    // JOB::Result_Done when the stored voice was read, else JOB::Result_ContentUnavailable.
    unsigned int reflectVoiceFile(unsigned int number, unsigned int part);
};

} // namespace CMA_vst_rack_qx
