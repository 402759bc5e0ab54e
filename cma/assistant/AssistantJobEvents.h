#pragma once

namespace EvtSrv_vst_rack_qx {
class MemoryHolder;
}

namespace CMA_vst_rack_qx {

class Assistant;

// Event ids of the model assistant's jobs that the message layer posts.
constexpr unsigned int EvtTyp_StoreOfSystem = 10;   // no payload
constexpr unsigned int EvtTyp_StoreOfMix = 11;      // u8 current multi number, u8 1
constexpr unsigned int EvtTyp_StoreOfMixVoice = 12; // u32 part, u8 0x3F, u8 bank LSB, u8 program
constexpr unsigned int EvtTyp_StoreOfVoice = 13;    // u8 0x3F, u8 bank LSB, u8 program

// The size of a job request's payload holder.
constexpr unsigned int JobEventPayloadSize = 996;

// Runs the job registered for type at once, on this thread, through the assistant's own event
// entry (an empty sender name), with payload read from the start of its payload; answers the
// entry's result. Null assistant: 0, nothing runs.
unsigned int postAssistantJob(Assistant* assistant, unsigned int type,
                              EvtSrv_vst_rack_qx::MemoryHolder& payload);

} // namespace CMA_vst_rack_qx
