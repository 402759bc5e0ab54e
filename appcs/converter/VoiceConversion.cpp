// Normal, drum and sample voices of the older series as voices of the current series.
#include "appcs/converter/ContentConverter.h"

#include "appcs/converter/EffectBlocks.h"
#include "appcs/converter/OlderRecord.h"
#include "appcs/converter/VoiceFieldTables.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace ContSrv_vst_rack_qx {

using namespace CMA_vst_rack_qx;

// Where a voice kind keeps its parts in the older record.
struct ContentConverter_vst_rack_qx::VoiceLayout {
    // Offsets count from the record's first byte. elementSum is the number of elements written to
    // the output, which for a normal voice is more than the record holds.
    unsigned int recordSize;
    unsigned char voiceType;
    unsigned int insertionA;
    unsigned int insertionB;
    unsigned int connection;
    unsigned int reverb;
    unsigned int chorus;
    unsigned int elementSum;
    unsigned int firstElement;
    unsigned int elementSize;
};

namespace {

// Four elements fill the normal record exactly: 312 + 4 × 159 = 948. The drum record ends with its
// last key in the same way: 265 + 73 × 50 = 3915. A change to one of these numbers has to keep
// that sum within recordSize, since takeRange does not check its range.
constexpr ContentConverter_vst_rack_qx::VoiceLayout normalVoice{
    948, 0, 176, 210, 99, 103, 139, VoiceParameterModel::NormalElementSum, 312, 159};
constexpr ContentConverter_vst_rack_qx::VoiceLayout drumVoice{3915, 1,   167, 201, 90,
                                                              94,   130, 73,  265, 50};
// The elements of a normal voice the older record holds; the others are switched off.
constexpr unsigned int olderElementSum = 4;

constexpr unsigned int nameLength = 10;
constexpr unsigned int maxNameLength = VoiceParameterModel::CommonNode::NameSize - 1;

// Voice common parameters set by the conversions.
constexpr unsigned int numberOfElementIndex = 22;
constexpr unsigned int reverbSendIndex = 35;
constexpr unsigned int chorusSendIndex = 36;
// Element parameters.
constexpr unsigned int elementSwitchIndex = 0;
constexpr unsigned int waveSelectIndex = 1;
constexpr unsigned int elementGroupIndex = 2;
constexpr unsigned int insertionSwitchIndex = 20;
constexpr unsigned int waveNumberIndex = 0;
// FEG times and levels of the element block, and where FEG Hold Time is in the record.
constexpr unsigned int fegAttackTimeIndex = 92;
constexpr unsigned int fegDecay1TimeIndex = 93;
constexpr unsigned int fegDecay2TimeIndex = 94;
// An offset in the element's record, unlike the three parameter indices above. The five levels are
// pairs at 108, 110, 112, 114 and 116.
constexpr unsigned int fegFirstLevel = 108;
constexpr unsigned int fegHoldTimeOffset = 103;
// Insertion node: the connection, and the type index of the L insertion (Thru).
constexpr unsigned int connectionIndex = 0;
constexpr unsigned int insertionLTypeIndex = 2;
// The break points, whose ascending rule would refuse a value that an older voice writes
// before its neighbour.
bool isBreakPoint(unsigned int index) {
    // These are indices into the element's param8, not record offsets.
    return (index >= 50 && index <= 53) || (index >= 108 && index <= 111);
}

} // namespace

unsigned int ContentConverter_vst_rack_qx::convertNormalVoice(Data& input, Data& output) {
    return convertVoice(input, output, normalVoice);
}

unsigned int ContentConverter_vst_rack_qx::convertDrumVoice(Data& input, Data& output) {
    return convertVoice(input, output, drumVoice);
}

