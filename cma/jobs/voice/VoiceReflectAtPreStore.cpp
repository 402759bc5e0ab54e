/*
 * Runs one voice load with the part's update switches opened just before it and closed again
 * straight after it, whatever the load returned.
 */
#include "cma/jobs/voice/VoiceReflectAtPreStore.h"

#include "cma/jobs/JobSupport.h"

namespace CMA_vst_rack_qx {

unsigned int VoiceReflectAtPreStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                               EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    // Fields 0 to 2 form one content number: 63, 60 and 5 give 63 << 16 | 60 << 8 | 5 = 4144133.
    const unsigned int number = JobTools::getVoiceContentNumber(
        static_cast<unsigned char>(fields[0]), static_cast<unsigned char>(fields[1]),
        static_cast<unsigned char>(fields[2]));
    const unsigned int part = fields[3];
    enablePartUpdates(tools, part, true);
    const unsigned int result = reflectVoiceContents(number, part, true);
    enablePartUpdates(tools, part, false);
    return result;
}

} // namespace CMA_vst_rack_qx
