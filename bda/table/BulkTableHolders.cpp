// The blocks of the bulk table, filled once: every address the bulk dump knows, its block type
// and type index and the executer that serves it.
#include "bda/executers/BulkExecuterCreator.h"
#include "bda/table/BulkTable.h"

namespace BDA_vst_rack_qx {

namespace {

// A run of blocks of one family: every (mid, low) of the ranges, mid first, low within it. The
// type index is fixed, or the mid byte less the mid byte of index 0 (ByMid).
enum class IndexRule : std::uint8_t { Fixed, ByMid };
struct BlockRange {
    std::uint8_t high;
    std::uint8_t midFirst, midLast;
    std::uint8_t lowFirst, lowLast;
    std::uint32_t type;
    IndexRule rule;
    std::uint8_t index; // Fixed: the index; ByMid: the mid byte of index 0
};

// Headers and footers by target (footers: the same rows, type plus the footer offset).
constexpr BlockRange headerRanges[] = {
    {0x0E, 0x00, 0x07, 0x00, 0x7F, BulkBlockType_HeaderPresetVoice, IndexRule::ByMid, 0x00},
    {0x0E, 0x09, 0x09, 0x00, 0x7F, BulkBlockType_HeaderGmVoice, IndexRule::Fixed, 0},
    {0x0E, 0x0A, 0x0C, 0x00, 0x7F, BulkBlockType_HeaderUserVoice, IndexRule::ByMid, 0x0A},
    {0x0E, 0x0F, 0x0F, 0x00, 0x00, BulkBlockType_HeaderEditVoice, IndexRule::Fixed, 0},
    {0x0E, 0x20, 0x20, 0x00, 0x3F, BulkBlockType_HeaderPresetDrum, IndexRule::Fixed, 0},
    {0x0E, 0x21, 0x21, 0x00, 0x00, BulkBlockType_HeaderGmDrum, IndexRule::Fixed, 0},
    {0x0E, 0x28, 0x28, 0x00, 0x1F, BulkBlockType_HeaderUserDrum, IndexRule::Fixed, 0},
    {0x0E, 0x2F, 0x2F, 0x00, 0x00, BulkBlockType_HeaderEditDrum, IndexRule::Fixed, 0},
    {0x0E, 0x30, 0x30, 0x00, 0x0F, BulkBlockType_HeaderPartVoice, IndexRule::Fixed, 0},
    {0x0E, 0x31, 0x31, 0x00, 0x0F, BulkBlockType_HeaderMixingVoice, IndexRule::Fixed, 0},
    {0x0E, 0x5F, 0x5F, 0x00, 0x00, BulkBlockType_HeaderMulti, IndexRule::Fixed, 0},
};

constexpr BlockRange fileDumpRanges[] = {
    {0x0C, 0x00, 0x07, 0x00, 0x7F, BulkBlockType_FileDumpPresetVoice, IndexRule::ByMid, 0x00},
    {0x0C, 0x09, 0x09, 0x00, 0x7F, BulkBlockType_FileDumpGmVoice, IndexRule::Fixed, 0},
    {0x0C, 0x0A, 0x0C, 0x00, 0x7F, BulkBlockType_FileDumpUserVoice, IndexRule::ByMid, 0x0A},
    {0x0C, 0x20, 0x20, 0x00, 0x3F, BulkBlockType_FileDumpPresetDrum, IndexRule::Fixed, 0},
    {0x0C, 0x21, 0x21, 0x00, 0x00, BulkBlockType_FileDumpGmDrum, IndexRule::Fixed, 0},
    {0x0C, 0x28, 0x28, 0x00, 0x1F, BulkBlockType_FileDumpUserDrum, IndexRule::Fixed, 0},
    {0x0C, 0x31, 0x31, 0x00, 0x0F, BulkBlockType_FileDumpMixingVoice, IndexRule::Fixed, 0},
    {0x0C, 0x10, 0x1F, 0x00, 0x7F, BulkBlockType_FileDumpMultiMixingVoice, IndexRule::ByMid, 0x10},
    {0x0C, 0x50, 0x50, 0x00, 0x7F, BulkBlockType_FileDumpMulti, IndexRule::Fixed, 0},
    {0x0C, 0x7F, 0x7F, 0x00, 0x00, BulkBlockType_FileDumpSystem, IndexRule::Fixed, 0},
    {0x11, 0x00, 0x01, 0x00, 0x00, BulkBlockType_FileDumpControl, IndexRule::Fixed, 0},
};

// The favourite blocks by voice bank: the address mid byte, the block type and the bank index.
// The creator makes their executers for the banks 0 to 11, 13, 14 and 12, in this order.
struct FavoriteBank {
    std::uint8_t mid;
    std::uint32_t type;
    std::uint8_t bank;
};
constexpr FavoriteBank favoriteBanks[] = {
    {0x00, BulkBlockType_FavoritePresetVoice, 0}, {0x01, BulkBlockType_FavoritePresetVoice, 1},
    {0x02, BulkBlockType_FavoritePresetVoice, 2}, {0x03, BulkBlockType_FavoritePresetVoice, 3},
    {0x04, BulkBlockType_FavoritePresetVoice, 4}, {0x05, BulkBlockType_FavoritePresetVoice, 5},
    {0x06, BulkBlockType_FavoritePresetVoice, 6}, {0x07, BulkBlockType_FavoritePresetVoice, 7},
    {0x09, BulkBlockType_FavoriteGmVoice, 11},    {0x0A, BulkBlockType_FavoriteUserVoice, 8},
    {0x0B, BulkBlockType_FavoriteUserVoice, 9},   {0x0C, BulkBlockType_FavoriteUserVoice, 10},
    {0x20, BulkBlockType_FavoritePresetDrum, 13}, {0x21, BulkBlockType_FavoriteGmDrum, 12},
    {0x28, BulkBlockType_FavoriteUserDrum, 14},
};
constexpr unsigned int favoriteSlot(std::uint8_t bank) {
    constexpr std::uint8_t gmDrumBank = 12;
    return ExecuterSlot_FavoriteFirst + (bank < gmDrumBank    ? bank
                                         : bank == gmDrumBank ? 14u
                                                              : bank - 1u);
}

} // namespace

// A single block and the executer that serves it.
struct BulkTable::BlockRow {
    std::uint8_t high;
    std::uint8_t mid;
    std::uint8_t low;
    std::uint32_t type;
    std::uint8_t index;
    ExecuterSlot slot;
};

// Numbered blocks: n-th of each kind is at (high, n, 0) with type index n.
struct BulkTable::NumberedBlock {
    std::uint8_t high;
    std::uint32_t type;
    ExecuterSlot slot;
};

namespace {

using BlockRow = BulkTable::BlockRow;
using NumberedBlock = BulkTable::NumberedBlock;

constexpr BlockRow systemHeadBlocks[] = {
    {0x00, 0x00, 0, BulkBlockType_SystemCommon, 0, ExecuterSlot_SystemCommon},
    {0x00, 0x20, 0, BulkBlockType_SystemCommonMeq, 0, ExecuterSlot_SystemCommonMeq},
    {0x00, 0x21, 0, BulkBlockType_SystemCommonMef, 0, ExecuterSlot_SystemCommonMef},
    {0x00, 0x05, 0, BulkBlockType_SystemSeq, 0, ExecuterSlot_SystemSeq},
};
constexpr BlockRow systemTailBlocks[] = {
    {0x00, 0x60, 0, BulkBlockType_SystemUserQuickSetup, 0, ExecuterSlot_SystemUserQuickSetup},
    {0x00, 0x61, 0, BulkBlockType_SystemUserQuickSetup, 1, ExecuterSlot_SystemUserQuickSetup},
    {0x00, 0x62, 0, BulkBlockType_SystemUserQuickSetup, 2, ExecuterSlot_SystemUserQuickSetup},
    {0x00, 0x41, 0, BulkBlockType_SystemPartAd, 1, ExecuterSlot_SystemPartAd},
};
constexpr BlockRow normalCommonBlocks[] = {
    {0x40, 0x00, 0, BulkBlockType_NormalVoiceCommon, 0, ExecuterSlot_NormalVoiceCommon},
    {0x40, 0x01, 0, BulkBlockType_NormalVoiceRev, 0, ExecuterSlot_NormalVoiceRev},
    {0x40, 0x02, 0, BulkBlockType_NormalVoiceCho, 0, ExecuterSlot_NormalVoiceCho},
    {0x40, 0x03, 0, BulkBlockType_NormalVoiceInsA, 0, ExecuterSlot_NormalVoiceInsA},
    {0x40, 0x04, 0, BulkBlockType_NormalVoiceInsB, 0, ExecuterSlot_NormalVoiceInsB},
    {0x40, 0x06, 0, BulkBlockType_NormalVoiceCtrl, 0, ExecuterSlot_NormalVoiceCtrl},
    {0x40, 0x30, 0, BulkBlockType_NormalVoiceArp, 0, ExecuterSlot_NormalVoiceArp},
    {0x40, 0x07, 0, BulkBlockType_NormalVoiceAudition, 0, ExecuterSlot_NormalVoiceAudition},
};
constexpr BlockRow drumCommonBlocks[] = {
    {0x46, 0x00, 0, BulkBlockType_DrumVoiceCommon, 0, ExecuterSlot_DrumVoiceCommon},
    {0x46, 0x01, 0, BulkBlockType_DrumVoiceRev, 0, ExecuterSlot_DrumVoiceRev},
    {0x46, 0x02, 0, BulkBlockType_DrumVoiceCho, 0, ExecuterSlot_DrumVoiceCho},
    {0x46, 0x03, 0, BulkBlockType_DrumVoiceInsA, 0, ExecuterSlot_DrumVoiceInsA},
    {0x46, 0x04, 0, BulkBlockType_DrumVoiceInsB, 0, ExecuterSlot_DrumVoiceInsB},
    {0x46, 0x08, 0, BulkBlockType_DrumVoiceCtrl, 0, ExecuterSlot_DrumVoiceCtrl},
    {0x46, 0x30, 0, BulkBlockType_DrumVoiceArp, 0, ExecuterSlot_DrumVoiceArp},
    {0x46, 0x07, 0, BulkBlockType_DrumVoiceAudition, 0, ExecuterSlot_DrumVoiceAudition},
};
constexpr BlockRow multiCommonBlocks[] = {
    {0x36, 0x00, 0, BulkBlockType_MultiCommon, 0, ExecuterSlot_MultiCommon},
    {0x36, 0x01, 0, BulkBlockType_MultiRev, 0, ExecuterSlot_MultiRev},
    {0x36, 0x02, 0, BulkBlockType_MultiCho, 0, ExecuterSlot_MultiCho},
    {0x36, 0x10, 0, BulkBlockType_MultiCommonMeq, 0, ExecuterSlot_MultiCommonMeq},
    {0x36, 0x11, 0, BulkBlockType_MultiCommonMef, 0, ExecuterSlot_MultiCommonMef},
    {0x36, 0x30, 0, BulkBlockType_MultiCommonArp, 0, ExecuterSlot_MultiCommonArp},
};

constexpr NumberedBlock elementBlocks[] = {
    {0x41, BulkBlockType_NormalVoiceElmOsc, ExecuterSlot_NormalVoiceElmOsc},
    {0x42, BulkBlockType_NormalVoiceElmFilter, ExecuterSlot_NormalVoiceElmFilter},
};
constexpr NumberedBlock drumKeyBlocks[] = {
    {0x47, BulkBlockType_DrumVoiceKey, ExecuterSlot_DrumVoiceKey},
};
constexpr NumberedBlock multiPartBlocks[] = {
    {0x37, BulkBlockType_MultiPart, ExecuterSlot_MultiPart},
};
constexpr NumberedBlock multiPartArpBlocks[] = {
    {0x38, BulkBlockType_MultiPartArp, ExecuterSlot_MultiPartArp},
};
constexpr BlockRow multiTailBlocks[] = {
    {0x39, 0x41, 0, BulkBlockType_MultiPartAd, 1, ExecuterSlot_MultiPartAd},
};

constexpr unsigned int NormalElements = 8;
constexpr unsigned int DrumKeys = 73;
constexpr unsigned int MultiParts = 16;
constexpr unsigned int MicroTunings = 8;

} // namespace

void BulkTable::add(Holder holder, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
                    std::uint32_t type, std::uint8_t index, unsigned int slot) {
    BulkExecuter* executer =
        creator_ != nullptr ? creator_->executer(static_cast<ExecuterSlot>(slot)) : nullptr;
    holders_[holder].emplace_back(Address(high, mid, low), executer, type, index);
}

namespace {

// Every block of the ranges, handed to add(high, mid, low, type, index).
template <typename Add> void addRanges(std::span<const BlockRange> ranges, Add add) {
    for (const BlockRange& range : ranges) {
        for (unsigned int mid = range.midFirst; mid <= range.midLast; ++mid) {
            for (unsigned int low = range.lowFirst; low <= range.lowLast; ++low) {
                const unsigned int index =
                    range.rule == IndexRule::ByMid ? mid - range.index : range.index;
                add(range.high, static_cast<std::uint8_t>(mid), static_cast<std::uint8_t>(low),
                    range.type, static_cast<std::uint8_t>(index));
            }
        }
    }
}

} // namespace

void BulkTable::addRows(Holder holder, std::span<const BlockRow> rows) {
    for (const BlockRow& row : rows) {
        add(holder, row.high, row.mid, row.low, row.type, row.index, row.slot);
    }
}

void BulkTable::addNumbered(Holder holder, std::span<const NumberedBlock> blocks,
                            unsigned int count) {
    for (unsigned int n = 0; n < count; ++n) {
        for (const NumberedBlock& block : blocks) {
            const auto number = static_cast<std::uint8_t>(n);
            add(holder, block.high, number, 0, block.type, number, block.slot);
        }
    }
}

void BulkTable::initBulkBlockHolders() {
    addRows(Holder_System, systemHeadBlocks);
    // The micro tunings interleave each tuning's scale with its name.
    for (std::uint8_t n = 0; n < MicroTunings; ++n) {
        add(Holder_System, 0x00, 0x30 + n, 0, BulkBlockType_SystemMicroTuning, n,
            ExecuterSlot_SystemMicroTuning);
        add(Holder_System, 0x00, 0x50 + n, 0, BulkBlockType_SystemMicroTuningName, n,
            ExecuterSlot_SystemMicroTuningName);
    }
    addRows(Holder_System, systemTailBlocks);

    addRows(Holder_NormalVoice, normalCommonBlocks);
    addNumbered(Holder_NormalVoice, elementBlocks, NormalElements);
    addRows(Holder_DrumVoice, drumCommonBlocks);
    addNumbered(Holder_DrumVoice, drumKeyBlocks, DrumKeys);
    addRows(Holder_Multi, multiCommonBlocks);
    addNumbered(Holder_Multi, multiPartBlocks, MultiParts);
    addNumbered(Holder_Multi, multiPartArpBlocks, MultiParts);
    addRows(Holder_Multi, multiTailBlocks);

    for (unsigned int low = 0x00; low <= 0x3F; ++low) {
        add(Holder_EditorName, 0x70, 0x20, static_cast<std::uint8_t>(low),
            BulkBlockType_EditorWaveName, 0, ExecuterSlot_EditorWaveName);
    }
    for (unsigned int low = 0x00; low <= 0x0F; ++low) {
        add(Holder_EditorName, 0x70, 0x10, static_cast<std::uint8_t>(low),
            BulkBlockType_EditorArpName, 0, ExecuterSlot_EditorArpName);
    }
    add(Holder_ScreenCap, 0x51, 0x00, 0x00, BulkBlockType_ScreenCap, 0, ExecuterSlot_ScreenCap);
}

void BulkTable::initBulkControlHolders() {
    addRanges(headerRanges, [this](std::uint8_t high, std::uint8_t mid, std::uint8_t low,
                                   std::uint32_t type, std::uint8_t index) {
        add(Holder_Header, high, mid, low, type, index, ExecuterSlot_Header);
        add(Holder_Footer, 0x0F, mid, low, type + BulkBlockType_FooterOffset, index,
            ExecuterSlot_Footer);
    });
}

void BulkTable::initFileDumpHolders() {
    addRanges(fileDumpRanges, [this](std::uint8_t high, std::uint8_t mid, std::uint8_t low,
                                     std::uint32_t type, std::uint8_t index) {
        add(Holder_FileDump, high, mid, low, type, index, ExecuterSlot_FileDump);
    });
}

void BulkTable::initFavoriteHolders() {
    for (const FavoriteBank& bank : favoriteBanks) {
        add(Holder_Favorite, 0x71, bank.mid, 0x00, bank.type, bank.bank, favoriteSlot(bank.bank));
    }
}

} // namespace BDA_vst_rack_qx
