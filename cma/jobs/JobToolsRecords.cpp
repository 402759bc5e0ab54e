// Node records of content data: writing, reading and finding them.
#include "cma/jobs/JobTools.h"

#include "cma/jobs/ContentLayout.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>
#include <span>

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

// Offsets in Data count from the start of the event header, while getPayload points behind it.
// This constant converts between the two.
constexpr unsigned int payloadStart = EvtSrv_vst_rack_qx::EventHeaderSize;
// Index into the param8 set of the voice common node, where the number of elements is kept.
constexpr unsigned int voiceElementSumIndex = 22;

} // namespace

// Writes a record: a four-byte length, then the memory image of the node. An image of 40 bytes
// takes 44 bytes in data. readNodeRecord and skipNodeRecord rely on this form, so the three have
// to change together.
bool JobTools::writeNodeRecord(Data* data, ModelPart& node) {
    if (data == nullptr) {
        return false;
    }
    unsigned int size = 0;
    void* image = node.createMemoryImage(size, nullptr, ModelPartIndex_All);
    // Holds the image size without the four length bytes. Reading and skipping set it too, so it
    // describes the record handled last, whichever method did it.
    imageLength_ = size;
    // The two writes report different units: one item for the length, bytes for the image. If the
    // length cannot be written, the image is not attempted.
    const bool written = data->write(std::uint32_t{size}) == 1 &&
                         data->write(static_cast<const std::uint8_t*>(image), size) == size;
    // The image belongs to this method and is released whether or not the writes succeeded; the
    // result is taken beforehand because the second write still reads from it.
    node.destroyMemoryImage(image);
    return written;
}

// Applies the record at the current position to node. False means that nothing was applied, but
// the position differs: after an outsized length it stays behind the length field, after a too
// short image it is at the next record.
bool JobTools::readNodeRecord(Data* data, ModelPart& node) {
    std::uint32_t length = 0;
    if (data == nullptr || data->read(&length) != 1 || length > data->getRemainingLength()) {
        return false;
    }
    imageLength_ = length;
    // Points straight into the payload, without a copy. It must be worked out before the seek
    // below moves the offset.
    const unsigned char* image = data->getPayload() + (data->currentOffset(0) - payloadStart);
    // A longer image than the node needs is accepted, a shorter one is not. For a node of 40
    // bytes, a record of 48 is applied and one of 36 is passed over.
    const bool applied = length >= node.getMemorySize(ModelPartIndex_All);
    if (applied) {
        node.setMemoryImage(image, length, true, ModelPartIndex_All);
    }
    // Moves by the stored length and not by the node size, so the next record is found even when
    // this one was longer or was not applied.
    data->seek(length, 1);
    return applied;
}

// Passes over a record without knowing its node, going by the length alone. A record of length 0
// is valid and takes up its four length bytes.
bool JobTools::skipNodeRecord(Data* data) {
    std::uint32_t length = 0;
    if (data == nullptr || data->read(&length) != 1 || length > data->getRemainingLength()) {
        return false;
    }
    imageLength_ = length;
    return data->seek(length, 1) == 0;
}

namespace {

// Walks layout to the record pos (index within a run); see multiSearchHead.
template <typename Skip>
bool searchHead(Data* data, std::span<const LayoutStep> layout, unsigned int pos,
                unsigned int index, Skip skip) {
    // Starts from the first payload byte on each search, so the result does not depend on where an
    // earlier read stopped. On success the position is at the length field of the wanted record,
    // ready for readNodeRecord; on failure it is wherever the walk ended.
    if (data == nullptr || data->seek(payloadStart, 0) != 0) {
        return false;
    }
    // Keeps the latest number read by a Count step for the runs after it. While it is 0, a run
    // without a fixed length is empty.
    std::uint32_t count = 0;
    for (const LayoutStep& step : layout) {
        switch (step.kind) {
        case LayoutStep::Record:
            // index plays no part for a single record; it matters for runs.
            if (step.pos == pos) {
                return true;
            }
            if (!skip()) {
                return false;
            }
            break;
        case LayoutStep::Count:
            if (data->read(&count) != 1) {
                return false;
            }
            break;
        case LayoutStep::Run: {
            // A fixed length in the layout takes precedence over the number read from the data.
            const std::uint32_t length = step.fixedLength != 0 ? step.fixedLength : count;
            const bool wanted = step.pos == pos;
            // With a length of 4, index 2 skips two records and stops at the third, while index 4
            // fails here before anything in the run is skipped.
            if (wanted && index >= length) {
                return false;
            }
            // Each skip consumes at least the four bytes of a length, so an outsized count ends
            // with the data.
            for (std::uint32_t i = 0; i < (wanted ? index : length); ++i) {
                if (!skip()) {
                    return false;
                }
            }
            if (wanted) {
                return true;
            }
            break;
        }
        }
    }
    return false;
}

} // namespace

