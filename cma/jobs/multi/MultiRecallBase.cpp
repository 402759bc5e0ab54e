/*
 * Reads a whole multi from content data into the live model, and writes one out. The data is read
 * as one run of records without searching: the common block and effects, a 32-bit part count, the
 * parts, two audio-input parts, then the arpeggio common settings and parts. Each record must
 * therefore be read or skipped, or those after it are read from the wrong place. Callers position
 * the data beforehand.
 */
#include "cma/jobs/multi/MultiRecallBase.h"

#include "cma/jobs/JobSupport.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/CoreModel.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cstdint>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

// Indexes in the multi common block's 8-bit parameters, used when the knobs are centred.
constexpr unsigned int assignableKnob1 = 26;
constexpr unsigned int assignableKnob2 = 27;
constexpr unsigned char knobCentre = 64;

} // namespace

void MultiRecallBase::recallMultiDataToCommonBlock(Data* data, bool withInsertion) {
    JobTools& tools = *getTools();
    tools.deserializeDataToMultiCommonNode(data);
    tools.deserializeDataToMultiReverbNode(data, 0);
    tools.deserializeDataToMultiChorusNode(data, 0);
    if (withInsertion) {
        tools.deserializeDataToMultiInsertionNode(data);
    } else {
        // Keeps the insertion settings as they are but still moves past their record, so that the
        // master EQ is read from the right place.
        tools.skipNodeRecord(data);
    }
    tools.deserializeDataToMultiMasterEqNode(data);
    tools.deserializeDataToMultiMasterEffectNode(data);
}

// The count is cleared first, so a return for a missing model or missing data reports no parts.
void MultiRecallBase::recallMultiData(Data* data, unsigned int& count) {
    count = 0;
    JobTools* tools = getTools();
    MultiParameterModel* multi = tools != nullptr ? tools->multiModel() : nullptr;
    ArpeggioParameterModel* arpeggio = tools != nullptr ? tools->arpeggioModel() : nullptr;
    if (multi == nullptr || arpeggio == nullptr || data == nullptr) {
        return;
    }
    recallMultiDataToCommonBlock(data, true);
    std::uint32_t stored = 0;
    data->read(&stored);
    // Parts there is room for. With 20 stored and 16 slots, 16 are read and the last 4 records are
    // skipped.
    const unsigned int held =
        std::min<std::uint32_t>(stored, std::min(multi->partSum, ArpeggioParameterModel::PartSum));
    // The remaining length is tested as well, so a count larger than the data can fill ends the
    // loop early.
    for (std::uint32_t p = 0; p < stored && data->getRemainingLength() >= 4; ++p) {
        if (p >= held) {
            tools->skipNodeRecord(data);
            continue;
        }
        // Program changes stay off while the part's record is read, so its voice selection does
        // not load a voice by itself; recallMixContents brings in the voices afterwards.
        tools->enableProgramChangeFromParamUpdate(p, false);
        tools->deserializeDataToMultiPartNode(data, p);
        tools->enableProgramChangeFromParamUpdate(p, true);
    }
    tools->deserializeDataToMultiAudioInputPartNode(data, 0);
    tools->deserializeDataToMultiAudioInputPartNode(data, 1);
    {
        ArpeggioReflectBracket reflect(arpeggio);
        tools->readNodeRecord(data, arpeggio->common());
        // The run covers the stored count, not held, and the callback answers null for parts
        // without a slot, matching the skipping in the part loop.
        readRecordRun(*tools, data, stored,
                      [&](unsigned int p) -> ModelSrv_vst_rack_qx::ModelPart* {
                          return p < held ? arpeggio->part(p) : nullptr;
                      });
    }
    count = held;
}

// Writes from the current position of data; without a live model or data nothing is written.
void MultiRecallBase::escapeMultiData(Data* data, unsigned int parts, bool resetKnobs) {
    JobTools* tools = getTools();
    CoreModel* live = tools != nullptr ? tools->getCoreModel() : nullptr;
    if (live == nullptr || data == nullptr) {
        return;
    }
    if (!resetKnobs) {
        tools->serializeDataFromMultiCommonNode(data);
    } else {
        // The common block passes through a scratch model, where its knobs are centred.
        TemporaryCoreModel* model = tools->createTemporaryModel();
        MultiParameterModel* scratch = tools->getTemporaryMultiModel(model);
        Data common;
        tools->serializeDataFromMultiCommonNode(&common);
        // Back to the start of the record just written, behind the event header room; otherwise
        // the read would begin after it.
        common.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
        tools->readNodeRecord(&common, scratch->common);
        // Set on the scratch copy only, so the live multi keeps its knob positions while the
        // written one has both at 64.
        scratch->common.param8.set(knobCentre, assignableKnob1, true);
        scratch->common.param8.set(knobCentre, assignableKnob2, true);
        tools->writeNodeRecord(data, scratch->common);
        tools->destroyTemporaryModel(model);
    }
    // The remaining content comes from the live model, whichever way the common block was written.
    tools->writeMultiContent(*live, data, parts, false);
}

// Provides no content: the arguments are ignored, data stays unchanged and every call answers out
// of range.
unsigned int MultiRecallBase::getMultiData(ContSrv_vst_rack_qx::_ContType /*type*/,
                                           unsigned int /*number*/, Data& /*data*/,
                                           bool /*makeDefault*/) {
    return JOB::Result_OutOfRange;
}

} // namespace CMA_vst_rack_qx
