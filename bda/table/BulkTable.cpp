#include "bda/table/BulkTable.h"

#include "bda/common/Diagnostics.h"

#include "cma/jobs/JobTools.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "syssrv/evtsrv/UDebug.h"

#include <algorithm>

namespace BDA_vst_rack_qx {

namespace {

constexpr const char* SourceName = "BulkTable";

constexpr std::uint8_t HeaderHigh = 0x0E;
constexpr std::uint8_t FooterHigh = 0x0F;

// The voice banks by bank select: the first twelve rows of the voice bank table are normal-voice
// banks, the next three drum-voice banks, the last the mixing voices.
MixPartBankType bankTypeOf(std::uint8_t msb, std::uint8_t lsb) {
    using Multi = CMA_vst_rack_qx::MultiParameterModel;
    constexpr unsigned int firstDrum = 12;
    constexpr unsigned int mixing = Multi::voiceBankSelSum - 1;
    for (unsigned int row = 0; row < Multi::voiceBankSelSum; ++row) {
        if (Multi::voiceBankSelTable[row][0] == msb && Multi::voiceBankSelTable[row][1] == lsb) {
            return row < firstDrum ? MixPartBankType_Normal
                   : row < mixing  ? MixPartBankType_Drum
                                   : MixPartBankType_Mixing;
        }
    }
    return MixPartBankType_None;
}

// The three address bytes as one number.
std::uint32_t keyOf(const Address& address) {
    return (static_cast<std::uint32_t>(address.getHiAddress()) << 16) |
           (static_cast<std::uint32_t>(address.getMidAddress()) << 8) | address.getLoAddress();
}

} // namespace

BulkTable::BulkTable(BulkExecuterCreator* creator, CMA_vst_rack_qx::JobTools* tools)
    : tools_(tools), creator_(creator) {
    initCurrentHeader();
    initBulkBlockHolders();
    initBulkControlHolders();
    initFileDumpHolders();
    initFavoriteHolders();
    for (unsigned int h = 0; h < Holder_Count; ++h) {
        for (std::uint32_t i = 0; i < holders_[h].size(); ++i) {
            byAddress_[h].emplace_back(keyOf(holders_[h][i]), i);
        }
        // Stable: of blocks at one address the first stays first.
        std::stable_sort(byAddress_[h].begin(), byAddress_[h].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
}

BulkTable::~BulkTable() = default;

BulkBlock* BulkTable::getBulkBlockFromHolder(Holder holder, const Address& address) {
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& index = byAddress_[holder];
    const std::uint32_t key = keyOf(address);
    const auto found = std::lower_bound(index.begin(), index.end(), key,
                                        [](const std::pair<std::uint32_t, std::uint32_t>& entry,
                                           std::uint32_t k) { return entry.first < k; });
    return found != index.end() && found->first == key ? &holders_[holder][found->second] : nullptr;
}

BulkBlock* BulkTable::getBulkBlockForBulkDump(const Address& address) {
    switch (address.getHiAddress()) {
    case 0x00:
    case 0x0C:
    case 0x11:
    case 0x51:
    case 0x70:
    case 0x71: {
        const std::uint8_t high = address.getHiAddress();
        const Holder holder = high == 0x00   ? Holder_System
                              : high == 0x51 ? Holder_ScreenCap
                              : high == 0x70 ? Holder_EditorName
                              : high == 0x71 ? Holder_Favorite
                                             : Holder_FileDump;
        initCurrentHeader();
        return getBulkBlockFromHolder(holder, address);
    }
    case HeaderHigh: {
        BulkBlock* block = getBulkBlockFromHolder(Holder_Header, address);
        initCurrentHeader();
        if (block == nullptr) {
            return nullptr;
        }
        const std::uint32_t type = block->getBulkBlockType();
        const std::uint32_t bank = type == BulkBlockType_HeaderPartVoice
                                       ? getMixPartBankType(address.getLoAddress())
                                       : MixPartBankType_None;
        header_.set(type, address.getHiAddress(), address.getMidAddress(), address.getLoAddress(),
                    bank);
        return block;
    }
    case FooterHigh: {
        BulkBlock* block = getBulkBlockFromHolder(Holder_Footer, address);
        if (block != nullptr && block->getBulkBlockType() == BulkBlockType_FooterPartVoice &&
            header_.getMixPartBankType() != getMixPartBankType(address.getLoAddress())) {
            dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
            UDebug::dumpError("This Footer don't much Header!!! \n");
            block = nullptr;
        }
        if (!header_.isCorrectFooter(address)) {
            block = nullptr;
        }
        lastRunWhole_ = block != nullptr && isRunWhole();
        initCurrentHeader();
        return block;
    }
    case 0x36:
    case 0x37:
    case 0x38:
    case 0x39:
        if (header_.isMultiHeader()) {
            BulkBlock* block = getBulkBlockFromHolder(Holder_Multi, address);
            markArrived(Holder_Multi, block);
            return block;
        }
        initCurrentHeader();
        return nullptr;
    case 0x40:
    case 0x41:
    case 0x42:
        return voiceBlock(Holder_NormalVoice, address, false);
    case 0x46:
    case 0x47:
        return voiceBlock(Holder_DrumVoice, address, true);
    default:
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : invalid hi address. [ address = 0x%02X]\n",
                          address.getHiAddress());
        initCurrentHeader();
        return nullptr;
    }
}

BulkBlock* BulkTable::voiceBlock(Holder holder, const Address& address, bool drum) {
    BulkBlock* block = getBulkBlockFromHolder(holder, address);
    if (block == nullptr) {
        return nullptr;
    }
    const std::uint32_t bank = header_.getMixPartBankType();
    const bool partVoice = header_.isVoiceEditForMixPartHeader();
    const bool accepted =
        drum
            ? header_.isDVoiceHeader() || (partVoice && bank == MixPartBankType_Drum)
            : header_.isNVoiceHeader() || header_.isMixVoiceHeader() ||
                  (partVoice && (bank == MixPartBankType_Normal || bank == MixPartBankType_Mixing));
    if (accepted) {
        markArrived(holder, block);
        return block;
    }
    initCurrentHeader();
    return nullptr;
}

BulkTable::Holder BulkTable::runHolder() const {
    if (header_.isNVoiceHeader() || header_.isMixVoiceHeader()) {
        return Holder_NormalVoice;
    }
    if (header_.isDVoiceHeader()) {
        return Holder_DrumVoice;
    }
    if (header_.isMultiHeader()) {
        return Holder_Multi;
    }
    if (header_.isVoiceEditForMixPartHeader()) {
        switch (header_.getMixPartBankType()) {
        case MixPartBankType_Normal:
        case MixPartBankType_Mixing:
            return Holder_NormalVoice;
        case MixPartBankType_Drum:
            return Holder_DrumVoice;
        default:
            break;
        }
    }
    return Holder_Count;
}

void BulkTable::markArrived(Holder holder, const BulkBlock* block) {
    if (block == nullptr || holder != runHolder()) {
        return;
    }
    const auto place = static_cast<std::size_t>(block - holders_[holder].data());
    if (place < arrived_.size()) {
        arrived_.set(place);
    }
}

bool BulkTable::isRunWhole() const {
    const Holder holder = runHolder();
    return holder != Holder_Count && holders_[holder].size() <= arrived_.size() &&
           arrived_.count() == holders_[holder].size();
}

int BulkTable::getBulkBlockHolderForBulkReq(const Address& address, BulkBlockHolder& out) {
    out.clear();
    BulkBlock* block = getBulkBlockForBulkDump(address);
    if (block == nullptr) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : not found bulk block ! [ %02x %02x %02x ]\n",
                          address.getHiAddress(), address.getMidAddress(), address.getLoAddress());
        return -1;
    }
    const std::uint32_t type = block->getBulkBlockType();
    if (!isHeaderType(type)) {
        if (isFileDumpType(type) || isSystemType(type) || type == BulkBlockType_EditorWaveName ||
            type == BulkBlockType_EditorArpName || type == BulkBlockType_ScreenCap ||
            isFavoriteType(type)) {
            out.push_back(block);
            return 0;
        }
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : invalid bulk req address ! [ blockType = %d ]\n",
                          static_cast<int>(type));
        return -1;
    }
    const Holder blocks = runHolder();
    if (blocks == Holder_Count) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : invalid bank Type ! [ bank = %d ] \n",
                          static_cast<int>(header_.getMixPartBankType()));
        return -1;
    }
    out.push_back(block);
    for (BulkBlock& member : holders_[blocks]) {
        out.push_back(&member);
    }
    BulkBlock* footer = getBulkBlockForBulkDump(
        Address(FooterHigh, address.getMidAddress(), address.getLoAddress()));
    if (footer == nullptr) {
        dumpPosition(SourceName, __LINE__, __PRETTY_FUNCTION__);
        UDebug::dumpError("error : not found footer bulk block !\n");
        out.clear();
        return -1;
    }
    out.push_back(footer);
    return 0;
}

MixPartBankType BulkTable::getMixPartBankType(std::uint8_t part) {
    CMA_vst_rack_qx::MultiParameterModel* multi =
        tools_ != nullptr ? tools_->multiModel() : nullptr;
    CMA_vst_rack_qx::MultiParameterModel::PartNode* node =
        multi != nullptr && part < 16 ? multi->part(part) : nullptr;
    if (node == nullptr) {
        return MixPartBankType_None;
    }
    return bankTypeOf(CMA_vst_rack_qx::valueOf(node->voice, 0),
                      CMA_vst_rack_qx::valueOf(node->voice, 1));
}

} // namespace BDA_vst_rack_qx
