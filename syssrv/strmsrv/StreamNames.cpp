/*
 * Builds the textual name of a stream port from the shared name tables, after checking both table
 * indices.
 */
#include "syssrv/strmsrv/StreamNames.h"

namespace StrmSrv_vst_rack_qx {

static_assert(sizeof(GroupNameTable) / sizeof(GroupNameTable[0]) == GroupNameSum);

std::string makeStreamPortName(unsigned int streamType, unsigned int groupId,
                               unsigned int portIndex, bool sink) {
    // Both indices are unsigned, so one upper bound check each is enough.
    if (streamType >= StreamTypeNameSum || groupId >= GroupNameSum)
        return {};
    return std::string(StreamTypeNameTable[streamType]) + "_" + GroupNameTable[groupId] + "_" +
           std::to_string(portIndex) + "_" + StreamPortKindNameTable[sink ? 1 : 0];
}

} // namespace StrmSrv_vst_rack_qx
