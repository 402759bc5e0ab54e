/*
 * Resolves a multi block's scope to the model leaf that a layout row reads or writes, and converts
 * by hand the two pieces of data that do not map to a leaf byte for byte. The lookups only hand
 * back a pointer into the model, so a leaf is usable only as long as the model it came from.
 * Lookups that can fail return an empty leaf, while the others rely on the scope holding the model
 * and part they use.
 */
#include "bda/blocks/multi/MultiBlockTargets.h"

#include "cma/jobs/JobTools.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"

namespace BDA_vst_rack_qx {

namespace {

using CMA_vst_rack_qx::MultiParameterModel;

constexpr unsigned int PartSum = 16;
constexpr unsigned int InsertionSwitchIndex = 54;
constexpr unsigned int SwitchesPerByte = 7;
constexpr unsigned int LastSwitchByte = 80;

// May be null for an index the model lacks; the callers here use the result untested, so the scope
// must be checked beforehand.
MultiParameterModel::PartNode* partOf(const BlockScope& scope) {
    return scope.multi->part(scope.index);
}

std::uint8_t valueAt(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>& leaf, unsigned int i) {
    std::uint8_t value = 0;
    // The leaf's current index is moved too, and stays at i after the call, also when only
    // reading.
    leaf.setCurrentIndex(i);
    leaf.get(value, i, false);
    return value;
}

void setAt(ModelSrv_vst_rack_qx::ModelParameters<std::uint8_t>& leaf, unsigned int i,
           std::uint8_t value) {
    leaf.setCurrentIndex(i);
    leaf.set(value, i, true);
}

} // namespace

ParamLeaf multiName(const BlockScope& scope) {
    return {.name21 = &scope.multi->common.name};
}
ParamLeaf multiCommon8(const BlockScope& scope) {
    return {.p8 = &scope.multi->common.param8};
}
ParamLeaf multiMeq8(const BlockScope& scope) {
    return {.p8 = &scope.multi->masterEq.getParam8()};
}
ParamLeaf multiMefFx(const BlockScope& scope) {
    return {.p16 = &scope.multi->masterEffect.getParam16()};
}
ParamLeaf multiMef8(const BlockScope& scope) {
    return {.p8 = &scope.multi->masterEffect.getParam8()};
}
ParamLeaf multiPart8(const BlockScope& scope) {
    return {.p8 = &partOf(scope)->param8};
}
ParamLeaf multiPartEq8(const BlockScope& scope) {
    return {.p8 = &partOf(scope)->eq.param8};
}
ParamLeaf multiPartArp8(const BlockScope& scope) {
    return {.p8 = &scope.arpeggio->part(scope.index)->param8};
}
ParamLeaf multiPartArp16(const BlockScope& scope) {
    return {.p16 = &scope.arpeggio->part(scope.index)->param16};
}
ParamLeaf multiAudioInput8(const BlockScope& scope) {
    // The empty leaf is also what the layout's check looks for to refuse a block whose part does
    // not exist.
    MultiParameterModel::AudioInputPartNode* part = scope.multi->audioInputPart(scope.index);
    return part != nullptr ? ParamLeaf{.p8 = &part->param8} : ParamLeaf{};
}
ParamLeaf liveSystem8(const BlockScope& scope) {
    // Goes through the tools and not through scope.multi, so it needs no multi model; without
    // tools or a system model the leaf is empty.
    CMA_vst_rack_qx::SystemParameterModel* system =
        scope.tools != nullptr ? scope.tools->systemModel() : nullptr;
    return system != nullptr ? ParamLeaf{.p8 = &system->system().param8} : ParamLeaf{};
}

void convertInsertionSwitches(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction) {
    MultiParameterModel& multi = *scope.multi;
    if (direction == BulkDumpType_Receive) {
        multi.insertionSwitchAllOff();
    }
    for (unsigned int p = 0; p < PartSum; ++p) {
        MultiParameterModel::PartNode* part = multi.part(p);
        // A part the model lacks is passed over: its bit is ignored on receiving and left as it
        // was on dumping.
        if (part == nullptr) {
            continue;
        }
        // Part 0 is bit 0 of byte 80, part 6 bit 6 of it, part 7 bit 0 of byte 79 and part 15 bit
        // 1 of byte 78.
        std::uint8_t& byte = data[LastSwitchByte - p / SwitchesPerByte];
        const unsigned int bit = p % SwitchesPerByte;
        if (direction == BulkDumpType_Receive) {
            setAt(part->param8, InsertionSwitchIndex, static_cast<std::uint8_t>((byte >> bit) & 1));
        } else if (valueAt(part->param8, InsertionSwitchIndex) == 1) {
            byte = static_cast<std::uint8_t>(byte | (1u << bit));
        }
    }
}

void convertPartVoice(const BlockScope& scope, std::uint8_t* data, BulkDumpType direction) {
    enum : unsigned int { Msb, Lsb, Program, VoiceValues };
    MultiParameterModel::PartNode& part = *partOf(scope);
    // Byte 0 of the block is not part of the voice selection, so Msb, Lsb and Program are bytes 1,
    // 2 and 3.
    std::uint8_t* bytes = data + 1;
    if (direction == BulkDumpType_Receive) {
        // The correction works on a copy, which leaves the received bytes untouched. It needs all
        // three values at once, so none is written to the leaf before it has run.
        std::uint8_t values[VoiceValues] = {bytes[Msb], bytes[Lsb], bytes[Program]};
        part.correctBankSelAndProgramNum(values[Msb], values[Lsb], values[Program], true);
        for (unsigned int i = 0; i < VoiceValues; ++i) {
            setAt(part.voice, i, values[i]);
        }
        return;
    }
    for (unsigned int i = 0; i < VoiceValues; ++i) {
        // The mask keeps each byte within the 7 bits a bulk dump's data byte may use.
        bytes[i] = static_cast<std::uint8_t>(valueAt(part.voice, i) & 0x7F);
    }
}

} // namespace BDA_vst_rack_qx
