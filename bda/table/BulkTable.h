#pragma once

#include "bda/table/Address.h"
#include "bda/table/BulkBlock.h"
#include "bda/table/BulkBlockType.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace CMA_vst_rack_qx {
class JobTools;
}

namespace BDA_vst_rack_qx {

class BulkExecuterCreator;

// Maps the address of a bulk dump or bulk request to the block that handles it, and a request to
// the blocks that answer it. Built once; its only state is the header-to-footer run under way:
// its header, which lets voice and multi blocks through only inside a run of their kind and
// checks the run's footer against it, and which of the run's blocks have arrived, so that a
// footer can tell whether its run came whole.
class BulkTable {
public:
    // The holders, each one family of blocks in the order a request sends them.
    enum Holder : unsigned int {
        Holder_System,
        Holder_NormalVoice,
        Holder_DrumVoice,
        Holder_Multi,
        Holder_EditorName,
        Holder_FileDump,
        Holder_ScreenCap,
        Holder_Favorite,
        Holder_Header,
        Holder_Footer,
        Holder_Count,
    };
    using Blocks = std::vector<BulkBlock>;

    // The blocks are served by creator's executers; tools gives the live multi.
    BulkTable(BulkExecuterCreator* creator, CMA_vst_rack_qx::JobTools* tools);
    virtual ~BulkTable();
    BulkTable(const BulkTable&) = delete;
    BulkTable& operator=(const BulkTable&) = delete;

    // The block for a received bulk dump at address, or null. Passes the run's state: a header
    // opens a run, its footer closes it, voice and multi blocks need a run of their kind, and
    // every other block, a refused block and an unknown family clear the run.
    BulkBlock* getBulkBlockForBulkDump(const Address& address);
    // The blocks that answer a request for address (out is emptied first): a single block, or a
    // header with its holder's blocks and its footer. 0, or -1 when the address answers nothing.
    int getBulkBlockHolderForBulkReq(const Address& address, BulkBlockHolder& out);
    // Forgets the run under way.
    void initCurrentHeader() {
        header_.init();
        arrived_.reset();
    }
    // Whether the footer looked up last closed a run in which every block of its holder arrived
    // (each at least once, in any order). A run that lost a block on the way must not be stored.
    bool isLastRunWhole() const { return lastRunWhole_; }
    const HeaderAddress& getCurrentHeader() const { return header_; }
    // The first block of holder at address, or null.
    BulkBlock* getBulkBlockFromHolder(Holder holder, const Address& address);
    const Blocks& holder(Holder holder) const { return holders_[holder]; }
    // The kind of bank part (0 to 15) of the live multi plays from; MixPartBankType_None for a
    // bank outside the voice banks, a part beyond 15 or no live multi.
    MixPartBankType getMixPartBankType(std::uint8_t part);

    // Rows of the holders' tables.
    struct BlockRow;
    struct NumberedBlock;

private:
    void initBulkBlockHolders();
    void initBulkControlHolders();
    void initFileDumpHolders();
    void initFavoriteHolders();
    // Appends the block at (high, mid, low) to holder, served by slot's executer.
    void add(Holder holder, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
             std::uint32_t type, std::uint8_t index, unsigned int slot);
    void addRows(Holder holder, std::span<const BlockRow> rows);
    // Each of blocks for the numbers 0 to count - 1, numbers outermost.
    void addNumbered(Holder holder, std::span<const NumberedBlock> blocks, unsigned int count);
    // Voice blocks (drum: 0x46-0x47, else 0x40-0x42) only inside a run of their voice type.
    BulkBlock* voiceBlock(Holder holder, const Address& address, bool drum);
    // The holder whose blocks make up the run of the current header; Holder_Count when the run
    // has none (no header, or a part that plays from a bank outside the voice banks).
    Holder runHolder() const;
    // Notes that block of holder arrived in the run under way.
    void markArrived(Holder holder, const BulkBlock* block);
    bool isRunWhole() const;

    CMA_vst_rack_qx::JobTools* tools_;
    BulkExecuterCreator* creator_;
    HeaderAddress header_;
    // The blocks of the run under way that arrived, by their place in the run's holder (the
    // longest holder of a run, a drum voice's, has 81 blocks).
    static constexpr std::size_t LongestRun = 128;
    std::bitset<LongestRun> arrived_;
    bool lastRunWhole_ = false;
    std::array<Blocks, Holder_Count> holders_;
    // Each holder's blocks by address (the first block of an address), sorted for a binary
    // search: a file dump's holder has thousands of blocks.
    std::array<std::vector<std::pair<std::uint32_t, std::uint32_t>>, Holder_Count> byAddress_;
    DummyBulkBlock dummy_;
};

} // namespace BDA_vst_rack_qx
