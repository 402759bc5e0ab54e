#include "cma/jobs/JobPayload.h"

#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobResult.h"

#include "syssrv/evtsrv/memory/MemoryHolder.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr JobField U8 = JobField::U8;
constexpr JobField U16 = JobField::U16;
constexpr JobField U32 = JobField::U32;

// Every job request in the order the jobs read it.
constexpr JobPayloadLayout layouts[] = {
    {EvtTyp_GetInfoFromSystemModel, 0, {}},
    {EvtTyp_GetInfoFromMultiModel, 0, {}},
    {EvtTyp_GetInfoFromVoiceModel, 0, {}},
    {EvtTyp_GetInfoFromWaveModel, 0, {}},
    {EvtTyp_StoreOfSystem, 0, {}},
    // user multi number, copy the mixing voices
    {EvtTyp_StoreOfMix, 2, {U8, U8}},
    // part, bank select MSB and LSB, program number
    {EvtTyp_StoreOfMixVoice, 4, {U32, U8, U8, U8}},
    {EvtTyp_StoreOfVoice, 3, {U8, U8, U8}},
    {EvtTyp_ReflectOfSystem, 0, {}},
    // content type, multi number, mute and solo off first
    {EvtTyp_ReflectOfMulti, 3, {U32, U32, U8}},
    // voice content number, part, mute and solo off first
    {EvtTyp_ReflectOfVoice, 3, {U32, U32, U8}},
    // waveform part, element, waveform number, kind
    {EvtTyp_ReflectOfWaveform, 4, {U32, U32, U16, U8}},
    {EvtTyp_ReflectOfMultiAtPreStore, 1, {U32}},
    // bank select MSB and LSB, program number, part, a flag nobody reads
    {EvtTyp_ReflectOfVoiceAtPreStore, 5, {U8, U8, U8, U32, U8}},
    // user multi number, during a comparison, mute and solo off first
    {EvtTyp_ReflectOfMultiCommonBlock, 3, {U32, U8, U8}},
    // part, during a comparison
    {EvtTyp_ReflectOfMultiPartBlock, 2, {U8, U8}},
    // preset song multi number, mute and solo off first
    {EvtTyp_ReflectOfDemoCommonBlock, 2, {U32, U8}},
    {EvtTyp_ReflectOfDemoPartBlock, 1, {U8}},
    // mode
    {EvtTyp_RecallCompareOfMulti, 1, {U8}},
    // mode, part
    {EvtTyp_RecallCompareOfVoice, 2, {U8, U32}},
    {EvtTyp_RecallCompareOfMultiAtPreStore, 1, {U8}},
    {EvtTyp_RecallCompareOfVoiceAtPreStore, 2, {U8, U32}},
    // content type, multi number, part
    {EvtTyp_GetProgramNumberForAppointPart, 3, {U32, U32, U32}},
    {EvtTyp_UserWaveformReload, 0, {}},
    {EvtTyp_ExecInsEffAllOff, 0, {}},
    {EvtTyp_ExecArpSwAllOff, 0, {}},
    // whole voice, wave switch, common, element mask
    {EvtTyp_JobVoiceInit_Normal, 4, {U8, U8, U8, U8}},
    // whole voice, wave switch, common, key switch, key
    {EvtTyp_JobVoiceInit_Drum, 5, {U8, U8, U8, U8, U8}},
    // whole mix, GM, common, part mask, audio-input parts
    {EvtTyp_JobMixInit, 5, {U8, U8, U8, U16, U8}},
    {EvtTyp_JobSystemBulk, 0, {}},
    {EvtTyp_JobMixBulk, 0, {}},
    {EvtTyp_JobNormalVoiceBulk, 0, {}},
    {EvtTyp_JobDrumVoiceBulk, 0, {}},
    {EvtTyp_JobAllBulk, 0, {}},
};

bool readField(EvtSrv_vst_rack_qx::MemoryHolder& in, JobField field, std::uint32_t& value) {
    switch (field) {
    case JobField::U8: {
        std::uint8_t v = 0;
        const bool read = in.readU8(v);
        value = v;
        return read;
    }
    case JobField::U16: {
        std::uint16_t v = 0;
        const bool read = in.readU16(v);
        value = v;
        return read;
    }
    case JobField::U32:
        return in.readU32(value);
    }
    return false;
}

void writeField(EvtSrv_vst_rack_qx::MemoryHolder& out, JobField field, std::uint32_t value) {
    switch (field) {
    case JobField::U8:
        out.writeU8(static_cast<std::uint8_t>(value));
        return;
    case JobField::U16:
        out.writeU16(static_cast<std::uint16_t>(value));
        return;
    case JobField::U32:
        out.writeU32(value);
        return;
    }
}

} // namespace

const JobPayloadLayout* jobPayloadLayout(unsigned int eventType) {
    for (const JobPayloadLayout& layout : layouts) {
        if (layout.eventType == eventType) {
            return &layout;
        }
    }
    return nullptr;
}

unsigned int readJobPayload(unsigned int eventType, EvtSrv_vst_rack_qx::MemoryHolder* in,
                            JobPayloadFields& fields) {
    fields = JobPayloadFields{};
    const JobPayloadLayout* layout = jobPayloadLayout(eventType);
    if (layout == nullptr) {
        return JOB::Result_OutOfRange;
    }
    if (layout->fieldSum == 0) {
        return JOB::Result_Done;
    }
    if (in == nullptr || in->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) != 0) {
        return JOB::Result_NoHolder;
    }
    for (unsigned int i = 0; i < layout->fieldSum; ++i) {
        if (!readField(*in, layout->fields[i], fields.values[i])) {
            fields = JobPayloadFields{};
            return JOB::Result_NoHolder;
        }
    }
    fields.count = layout->fieldSum;
    return JOB::Result_Done;
}

bool writeJobPayload(unsigned int eventType, EvtSrv_vst_rack_qx::MemoryHolder& out,
                     std::initializer_list<std::uint32_t> values) {
    const JobPayloadLayout* layout = jobPayloadLayout(eventType);
    if (layout == nullptr || values.size() != layout->fieldSum) {
        return false;
    }
    unsigned int i = 0;
    for (std::uint32_t value : values) {
        writeField(out, layout->fields[i++], value);
    }
    return true;
}

} // namespace CMA_vst_rack_qx
