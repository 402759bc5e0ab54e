/*
 * Steps single parts of a multi through banks and programs and compares the results, the stored
 * voice bytes and the updater calls with literal values. Tests store a start voice with select,
 * call the part, and look at what the call returned or left behind. The tables fix the bank order
 * around the borders and the highest program of several banks. Bank 63/60 closes the list and
 * takes part only when the call includes the last bank, so many cases come in pairs with and
 * without it.
 */
#include "cma/tests/support/MultiModelFixture.h"

using namespace CMA_vst_rack_qx;
using cma_test::MultiModelTest;

namespace {

// The member order matches indexes 0, 1 and 2 of a part's voice block, so stored() can fill it by
// position and the tables can use plain braces.
struct Voice {
    unsigned char msb, lsb, program;
    bool operator==(const Voice&) const = default;
};

// The casts make failure messages show numbers; an unsigned char would be streamed as a character.
std::ostream& operator<<(std::ostream& out, const Voice& v) {
    return out << int(v.msb) << "/" << int(v.lsb) << " " << int(v.program);
}

} // namespace

class MultiPartStepping : public MultiModelTest {
protected:
    Voice stored(unsigned int p) {
        return {valueOf(part(p).voice, 0), valueOf(part(p).voice, 1), valueOf(part(p).voice, 2)};
    }
    void select(unsigned int p, Voice v) { selectVoice(p, v.msb, v.lsb, v.program); }
};

// The part's own bank replaces one that is not accepted. With 63/3 stored, 63/60 program 100
// becomes 63/3 program 100 without the last bank, but 63/60 program 15 with it, because that bank
// ends at 15. An unlisted own bank, 5/5, is still used, and the program then falls to 0.
TEST_F(MultiPartStepping, CorrectsBankAndProgramWithoutWriting) {
    struct Case {
        Voice own, in;
        bool withLast;
        Voice out;
    };
    const Case cases[] = {
        {{63, 0, 0}, {127, 0, 5}, false, {127, 0, 0}},
        {{63, 3, 0}, {63, 60, 100}, false, {63, 3, 100}},
        {{63, 3, 0}, {63, 60, 100}, true, {63, 60, 15}},
        {{63, 3, 0}, {63, 32, 70}, false, {63, 32, 63}},
        {{63, 3, 0}, {63, 8, 127}, false, {63, 8, 127}},
        {{5, 5, 9}, {1, 1, 9}, false, {5, 5, 0}},
    };
    for (const Case& c : cases) {
        select(2, c.own);
        // Work on a copy, because the call rewrites its arguments and c.in is still needed for the
        // failure message.
        Voice v = c.in;
        EXPECT_TRUE(part(2).correctBankSelAndProgramNum(v.msb, v.lsb, v.program, c.withLast));
        EXPECT_EQ(v, c.out) << c.in;
        EXPECT_EQ(stored(2), c.own);
    }
}

TEST_F(MultiPartStepping, CurrentBankIsFoundAmongTheSearchedBanks) {
    unsigned int count = 0;
    select(1, {63, 60, 0});
    // ~0u means not found. The count is filled in either way: 15 banks without the last one, 16
    // with it, where 63/60 sits at index 15.
    EXPECT_EQ(part(1).currentBankSelectIndx(count, false), ~0u);
    EXPECT_EQ(count, 15u);
    EXPECT_EQ(part(1).currentBankSelectIndx(count, true), 15u);
    EXPECT_EQ(count, 16u);
}