// The skip step is passed in as a lambda because searchHead is a free function and skipNodeRecord
// also updates imageLength_. After a search that skipped records, imageLength_ therefore belongs
// to the last one skipped, not to the one found.
bool JobTools::multiSearchHead(Data* data, SearchPos pos, unsigned int index) {
    return searchHead(data, kMultiLayout, pos, index, [&] { return skipNodeRecord(data); });
}

// Same walk as multiSearchHead, with the voice layout.
bool JobTools::voiceSearchHead(Data* data, SearchPos pos, unsigned int index) {
    return searchHead(data, kVoiceLayout, pos, index, [&] { return skipNodeRecord(data); });
}

// ---- Writers.

void JobTools::serializeDataFromMultiCommonNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->common);
    }
}

void JobTools::serializeDataFromMultiReverbNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->reverb);
    }
}

void JobTools::serializeDataFromMultiChorusNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->chorus);
    }
}

void JobTools::serializeDataFormMultiInsertionNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->insertion);
    }
}

void JobTools::serializeDataFromMultiMasterEqNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->masterEq);
    }
}

void JobTools::serializeDataFromMultiMasterEffectNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        writeNodeRecord(data, multi->masterEffect);
    }
}

// The EQ of a part is written as a record of its own, apart from the one
// serializeDataFromMultiPartNode makes. A part without a node writes nothing.
void JobTools::serializeDataFromMultiPartEqNode(Data* data, unsigned int part) {
    MultiParameterModel* multi = multiModel();
    if (MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr) {
        writeNodeRecord(data, node->eq);
    }
}

void JobTools::serializeDataFromMultiPartNode(Data* data, unsigned int part) {
    MultiParameterModel* multi = multiModel();
    if (MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr) {
        writeNodeRecord(data, *node);
    }
}

void JobTools::serializeDataFromMultiAudioInputPartNode(Data* data, unsigned int index) {
    MultiParameterModel* multi = multiModel();
    if (auto* node = multi != nullptr ? multi->audioInputPart(index) : nullptr) {
        writeNodeRecord(data, *node);
    }
}

void JobTools::serializeDataFromVoiceCommonNode(Data* data, unsigned int part) {
    if (VoiceParameterModel* voice = voiceOf(part)) {
        writeNodeRecord(data, voice->common);
    }
}

// Writes a bare number and not a record: there is no length in front. searchHead takes such a
// number in through a Count step; skipNodeRecord would mistake it for a length and jump that many
// bytes.
void JobTools::serializeDataFromVoiceElementSum(Data* data, unsigned int part) {
    VoiceParameterModel* voice = voiceOf(part);
    if (voice == nullptr || data == nullptr) {
        return;
    }
    // Starts at 0, so the number written is defined even if the get leaves it untouched.
    unsigned char elements = 0;
    voice->common.param8.get(elements, voiceElementSumIndex, false);
    // Widened to four bytes, the width in which searchHead reads a count. A voice with 3 elements
    // writes the 32-bit value 3.
    data->write(std::uint32_t{elements});
}

// Writes one element; a caller that wants the whole run has to loop, with as many elements as
// serializeDataFromVoiceElementSum announced.
void JobTools::serializeDataFromVoiceElementNode(Data* data, unsigned int part,
                                                 unsigned int element) {
    VoiceParameterModel* voice = voiceOf(part);
    if (auto* node = voice != nullptr ? voice->element(element) : nullptr) {
        writeNodeRecord(data, *node);
    }
}

void JobTools::serializeDataFromVoiceInsertionNode(Data* data, unsigned int part) {
    if (VoiceParameterModel* voice = voiceOf(part)) {
        writeNodeRecord(data, voice->insertion);
    }
}

void JobTools::serializeDataFromVoiceAuditionNode(Data* data, unsigned int part) {
    if (VoiceParameterModel* voice = voiceOf(part)) {
        writeNodeRecord(data, voice->audition);
    }
}

void JobTools::serializeDataFromArpeggioCommonNode(Data* data) {
    if (ArpeggioParameterModel* arpeggio = arpeggioModel()) {
        writeNodeRecord(data, arpeggio->common());
    }
}

void JobTools::serializeDataFromArpeggioPartNode(Data* data, unsigned int part) {
    ArpeggioParameterModel* arpeggio = arpeggioModel();
    if (auto* node = arpeggio != nullptr ? arpeggio->part(part) : nullptr) {
        writeNodeRecord(data, *node);
    }
}

void JobTools::serializeDataFromSystemNode(Data* data) {
    if (SystemParameterModel* system = systemModel()) {
        writeNodeRecord(data, system->system());
    }
}

void JobTools::serializeDataFromSystemMasterEqNode(Data* data) {
    if (SystemParameterModel* system = systemModel()) {
        writeNodeRecord(data, system->master().eq);
    }
}

void JobTools::serializeDataFromSystemMasterEffectNode(Data* data) {
    if (SystemParameterModel* system = systemModel()) {
        writeNodeRecord(data, system->master().effect);
    }
}

// ---- Readers.

void JobTools::deserializeDataToMultiCommonNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        readNodeRecord(data, multi->common);
    }
}

