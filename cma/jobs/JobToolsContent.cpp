// Whole multis and voices as content data, written from any model set.
#include "cma/jobs/JobTools.h"

#include "cma/jobs/ModelValues.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
constexpr unsigned int audioInputRecords = 2;
constexpr unsigned int elementSumIndex = 22;

} // namespace

bool JobTools::writePlaceholderRecord(Data* data, ModelPart& node, Data* base, SearchPos pos) {
    const unsigned int size = node.getMemorySize(ModelPartIndex_All);
    if (data == nullptr || data->write(std::uint32_t{size}) != 1) {
        return false;
    }
    const unsigned int before = data->getLength();
    const unsigned int start = data->currentOffset(size);
    unsigned char* bytes = data->getPayload() + (start - payloadStart);
    if (base != nullptr) {
        // The base's own record of that kind, found by its position in the layout: the records
        // before it (elements above all) may differ in number from the ones written here.
        const unsigned int kept = base->currentOffset(0);
        std::uint32_t length = 0;
        const bool found = voiceSearchHead(base, pos, 0) && base->read(&length) == 1 &&
                           length == size && base->getRemainingLength() >= size;
        if (found) {
            std::memcpy(bytes, base->getPayload() + (base->currentOffset(0) - payloadStart), size);
        } else {
            std::memset(bytes, 0, size);
        }
        base->seek(kept, 0);
    } else if (start + size > before) {
        // Bytes the buffer did not hold yet are zeroed: only what was there is kept, and
        // nothing of the heap ends up in a stored file.
        const unsigned int from = std::max(start, before);
        std::memset(data->getPayload() + (from - payloadStart), 0, start + size - from);
    }
    imageLength_ = size;
    return true;
}

bool JobTools::readOrSkipRecord(Data* data, ModelPart* node) {
    return node != nullptr ? readNodeRecord(data, *node) : skipNodeRecord(data);
}

void JobTools::writeMultiContent(CoreModel& source, Data* data, unsigned int parts,
                                 bool withCommon) {
    MultiParameterModel* multi = source.multi();
    ArpeggioParameterModel* arpeggio = source.arpeggio();
    if (multi == nullptr || arpeggio == nullptr || data == nullptr) {
        return;
    }
    if (withCommon) {
        writeNodeRecord(data, multi->common);
    }
    writeNodeRecord(data, multi->reverb);
    writeNodeRecord(data, multi->chorus);
    writeNodeRecord(data, multi->insertion);
    writeNodeRecord(data, multi->masterEq);
    writeNodeRecord(data, multi->masterEffect);
    const unsigned int count = std::min({parts, multi->partSum, ArpeggioParameterModel::PartSum});
    data->write(std::uint32_t{count});
    for (unsigned int p = 0; p < count; ++p) {
        writeNodeRecord(data, *multi->part(p));
    }
    for (unsigned int i = 0; i < audioInputRecords; ++i) {
        if (MultiParameterModel::AudioInputPartNode* node = multi->audioInputPart(i)) {
            writeNodeRecord(data, *node);
        }
    }
    writeNodeRecord(data, arpeggio->common());
    for (unsigned int p = 0; p < count; ++p) {
        writeNodeRecord(data, *arpeggio->part(p));
    }
}

void JobTools::writeVoiceContent(CoreModel& source, Data* data, unsigned int part,
                                 const VoiceContentPlan& plan) {
    part &= 0x0F;
    VoiceParameterModel* voice = source.voice(part);
    MultiParameterModel* multi = source.multi();
    ArpeggioParameterModel* arpeggio = source.arpeggio();
    MultiParameterModel::PartNode* multiPart = multi != nullptr ? multi->part(part) : nullptr;
    ArpeggioParameterModel::PartNode* arpeggioPart =
        arpeggio != nullptr ? arpeggio->part(part) : nullptr;
    if (voice == nullptr || multiPart == nullptr || arpeggioPart == nullptr || data == nullptr) {
        return;
    }
    auto record = [&](bool written, ModelPart& node, SearchPos pos) {
        written ? writeNodeRecord(data, node) : writePlaceholderRecord(data, node, plan.base, pos);
    };
    writeNodeRecord(data, voice->common);
    writeNodeRecord(data, voice->insertion);
    record(plan.effects, multi->reverb, SearchPos_Reverb);
    record(plan.effects, multi->chorus, SearchPos_Chorus);
    const unsigned int elements = std::min<unsigned int>(
        valueOf(voice->common.param8, elementSumIndex), voice->getElementSum());
    data->write(std::uint32_t{elements});
    for (unsigned int e = 0; e < elements; ++e) {
        writeNodeRecord(data, *voice->element(e));
    }
    record(plan.partEq, multiPart->eq, SearchPos_PartEq);
    record(plan.arpeggioCommon, arpeggio->common(), SearchPos_ArpeggioCommon);
    record(plan.arpeggioPart, *arpeggioPart, SearchPos_ArpeggioPart);
    writeNodeRecord(data, voice->audition);
}

} // namespace CMA_vst_rack_qx
