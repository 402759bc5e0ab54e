#pragma once

#include "cma/jobs/multi/MultiRecallBase.h"

namespace CMA_vst_rack_qx {

class MultiPartVoiceConvertUpdater;

// Loads a stored multi into the live models: the common block (a missing content gives the
// initialised multi instead), then part by part the voices the parts name. Request: u32 content
// type, u32 number, u8 mute and solo off first. Answers 1 when every part's voice loaded, else
// the last failure; a common block that failed stops before the parts.
class MultiReflect : public MultiRecallBase {
public:
    using MultiRecallBase::MultiRecallBase;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;

    // The converter that sends a part's voice selection; switched off while a stored multi is
    // read (not owned; may stay null).
    void initConvertUpdater(MultiPartVoiceConvertUpdater* converter) { converter_ = converter; }

    // The whole reflect; the multi's and the parts' edit flags are cleared (except for the
    // pre-store reflect).
    unsigned int reflectMultiContents(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                      bool muteSoloOff);
    // The common block and the parts' settings, without the voices.
    unsigned int reflectMultiCommonContents(ContSrv_vst_rack_qx::_ContType type,
                                            unsigned int number, bool muteSoloOff);
    // The voice part names.
    unsigned int reflectMultiPartContents(unsigned int part);

protected:
    // JOB::Result_Done, or JOB::Result_ContentUnavailable when the content or its data is
    // missing; count receives the parts read.
    unsigned int reflectMultiFile(ContSrv_vst_rack_qx::_ContType type, unsigned int number,
                                  unsigned int& count);

private:
    MultiPartVoiceConvertUpdater* converter_ = nullptr;
};

// The multi reflect of the store dialog, for a user multi: the update switches the comparison
// closed are open for the load only, and the edit flags stay. Request: u32 user multi number.
class MultiReflectAtPreStore : public MultiReflect {
public:
    using MultiReflect::MultiReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

// The common block of a user multi alone. Request: u32 user multi number, u8 during a
// comparison (the update switches opened for the load; the edit flag left), u8 mute and solo off.
class MultiCommonReflect : public MultiReflect {
public:
    using MultiReflect::MultiReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    unsigned int reflect(ContSrv_vst_rack_qx::_ContType type, unsigned int number, bool comparison,
                         bool muteSoloOff);
};

// The common block of a demo multi. Request: u32 demo number, u8 mute and solo off.
class DemoCommonReflect : public MultiCommonReflect {
public:
    using MultiCommonReflect::MultiCommonReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

// One part's voice after a common-block reflect; part 16 ends the reflect (the change-mix
// message, unless during a comparison), a greater part is JOB::Result_OutOfRange. Request: u8
// part, u8 during a comparison.
class MultiPartReflect : public MultiReflect {
public:
    using MultiReflect::MultiReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
    unsigned int reflect(unsigned char part, bool comparison);
};

// The same for a demo multi. Request: u8 part.
class DemoPartReflect : public MultiPartReflect {
public:
    using MultiPartReflect::MultiPartReflect;

    unsigned int execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                           EvtSrv_vst_rack_qx::MemoryHolder* out) override;
};

} // namespace CMA_vst_rack_qx
