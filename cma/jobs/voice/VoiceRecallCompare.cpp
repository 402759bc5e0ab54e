/*
 * Puts a part's live voice aside in a buffer of its own and brings it back later. Both jobs go
 * through one routine that reads the request, finds the buffer and picks the leave or enter
 * action; they differ only in these actions. Leaving reads what entering wrote, so entering has to
 * come first for that part. The buffer is rewound for each request, which makes writing and
 * reading start at the same place.
 */
#include "cma/jobs/voice/VoiceRecallCompare.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobSupport.h"

#include "contsrv/files/Data.h"

namespace CMA_vst_rack_qx {

namespace {

constexpr unsigned int modeLeave = 0;
constexpr unsigned int modeEnter = 1;
constexpr unsigned int compareBuffers = 16;

} // namespace

ContSrv_vst_rack_qx::Data* VoiceRecallCompare::compareBuffer(unsigned int part) {
    // Parts are refused here, not wrapped: part 16 gets no buffer, although the recall itself
    // would take it as part 0.
    if (getTools() == nullptr || part >= compareBuffers) {
        return nullptr;
    }
    ContSrv_vst_rack_qx::Data* buffer = getTools()->voiceCompareBuffer(part);
    if (buffer != nullptr) {
        buffer->seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    }
    return buffer;
}

unsigned int VoiceRecallCompare::recallVoiceContents(ContSrv_vst_rack_qx::Data* data,
                                                     unsigned int part) {
    JobTools& tools = *getTools();
    tools.changeStatusReflectVoiceExecut(true);
    {
        // The inner block ends the suspension before the reflect status is switched off. Waveforms
        // come second because they are looked up in the voice just recalled.
        OutputSuspension derived(tools, GroupId_Derived);
        recallVoiceData(data, part);
        reflectWaveformFiles(part);
    }
    tools.changeStatusReflectVoiceExecut(false);
    return JOB::Result_Done;
}

void VoiceRecallCompare::escapeVoiceContents(ContSrv_vst_rack_qx::Data* data, unsigned int part) {
    escapeVoiceData(data, part);
}

unsigned int VoiceRecallCompare::readCompareRequest(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                                    unsigned int& mode, unsigned int& part,
                                                    ContSrv_vst_rack_qx::Data*& buffer) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    mode = fields[0];
    part = fields[1];
    // The mode is passed on unchecked; runCompare turns down values other than 0 and 1, so mode 2
    // ends as out of range even with a valid part.
    buffer = compareBuffer(part);
    return buffer != nullptr ? JOB::Result_Done : JOB::Result_OutOfRange;
}

template <typename Leave, typename Enter>
unsigned int VoiceRecallCompare::runCompare(EvtSrv_vst_rack_qx::MemoryHolder* in, Leave leave,
                                            Enter enter) {
    unsigned int mode = 0;
    unsigned int part = 0;
    ContSrv_vst_rack_qx::Data* buffer = nullptr;
    if (const unsigned int read = readCompareRequest(in, mode, part, buffer);
        read != JOB::Result_Done) {
        return read;
    }
    if (mode == modeLeave) {
        return leave(buffer, part);
    }
    if (mode == modeEnter) {
        return enter(buffer, part);
    }
    return JOB::Result_OutOfRange;
}

unsigned int VoiceRecallCompare::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return runCompare(
        in,
        [this](ContSrv_vst_rack_qx::Data* buffer, unsigned int part) {
            return recallVoiceContents(buffer, part);
        },
        [this](ContSrv_vst_rack_qx::Data* buffer, unsigned int part) {
            // The copy must be taken first, because the reflect overwrites the live voice with the
            // stored one.
            escapeVoiceContents(buffer, part);
            return reflectVoiceContents(voiceNumberOfPart(*getTools(), part), part, true);
        });
}

unsigned int VoiceRecallCompareAtPreStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                                     EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return runCompare(
        in,
        [this](ContSrv_vst_rack_qx::Data* buffer, unsigned int part) {
            // Updates are opened before the recall, so the voice returns with its switches on.
            // Entering runs the other way round: copy first, then close.
            enablePartUpdates(*getTools(), part, true);
            return recallVoiceContents(buffer, part);
        },
        [this](ContSrv_vst_rack_qx::Data* buffer, unsigned int part) -> unsigned int {
            escapeVoiceContents(buffer, part);
            enablePartUpdates(*getTools(), part, false);
            return JOB::Result_Done;
        });
}

} // namespace CMA_vst_rack_qx