// Going 200 up from 63/0 program 0 uses up that bank's 128 programs and lands on 63/1 program 72.
// Two up from 0/0 program 127 passes the single program of 127/0 and reaches 63/32 program 0.
// Without across, the step stops at the bank's end: 125 plus 5 gives 127 and still counts as a
// change.
TEST_F(MultiPartStepping, ProgramSteps) {
    enum Op { Inc, Dec };
    struct Case {
        Voice from;
        Op op;
        unsigned short step;
        bool withLast, across;
        bool changed;
        Voice to;
    };
    const Case cases[] = {
        {{63, 0, 127}, Inc, 1, false, true, true, {63, 1, 0}},
        {{63, 40, 31}, Inc, 1, false, true, false, {63, 40, 31}},
        {{63, 40, 31}, Inc, 1, true, true, true, {63, 60, 0}},
        {{63, 1, 0}, Dec, 1, false, true, true, {63, 0, 127}},
        {{63, 0, 0}, Dec, 1, false, true, false, {63, 0, 0}},
        {{63, 0, 125}, Inc, 5, false, false, true, {63, 0, 127}},
        {{63, 0, 0}, Inc, 200, false, true, true, {63, 1, 72}},
        {{0, 0, 127}, Inc, 2, false, true, true, {63, 32, 0}},
        {{63, 32, 1}, Dec, 3, false, false, true, {63, 32, 0}},
        {{63, 32, 1}, Dec, 3, false, true, true, {0, 0, 127}},
        {{63, 32, 10}, Dec, 0, false, true, false, {63, 32, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.op == Inc ? " +" : " -") << c.step);
        select(6, c.from);
        // The outputs must hold the current voice even when nothing changes; no row expects all
        // zeros, so a call that left them unfilled would fail.
        Voice chosen{};
        const bool changed =
            c.op == Inc ? part(6).incrementProgramNumber(chosen.msb, chosen.lsb, chosen.program,
                                                         c.step, c.withLast, c.across)
                        : part(6).decrementProgramNumber(chosen.msb, chosen.lsb, chosen.program,
                                                         c.step, c.withLast, c.across);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(chosen, c.to);
        EXPECT_EQ(stored(6), c.to);
    }
}

TEST_F(MultiPartStepping, NothingStepsFromAnUnlistedBank) {
    select(0, {63, 60, 3});
    // Watching starts after the select, so an empty list at the end shows that none of the refused
    // steps wrote anything.
    auto* updater = watch(part(0).voice);
    Voice untouched{1, 2, 3};
    EXPECT_FALSE(part(0).incrementProgramNumber(untouched.msb, untouched.lsb, untouched.program, 1,
                                                false, true));
    EXPECT_FALSE(part(0).decrementProgramNumber(1, false, true));
    EXPECT_FALSE(part(0).incrementBankSelect(false, true));
    EXPECT_FALSE(part(0).decrementBankSelect(false, true));
    EXPECT_EQ(untouched, (Voice{1, 2, 3}));
    EXPECT_TRUE(updater->values.empty());
    EXPECT_EQ(stored(0), (Voice{63, 60, 3}));
}

// limitProgram cuts the kept program to the new bank's range: 63/32 program 60 going up becomes
// 63/40 program 31, or keeps 60 without the limit.
TEST_F(MultiPartStepping, BankSteps) {
    enum Op { Inc, Dec };
    struct Case {
        Voice from;
        Op op;
        bool withLast, limitProgram;
        bool changed;
        Voice to;
    };
    const Case cases[] = {
        {{63, 0, 100}, Inc, false, true, true, {63, 1, 100}},
        {{63, 32, 60}, Inc, false, true, true, {63, 40, 31}},
        {{63, 32, 60}, Inc, false, false, true, {63, 40, 60}},
        {{63, 40, 5}, Inc, false, true, false, {63, 40, 5}},
        {{63, 40, 5}, Inc, true, true, true, {63, 60, 5}},
        {{63, 0, 5}, Dec, false, true, false, {63, 0, 5}},
        {{63, 32, 60}, Dec, false, true, true, {127, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.op == Inc ? " up" : " down"));
        select(11, c.from);
        const bool changed = c.op == Inc ? part(11).incrementBankSelect(c.withLast, c.limitProgram)
                                         : part(11).decrementBankSelect(c.withLast, c.limitProgram);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(stored(11), c.to);
    }
}

// The steps write with force: an unchanged program still reaches the updaters.
TEST_F(MultiPartStepping, StepsWriteForced) {
    select(3, {63, 0, 5});
    auto* updater = watch(part(3).voice);
    ASSERT_TRUE(part(3).incrementBankSelect(false, true));
    ASSERT_EQ(updater->values.size(), 3u);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(updater->values[2], (std::pair<unsigned int, unsigned char>{2, 5}));

    updater->values.clear();
    ASSERT_TRUE(part(3).incrementProgramNumber(1, false, false));
    ASSERT_EQ(updater->values.size(), 3u);
    // Here the bank byte is the unchanged one: 63 arrives again although only the program moves
    // from 5 to 6.
    EXPECT_EQ(updater->values[0], (std::pair<unsigned int, unsigned char>{0, 63}));
    EXPECT_EQ(updater->values[2], (std::pair<unsigned int, unsigned char>{2, 6}));
}
