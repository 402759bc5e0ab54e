#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace EvtSrv_vst_rack_qx {
class MemoryHolder;
}

namespace CMA_vst_rack_qx {

// The width of one field of a job request. Every field takes one 4-byte slot whatever its width.
enum class JobField : std::uint8_t { U8, U16, U32 };

// The fields of one job event's request, in order. Events without a payload have no fields.
struct JobPayloadLayout {
    static constexpr unsigned int MaxFields = 5;

    unsigned int eventType;
    unsigned int fieldSum;
    std::array<JobField, MaxFields> fields;
};

// The layout of an event's request, or null for an event that has no receiver and no layout.
const JobPayloadLayout* jobPayloadLayout(unsigned int eventType);

// The fields of one request as read, each widened to 32 bits.
struct JobPayloadFields {
    std::array<std::uint32_t, JobPayloadLayout::MaxFields> values{};
    unsigned int count = 0;

    std::uint32_t operator[](unsigned int i) const { return i < count ? values[i] : 0; }
};

// Reads the request of eventType from the start of in's payload, every multi-byte field in the
// holder's byte order. JOB::Result_Done with fields filled; JOB::Result_NoHolder when the event
// needs a payload and in is null or holds fewer slots than its layout (nothing is read past the
// payload), JOB::Result_OutOfRange for an event without a layout.
unsigned int readJobPayload(unsigned int eventType, EvtSrv_vst_rack_qx::MemoryHolder* in,
                            JobPayloadFields& fields);

// Appends the request of eventType to out: one value per field of its layout, each written in
// the field's width. False, with nothing written, when the count of values does not match the
// layout or the event has none.
bool writeJobPayload(unsigned int eventType, EvtSrv_vst_rack_qx::MemoryHolder& out,
                     std::initializer_list<std::uint32_t> values);

} // namespace CMA_vst_rack_qx