void JobTools::deserializeDataToMultiReverbNode(Data* data, unsigned int part) {
    if (MultiParameterModel* multi = multiModel()) {
        readEffectRecord(*this, data, multi->reverb);
        // Triggered after the record has been read, and passed the part the caller named, although
        // the reverb node belongs to the multi as a whole.
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

void JobTools::deserializeDataToMultiChorusNode(Data* data, unsigned int part) {
    if (MultiParameterModel* multi = multiModel()) {
        readEffectRecord(*this, data, multi->chorus);
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

// Both blocks must exist before anything is touched. Returning early leaves the position in front
// of the record.
void JobTools::deserializeDataToMultiInsertionNode(Data* data) {
    MultiParameterModel* multi = multiModel();
    BlockNode* a = multi != nullptr ? multi->insertion.block(0) : nullptr;
    BlockNode* b = multi != nullptr ? multi->insertion.block(1) : nullptr;
    if (a == nullptr || b == nullptr) {
        return;
    }
    {
        // The holds cover the read alone. The inner scope ends them before the announcements, so
        // these run with the type change rules back in place.
        TypeChangeHold holdA(a->getSpec());
        TypeChangeHold holdB(b->getSpec());
        readNodeRecord(data, multi->insertion);
    }
    // Announced per block once the whole record is in, so that no announcement sees one block new
    // and the other old.
    announceWhole(a->getParam16());
    announceWhole(b->getParam16());
    trigger(&SendMessageTools::sendTgBulkCategoryInsertion, 0);
}

void JobTools::deserializeDataToMultiMasterEqNode(Data* data) {
    MultiParameterModel* multi = multiModel();
    if (multi == nullptr) {
        return;
    }
    // Switched off so that the type correction does not act while the image is applied. There is
    // no return between the two calls, so a failed read switches it on again as well.
    multi->masterEq.getParam8().changeCorrectType(false);
    readNodeRecord(data, multi->masterEq);
    multi->masterEq.getParam8().changeCorrectType(true);
}

void JobTools::deserializeDataToMultiMasterEffectNode(Data* data) {
    if (MultiParameterModel* multi = multiModel()) {
        readEffectRecord(*this, data, multi->masterEffect);
    }
}

void JobTools::deserializeDataToMultiPartEqNode(Data* data, unsigned int part) {
    MultiParameterModel* multi = multiModel();
    if (MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr) {
        readNodeRecord(data, node->eq);
    }
}

void JobTools::deserializeDataToMultiPartNode(Data* data, unsigned int part) {
    MultiParameterModel* multi = multiModel();
    if (MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr) {
        readNodeRecord(data, *node);
    }
}

void JobTools::deserializeDataToMultiAudioInputPartNode(Data* data, unsigned int index) {
    MultiParameterModel* multi = multiModel();
    if (auto* node = multi != nullptr ? multi->audioInputPart(index) : nullptr) {
        readNodeRecord(data, *node);
    }
}

void JobTools::deserializeDataToVoiceInsertionNode(Data* data, unsigned int part) {
    VoiceParameterModel* voice = voiceOf(part);
    // The count is checked first because blocks 0 and 1 are taken by reference below. With fewer
    // than two, the position stays in front of the record.
    if (voice == nullptr || voice->insertion.blocks.getCount() < 2) {
        return;
    }
    BlockNode& a = voice->insertion.blocks[0];
    BlockNode& b = voice->insertion.blocks[1];
    {
        TypeChangeHold holdA(a.getSpec());
        TypeChangeHold holdB(b.getSpec());
        // Unlike the multi insertion, the voice insertion has a spec and a param16 set of its own
        // beside the two blocks, hence a third hold here and a third announcement below.
        TypeChangeHold holdL(voice->insertion.specL);
        readNodeRecord(data, voice->insertion);
    }
    announceWhole(a.getParam16());
    announceWhole(b.getParam16());
    announceWhole(voice->insertion.param16);
    trigger(&SendMessageTools::sendTgBulkCategoryInsertion, part);
}

void JobTools::deserializeDataToVoiceElementNode(Data* data, unsigned int part,
                                                 unsigned int element) {
    VoiceParameterModel* voice = voiceOf(part);
    VoiceParameterModel::ElementNode* node = voice != nullptr ? voice->element(element) : nullptr;
    if (node == nullptr) {
        return;
    }
    {
        // Bound to this one element of the part, and ended by the inner scope before the voice
        // send is triggered.
        ElementRulesHold hold(*this, *node, part, element);
        readNodeRecord(data, *node);
    }
    trigger(&SendMessageTools::sendTgBulkCategoryVoice, part);
}

void JobTools::enableWaveformChangeFromParamUpdate(unsigned int /*part*/, unsigned int /*element*/,
                                                   bool on) {
    // Part and element are not passed on: the switch acts on models_ as a whole. A call with false
    // for one element thus also holds for the others until a call with true follows, and both
    // settings change together.
    if (models_ != nullptr) {
        models_->enableWaveformChange(on);
        models_->enableVoiceElementParamCorrect(on);
    }
}

} // namespace CMA_vst_rack_qx
