// Performances and multis of the older series as multis of the current series.
#include "appcs/converter/ContentConverter.h"

#include "appcs/converter/EffectBlocks.h"
#include "appcs/converter/MultiFieldTables.h"
#include "appcs/converter/OlderRecord.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

namespace ContSrv_vst_rack_qx {

using namespace CMA_vst_rack_qx;

// Where a multi kind keeps its parts in the older record.
struct ContentConverter_vst_rack_qx::MultiLayout {
    unsigned int recordSize;
    unsigned int partSum;
    // Offset of the first of two 8-byte audio-input parts, which close the record: 771 + 16 = 787
    // and 1467 + 16 = 1483.
    unsigned int firstAudioInputPart;
    // Selects the performance column of the common table, the name copy, the forced receive
    // channels and the stored part switches.
    bool performance;
};

namespace {

constexpr ContentConverter_vst_rack_qx::MultiLayout performanceLayout{787, 4, 771, true};
constexpr ContentConverter_vst_rack_qx::MultiLayout multiLayout{1483, 16, 1467, false};

constexpr unsigned int nameLength = 10;
// The multi's name leaf: 20 characters and a terminator.
constexpr unsigned int multiNameSize = 21;
constexpr unsigned int insertionMask = 96;
// The blocks adjoin: 36 bytes of reverb, 37 of chorus, 34 for each insertion and 20 of master EQ.
// The master effect is read up to its switch at 262 + 34 = 296.
constexpr unsigned int reverbAt = 101;
constexpr unsigned int chorusAt = 137;
constexpr unsigned int insertionAAt = 174;
constexpr unsigned int insertionBAt = 208;
constexpr unsigned int masterEqAt = 242;
constexpr unsigned int masterEffectAt = 262;
// Part n starts at 365 + 58 × n, so part 3 is at 539.
constexpr unsigned int firstPart = 365;
constexpr unsigned int partSize = 58;
constexpr unsigned int audioInputPartSize = 8;
// In a part record: its receive channel, and the byte of its switches.
constexpr unsigned int receiveChannelOffset = 3;
// Bits 0 and 1 of this byte are tested in this code; the part table reads bits 2 to 6.
constexpr unsigned int switchesOffset = 31;
constexpr unsigned int partSwitchBit = 0;
constexpr unsigned int arpeggioBit = 1;
// The audio-input part whose insertion the mask can switch on, and its bit.
constexpr unsigned int audioInsertionBit = 19;
// Part parameters set apart from the table.
constexpr unsigned int partSwitchIndex = 0;
constexpr unsigned int audioInsertionSwitchIndex = 7;

// The audio-input part's parameters 0 to 6 from these bytes of its record (byte 5 is not read).
constexpr unsigned char audioInputSources[] = {0, 1, 2, 3, 4, 6, 7};

// The insertion switch mask: four 7-bit bytes, most significant first.
std::uint32_t insertionSwitches(const OlderRecord& record) {
    // Bits 0 to 15, one per part, come from the last three bytes. Bit 19 is bit 5 of the second
    // byte, since 14 + 5 = 19.
    return (static_cast<std::uint32_t>(record.byte(insertionMask)) << 21) |
           (static_cast<std::uint32_t>(record.byte(insertionMask + 1)) << 14) |
           (static_cast<std::uint32_t>(record.byte(insertionMask + 2)) << 7) |
           record.byte(insertionMask + 3);
}

bool bitOf(std::uint32_t value, unsigned int bit) {
    return ((value >> bit) & 1u) != 0;
}

} // namespace

unsigned int ContentConverter_vst_rack_qx::convertPerformance(Data& input, Data& output) {
    return convertMultiRecord(input, output, performanceLayout);
}

unsigned int ContentConverter_vst_rack_qx::convertMulti(Data& input, Data& output) {
    return convertMultiRecord(input, output, multiLayout);
}

// Both older kinds pass through here and differ only in layout. Section by section, the model's
// node is filled from the record and then serialized to output. The order of sections is part of
// the written format: isUserVoiceInPerformance skips six records and then reads the part count, so
// a section added or moved before the count would break that reader.
unsigned int ContentConverter_vst_rack_qx::convertMultiRecord(Data& input, Data& output,
                                                              const MultiLayout& layout) {
    OlderRecord record;
    if (!record.take(input, layout.recordSize)) {
        return ContSrvResult_ReadError;
    }
    MultiParameterModel& multi = *models_->multi();

    setModelMultiCommon(record, layout);
    records_->serializeDataFromMultiCommonNode(&output);
    // convertType rewrites the block's bytes inside record, so it must run before the setter that
    // reads them. The same holds for the chorus, the insertions and the master effect.
    EffectBlocks::convertType(record, reverbAt, multi.reverb);
    setModelReverb(record, reverbAt);
    records_->serializeDataFromMultiReverbNode(&output);
    EffectBlocks::convertType(record, chorusAt, multi.chorus);
    setModelChorus(record, chorusAt);
    records_->serializeDataFromMultiChorusNode(&output);

    // Both blocks go out through one serialize call, so both must be filled before it.
    BlockNode& a = *multi.insertion.block(0);
    BlockNode& b = *multi.insertion.block(1);
    EffectBlocks::convertType(record, insertionAAt, a);
    EffectBlocks::convertType(record, insertionBAt, b);
    EffectBlocks::set(a, record, insertionAAt);
    EffectBlocks::set(b, record, insertionBAt);
    records_->serializeDataFormMultiInsertionNode(&output);

    EffectBlocks::setMasterEq(multi.masterEq, record, masterEqAt);
    records_->serializeDataFromMultiMasterEqNode(&output);
    EffectBlocks::convertType(record, masterEffectAt, multi.masterEffect);
    EffectBlocks::set(multi.masterEffect, record, masterEffectAt);
    multi.masterEffect.getParam8().set(
        record.byte(masterEffectAt + EffectBlocks::masterSwitchOffset), 0, false);
    records_->serializeDataFromMultiMasterEffectNode(&output);

    // A reader takes this as the number of part records that follow, so it must match the loop
    // below: 4 for a performance, 16 for a multi.
    if (output.write(std::uint32_t{layout.partSum}) != 1) {
        return ContSrvResult_WriteError;
    }
    const std::uint32_t mask = insertionSwitches(record);
    for (unsigned int n = 0; n < layout.partSum; ++n) {
        const unsigned int at = firstPart + partSize * n;
        // The channel is patched in the record before takeRange, so the part already carries it.
        // Values 0 to 3 pass the part table's below-16 test unchanged.
        if (layout.performance) {
            // The parts of a performance play on the first four channels.
            *record.at(at + receiveChannelOffset) = static_cast<std::uint8_t>(n);
        }
        OlderRecord part;
        part.takeRange(record, at, partSize);
        // A multi's parts are on whatever bit 0 holds; the bit decides only for a performance.
        const bool partSwitch =
            !layout.performance || bitOf(part.byte(switchesOffset), partSwitchBit);
        setModelMultiPart(part, bitOf(mask, n), partSwitch);
        // The model's part(0) is reused for each part, so it must be serialized before the next
        // pass overwrites it.
        records_->serializeDataFromMultiPartNode(&output, 0);
    }
    for (unsigned int k = 0; k < 2; ++k) {
        // The second audio-input part gets insertion switch 0 whatever the mask holds.
        setModelMultiAudioPart(record, layout.firstAudioInputPart + audioInputPartSize * k,
                               k == 0 && bitOf(mask, audioInsertionBit));
        records_->serializeDataFromMultiAudioInputPartNode(&output, 0);
    }

    models_->arpeggio()->initialize(false, true, false);
    setModelVoiceArpeggioCommon(record);
    records_->serializeDataFromArpeggioCommonNode(&output);
    for (unsigned int n = 0; n < layout.partSum; ++n) {
        // A part without its arpeggio keeps the initial one.
        if (bitOf(record.byte(firstPart + partSize * n + switchesOffset), arpeggioBit)) {
            setModelArpeggioPart(record, n, true);
        }
        // Runs for parts with and without an arpeggio, so there is one call for each of the
        // layout.partSum parts, here with the part's own index n instead of 0.
        records_->serializeDataFromArpeggioPartNode(&output, n);
    }
    return ContSrvResult_Success;
}

void ContentConverter_vst_rack_qx::setModelMultiCommon(const OlderRecord& record,
                                                       const MultiLayout& layout) {
    MultiParameterModel::CommonNode& common = models_->multi()->common;
    if (layout.performance) {
        // The name as stored: up to its first NUL, not trimmed. The leaf reads a whole buffer of
        // its size.
        char name[multiNameSize] = {};
        // Ten bytes go into a zeroed 21-byte buffer, so the name is terminated even when the
        // record holds no NUL there.
        std::memcpy(name, record.at(0), nameLength);
        common.name.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All,
                                common.name.getRoot(), false);
    }
    const auto rows = MultiFieldTables::common();
    setFields(common.param8, static_cast<unsigned int>(rows.size()), record,
              [&](unsigned int index) -> const FieldSource& {
                  return layout.performance ? rows[index].performance : rows[index].multi;
              });
}

