// The table from addresses to blocks: what it holds, and the header-to-footer run it keeps.
#include "bda/table/BulkTable.h"
#include "bda/tests/support/BulkDumpFixture.h"

#include <array>
#include <set>
#include <utility>

namespace {

using namespace BDA_vst_rack_qx;

// Flattens the block pointers to address triples in holder order, so a single EXPECT_EQ checks
// both which blocks came and in what sequence.
std::vector<std::array<std::uint8_t, 3>> addressesOf(const BulkBlockHolder& blocks) {
    std::vector<std::array<std::uint8_t, 3>> out;
    for (const BulkBlock* block : blocks) {
        out.push_back({block->getHiAddress(), block->getMidAddress(), block->getLoAddress()});
    }
    return out;
}

class BulkTableTest : public bda_test::BulkDumpTest {
protected:
    BulkTable& table() { return *bda->getBulkTable(); }
    // Not a plain query: the table moves its run on with every address. A header opens a run, a
    // footer or a foreign block ends it, so the order of these calls within a test is part of what
    // is tested.
    BulkBlock* lookUp(std::uint8_t high, std::uint8_t mid, std::uint8_t low) {
        return table().getBulkBlockForBulkDump(Address(high, mid, low));
    }
    // Part plays a voice of the bank (msb, lsb).
    void playFrom(unsigned int part, unsigned char msb, unsigned char lsb) {
        // Index 0 of the voice parameters takes the bank's msb and index 1 its lsb. The table's
        // answers for the part follow these values, so a call in the middle of a run changes what
        // its footer is compared with.
        auto& voice = multi().part(part)->voice;
        voice.set(msb, 0, false);
        voice.set(lsb, 1, false);
    }
};

TEST_F(BulkTableTest, HoldsEveryBlockOnceWithItsTypeAndIndex) {
    const std::pair<BulkTable::Holder, std::size_t> sizes[] = {
        {BulkTable::Holder_System, 24},     {BulkTable::Holder_NormalVoice, 24},
        {BulkTable::Holder_DrumVoice, 81},  {BulkTable::Holder_Multi, 39},
        {BulkTable::Holder_EditorName, 80}, {BulkTable::Holder_FileDump, 3828},
        {BulkTable::Holder_ScreenCap, 1},   {BulkTable::Holder_Favorite, 15},
        {BulkTable::Holder_Header, 1668},   {BulkTable::Holder_Footer, 1668},
    };
    // Declared outside the loop over the holders, so an address that turns up in two different
    // holders fails as surely as one repeated within a holder.
    std::set<std::array<std::uint8_t, 3>> seen;
    for (const auto& [holder, size] : sizes) {
        EXPECT_EQ(table().holder(holder).size(), size) << holder;
        for (const BulkBlock& block : table().holder(holder)) {
            EXPECT_TRUE(
                seen.insert({block.getHiAddress(), block.getMidAddress(), block.getLoAddress()})
                    .second);
        }
    }
    // A few rows as the table lists them.
    struct Row {
        BulkTable::Holder holder;
        std::array<std::uint8_t, 3> address;
        // A plain integer, because a footer's type is written as its header's type plus 12 and is
        // not named on its own here.
        std::uint32_t type;
        std::uint8_t index;
    };
    const Row rows[] = {
        {BulkTable::Holder_System, {0x00, 0x57, 0x00}, BulkBlockType_SystemMicroTuningName, 7},
        {BulkTable::Holder_System, {0x00, 0x41, 0x00}, BulkBlockType_SystemPartAd, 1},
        {BulkTable::Holder_NormalVoice, {0x42, 0x05, 0x00}, BulkBlockType_NormalVoiceElmFilter, 5},
        {BulkTable::Holder_DrumVoice, {0x47, 0x48, 0x00}, BulkBlockType_DrumVoiceKey, 0x48},
        {BulkTable::Holder_Multi, {0x39, 0x41, 0x00}, BulkBlockType_MultiPartAd, 1},
        {BulkTable::Holder_FileDump, {0x0C, 0x0B, 0x7F}, BulkBlockType_FileDumpUserVoice, 1},
        {BulkTable::Holder_FileDump,
         {0x0C, 0x1F, 0x00},
         BulkBlockType_FileDumpMultiMixingVoice,
         15},
        {BulkTable::Holder_Favorite, {0x71, 0x21, 0x00}, BulkBlockType_FavoriteGmDrum, 12},
        {BulkTable::Holder_Header, {0x0E, 0x0C, 0x7F}, BulkBlockType_HeaderUserVoice, 2},
        {BulkTable::Holder_Footer, {0x0F, 0x28, 0x1F}, BulkBlockType_HeaderUserDrum + 12, 0},
    };
    for (const Row& row : rows) {
        // Asking a holder directly needs no open run: the voice rows 42 05 00 and 47 48 00 are
        // found here although no header came before them.
        const BulkBlock* block = table().getBulkBlockFromHolder(
            row.holder, Address(row.address[0], row.address[1], row.address[2]));
        // Stops the test before a null block is dereferenced. The mid byte is cast to int because
        // a std::uint8_t would be printed as a character.
        ASSERT_NE(block, nullptr) << int(row.address[1]);
        EXPECT_EQ(block->getBulkBlockType(), row.type);
        EXPECT_EQ(block->getBulkBlockTypeIndex(), row.index);
    }
    // The low byte of an address ends at 0x7F, as in the row 0E 0C 7F above. One step further must
    // find nothing instead of running on into another block.
    EXPECT_EQ(table().getBulkBlockFromHolder(BulkTable::Holder_Header, Address(0x0E, 0x0A, 0x80)),
              nullptr);
}

TEST_F(BulkTableTest, VoiceBlocksPassOnlyInsideARunOfTheirVoiceType) {
    // With no header received, even an address that the normal voice holder has is refused.
    EXPECT_EQ(lookUp(0x40, 0x00, 0x00), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_None);

    ASSERT_NE(lookUp(0x0E, 0x0A, 0x05), nullptr);
    const BulkBlock* common = lookUp(0x40, 0x00, 0x00);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->getBulkBlockType(), BulkBlockType_NormalVoiceCommon);
    // An address the family does not have keeps the run.
    EXPECT_EQ(lookUp(0x40, 0x05, 0x00), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_HeaderUserVoice);
    // A drum block ends it.
    EXPECT_EQ(lookUp(0x47, 0x00, 0x00), nullptr);
    // The same address passed a few lines up. That it is refused now shows the drum block was not
    // merely rejected but closed the run.
    EXPECT_EQ(lookUp(0x40, 0x00, 0x00), nullptr);