// Converts a normal or drum voice by filling model nodes and writing each one out before it is
// reused. Voice 0, its element 0 and the multi model's effect nodes serve as work space, so
// setting and serializing must stay interleaved. The order of the output matches
// convertSampleVoice: common, insertion, reverb, chorus, element count, elements, then the tail.
unsigned int ContentConverter_vst_rack_qx::convertVoice(Data& input, Data& output,
                                                        const VoiceLayout& layout) {
    OlderRecord record;
    if (!record.take(input, layout.recordSize)) {
        return ContSrvResult_ReadError;
    }
    VoiceParameterModel& voice = *models_->voice(0);
    MultiParameterModel& multi = *models_->multi();

    voice.common.type.set(layout.voiceType, false);
    setModelVoiceName(record);
    setModelVoiceCommon(record, layout);
    records_->serializeDataFromVoiceCommonNode(&output, 0);

    setModelVoiceInsertion(record, layout);
    records_->serializeDataFromVoiceInsertionNode(&output, 0);

    EffectBlocks::convertType(record, layout.reverb, multi.reverb);
    setModelReverb(record, layout.reverb);
    records_->serializeDataFromMultiReverbNode(&output);
    EffectBlocks::convertType(record, layout.chorus, multi.chorus);
    setModelChorus(record, layout.chorus);
    records_->serializeDataFromMultiChorusNode(&output);

    if (output.write(std::uint32_t{layout.elementSum}) != 1) {
        return ContSrvResult_WriteError;
    }
    VoiceParameterModel::ElementNode& element = *voice.element(0);
    for (unsigned int i = 0; i < layout.elementSum; ++i) {
        if (layout.voiceType == VoiceParameterModel::VoiceType_Drum) {
            // Keys are not initialised in between: what a key does not set, the one before
            // left.
            setModelDrumVoiceElement(record, layout.firstElement + layout.elementSize * i);
        } else {
            element.initialize(true);
            // The record ends after element 3; element 4 would start at 312 + 4 × 159 = 948, the
            // record size. Later elements are therefore written as initialised, with their switch
            // off.
            if (i < olderElementSum) {
                setModelNormalVoiceElement(record, i);
            } else {
                element.param8.set(0, elementSwitchIndex, false);
            }
        }
        records_->serializeDataFromVoiceElementNode(&output, 0, 0);
    }

    // Nothing in the record is read for the part EQ, so it is reset here before appendVoiceTail
    // writes it.
    models_->multi()->part(0)->eq.initialize(true);
    // Has to run before setModelArpeggioPart: it may replace the first selectable type in the
    // record, and the part then reads its five types from there.
    setModelVoiceArpeggioCommon(record);
    setModelArpeggioPart(record, 0, false);
    voice.audition.initialize(VoiceParameterModel::VoiceType_Normal, true);
    appendVoiceTail(output);
    return ContSrvResult_Success;
}

// Builds a voice that plays one wave. The input holds a 16-bit wave number, a 32-bit value that is
// read only to step over it, and a path whose last section becomes the voice name. Only element 0
// sounds; both effect types and both sends are 0.
unsigned int ContentConverter_vst_rack_qx::convertSampleVoice(Data& input, Data& output) {
    std::uint16_t wave = 0;
    std::uint32_t unused = 0;
    if (input.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0) != 0 || input.read(&wave, 1) != 1 ||
        input.read(&unused) != 1) {
        return ContSrvResult_ReadError;
    }
    // The name runs to its terminator or to the end of the data, whichever comes first.
    const char* text = reinterpret_cast<const char*>(input.getPayload()) +
                       (input.currentOffset(0) - EvtSrv_vst_rack_qx::EventHeaderSize);
    const std::size_t left = input.getRemainingLength();
    const std::string_view path(text, strnlen(text, left));
    // Steps over the text and its terminator. Without a terminator the text already fills what is
    // left, and min keeps the position from passing the end: 10 bytes left and 10 characters move
    // it by 10, not 11.
    input.seek(static_cast<std::int64_t>(std::min(path.size() + 1, left)), 1);
    // The name is what follows the last colon: "disk:folder:Kick" gives "Kick". A path without a
    // colon is used whole.
    const std::size_t colon = path.rfind(':');
    const std::string_view name = colon == std::string_view::npos ? path : path.substr(colon + 1);

    VoiceParameterModel& voice = *models_->voice(0);
    MultiParameterModel& multi = *models_->multi();
    // The models are shared with the other conversions, so all three are reset first; most of this
    // voice is written with initial values.
    voice.initialize(VoiceParameterModel::VoiceType_Normal, true);
    multi.initialize(true);
    models_->arpeggio()->initialize(false, true, false);

    setModelVoiceNameText(name.data(), name.size());
    voice.common.param8.set(1, numberOfElementIndex, false);
    voice.common.param8.set(0, reverbSendIndex, false);
    voice.common.param8.set(0, chorusSendIndex, false);
    multi.reverb.getParam16().set(0, EffectBlocks::typeIndex, true);
    multi.chorus.getParam16().set(0, EffectBlocks::typeIndex, true);

    VoiceParameterModel::ElementNode& element = *voice.element(0);
    element.param16.set(wave, waveNumberIndex, false);
    element.param8.set(1, waveSelectIndex, false);
    element.param8.set(0, insertionSwitchIndex, false);

    records_->serializeDataFromVoiceCommonNode(&output, 0);
    records_->serializeDataFromVoiceInsertionNode(&output, 0);
    records_->serializeDataFromMultiReverbNode(&output);
    records_->serializeDataFromMultiChorusNode(&output);
    if (output.write(std::uint32_t{VoiceParameterModel::NormalElementSum}) != 1) {
        return ContSrvResult_WriteError;
    }
    for (unsigned int i = 0; i < VoiceParameterModel::NormalElementSum; ++i) {
        records_->serializeDataFromVoiceElementNode(&output, 0, 0);
        // Once the sounding element is written, the same node is reset and switched off. The
        // remaining passes write that silent element again, so one reset is enough.
        if (i == 0) {
            element.initialize(true);
            element.param8.set(0, elementSwitchIndex, false);
        }
    }
    appendVoiceTail(output);
    return ContSrvResult_Success;
}

