/*
 * Resolves a voice block's scope to the leaf that a layout row converts. A voice's data is spread
 * over three models: its own parameters in the voice model, reverb, chorus and part EQ in the
 * multi, and arpeggios in the arpeggio model. The insertion effects also depend on the block type,
 * which selects block A or B. Most lookups dereference their model untested, so the scope has to
 * be complete before rows are walked.
 */
#include "bda/blocks/voice/VoiceBlockTargets.h"

#include "bda/common/Diagnostics.h"
#include "bda/table/BulkBlockType.h"

#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "syssrv/evtsrv/UDebug.h"

namespace BDA_vst_rack_qx {

namespace {

// The insertion block a block type names: 0 (A), 1 (B), or none.
constexpr unsigned int NoInsertion = 2;
// Normal and drum types give the same index, as both kinds keep their insertions in the same place
// of the voice model.
unsigned int insertionOf(std::uint32_t type) {
    switch (type) {
    case BulkBlockType_NormalVoiceInsA:
    case BulkBlockType_DrumVoiceInsA:
        return 0;
    case BulkBlockType_NormalVoiceInsB:
    case BulkBlockType_DrumVoiceInsB:
        return 1;
    default:
        return NoInsertion;
    }
}

// The index must name an existing element, since the result is dereferenced untested.
CMA_vst_rack_qx::VoiceParameterModel::ElementNode& elementOf(const BlockScope& scope) {
    return *scope.voice->element(scope.index);
}

// Uses the scope's voicePart and not its index, because in a voice block the index can stand for
// an element.
CMA_vst_rack_qx::ArpeggioParameterModel::PartNode& arpeggioPartOf(const BlockScope& scope) {
    return *scope.arpeggio->part(scope.voicePart);
}

} // namespace

ParamLeaf voiceName(const BlockScope& scope) {
    return {.name21 = &scope.voice->common.name};
}
ParamLeaf voiceCommon8(const BlockScope& scope) {
    return {.p8 = &scope.voice->common.param8};
}
ParamLeaf voiceInsertion8(const BlockScope& scope) {
    return {.p8 = &scope.voice->insertion.param8};
}
ParamLeaf insertionFx(const BlockScope& scope) {
    const unsigned int block = insertionOf(scope.type);
    // With two blocks in the model, this turns away NoInsertion (2) as well, so a wrong type gives
    // an empty leaf and no access past the end.
    if (block >= scope.voice->insertion.blocks.getCount()) {
        return {};
    }
    return {.p16 = &scope.voice->insertion.blocks[block].getParam16()};
}
ParamLeaf partEq8(const BlockScope& scope) {
    // A voice's EQ is always that of part 0, whatever index the block has.
    CMA_vst_rack_qx::MultiParameterModel::PartNode* part = scope.multi->part(0);
    return part != nullptr ? ParamLeaf{.p8 = &part->eq.param8} : ParamLeaf{};
}
// Reverb and chorus come from the multi, not the voice, which is why the multi's blocks can use
// these four lookups too.
ParamLeaf reverbFx(const BlockScope& scope) {
    return {.p16 = &scope.multi->reverb.getParam16()};
}
ParamLeaf reverb8(const BlockScope& scope) {
    return {.p8 = &scope.multi->reverb.getParam8()};
}
ParamLeaf chorusFx(const BlockScope& scope) {
    return {.p16 = &scope.multi->chorus.getParam16()};
}
ParamLeaf chorus8(const BlockScope& scope) {
    return {.p8 = &scope.multi->chorus.getParam8()};
}
ParamLeaf arpCommon8(const BlockScope& scope) {
    return {.p8 = &scope.arpeggio->common().param8};
}
ParamLeaf arpCommon16(const BlockScope& scope) {
    return {.p16 = &scope.arpeggio->common().param16};
}
ParamLeaf arpPart8(const BlockScope& scope) {
    return {.p8 = &arpeggioPartOf(scope).param8};
}
ParamLeaf arpPart16(const BlockScope& scope) {
    return {.p16 = &arpeggioPartOf(scope).param16};
}
ParamLeaf audition8(const BlockScope& scope) {
    return {.p8 = &scope.voice->audition.param8};
}
ParamLeaf audition16(const BlockScope& scope) {
    return {.p16 = &scope.voice->audition.param16};
}
ParamLeaf element8(const BlockScope& scope) {
    return {.p8 = &elementOf(scope).param8};
}
ParamLeaf element16(const BlockScope& scope) {
    return {.p16 = &elementOf(scope).param16};
}

BDAErr checkInsertionBlock(const BlockScope& scope, const char* source) {
    // Looks only at the block type, not at the model. Without this refusal a wrong type would
    // leave insertionFx with an empty leaf, while voiceInsertion8 would still find its own.
    if (insertionOf(scope.type) == NoInsertion) {
        dumpPosition(source, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("Ins Block Error !\n");
        return BDAErrChecker::ERROR_ALL;
    }
    return BDAErrChecker::SUCCESS;
}

// Passes the flag on to the 8-bit leaf of the indexed element alone; its 16-bit leaf and the other
// elements are not touched. The setting stays until the next call, so a caller that switches it on
// must switch it off again.
void elementRules(const BlockScope& scope, bool on) {
    elementOf(scope).param8.changeCorrectType(on);
}

} // namespace BDA_vst_rack_qx