    // The voice of a part follows the bank the part plays from.
    playFrom(3, 63, 32);
    // Mid byte 0x30 is the header of a part's voice, and its low byte is the part: 3, just set to
    // a drum bank. The run therefore takes 47 10 00 and is ended by the normal block 40 00 00.
    ASSERT_NE(lookUp(0x0E, 0x30, 0x03), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getMixPartBankType(), MixPartBankType_Drum);
    EXPECT_NE(lookUp(0x47, 0x10, 0x00), nullptr);
    EXPECT_EQ(lookUp(0x40, 0x00, 0x00), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_None);

    ASSERT_NE(lookUp(0x0E, 0x5F, 0x00), nullptr);
    // Within a multi run, too, an unlisted address of the family is refused without ending the
    // run, so 38 0F 00 still passes afterwards.
    EXPECT_EQ(lookUp(0x36, 0x05, 0x00), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_HeaderMulti);
    EXPECT_NE(lookUp(0x38, 0x0F, 0x00), nullptr);
}

TEST_F(BulkTableTest, AFooterClosesOnlyItsOwnHeadersRun) {
    ASSERT_NE(lookUp(0x0E, 0x0A, 0x05), nullptr);
    // The low byte differs from the open header's, 6 against 5. The footer is refused and the run
    // is closed as well, so the matching footer that follows comes too late.
    EXPECT_EQ(lookUp(0x0F, 0x0A, 0x06), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_None);
    EXPECT_EQ(lookUp(0x0F, 0x0A, 0x05), nullptr) << "no run is open any more";

    ASSERT_NE(lookUp(0x0E, 0x0A, 0x05), nullptr);
    const BulkBlock* footer = lookUp(0x0F, 0x0A, 0x05);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->getBulkBlockType(), BulkBlockType_HeaderUserVoice + 12u);

    // The part changed its bank during the run.
    playFrom(2, 63, 32);
    ASSERT_NE(lookUp(0x0E, 0x30, 0x02), nullptr);
    // The header opened the run while part 2 played from a drum bank; bank 63/1 is a normal one.
    // The footer is refused although its address matches, because the kind of voice is no longer
    // the one the run began with.
    playFrom(2, 63, 1);
    EXPECT_EQ(lookUp(0x0F, 0x30, 0x02), nullptr);
}