// Writes the closing records that both voice conversions share. It sets nothing itself: the part
// EQ, arpeggio and audition nodes must hold their final values before the call.
void ContentConverter_vst_rack_qx::appendVoiceTail(Data& output) {
    records_->serializeDataFromMultiPartEqNode(&output, 0);
    records_->serializeDataFromArpeggioCommonNode(&output);
    records_->serializeDataFromArpeggioPartNode(&output, 0);
    records_->serializeDataFromVoiceAuditionNode(&output, 0);
}

void ContentConverter_vst_rack_qx::setModelVoiceName(const OlderRecord& record) {
    const std::string name = olderName(record.at(0), nameLength);
    setModelVoiceNameText(name.data(), name.size());
}

void ContentConverter_vst_rack_qx::setModelVoiceNameText(const char* text, std::size_t length) {
    // The buffer starts as zeros and at most NameSize - 1 characters are copied, so the name stays
    // terminated and a longer one, such as a long sample name, is cut.
    char name[VoiceParameterModel::CommonNode::NameSize] = {};
    std::memcpy(name, text, std::min<std::size_t>(length, maxNameLength));
    auto& leaf = models_->voice(0)->common.name;
    leaf.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), false);
}

void ContentConverter_vst_rack_qx::setModelVoiceCommon(const OlderRecord& record,
                                                       const VoiceLayout& layout) {
    ModelParams<unsigned char>& block = models_->voice(0)->common.param8;
    const auto rows = VoiceFieldTables::common();
    // Each row holds a source for either kind under the same parameter index, so one pass serves
    // both and only the column differs.
    const bool drum = layout.voiceType == VoiceParameterModel::VoiceType_Drum;
    setFields(block, static_cast<unsigned int>(rows.size()), record,
              [&](unsigned int index) -> const FieldSource& {
                  return drum ? rows[index].drum : rows[index].normal;
              });
}

// Converts the types of both blocks before set reads them. The record is not const because the
// conversion may rewrite the types in this private copy.
void ContentConverter_vst_rack_qx::setModelVoiceInsertion(OlderRecord& record,
                                                          const VoiceLayout& layout) {
    VoiceParameterModel::InsertionNode& insertion = models_->voice(0)->insertion;
    BlockNode& a = insertion.blocks[0];
    BlockNode& b = insertion.blocks[1];
    EffectBlocks::convertType(record, layout.insertionA, a);
    EffectBlocks::convertType(record, layout.insertionB, b);
    insertion.param8.set(record.byte(layout.connection), connectionIndex, false);
    insertion.param16.set(0, insertionLTypeIndex, false);
    EffectBlocks::set(a, record, layout.insertionA);
    EffectBlocks::set(b, record, layout.insertionB);
}

