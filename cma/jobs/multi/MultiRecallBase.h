#pragma once

#include "cma/jobs/voice/VoiceReflect.h"

#include "contsrv/content/ContentTypes.h"

namespace CMA_vst_rack_qx {

// Reads and writes the multi content data of the live multi: common block, reverb, chorus,
// insertion, master EQ and effect, the parts, the two audio-input parts and the arpeggio. The
// parts' voices are not in it: each part names its voice, which a reflect loads from its own
// content.
class MultiRecallBase : public VoiceReflect {
public:
    using VoiceReflect::VoiceReflect;

    // The multi content from data's position into the live multi and arpeggio; count receives
    // the part count read (limited to the live multi's, the records beyond passed over). A part's
    // voice selection read here starts no program change.
    void recallMultiData(ContSrv_vst_rack_qx::Data* data, unsigned int& count);
    // Appends the live multi for parts parts. With resetKnobs the stored common block has its
    // assignable knob values at 64 (the live multi keeps its own).
    virtual void escapeMultiData(ContSrv_vst_rack_qx::Data* data, unsigned int parts,
                                 bool resetKnobs);
    // Only the records before the part count; without insertion its record is passed over.
    void recallMultiDataToCommonBlock(ContSrv_vst_rack_qx::Data* data, bool withInsertion);
    // Reading a stored multi into a buffer is not provided: JOB::Result_OutOfRange, nothing
    // read.
    unsigned int getMultiData(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                              ContSrv_vst_rack_qx::Data& data, bool makeDefault);
};

} // namespace CMA_vst_rack_qx
