/*
 * Turns stored voice content into a part's live voice and back, and fills buffers with stored or
 * default voices. Reading is strictly sequential: common block, elements, EQ, arpeggio and
 * audition follow one another in the data, so a step that does not want a record must still skip
 * it. Reverb and chorus are the exception, reached by a search that restores the position
 * afterwards. Writing hands a plan of the owned records to the tools. Waveforms are reflected
 * separately, after the voice is in the model, because their kinds and numbers are read from
 * there.
 */
#include "cma/jobs/voice/VoiceRecallBase.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/CoreModel.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include "contsrv/content/ContentTypes.h"
#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"

#include <algorithm>
#include <cstdint>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// Buffer content starts behind room for an event header; filling and rewinding both use this
// offset.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int elementSumIndex = 22;
constexpr unsigned int kindIndex = 1;
constexpr unsigned int waveNumberIndex = 0;
constexpr unsigned int paramWithVoiceIndex = 18;

bool isDrumBank(unsigned char msb, unsigned char lsb) {
    for (unsigned int row : MultiParameterModel::drumBankSelIndx) {
        if (MultiParameterModel::voiceBankSelTable[row][0] == msb &&
            MultiParameterModel::voiceBankSelTable[row][1] == lsb) {
            return true;
        }
    }
    return false;
}

} // namespace

// The bank sits in bits 16 to 23 (msb) and 8 to 15 (lsb). Number 0x010203 is looked up as msb 1,
// lsb 2; the low byte 3 is dropped, so all numbers of one bank get the same answer.
bool VoiceRecallBase::traceVoiceType(unsigned int number) {
    return isDrumBank(static_cast<unsigned char>(number >> 16),
                      static_cast<unsigned char>(number >> 8));
}

// Needs non-null tools. In the voice state effects and part EQ keep the plan's defaults, and both
// arpeggio records follow the change origin. In every other state the common arpeggio is left out,
// and the part's arpeggio stays only for multi or demo outside a voice change.
JobTools::VoiceContentPlan VoiceRecallBase::ownedRecords() const {
    JobTools& tools = *getTools();
    const bool voiceChange = tools.currentGroupId() == GroupId_VoiceChange;
    JobTools::VoiceContentPlan plan;
    if (tools.isStateVoice()) {
        plan.arpeggioCommon = plan.arpeggioPart = !voiceChange;
        return plan;
    }
    plan.effects = plan.partEq = plan.arpeggioCommon = false;
    plan.arpeggioPart = (tools.isStateMulti() || tools.isStateDemo()) && !voiceChange;
    return plan;
}

void VoiceRecallBase::recallVoiceData(Data* data, unsigned int part) {
    JobTools* tools = getTools();
    // Masked before the first lookup, so the null test and all later steps mean the same part: 17
    // becomes 1.
    part &= 0x0F;
    if (tools == nullptr || tools->voiceOf(part) == nullptr || data == nullptr) {
        return;
    }
    // Switched on only after the checks, so the early return cannot leave it on; the steps below
    // run through to the matching switch-off.
    tools->changeStatusSendTgiType(true);
    recallVoiceDataToCommonBlock(data, part);
    std::uint32_t elements = 0;
    data->read(&elements);
    VoiceParameterModel* voice = tools->voiceOf(part);
    // The count comes from the data, so the remaining length bounds the loop too: a count of 8 in
    // data that ends after 3 elements gives 3 rounds.
    for (std::uint32_t e = 0; e < elements && data->getRemainingLength() >= 4; ++e) {
        if (voice->element(e) != nullptr) {
            tools->deserializeDataToVoiceElementNode(data, part, e);
        } else {
            // An element the voice lacks still has its record in the data; without the skip, the
            // next read would start at the wrong record.
            tools->skipNodeRecord(data);
        }
    }
    // Sent when common block and elements are both in the model, so that the bulk carries the
    // complete new voice.
    tools->storeTgBulkVoice(part, false);
    recallSysFxDataToCommonBlock(data, part);
    recallVoiceDataToEqBlock(data, part);
    recallVoiceDataToArpeggioBlock(data, part);
    recallVoiceDataToAuditionBlock(data, part);
    tools->changeStatusSendTgiType(false);
}

void VoiceRecallBase::recallVoiceDataToCommonBlock(Data* data, unsigned int part) {
    JobTools& tools = *getTools();
    VoiceParameterModel* voice = tools.voiceOf(part);
    CoreModel* models = tools.getCoreModel();
    // The record can bring another voice type. The switch is off for this one read and on again
    // before anything else is done.
    models->enableVoiceTypeChange(false);
    tools.readNodeRecord(data, voice->common);
    models->enableVoiceTypeChange(true);
    if (SendMessageTools* messages = tools.getSendMessageTools()) {
        messages->sendTgBulkCategoryVoice(part);
    }
    tools.deserializeDataToVoiceInsertionNode(data, part);
    // Two records are passed over to reach the element count. Reverb and chorus are taken later by
    // recallSysFxDataToCommonBlock, through its own search.
    tools.skipNodeRecord(data);
    tools.skipNodeRecord(data);
}

void VoiceRecallBase::recallSysFxDataToCommonBlock(Data* data, unsigned int part) {
    JobTools& tools = *getTools();
    if (!tools.isStateVoice()) {
        return;
    }
    // The search moves the position. It is put back whether or not the reverb was found, because
    // the EQ record is read next from here.
    const unsigned int kept = data->currentOffset(0);
    if (tools.voiceSearchHead(data, JobTools::SearchPos_Reverb, part)) {
        tools.deserializeDataToMultiReverbNode(data, part);
        tools.deserializeDataToMultiChorusNode(data, part);
    }
    data->seek(kept, 0);
}

