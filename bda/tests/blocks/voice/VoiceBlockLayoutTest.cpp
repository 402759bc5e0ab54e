// The voice blocks' layout tables, checked against sources written apart from them: the parameter
// blocks' own names (every row names the parameter at its index) and the addresses of the
// instrument's parameter changes (a parameter sits in its block at the low byte of its address,
// as wide as its change's data).
#include "bda/blocks/voice/VoiceBlockRows.h"
#include "bda/blocks/voice/VoiceBlocks.h"
#include "bda/executers/SharedRunRows.h"
#include "bda/table/BulkBlockType.h"
#include "bda/tests/support/BulkDumpFixture.h"
#include "bda/tests/support/LayoutValues.h"

#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/send/addresses/ArpeggioSysExTables.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"

#include <cstring>
#include <span>

namespace {

using namespace BDA_vst_rack_qx;
using namespace CMA_vst_rack_qx;

// Where a leaf's parameters are sent: one address (or null) and one data size per index.
struct Addresses {
    // The locator doubles as the key: EveryRowSitsWhereItsParameterChangeBegins matches an entry
    // to a row by comparing these pointers, without calling them.
    LeafLocator locate;
    // The pointers are borrowed from the sysEx tables. A null entry marks an index whose row the
    // comparison passes over.
    const unsigned char* const* address;
    const unsigned char* size;
    std::size_t count;
};
// Taking both arrays by reference keeps the length a plain pointer would lose. Both must have the
// same N, so an address table paired with a size table of another length does not compile.
template <std::size_t N>
Addresses addressesOf(LeafLocator locate, const unsigned char* const (&address)[N],
                      const unsigned char (&size)[N]) {
    return {locate, address, size, N};
}

const Addresses normalVoiceAddresses[] = {
    addressesOf(&voiceCommon8, sysExNormalVoiceCommonParam8Table, sysExSpecVoiceCommonParam8Table),
    addressesOf(&voiceInsertion8, sysExNormalVoiceInsParam8Table, sysExSpecInsParam8Table),
    addressesOf(&partEq8, sysExNormalVoicePartEqParam8Table, sysExSpecMultiPartEqParam8Table),
    addressesOf(&reverb8, sysExNormalVoiceEffectReverbParam8Table,
                sysExSpecEffectReverbParam8Table),
    addressesOf(&chorus8, sysExNormalVoiceEffectChorusParam8Table,
                sysExSpecEffectChorusParam8Table),
    addressesOf(&arpCommon8, sysExNormalVoiceArpCommonParam8Table, sysExSpecArpCommonParam8Table),
    addressesOf(&arpCommon16, sysExNormalVoiceArpCommonParam16Table,
                sysExSpecArpCommonParam16Table),
    addressesOf(&arpPart8, sysExNormalVoiceArpPartParam8Table, sysExSpecArpPartParam8Table),
    addressesOf(&arpPart16, sysExNormalVoiceArpPartParam16Table, sysExSpecArpPartParam16Table),
    addressesOf(&audition8, sysExNormalVoiceAuditionParam8Table, sysExSpecVoiceAuditionParam8Table),
    addressesOf(&audition16, sysExNormalVoiceAuditionParam16Table,
                sysExSpecVoiceAuditionParam16Table),
    addressesOf(&element8, sysExNormalVoiceElementParam8Table, sysExSpecVoiceElementParam8Table),
    addressesOf(&element16, sysExNormalVoiceElementParam16Table, sysExSpecVoiceElementParam16Table),
};
// The size tables are the ones the normal voice uses, since only the addresses differ. Reverb,
// chorus, arpeggio and audition locators have no entry here, so a drum row with one of them would
// be skipped and not compared.
const Addresses drumVoiceAddresses[] = {
    addressesOf(&voiceCommon8, sysExDrumVoiceCommonParam8Table, sysExSpecVoiceCommonParam8Table),
    addressesOf(&voiceInsertion8, sysExDrumVoiceInsParam8Table, sysExSpecInsParam8Table),
    addressesOf(&partEq8, sysExDrumVoicePartEqParam8Table, sysExSpecMultiPartEqParam8Table),
    addressesOf(&element8, sysExDrumVoiceElementParam8Table, sysExSpecVoiceElementParam8Table),
    addressesOf(&element16, sysExDrumVoiceElementParam16Table, sysExSpecVoiceElementParam16Table),
};

// One run of rows with the first two address bytes its parameter changes must carry. The third
// address byte is not stored, because each row's own offset is what it is checked against.
struct Table {
    const char* name;
    std::span<const LayoutRow> rows;
    std::uint8_t high;
    std::uint8_t mid;
    bool drum;
};
// Two runs may share one block, as the controller sets and the LFO do at 0x40 0x06, so their
// offsets count from the block's start and not from the run's. The controller sets are listed
// twice because the drum voice sends the same rows from 0x46 0x08.
const Table tables[] = {
    {"voice common", voiceCommonHeadRows, 0x40, 0x00, false},
    {"normal voice tail", voiceCommonNormalTailRows, 0x40, 0x00, false},
    {"drum voice tail", voiceCommonDrumTailRows, 0x46, 0x00, true},
    {"reverb", reverbRows, 0x40, 0x01, false},
    {"chorus", chorusRows, 0x40, 0x02, false},
    {"controller sets", controllerSetRows, 0x40, 0x06, false},
    {"drum controller sets", controllerSetRows, 0x46, 0x08, true},
    {"LFO", controllerLfoRows, 0x40, 0x06, false},
    {"arpeggio", arpeggioRows, 0x40, 0x30, false},
    {"audition", auditionRows, 0x40, 0x07, false},
    {"element oscillator", elementOscRows, 0x41, 0x00, false},
    {"element filter", elementFilterRows, 0x42, 0x00, false},
    {"drum key", drumKeyRows, 0x47, 0x00, true},
};

class VoiceBlockLayoutTest : public bda_test::BulkDumpTest {
protected:
    // The leaves of the live voice of part 0 (normal) or part 1 (drum).
    BlockScope scope(bool drum) {
        // The drum leaves need a voice of drum type, so part 1 is turned into one before its
        // pointer goes into the scope. Part 0 is used as the fixture leaves it.
        if (drum) {
            voice(1).initialize(VoiceParameterModel::VoiceType_Drum, false);
        }
        BlockScope s;
        s.tools = &tools();
        s.type = BulkBlockType_NormalVoiceInsA;
        s.voicePart = drum ? 1 : 0;
        s.voice = &voice(s.voicePart);
        s.multi = &multi();
        s.arpeggio = &arpeggio();
        return s;
    }
};

// The width of a row in the block, as the parameter change's data covers it.
unsigned int widthOf(const LayoutRow& row) {
    // The argument goes in beside the encoding because its meaning depends on it: the rows pinned
    // below hold 20 for a Name but 1 for a Constant.
    return encodingWidth(row.encoding, row.arg);
}

TEST_F(VoiceBlockLayoutTest, EveryRowNamesTheParameterAtItsIndexAndFitsItsBytes) {
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        bda_test::expectRowsNameTheirParameters(table.rows, scope(table.drum));
    }
}