void ContentConverter_vst_rack_qx::setModelMultiPart(const OlderRecord& part, bool insertionSwitch,
                                                     bool partSwitch) {
    MultiParameterModel::PartNode& node = *models_->multi()->part(0);
    node.param8.set(partSwitch ? 1 : 0, partSwitchIndex, false);
    // Each row of the table names a source, so these parameters are overwritten for each part and
    // nothing carries over from the part before in the reused node.
    for (const MultiFieldTables::PartRow& row : MultiFieldTables::part()) {
        switch (row.leaf) {
        case MultiFieldTables::PartLeaf::Voice:
            setField(node.voice, row.index, row.source, part);
            break;
        case MultiFieldTables::PartLeaf::Eq:
            setField(node.eq.param8, row.index, row.source, part);
            break;
        case MultiFieldTables::PartLeaf::Part:
            setField(node.param8, row.index, row.source, part);
            break;
        }
    }
    // This switch comes from the record's mask and not from the part's 58 bytes, so the table
    // can't supply it.
    node.param8.set(insertionSwitch ? 1 : 0, MultiParameterModel::PartNode::InsertionSwitchIndex,
                    false);
}

void ContentConverter_vst_rack_qx::setModelMultiAudioPart(const OlderRecord& record,
                                                          unsigned int at, bool insertionSwitch) {
    ModelParams<unsigned char>& block = models_->multi()->audioInputPart(0)->param8;
    for (unsigned int index = 0; index < std::size(audioInputSources); ++index) {
        block.set(record.byte(at + audioInputSources[index]), index, false);
    }
    block.set(insertionSwitch ? 1 : 0, audioInsertionSwitchIndex, false);
}

} // namespace ContSrv_vst_rack_qx