// Expects convertType to have run on the same block, as convertVoice does. Return and pan are set
// here because they belong to the node's 8-bit parameters 0 and 1.
void ContentConverter_vst_rack_qx::setModelReverb(OlderRecord& record, unsigned int offset) {
    ReverbNode& reverb = models_->multi()->reverb;
    EffectBlocks::set(reverb, record, offset);
    reverb.getParam8().set(record.byte(offset + EffectBlocks::returnOffset), 0, false);
    reverb.getParam8().set(record.byte(offset + EffectBlocks::panOffset), 1, false);
}

// Works like setModelReverb, with one more parameter: index 2, the amount sent on to the reverb.
void ContentConverter_vst_rack_qx::setModelChorus(OlderRecord& record, unsigned int offset) {
    ChorusNode& chorus = models_->multi()->chorus;
    EffectBlocks::set(chorus, record, offset);
    chorus.getParam8().set(record.byte(offset + EffectBlocks::returnOffset), 0, false);
    chorus.getParam8().set(record.byte(offset + EffectBlocks::panOffset), 1, false);
    chorus.getParam8().set(record.byte(offset + EffectBlocks::chorusToReverbOffset), 2, false);
}

// Fills element 0 of the model from the older element with this index. The caller initialises the
// node before and writes it out after each call.
void ContentConverter_vst_rack_qx::setModelNormalVoiceElement(const OlderRecord& record,
                                                              unsigned int index) {
    const unsigned int at = normalVoice.firstElement + normalVoice.elementSize * index;
    // The fields of this element, as a record of their own.
    OlderRecord element;
    // The rows of normalElement and the offsets below count from the element's start. Element 2,
    // for example, is cut from 312 + 2 × 159 = 630.
    element.takeRange(record, at, normalVoice.elementSize);
    VoiceParameterModel::ElementNode& node = *models_->voice(0)->element(0);

    const unsigned int bank = element.byte(1);
    node.param16.set(getVoiceElementWaveNumber(bank, element.at(3)), waveNumberIndex, false);
    node.param8.set(bank != 0 ? 1 : 0, waveSelectIndex, false);
    // Each element gets its own index as its group, so no two of the four share one.
    node.param8.set(static_cast<unsigned char>(index), elementGroupIndex, false);
    const auto rows = VoiceFieldTables::normalElement();
    setFields(node.param8, static_cast<unsigned int>(rows.size()), element,
              [&](unsigned int i) -> const FieldSource& {
                  // Correction is switched for each row as its source is asked for, so this relies
                  // on setFields asking for a row just before it sets that field.
                  node.param8.changeCorrectType(!isBreakPoint(i));
                  return rows[i];
              });
    // The last row may have left correction off; later sets on this shared node need it on.
    node.param8.changeCorrectType(true);

    // FEG times of segments whose levels do not move are 0, so that an older envelope keeps its
    // shape.
    unsigned int level[5];
    for (unsigned int i = 0; i < 5; ++i) {
        // Only the low eight bits of the pair count: bytes 1 and 0 give 128, while 2 and 0 give
        // 256, which becomes 0.
        level[i] = element.pair(fegFirstLevel + 2 * i) & 0xFFu;
    }
    const unsigned int h = level[0], a = level[1], d1 = level[2], d2 = level[3];
    const bool allEqual =
        std::all_of(std::begin(level), std::end(level), [h](unsigned int l) { return l == h; });
    // The times stay as the table set them when no level differs from the others or when the
    // element has a hold time. The fifth level is used only in this test.
    if (allEqual || element.byte(fegHoldTimeOffset) != 0) {
        return;
    }
    if (h == a) {
        node.param8.set(0, fegAttackTimeIndex, false);
    }
    // Equal neighbours alone are not enough: the envelope must also have been flat since the hold
    // level, or rest at 0. Levels 50, 80, 80 keep the decay 1 time; 50, 0, 0 clear it.
    if (a == d1 && (h == a || a == 0)) {
        node.param8.set(0, fegDecay1TimeIndex, false);
    }
    // Cleared in two cases: the envelope has been flat from the start (100, 100, 100, 100, then
    // 60, which clears all three times), or it has just dropped to 0 (50, 80, 0, 0). With 50, 0,
    // 0, 0 this time is kept, because the drop came earlier and decay 1 was cleared instead.
    if (d1 == d2 && ((h == a && h == d1) || (h != a && d1 == 0 && a != d1))) {
        node.param8.set(0, fegDecay2TimeIndex, false);
    }
}