// A run is whole when every block of its holder arrived, in whatever order; the part's run
// counts the blocks of the holder of the bank the part plays from.
TEST_F(BulkTableTest, AFooterTellsWhetherEveryBlockOfItsRunArrived) {
    const auto blocksOf = [&](BulkTable::Holder holder) {
        std::vector<Address> out;
        for (const BulkBlock& block : table().holder(holder))
            out.push_back(block.getAddress());
        return out;
    };
    const std::vector<Address> normal = blocksOf(BulkTable::Holder_NormalVoice);
    const std::vector<Address> drum = blocksOf(BulkTable::Holder_DrumVoice);
    const std::vector<Address> multiBlocks = blocksOf(BulkTable::Holder_Multi);
    std::vector<Address> reversed(normal.rbegin(), normal.rend());
    std::vector<Address> oneLost = normal;
    oneLost.erase(oneLost.begin() + 10);
    std::vector<Address> oneTwice = normal;
    // Keeps the number of blocks at that of a full run while block 4 is missing and block 3 comes
    // twice. Counting arrivals alone would take this for a whole run.
    oneTwice[4] = oneTwice[3];
    std::vector<Address> drumLastLost = drum;
    drumLastLost.pop_back();
    struct Run {
        const char* what;
        Address header;
        std::vector<Address> blocks;
        bool whole;
    };
    // Fixes the kinds of voice that the part rows below rely on: part 3 plays a drum voice, part 4
    // a normal one. Both must be set before their headers are looked up.
    playFrom(3, 63, 32);
    playFrom(4, 63, 1);
    const Run runs[] = {
        {"a stored voice, every block", Address(0x0E, 0x0A, 0x05), normal, true},
        {"a stored voice, backwards", Address(0x0E, 0x0A, 0x05), reversed, true},
        {"a stored voice, a block lost", Address(0x0E, 0x0A, 0x05), oneLost, false},
        {"a stored voice, a block twice", Address(0x0E, 0x0A, 0x05), oneTwice, false},
        {"a drum part's voice, every block", Address(0x0E, 0x30, 0x03), drum, true},
        {"a drum part's voice, the last key lost", Address(0x0E, 0x30, 0x03), drumLastLost, false},
        {"a normal part's voice, every block", Address(0x0E, 0x30, 0x04), normal, true},
        {"the multi, every block", Address(0x0E, 0x5F, 0x00), multiBlocks, true},
        {"the multi, nothing but its header", Address(0x0E, 0x5F, 0x00), {}, false},
    };
    // The runs share one table, so each header has to start the tally afresh. The last row depends
    // on it: the multi run before it was whole, yet a header followed directly by its footer must
    // not count as whole.
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        ASSERT_NE(table().getBulkBlockForBulkDump(run.header), nullptr);
        for (const Address& block : run.blocks)
            EXPECT_NE(table().getBulkBlockForBulkDump(block), nullptr);
        // A footer's address is its header's with 0F as the high byte. It is answered even when
        // blocks are lost; only isLastRunWhole() tells the difference.
        EXPECT_NE(lookUp(0x0F, run.header.getMidAddress(), run.header.getLoAddress()), nullptr);
        EXPECT_EQ(table().isLastRunWhole(), run.whole);
    }
    // A footer that closes no run tells of no whole run.
    EXPECT_EQ(lookUp(0x0F, 0x0A, 0x05), nullptr);
    EXPECT_FALSE(table().isLastRunWhole());
}

