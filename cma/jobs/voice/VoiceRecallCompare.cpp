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

unsigned int VoiceRecallCompare::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    const unsigned int mode = fields[0];
    const unsigned int part = fields[1];
    ContSrv_vst_rack_qx::Data* buffer = compareBuffer(part);
    if (buffer == nullptr) {
        return JOB::Result_OutOfRange;
    }
    if (mode == modeLeave) {
        return recallVoiceContents(buffer, part);
    }
    if (mode == modeEnter) {
        escapeVoiceContents(buffer, part);
        return reflectVoiceContents(voiceNumberOfPart(*getTools(), part), part, true);
    }
    return JOB::Result_OutOfRange;
}

unsigned int VoiceRecallCompareAtPreStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                                     EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    const unsigned int mode = fields[0];
    const unsigned int part = fields[1];
    ContSrv_vst_rack_qx::Data* buffer = compareBuffer(part);
    if (buffer == nullptr) {
        return JOB::Result_OutOfRange;
    }
    if (mode == modeLeave) {
        enablePartUpdates(*getTools(), part, true);
        recallVoiceContents(buffer, part);
        return JOB::Result_Done;
    }
    if (mode == modeEnter) {
        escapeVoiceContents(buffer, part);
        enablePartUpdates(*getTools(), part, false);
        return JOB::Result_Done;
    }
    return JOB::Result_OutOfRange;
}

} // namespace CMA_vst_rack_qx