TEST_F(VoiceBlockLayoutTest, EveryRowSitsWhereItsParameterChangeBegins) {
    unsigned int compared = 0;
    for (const Table& table : tables) {
        // Naming the span type on one side makes the other array convert to it. Without that the
        // two arrays, 13 and 5 entries long, would both decay to pointers and lose their lengths.
        std::span<const Addresses> book =
            table.drum ? std::span<const Addresses>(drumVoiceAddresses) : normalVoiceAddresses;
        for (const LayoutRow& row : table.rows) {
            const Addresses* found = nullptr;
            for (const Addresses& a : book) {
                // The scan runs to the end and keeps the last match, which is the sole one as long
                // as a locator is listed once per book. A constant row's null locator matches
                // nothing and leaves found null.
                found = a.locate == row.locate ? &a : found;
            }
            // The order matters: the entry must exist and the index lie inside its table before
            // the address is read. Rows skipped here do not count as compared.
            if (found == nullptr || row.index >= found->count ||
                found->address[row.index] == nullptr) {
                continue;
            }
            SCOPED_TRACE(std::string(table.name) + ": " + row.name);
            const unsigned char* address = found->address[row.index];
            EXPECT_EQ(address[0], table.high);
            EXPECT_EQ(address[1], table.mid);
            // An on/off bit sits in the last byte of its change's data.
            const unsigned int size = found->size[row.index];
            // A bit row is placed by the last data byte, and its width is not compared. At offset
            // 26, a change with two data bytes must begin at low byte 25, and one with a single
            // byte at 26.
            if (row.encoding == Encoding::Bit) {
                EXPECT_EQ(address[2] + size - 1, row.offset);
            } else {
                EXPECT_EQ(address[2], row.offset);
                EXPECT_EQ(size, widthOf(row));
            }
            // Counted only after the skips above, so a locator missing from a book lowers the
            // total that is checked after the loop.
            ++compared;
        }
    }
    // The parameter changes reach nearly every row: the check is not vacuous.
    EXPECT_GT(compared, 300u);

    // The effect run: the preset and the sixteen parameters, as insertion A sends them.
    for (const LayoutRow& row : effectRunRows) {
        // Indices 4 to 20 are the 17 compared here, out of the run's 19 rows. The run is not in
        // the tables above, so no high or mid byte is expected, just the low byte and the width.
        if (row.index < 4) {
            continue;
        }
        const unsigned char* address = sysExNormalVoiceInsAParam16Table[row.index];
        // Fatal, unlike the checks around it, because the next line reads through the pointer.
        ASSERT_NE(address, nullptr) << row.name;
        EXPECT_EQ(address[2], row.offset) << row.name;
        EXPECT_EQ(sysExSpecMultiInsAParam16Table[row.index], widthOf(row)) << row.name;
    }
}

