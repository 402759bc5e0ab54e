/*
 * Checks which values the system parameters accept, how they are named and how many there are,
 * first through a running model and then on the raw table rows. The fixture's tests write to a
 * block, read the stored value back and ask the block's spec for names and conversions. Two
 * behaviours are kept apart throughout: a parameter with a value list refuses a value that is not
 * listed, while one with a plain range clamps it. The tests of the second suite need no model and
 * compare each row's count, range and names with one another.
 */
#include "cma/model/system/SystemParamSpecTables.h"
#include "cma/tests/support/SpecDigest.h"
#include "cma/tests/support/SystemModelFixture.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <gtest/gtest.h>

#include <span>

using namespace CMA_vst_rack_qx;
using cma_test::storedValue;
using ModelSrv_vst_rack_qx::StringFormat_Void;
using ModelSrv_vst_rack_qx::StringFormat_WithUnit;

namespace {

class SystemParamSpecListsTest : public ::testing::Test {
protected:
    // One step of inc or dec from a stored value; answers the stored result.
    template <class Block>
    unsigned char step(Block& block, unsigned int index, unsigned char from, bool up) {
        // The start value goes through the same checks as any write, so it must be one the
        // parameter accepts. A refused value would leave the old one in place and the step would
        // begin there.
        block.set(from, index, false);
        if (up)
            block.inc(index, false);
        else
            block.dec(index, false);
        return storedValue(block, index);
    }