TEST_F(BulkTableTest, ARequestAnswersWithAWholeRunOrOneBlock) {
    BulkBlockHolder blocks;
    ASSERT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x0E, 0x5F, 0x00), blocks), 0);
    // The expected order is header, the six common blocks, sixteen parts at 37, sixteen at 38, the
    // block 39 41 00 and the footer: the 39 blocks of the multi holder plus two.
    std::vector<std::array<std::uint8_t, 3>> multi = {
        {0x0E, 0x5F, 0x00}, {0x36, 0x00, 0x00}, {0x36, 0x01, 0x00}, {0x36, 0x02, 0x00},
        {0x36, 0x10, 0x00}, {0x36, 0x11, 0x00}, {0x36, 0x30, 0x00}};
    for (std::uint8_t p = 0; p < 16; ++p) {
        multi.push_back({0x37, p, 0x00});
    }
    for (std::uint8_t p = 0; p < 16; ++p) {
        multi.push_back({0x38, p, 0x00});
    }
    multi.push_back({0x39, 0x41, 0x00});
    multi.push_back({0x0F, 0x5F, 0x00});
    EXPECT_EQ(addressesOf(blocks), multi);
    // Answering a request leaves the receiving side alone: the header at the front of the answer
    // opens no run.
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_None);

    ASSERT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x0E, 0x0F, 0x00), blocks), 0);
    // The 24 normal voice blocks with header and footer. The same holder is passed again and its
    // earlier content is replaced, not added to. The drum request below gives 81 + 2 = 83.
    EXPECT_EQ(blocks.size(), 26u);
    EXPECT_EQ(addressesOf(blocks)[9], (std::array<std::uint8_t, 3>{0x41, 0x00, 0x00}));
    EXPECT_EQ(addressesOf(blocks)[10], (std::array<std::uint8_t, 3>{0x42, 0x00, 0x00}));
    ASSERT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x0E, 0x28, 0x1F), blocks), 0);
    EXPECT_EQ(blocks.size(), 83u);

    // A system block belongs to no run, so it is answered alone, without header or footer.
    ASSERT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x00, 0x00, 0x00), blocks), 0);
    EXPECT_EQ(addressesOf(blocks), (std::vector<std::array<std::uint8_t, 3>>{{0, 0, 0}}));
    // A voice block cannot be requested by itself. The failure also empties the holder, so nothing
    // of the previous answer remains to be sent.
    EXPECT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x40, 0x00, 0x00), blocks), -1);
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x66, 0x00, 0x00), blocks), -1);
}

TEST_F(BulkTableTest, APartOutsideTheVoiceBanksHasNoVoiceToSendOrReceive) {
    playFrom(4, 63, 11);
    EXPECT_EQ(table().getMixPartBankType(4), MixPartBankType_None);
    // Parts count from 0 to 15, so 16 is the first number past the end and gets no bank type.
    EXPECT_EQ(table().getMixPartBankType(16), MixPartBankType_None);
    // The header is still accepted and opens a run, but with no bank type there is no holder to
    // match, so voice blocks are refused. A request for the same address fails with -1.
    ASSERT_NE(lookUp(0x0E, 0x30, 0x04), nullptr);
    EXPECT_EQ(table().getCurrentHeader().getBlockType(), BulkBlockType_HeaderPartVoice);
    EXPECT_EQ(lookUp(0x40, 0x00, 0x00), nullptr);
    BulkBlockHolder blocks;
    EXPECT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x0E, 0x30, 0x04), blocks), -1);

    playFrom(4, 63, 60);
    EXPECT_EQ(table().getMixPartBankType(4), MixPartBankType_Mixing);
    ASSERT_EQ(table().getBulkBlockHolderForBulkReq(Address(0x0E, 0x30, 0x04), blocks), 0);
    // A mixing voice is answered with as many blocks as a normal one, 24 + 2, not the 83 of a drum
    // voice.
    EXPECT_EQ(blocks.size(), 26u);
}

} // namespace
