/*
 * Moves the edited multi into the compare buffers and back, with the request's mode byte choosing
 * the direction. escapeMixContents and recallMixContents are a pair: they must agree on where the
 * data starts in a buffer and on how a part without a put-aside voice is marked. The event type of
 * the pre-store comparison makes both leave the voice buffers alone.
 */
#include "cma/jobs/multi/MixRecallCompare.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobSupport.h"
#include "cma/model/additional/EditFlag.h"

#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// Data in a compare buffer starts behind the room for an event header. A voice buffer of exactly
// this length therefore holds no voice.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int modeLeave = 0;
constexpr unsigned int modeEnter = 1;
constexpr unsigned int partSum = 16;

// Null passes through, so callers can rewind first and test once.
Data* rewound(Data* buffer) {
    if (buffer != nullptr) {
        buffer->seek(payloadStart, 0);
    }
    return buffer;
}

} // namespace

Data* MixRecallCompare::compareBuffer() {
    return rewound(getTools()->multiCompareBuffer());
}

// The multi is written first, then the voices in part order. A missing voice buffer stops the
// loop, with the parts before it already put aside.
unsigned int MixRecallCompare::escapeMixContents(Data* buffer) {
    JobTools& tools = *getTools();
    escapeMultiData(buffer, partSum, true);
    if (getEventType() == EvtTyp_RecallCompareOfMultiAtPreStore) {
        return JOB::Result_Done;
    }
    for (unsigned int part = 0; part < partSum; ++part) {
        Data* voice = rewound(tools.voiceCompareBuffer(part));
        if (voice == nullptr) {
            return JOB::Result_OutOfRange;
        }
        if (voiceEditFlag(tools, part) == EditFlag_On) {
            escapeVoiceData(voice, part);
        } else if (voice->getOpenMode() != ContSrv_vst_rack_qx::OpenMode_Read) {
            // Sets an unedited part's buffer back to the length that recallMixContents takes as no
            // voice put aside. A buffer opened for reading is left as it is.
            voice->setCurrentOffset(payloadStart);
        }
    }
    return JOB::Result_Done;
}

unsigned int MixRecallCompare::recallMixContents(Data* buffer, unsigned int& count) {
    JobTools& tools = *getTools();
    unsigned int result = JOB::Result_Done;
    // Must be cleared again on every path, which is why a failure in the loop below breaks out and
    // does not return.
    tools.changeStatusReflectMultiExecut(true);
    {
        OutputSuspension derived(tools, GroupId_Derived);
        // Insertion and arpeggio switches go off before the multi is read, so the recalled data
        // decides their final state.
        tools.turnoffAllInsertionSwitch();
        tools.turnoffAllArpeggioSwitch();
        // Sets count to the number of parts taken over; if a model is missing it is 0 and no voice
        // is touched.
        recallMultiData(buffer, count);
        const bool withVoices = getEventType() != EvtTyp_RecallCompareOfMultiAtPreStore;
        for (unsigned int part = 0; part < count; ++part) {
            Data* voice = withVoices ? rewound(tools.voiceCompareBuffer(part)) : nullptr;
            if (withVoices && voice == nullptr) {
                result = JOB::Result_OutOfRange;
                break;
            }
            if (voice != nullptr && voice->getLength() != payloadStart) {
                recallVoiceData(voice, part);
                reflectWaveformFiles(part);
                // Only edited voices are put aside, so a part that gets one back is marked as
                // edited again.
                tools.setEditFlagToVoice(part);
            } else {
                reflectVoiceContents(voiceNumberOfPart(tools, part), part, false);
            }
        }
    }
    tools.changeStatusReflectMultiExecut(false);
    return result;
}

unsigned int MixRecallCompare::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                         EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    Data* buffer = compareBuffer();
    if (buffer == nullptr) {
        return JOB::Result_OutOfRange;
    }
    // Comes before the mode is looked at, so the arpeggio stops for an unknown mode as well.
    tools.sendMmsEventPortStopArpeggio(false, nullptr);
    if (fields[0] == modeLeave) {
        unsigned int count = 0;
        return recallMixContents(buffer, count);
    }
    if (fields[0] == modeEnter) {
        // The stored multi replaces the live one only once the edits are put aside; going on after
        // a failure would lose them.
        const unsigned int escaped = escapeMixContents(buffer);
        if (escaped != JOB::Result_Done) {
            return escaped;
        }
        return reflectMultiContents(ContSrv_vst_rack_qx::ContType_MultiTemplate,
                                    currentMultiNumber(tools), false);
    }
    return JOB::Result_OutOfRange;
}

// The update switches close in every state, even when putting the multi aside failed; the caller
// still gets that failure.
unsigned int MultiRecallCompareAtPreStore::setupCompare(Data* buffer) {
    JobTools& tools = *getTools();
    const unsigned int result = tools.isStateMulti() ? escapeMixContents(buffer) : JOB::Result_Done;
    enableComparedUpdates(tools, false);
    return result;
}

// Opens the switches before anything can return, so leaving undoes setupCompare's closing in every
// state.
unsigned int MultiRecallCompareAtPreStore::cancelCompare(Data* buffer) {
    JobTools& tools = *getTools();
    enableComparedUpdates(tools, true);
    if (!tools.isStateMulti()) {
        return JOB::Result_Done;
    }
    // The number itself does not change; it is set again with the switches open, before the multi
    // comes back.
    tools.setCurrentMultiNumber(currentMultiNumber(tools));
    unsigned int count = 0;
    return recallMixContents(buffer, count);
}

// Unlike the base job, this neither stops the arpeggio nor shows the stored multi on entering.
unsigned int MultiRecallCompareAtPreStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                                     EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    Data* buffer = compareBuffer();
    if (buffer == nullptr) {
        return JOB::Result_OutOfRange;
    }
    if (fields[0] == modeLeave) {
        return cancelCompare(buffer);
    }
    if (fields[0] == modeEnter) {
        return setupCompare(buffer);
    }
    return JOB::Result_OutOfRange;
}

} // namespace CMA_vst_rack_qx