    EvtSrv_vst_rack_qx::EventPortManager manager;
    // The model is given the manager's address, so the manager is declared first: it is built
    // before the model and destroyed after it.
    cma_test::ServedSystemModel model{&manager, {0, 3, 8, 3}};
};

TEST_F(SystemParamSpecListsTest, BasicChannelsTakeOnlyTheirListedChannels) {
    auto& block = model.system().param8;
    auto* spec = block.getSpec();
    const unsigned int receive = SystemParam8SpecInterface::BasicReceiveChannelIndex;
    const unsigned int transmit = SystemParam8SpecInterface::BasicTransmitChannelIndex;

    // This counts list positions, not the span of the values: the list reaches up to 127 but has
    // only 18 entries.
    EXPECT_EQ(spec->sum(receive), 18u);
    EXPECT_STREQ(spec->nameFromValue(receive, 255, StringFormat_Void, 16), "omni");
    EXPECT_STREQ(spec->nameFromValue(receive, 255, StringFormat_Void, 127), "off");
    // A step goes to the neighbouring list entry, not to the next number, so 16 leads to 127. At
    // the end of the list a further step changes nothing.
    EXPECT_EQ(step(block, receive, 16, true), 127); // omni steps to off
    EXPECT_EQ(step(block, receive, 127, true), 127);
    EXPECT_EQ(step(block, receive, 127, false), 16);
    // Storing 3 first tells a refusal from clamping: after the write of 50 the block must still
    // hold 3, not some nearby listed value.
    block.set(3, receive, false);
    block.set(50, receive, false); // not a channel: refused, the stored value stays
    EXPECT_EQ(storedValue(block, receive), 3);

    EXPECT_EQ(spec->sum(transmit), 17u);
    EXPECT_STREQ(spec->nameFromValue(transmit, 255, StringFormat_Void, 15), "16");
    EXPECT_STREQ(spec->nameFromValue(transmit, 255, StringFormat_Void, 127), "off");
    // Position and value part company at the end of the list: position 16 holds the value 127.
    // Both directions are checked, since a stored value must survive the way there and back.
    EXPECT_EQ(spec->indexFromValue(transmit, 127), 16u);
    EXPECT_EQ(spec->valueFromIndex(transmit, 16), 127);
    unsigned char value = 0;
    EXPECT_TRUE(spec->valueFromName(transmit, 255, StringFormat_Void, "off", &value));
    EXPECT_EQ(value, 127);
    // Nothing was written to this parameter earlier in the test, so the 0 read back is the value
    // the new model started with.
    block.set(16, transmit, false); // omni is a receive channel only
    EXPECT_EQ(storedValue(block, transmit), 0);

    // Every other index keeps its plain range: clamped, not refused.
    block.set(200, 27, false);
    EXPECT_EQ(storedValue(block, 27), 95);
}

TEST_F(SystemParamSpecListsTest, MasterNoteShiftIsNamedWithOrWithoutUnit) {
    auto* spec = model.system().param8.getSpec();
    const unsigned int shift = SystemParam8SpecInterface::MasterNoteShiftIndex;
    // The shift is stored around a centre of 64: 40 reads as 40 - 64 = -24 and 88 as 88 - 64 =
    // +24. The unit is part of the name itself, so both formats give the same text.
    for (unsigned char format : {StringFormat_Void, StringFormat_WithUnit}) {
        EXPECT_STREQ(spec->nameFromValue(shift, 255, format, 64), "+0semi");
        EXPECT_STREQ(spec->nameFromValue(shift, 255, format, 40), "-24semi");
        EXPECT_STREQ(spec->nameFromValue(shift, 255, format, 88), "+24semi");
    }
    // Counting from 40 as position 0, the value 88 is position 48. Position 49 is one past it and
    // must give an empty string, not a null pointer.
    EXPECT_STREQ(spec->nameFromIndex(shift, 255, StringFormat_WithUnit, 49), "");
}

TEST_F(SystemParamSpecListsTest, OutputSelectFollowsTheAudioInputPart) {
    const unsigned int out = SystemAudioInputPartParam8SpecInterface::OutputSelectIndex;
    // Each part has its own set of outputs. Part 2 has no gaps, as 0 to 112 makes 113 values; part
    // 0 reaches the same maximum with only 26 entries, and part 1 ends at 79 and so refuses 112.
    struct Case {
        unsigned int part;
        unsigned int sum;
        unsigned char maximum;
        bool accepts112;
    } const cases[] = {{0, 26, 112, true}, {1, 25, 79, false}, {2, 113, 112, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        auto& block = model.audioInputPart(c.part)->param8;
        auto* spec = block.getSpec();
        EXPECT_EQ(spec->sum(out), c.sum);
        EXPECT_EQ(spec->maximum(out), c.maximum);
        // Writing 0 first gives a refused 112 a known value to leave behind.
        block.set(0, out, false);
        block.set(112, out, false);
        EXPECT_EQ(storedValue(block, out), c.accepts112 ? 112 : 0);
    }

    auto& hBus = model.audioInputPart(1)->param8;
    // The list jumps from 15 to 64, so a step must cross that gap in both directions and stop at 0
    // and 79.
    EXPECT_EQ(step(hBus, out, 15, true), 64);
    EXPECT_EQ(step(hBus, out, 79, true), 79);
    EXPECT_EQ(step(hBus, out, 64, false), 15);
    EXPECT_EQ(step(hBus, out, 0, false), 0);
    // The step just before left 0 in the block, and the refused write must not disturb it.
    hBus.set(40, out, false); // between the lists' values: refused
    EXPECT_EQ(storedValue(hBus, out), 0);
    auto* spec = hBus.getSpec();
    EXPECT_STREQ(spec->nameFromValue(out, 255, StringFormat_Void, 8), "asL&R");
    EXPECT_STREQ(spec->nameFromValue(out, 255, StringFormat_Void, 64), "asL");
    EXPECT_STREQ(spec->nameFromValue(out, 255, StringFormat_Void, 79), "m14");
    EXPECT_STREQ(model.audioInputPart(0)->param8.getSpec()->nameFromValue(out, 255, 0, 112),
                 "ins L");
    // The other parameters of the block keep their ranges.
    hBus.set(0, 2, false);
    EXPECT_EQ(storedValue(hBus, 2), 1); // "Pan" clamps to its minimum
}

// A table together with the label shown in failure messages and the rows excused from the name
// count. The span only views the rows, so the table must outlive it.
template <typename T> struct NamedSpec {
    const char* what;
    std::span<const ParamSpecEntry<T>> rows;
    int listedIndex; // named by list position instead of by value; -1 for none
    int secondListedIndex;
};

// The rows' counts follow their ranges, initial values lie in them, and a value-name table
// names every value (listed parameters are named by position and are checked above).
template <typename T> void expectConsistentRows(const NamedSpec<T>& spec) {
    for (unsigned int i = 0; i < spec.rows.size(); ++i) {
        const auto& row = spec.rows[i];
        SCOPED_TRACE(std::string(spec.what) + " " + row.name);
        // Listed rows are not excused here: their own count must follow the range too, for example
        // 128 for 0 to 127.
        EXPECT_EQ(row.sum, static_cast<unsigned int>(row.maximum) - row.minimum + 1);
        EXPECT_LE(row.minimum, row.initial);
        EXPECT_LE(row.initial, row.maximum);
        // Names are looked up by value, so a maximum of 127 needs at least 128 names even if the
        // minimum is above 0. The index is cast to int so that -1 matches no row.
        if (row.names.exists() && static_cast<int>(i) != spec.listedIndex &&
            static_cast<int>(i) != spec.secondListedIndex)
            EXPECT_GT(row.names.count, static_cast<unsigned int>(row.maximum));
    }
}

// The system table against its rows as the documentation lists them (digest of every row).
TEST(SystemParamSpecTablesTest, SystemTableHoldsTheDocumentedRows) {
    // The digest is told to cover 48 rows, so the size is checked separately; otherwise rows added
    // at the end would go unnoticed.
    EXPECT_EQ(std::size(systemParam8Spec), 48u);
    EXPECT_EQ(krqx::test::digestOfSpec(systemParam8Spec, 48), 0x9A78B85E49528857ull);
}

TEST(SystemParamSpecTablesTest, RowsAreConsistent) {
    expectConsistentRows(NamedSpec<unsigned char>{"system", systemParam8Spec, 4, 5});
    expectConsistentRows(NamedSpec<unsigned short>{"system16", systemParam16Spec, -1, -1});
    expectConsistentRows(NamedSpec<unsigned char>{"audio", systemAudioInputPartParam8Spec, 6, -1});
    expectConsistentRows(NamedSpec<unsigned char>{"tuning", systemMicroTuningParam8Spec, -1, -1});
    expectConsistentRows(NamedSpec<unsigned char>{"sequencer", systemSeqParam8Spec, -1, -1});
    expectConsistentRows(NamedSpec<unsigned char>{"quick", systemQuickSetupParam8Spec, -1, -1});
    // Listed parameters: every listed position has a name.
    EXPECT_GE(systemParam8Spec[4].names.count, sizeofSystemBasicReceiveChannelValueTable);
    // The rows excused from the count by value are held to their list's length instead, because
    // their names are read by position.
    EXPECT_GE(systemParam8Spec[5].names.count, sizeofSystemKeyboardTransmitChannelValueTable);
    EXPECT_GE(systemAudioInputPartParam8Spec[6].names.count,
              sizeofSystemADPartOutputSelectValueTable);
}

} // namespace