TEST_F(VoiceBlockLayoutTest, TablesHoldTheRowsOfTheLayouts) {
    struct Count {
        std::span<const LayoutRow> rows;
        std::size_t count;
    };
    // The other tests loop over whatever rows a table has, so a row that was dropped would go
    // unnoticed there. These counts, written by hand, must change together with the tables.
    const Count counts[] = {
        {voiceCommonHeadRows, 31},
        {voiceCommonNormalTailRows, 14},
        {voiceCommonDrumTailRows, 7},
        {reverbRows, 3},
        {chorusRows, 4},
        {insertionRows, 1},
        {controllerSetRows, 18},
        {controllerLfoRows, 36},
        {arpeggioRows, 41},
        {auditionRows, 3},
        {elementOscRows, 84},
        {elementFilterRows, 53},
        {drumKeyRows, 32},
        {effectRunRows, 19},
        {partAdRunRows, 7},
        {meqRunRows, 17},
    };
    for (const Count& c : counts) {
        EXPECT_EQ(c.rows.size(), c.count) << c.rows.front().name;
    }
    struct Expected {
        // A reference to the table's own row, so the name in the trace and the values compared are
        // those of the table.
        const LayoutRow& row;
        std::uint16_t offset;
        Encoding encoding;
        std::uint8_t arg;
        LeafLocator locate;
        std::uint16_t index;
    };
    // Several picks are the last row of their table, such as 13 of 14 in the normal tail or 40 of
    // 41 in the arpeggio, so a shift anywhere before them shows in the offset. The normal tail
    // ends at 78, which agrees with VoiceBulkRoundTripTest, where the common block's bytes from 79
    // on are three zeros.
    const Expected rows[] = {
        {voiceCommonHeadRows[0], 0, Encoding::Name, 20, &voiceName, 0},
        {voiceCommonHeadRows[18], 45, Encoding::Pair8, 0, &partEq8, 0},
        {voiceCommonHeadRows[27], 59, Encoding::Constant, 1, nullptr, 0},
        {voiceCommonNormalTailRows[13], 78, Encoding::Byte, 0, &voiceInsertion8, 0},
        {voiceCommonDrumTailRows[6], 72, Encoding::Byte, 0, &voiceCommon8, 38},
        {controllerSetRows[16], 26, Encoding::Pair8, 0, &voiceCommon8, 55},
        {controllerLfoRows[35], 68, Encoding::Byte, 0, &voiceCommon8, 92},
        {arpeggioRows[1], 1, Encoding::Pair14, 0, &arpCommon16, 0},
        {arpeggioRows[20], 43, Encoding::Byte, 0, &arpPart8, 18},
        {arpeggioRows[40], 77, Encoding::Pair14, 0, &arpPart16, 4},
        {elementOscRows[28], 26, Encoding::Bit, 5, &element8, 27},
        {elementOscRows[31], 28, Encoding::Bit, 2, &element8, 30},
        {elementFilterRows[52], 69, Encoding::Byte, 0, &element8, 135},
        {drumKeyRows[5], 6, Encoding::Pair14, 0, &element16, 0},
        {effectRunRows[18], 33, Encoding::Pair14, 0, nullptr, 20},
        {meqRunRows[7], 8, Encoding::Byte, 0, nullptr, 8},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.row.name);
        EXPECT_EQ(e.row.offset, e.offset);
        EXPECT_EQ(e.row.encoding, e.encoding);
        EXPECT_EQ(e.row.arg, e.arg);
        EXPECT_EQ(e.row.locate, e.locate);
        EXPECT_EQ(e.row.index, e.index);
    }
    // Compares the characters and not the pointers. The two literals tie the names to fixed text,
    // independently of the models' own names.
    EXPECT_STREQ(arpeggioRows[20].name, "Octave Range");
    EXPECT_STREQ(drumKeyRows[31].name, "EQ High Gain");
}

} // namespace
