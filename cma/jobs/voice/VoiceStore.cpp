/*
 * Writes the voice being edited in a part into voice content and then updates what depends on it.
 * Both jobs decode the request, run storeVoiceContents, clear the part's edit flag, finish the
 * progress and send the store message only on success. Within storeVoiceContents the data is
 * written first, and the name and the waveform links follow only if that worked. The job for
 * mixing voices puts a room check and a copy of the part's settings in front of the store, and
 * marks other parts after it.
 */
#include "cma/jobs/voice/VoiceStore.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/additional/EditFlag.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

#include <algorithm>
#include <vector>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// The payload begins behind the event header, so rewriting a voice starts at this offset and not
// at 0.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int elementSumIndex = 22;
constexpr unsigned int kindIndex = 1;
constexpr unsigned char kindUser = 1;
constexpr unsigned int waveNumberIndex = 0;
constexpr unsigned char progressDone = 100;
constexpr unsigned int partSum = 16;
constexpr unsigned char mixingVoiceMsb = 63;
constexpr unsigned char mixingVoiceLsb = 60;
constexpr unsigned char mixingVoices = 16;

unsigned int packedNumber(const JobPayloadFields& fields, unsigned int first) {
    return JobTools::getVoiceContentNumber(static_cast<unsigned char>(fields[first]),
                                           static_cast<unsigned char>(fields[first + 1]),
                                           static_cast<unsigned char>(fields[first + 2]));
}

} // namespace

unsigned int JobVoiceStore::storeVoiceFile(unsigned int number, unsigned int part) {
    JobTools& tools = *getTools();
    return tools.useContentData(
        ContSrv_vst_rack_qx::ContType_Voice, number, ContSrv_vst_rack_qx::OpenMode_ReadWrite,
        [&](Data& data) -> unsigned int {
            Data base;
            // The part stored and the part selected may differ: storing part 3 while part 5 is
            // selected takes the base from the voice of part 5. Without an additional model the
            // base comes from the voice of part 0.
            if (tools.isStateMulti()) {
                AdditionalParameterModel* additional = tools.additionalModel();
                const unsigned char selected =
                    additional != nullptr ? valueOf<unsigned char>(additional->multi.param8,
                                                                   ADD::Multi_CurrentSelectPart)
                                          : 0;
                getVoiceData(voiceNumberOfPart(tools, selected), base, true);
            } else {
                // The old content goes into base before the offset is moved back, because the new
                // voice is then written into data itself.
                base.write(data.getPayload(), data.getPayloadLength());
            }
            // The stored voice is exactly what is written now.
            data.seek(payloadStart, 0);
            data.setCurrentOffset(payloadStart);
            escapeVoiceData(&data, part, &base);
            return JOB::Result_Done;
        });
}

// The list follows element order and keeps duplicates: kinds 1, 0, 1 with wave numbers 12, 7, 12
// give 12, 12. It is passed on even when it is empty, as it is for a part without a voice.
unsigned int JobVoiceStore::setRelatedWaveform(unsigned int number, unsigned int part) {
    JobTools& tools = *getTools();
    VoiceParameterModel* voice = tools.voiceOf(part);
    std::vector<unsigned int> waveforms;
    if (voice != nullptr) {
        // The count held in the voice is capped by the elements the model has, so the loop does
        // not ask for a node past the last one. A count of 10 with 8 elements gives 8.
        const unsigned int elements = std::min<unsigned int>(
            valueOf(voice->common.param8, elementSumIndex), voice->getElementSum());
        for (unsigned int e = 0; e < elements; ++e) {
            VoiceParameterModel::ElementNode* element = voice->element(e);
            if (valueOf<unsigned char>(element->param8, kindIndex) == kindUser) {
                waveforms.push_back(valueOf(element->param16, waveNumberIndex));
            }
        }
    }
    return tools.setRelatedWaveformFile(number, waveforms);
}

// The result is that of the file write alone; what setRelatedWaveform returns does not change it.
unsigned int JobVoiceStore::storeVoiceContents(unsigned int number, unsigned int part) {
    const unsigned int result = storeVoiceFile(number, part);
    if (result == JOB::Result_Done) {
        getTools()->setVoiceContentName(number, part, nullptr, 0, 0, 0, 0);
        setRelatedWaveform(number, part);
    }
    return result;
}

// Both jobs call this once the store has been tried. Their earlier returns, for an unreadable
// request or for lack of room, leave the progress as it was.
void JobVoiceStore::finishProgress() {
    if (AdditionalParameterModel* additional = getTools()->additionalModel()) {
        additional->dialogResult.param8.set(progressDone, ADD::DialogResult_Progress, true);
        additional->flush(0);
    }
}

unsigned int JobVoiceStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                      EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    const unsigned int number = packedNumber(fields, 0);
    const unsigned int result = storeVoiceContents(number, 0);
    tools.clearEditFlagToVoice(0);
    finishProgress();
    if (result != JOB::Result_Done) {
        return result;
    }
    tools.sendSysExGeneralOperateStoreInformationMessage(0, static_cast<unsigned char>(fields[1]),
                                                         static_cast<unsigned char>(fields[2]));
    return JOB::Result_Done;
}

unsigned int JobMixVoiceStore::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                         EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    JobTools& tools = *getTools();
    // The part goes into the message to the instrument as a data byte: one of the sixteen.
    const unsigned int part = fields[0] & 0x0F;
    const unsigned int number = packedNumber(fields, 1);
    const auto lsb = static_cast<unsigned char>(fields[2]);
    const auto program = static_cast<unsigned char>(fields[3]);
    // Programs 0 to 15 of bank 63/60 count as mixing voices. Program 16 of the same bank does not,
    // and skips the room check.
    const bool mixingVoice =
        fields[1] == mixingVoiceMsb && lsb == mixingVoiceLsb && program < mixingVoices;
    // Replacing a mixing voice that exists takes no extra room, so the space is checked only for a
    // number without content. The check has to come before the copy below, so that a refusal
    // leaves the part's voice as it was.
    if (mixingVoice && tools.checkPresenceOfMixVoiceContent(number) != JOB::Result_Done) {
        if (const unsigned int room = tools.checkMixingVoiceStoreSpace(true);
            room != JOB::Result_Done) {
            return room;
        }
    }
    {
        // The block limits the suspension to the copying of part settings: it ends before the
        // store begins.
        OutputSuspension copy(tools, GroupId_StoreMixVoice);
        if (voiceTypeOfPart(tools, part) == VoiceParameterModel::VoiceType_Drum) {
            tools.copyPartParamWithDrumVoiceStore(part);
        } else {
            tools.copyPartParamWithNormalVoiceStore(part);
        }
    }
    const unsigned int result = storeVoiceContents(number, part);
    tools.clearEditFlagToVoice(part);
    if (result == JOB::Result_Done) {
        // The other parts that play this number no longer match the stored voice. Parts already
        // flagged are left alone: when part 2 stores a voice that parts 5 and 7 also play, and 5
        // is already edited, only 7 is marked.
        for (unsigned int other = 0; other < partSum; ++other) {
            if (other != part && voiceNumberOfPart(tools, other) == number &&
                voiceEditFlag(tools, other) == EditFlag_Off) {
                tools.setEditFlagToVoice(other);
            }
        }
    }
    finishProgress();
    if (result != JOB::Result_Done) {
        return result;
    }
    tools.sendSysExGeneralOperateStoreInformationMessage(static_cast<unsigned char>(part), lsb,
                                                         program);
    return JOB::Result_Done;
}

} // namespace CMA_vst_rack_qx
