#pragma once

#include "cma/jobs/JobPayload.h"
#include "cma/jobs/JobReceiver.h"
#include "cma/jobs/JobTools.h"

namespace CMA_vst_rack_qx {

// Reads the request of job's event: JOB::Result_Done with fields filled, JOB::Result_NoHolder
// for a missing or short request.
inline unsigned int readRequest(const JobReceiver& job, EvtSrv_vst_rack_qx::MemoryHolder* in,
                                JobPayloadFields& fields) {
    return readJobPayload(job.getEventType(), in, fields);
}

// A change origin pushed for the life of a scope (GroupId_Derived: the changes are not sent to
// the instrument as parameter changes), popped on every way out.
class OutputSuspension {
public:
    OutputSuspension(JobTools& tools, unsigned int groupId) : tools_(tools) {
        tools_.suspendOutputMidi(groupId);
    }
    ~OutputSuspension() { tools_.resumeOutputMidi(); }
    OutputSuspension(const OutputSuspension&) = delete;
    OutputSuspension& operator=(const OutputSuspension&) = delete;

private:
    JobTools& tools_;
};

// The update switches a comparison closes: the multi model, the voice models of every part and
// the arpeggio model, in this order.
void enableComparedUpdates(JobTools& tools, bool on);
// The same for one part's voice (part taken modulo 16) with the multi and arpeggio models.
void enablePartUpdates(JobTools& tools, unsigned int part, bool on);

// The voice content number (MSB << 16 | LSB << 8 | program) that multi part part selects; 0
// without a live multi.
unsigned int voiceNumberOfPart(JobTools& tools, unsigned int part);
// The voice type of part's live voice (VoiceParameterModel::VoiceType_Normal without one).
unsigned char voiceTypeOfPart(JobTools& tools, unsigned int part);
// The edit flag of part's voice, and of the multi ("Mode Edit/Compare"; 0 when missing).
unsigned char voiceEditFlag(JobTools& tools, unsigned int part);
unsigned char multiEditFlag(JobTools& tools);
// The additional model's multi "Current Number".
unsigned char currentMultiNumber(JobTools& tools);

} // namespace CMA_vst_rack_qx