// Sets element 0 from one key of the record, at being the key's offset: key 2 starts at 265 + 2 ×
// 50 = 365. Only parameters with a row in drumKey are set besides the wave, so the rows carry
// their own index and the rest stays from the key before.
void ContentConverter_vst_rack_qx::setModelDrumVoiceElement(const OlderRecord& record,
                                                            unsigned int at) {
    OlderRecord key;
    key.takeRange(record, at, drumVoice.elementSize);
    VoiceParameterModel::ElementNode& node = *models_->voice(0)->element(0);

    const unsigned int bank = key.byte(1);
    std::uint16_t wave = 1;
    // Bank 1 takes wave 1 whatever the key's number bytes hold; other banks look the number up
    // from byte 6 on, where a normal element has it at byte 3.
    if (bank != 1) {
        wave = getVoiceElementWaveNumber(bank, key.at(6));
    }
    node.param16.set(wave, waveNumberIndex, false);
    node.param8.set(bank != 0 ? 1 : 0, waveSelectIndex, false);
    for (const VoiceFieldTables::KeyRow& row : VoiceFieldTables::drumKey()) {
        setField(node.param8, row.index, row.source, key);
    }
}

// Finds which of the five selectable types is the current one and sets the common node to it. With
// the current type third in the list, select becomes 2; if it occurs twice, the first place wins,
// as the loop stops there.
void ContentConverter_vst_rack_qx::setModelVoiceArpeggioCommon(OlderRecord& record) {
    constexpr unsigned int currentType = 20;
    constexpr unsigned int firstType = 42;
    constexpr unsigned int typeSum = 5;
    constexpr unsigned int tempo = 40;
    constexpr unsigned int selectIndex = 6;
    ArpeggioParameterModel::CommonNode& common = models_->arpeggio()->common();

    // typeSum, one past the last valid index, stands for "not found" and also keeps the loop
    // running.
    unsigned int select = typeSum;
    for (unsigned int i = 0; i < typeSum && select == typeSum; ++i) {
        if (record.pair(firstType + 2 * i) == record.pair(currentType)) {
            select = i;
        }
    }
    if (select == typeSum) {
        // The current type becomes the first selectable one.
        select = 0;
        // This changes the record, not the model: the first of the five types is replaced, and
        // setModelArpeggioPart picks up the new one from offset 42.
        std::memcpy(record.at(firstType), record.at(currentType), 2);
    }
    common.param8.set(static_cast<unsigned char>(select), selectIndex, false);
    common.param8.set(1, 0, false);
    common.param8.set(0, 1, false);
    for (unsigned int offsetIndex = 2; offsetIndex <= 5; ++offsetIndex) {
        common.param8.set(128, offsetIndex, false);
    }
    // The tempo is a 7-bit pair: bytes 0 and 120 give 120, bytes 1 and 0 give 128.
    common.param16.set(static_cast<unsigned short>(record.pair(tempo)), 0, false);
}

// Sets one arpeggio part, for a voice or for a multi part. multiPart selects the column of the
// table, while the five types are read from offset 42 in both cases, so the record passed in must
// keep them there.
void ContentConverter_vst_rack_qx::setModelArpeggioPart(const OlderRecord& record,
                                                        unsigned int partIndex, bool multiPart) {
    constexpr unsigned int firstType = 42;
    constexpr unsigned int typeSum = 5;
    ArpeggioParameterModel::PartNode& part = *models_->arpeggio()->part(partIndex);
    const auto rows = VoiceFieldTables::arpeggioPart();
    setFields(part.param8, static_cast<unsigned int>(rows.size()), record,
              [&](unsigned int i) -> const FieldSource& {
                  return multiPart ? rows[i].multiPart : rows[i].voice;
              });
    for (unsigned int i = 0; i < typeSum; ++i) {
        part.param16.set(getArpeggioTypeNumber(record.at(firstType + 2 * i)), i, false);
    }
}

} // namespace ContSrv_vst_rack_qx