// Consumes one record in either branch, which leaves the position at the arpeggio.
void VoiceRecallBase::recallVoiceDataToEqBlock(Data* data, unsigned int part) {
    JobTools& tools = *getTools();
    if (tools.isStateVoice()) {
        tools.deserializeDataToMultiPartEqNode(data, part);
    } else {
        tools.skipNodeRecord(data);
    }
}

// Every path passes two records, common then part, so that the audition block finds its own record
// next.
void VoiceRecallBase::recallVoiceDataToArpeggioBlock(Data* data, unsigned int part) {
    JobTools& tools = *getTools();
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    if (tools.currentGroupId() == GroupId_VoiceChange || arpeggio == nullptr) {
        tools.skipNodeRecord(data);
        tools.skipNodeRecord(data);
        return;
    }
    // Created after the early return, so it spans just the paths below and ends with the method.
    ArpeggioReflectBracket reflect(arpeggio);
    if (tools.isStateVoice()) {
        tools.readNodeRecord(data, arpeggio->common());
        tools.readOrSkipRecord(data, arpeggio->part(part));
    } else if (tools.isStateMulti() || tools.isStateDemo()) {
        tools.skipNodeRecord(data);
        MultiParameterModel* multi = tools.multiModel();
        MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
        // All three conditions must hold. While a multi is being reflected, the voice's arpeggio
        // part is skipped even if the part's setting is 1.
        const bool withVoice = !tools.isStatusReflectMultiExecut() && node != nullptr &&
                               valueOf<unsigned char>(node->param8, paramWithVoiceIndex) == 1;
        tools.readOrSkipRecord(data, withVoice ? arpeggio->part(part) : nullptr);
    } else {
        tools.skipNodeRecord(data);
        tools.skipNodeRecord(data);
    }
}

void VoiceRecallBase::recallVoiceDataToAuditionBlock(Data* data, unsigned int part) {
    JobTools& tools = *getTools();
    VoiceParameterModel* voice = tools.voiceOf(part);
    if (data->getRemainingLength() > 0) {
        tools.readNodeRecord(data, voice->audition);
        return;
    }
    // Older data ends before the audition record.
    unsigned char type = VoiceParameterModel::VoiceType_Normal;
    // The type is that of the common record read at the start of the recall, so the default
    // audition suits the new voice.
    voice->common.type.get(type, false);
    voice->audition.initialize(type, true);
}

void VoiceRecallBase::escapeVoiceData(Data* data, unsigned int part, Data* base) {
    JobTools* tools = getTools();
    CoreModel* models = tools != nullptr ? tools->getCoreModel() : nullptr;
    if (models == nullptr) {
        return;
    }
    JobTools::VoiceContentPlan plan = ownedRecords();
    plan.base = base;
    tools->writeVoiceContent(*models, data, part, plan);
}

void VoiceRecallBase::escapeVoiceDataFromAuditionBlock(Data* data, unsigned int part) {
    if (getTools() != nullptr) {
        getTools()->serializeDataFromVoiceAuditionNode(data, part);
    }
}

void VoiceRecallBase::reflectWaveformFiles(unsigned int part) {
    JobTools* tools = getTools();
    VoiceParameterModel* voice = tools != nullptr ? tools->voiceOf(part) : nullptr;
    if (voice == nullptr) {
        return;
    }
    // The smaller of the model's element count and the voice's own sum: with 8 in the model, a sum
    // of 4 gives 4 rounds and a sum of 12 gives 8, so the index stays inside the model.
    const unsigned int elements = std::min<unsigned int>(
        voice->getElementSum(), valueOf(voice->common.param8, elementSumIndex));
    for (unsigned int e = 0; e < elements; ++e) {
        VoiceParameterModel::ElementNode* element = voice->element(e);
        reflectWaveform(valueOf(element->param16, waveNumberIndex),
                        valueOf<unsigned char>(element->param8, kindIndex), part & 0x0F, e);
    }
}

unsigned int VoiceRecallBase::getVoiceData(unsigned int number, Data& buffer, bool makeDefault) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return JOB::Result_ContentUnavailable;
    }
    buffer.seek(payloadStart, 0);
    buffer.setCurrentOffset(payloadStart);
    unsigned int result =
        tools->useContentData(ContSrv_vst_rack_qx::ContType_Voice, number,
                              ContSrv_vst_rack_qx::OpenMode_Read, [&](Data& data) -> unsigned int {
                                  // Empty content counts as missing, so makeDefault replaces it as
                                  // well.
                                  if (data.getPayloadLength() == 0) {
                                      return JOB::Result_ContentUnavailable;
                                  }
                                  buffer.write(data.getPayload(), data.getPayloadLength());
                                  return JOB::Result_Done;
                              });
    // The default is built in a temporary model, which leaves the live voice alone. Multi and
    // arpeggio are initialised too, since voice content also holds records from outside the voice
    // model. The model may go only after it has been serialized.
    if (result != JOB::Result_Done && makeDefault) {
        TemporaryCoreModel* model = tools->createTemporaryModel();
        tools->initTemporaryVoiceModel(model, 0, !traceVoiceType(number));
        tools->initTemporaryMultiModel(model);
        tools->initTemporaryArpeggioModel(model, true, 0, true);
        tools->serializeVoiceDataFromTemporaryModel(model, &buffer, 0);
        tools->destroyTemporaryModel(model);
        result = JOB::Result_Done;
    }
    buffer.seek(payloadStart, 0);
    return result;
}

} // namespace CMA_vst_rack_qx
