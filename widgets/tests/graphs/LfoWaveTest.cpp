// The LFO picture's waves: the fixed tables, the user wave from the step values, the samples of
// the cycles (upright edges, one random level per cycle, play once), phase and speed settings.
#include "testsupport/QtTestApplication.h"
#include "widgets/graphs/CCommonLFO.h"
#include "widgets/graphs/LfoWaveTables.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using LfoWaves::Table;

TEST(LfoWaveTablesTest, TheFixedWavesHaveTheirShapes) {
    struct Row {
        int kind, index, value;
    };
    // The picks sit at the turning points. Kinds 4 to 8 are checked on both sides of their falling
    // edge, which comes after 64, 85, 128, 170 and 192 of the 256 entries. Kind 9 is flat from 32
    // to 96 and then falls by 8 per entry, (256 + 256) / 64.
    const Row rows[] = {
        {0, 0, 0},      {0, 1, 4},      {0, 64, 256},   {0, 128, 0},    {0, 192, -256},
        {0, 255, -4},   {1, 128, 256},  {1, 255, 2},    {2, 44, 44},    {2, 45, 46},
        {2, 255, 256},  {3, 255, -256}, {4, 63, 256},   {4, 64, -256},  {5, 84, 256},
        {5, 85, -256},  {6, 127, 256},  {6, 128, -256}, {7, 169, 256},  {7, 170, -256},
        {8, 191, 256},  {8, 192, -256}, {9, 32, 256},   {9, 96, 256},   {9, 97, 248},
        {9, 160, -256}, {9, 224, -256}, {9, 225, -248}, {9, 255, -8},   {10, 0, 25},
        {10, 4, 182},   {11, 0, -177},  {11, 1, 250},   {11, 4, -182},  {13, 128, -256},
        {13, 129, 254}, {13, 255, 2},   {14, 64, -256}, {14, 192, 256}, {14, 255, 4},
    };
    for (const Row& r : rows)
        EXPECT_EQ((*LfoWaves::table(r.kind))[r.index], r.value) << r.kind << "[" << r.index << "]";
    // The random levels stay just inside the full swing of -256 to 256.
    for (int kind : {10, 11})
        for (int v : *LfoWaves::table(kind)) {
            EXPECT_GE(v, -252);
            EXPECT_LE(v, 255);
        }
    // Kinds without a fixed table give a null pointer, so a caller has to check before it
    // dereferences.
    EXPECT_EQ(LfoWaves::table(12), nullptr) << "the user wave is built";
    EXPECT_EQ(LfoWaves::table(15), nullptr);
    EXPECT_EQ(LfoWaves::table(-1), nullptr);
}

class LfoWaveTest : public ::testing::Test {
protected:
    // The expected coordinates depend on this size: centre line at y = 66, right edge at x = 464.
    void SetUp() override { lfo.resize(464, 133); }
    // Runs of equal entries: (first index, length).
    static std::vector<std::pair<int, int>> runs(const Table& t) {
        // The test for i == 0 comes first, so t[-1] is not read and back() is not called on an
        // empty list. Entries 5, 5, 7 would give (0, 2), (2, 1).
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < LfoWaves::kEntries; ++i)
            if (i == 0 || t[i] != t[i - 1])
                r.emplace_back(i, 1);
            else
                ++r.back().second;
        return r;
    }
    // rotatedWave() has to fill both tables before createBasicVirtualGraph() turns them into
    // points.
    QPolygon samples() {
        Table wave{}, after{};
        lfo.rotatedWave(wave, after);
        QPolygon raw;
        lfo.createBasicVirtualGraph(raw, wave, after);
        return raw;
    }
    // The y of a table value on the 133-pixel graph (centre 66).
    static int yOf(int v) { return static_cast<int>(v / 256.0 * -20.0 + 66.5); }

    // Must stay declared before lfo: members are built in this order, and a QWidget needs an
    // existing QApplication.
    QApplication& application = testApplication();
    CCommonLFO lfo;
};

TEST_F(LfoWaveTest, UserValuesAndStepsMakeTheUserTable) {
    // 63 is the centre. From there up a value gives (v - 63) * 4, so 127 gives 256; below it a
    // further 4 is taken off, so 62 gives -8 and 0 gives -256.
    QList<int> values{0, 63, 127, 62, 64, 10, 20};
    lfo.userValues(values);
    EXPECT_EQ(lfo.userWaveValues().mid(0, 5), (QList<int>{-256, 0, 256, -8, 4}));

    // The argument selects a step count and is not the count itself: 0 gives 2, 3 gives 6.
    lfo.userStep(3);
    ASSERT_EQ(lfo.stepCount(), 6);
    Table t{};
    lfo.createUserTable(t);
    const std::vector<std::pair<int, int>> sixSteps{{0, 42},   {42, 42},  {84, 42},
                                                    {126, 42}, {168, 42}, {210, 46}};
    EXPECT_EQ(runs(t), sixSteps) << "five steps of 42 entries and a last of 46";
    EXPECT_EQ(t[0], -256);
    // The last entry belongs to the sixth value, 10, and is -216; the seventh value, 20, lies
    // beyond the six steps.
    EXPECT_EQ(t[255], (10 - 63) * 4 - 4);

    struct SlopeCase {
        int slope;
        bool risingRamps, fallingRamps;
    };
    // Slope 1 ramps the rising steps, 2 the falling ones and 3 both. Entry 21 is the middle of
    // step 0: ramped it is -256 + 128 = -128, otherwise it stays at -256. Entry 84 + 21 is the
    // middle of step 2.
    for (const SlopeCase& c :
         {SlopeCase{1, true, false}, SlopeCase{2, false, true}, SlopeCase{3, true, true}}) {
        SCOPED_TRACE(c.slope);
        lfo.userSlope(c.slope);
        lfo.createUserTable(t);
        // Step 0 rises (-256 to 0), step 2 falls (256 to -8), the last wraps to step 0's value.
        EXPECT_EQ(t[21] != t[0], c.risingRamps);
        EXPECT_EQ(t[21], c.risingRamps ? -256 + 256 * 21 / 42 : -256);
        EXPECT_EQ(t[84 + 21] != 256, c.fallingRamps);
    }
    lfo.userSlope(4);
    lfo.createUserTable(t);
    EXPECT_EQ(runs(t), (std::vector<std::pair<int, int>>{{0, 256}})) << "an unknown slope: flat";
    lfo.userSlope(0);
    lfo.userStep(0);
    EXPECT_EQ(lfo.stepCount(), 2);
    // A selector past the end is held at the largest count, 16 steps.
    lfo.userStep(9);
    EXPECT_EQ(lfo.stepCount(), 16);
}

TEST_F(LfoWaveTest, TheSquaresEdgesStandUpright) {
    lfo.changeWave(6);
    const QPolygon raw = samples();
    // Entries 127 and 128 (256 to -256) share one x; so do the cycle's end and the next start.
    std::map<int, std::vector<int>> ysAt;
    // The heights are kept in drawing order, so each pair below also tells which way the edge
    // runs.
    for (const QPoint& p : raw)
        ysAt[p.x()].push_back(p.y());
    // One entry takes one pixel from x = 2, so entry 127 lies at 129. Entry 128 shares that x,
    // which moves the rest one pixel left and puts entry 255 at 256 instead of 257.
    const int edge = 2 + 127;
    EXPECT_EQ(ysAt[edge], (std::vector<int>{yOf(256), yOf(-256)}));
    EXPECT_EQ(ysAt[edge + 1], (std::vector<int>{yOf(-256)}));
    EXPECT_EQ(ysAt[2 + 254], (std::vector<int>{yOf(-256), yOf(256)}));
    EXPECT_EQ(raw.last().x(), 464);
}

TEST_F(LfoWaveTest, ARandomWaveHoldsOneLevelPerCycle) {
    lfo.changeWave(10);
    lfo.changeInterval(32); // 16 entries per pixel: a cycle in 16 pixels
    const QPolygon raw = samples();
    ASSERT_GT(raw.size(), 20);
    for (int cycle = 0; cycle < 5; ++cycle) {
        const int level = (*LfoWaves::table(10))[cycle];
        // The boundary columns are left out because two cycles' levels can meet there. Cycle 4,
        // for example, has level 182 and must lie at y = 52 for x from 67 to 81.
        for (const QPoint& p : raw)
            if (p.x() > 2 + 16 * cycle && p.x() < 2 + 16 * (cycle + 1))
                EXPECT_EQ(p.y(), yOf(level)) << "cycle " << cycle << " x " << p.x();
    }
}

TEST_F(LfoWaveTest, AWildSpeedIsCappedAndManyRandomCyclesStayOnTheTable) {
    lfo.changeInterval(1 << 30);
    EXPECT_EQ(lfo.interval(), 1024.0f);
    // 512 entries per pixel: two cycles per pixel, more cycles than the table has levels.
    lfo.changeWave(11);
    std::set<int> levels;
    // With so many cycles a level's index must stay within the table; a read outside it would be
    // likely to give a height not in this set.
    for (int v : *LfoWaves::table(11))
        levels.insert(yOf(v));
    const QPolygon raw = samples();
    ASSERT_GT(raw.size(), 300);
    for (const QPoint& p : raw)
        ASSERT_TRUE(levels.count(p.y())) << p.x();
}

TEST_F(LfoWaveTest, PlayingOnceHoldsWhereTheWaveEnds) {
    struct Case {
        int kind, held;
    };
    // The triangle ends where it began (entry 0), the rising saw at its top (entry 255).
    for (const Case& c : {Case{0, 0}, Case{2, 256}}) {
        lfo.changeWave(c.kind);
        lfo.changePlaymode(1);
        const QPolygon raw = samples();
        // Makes sure that there are samples well past the first cycle, or the loop below would
        // check nothing.
        ASSERT_GT(raw.last().x(), 400);
        for (const QPoint& p : raw)
            if (p.x() > 2 + 256)
                ASSERT_EQ(p.y(), yOf(c.held)) << c.kind << " x " << p.x();
        lfo.changePlaymode(0);
        // In repeat mode the last sample falls at another place in the cycle, so the level held
        // above was due to the play mode.
        EXPECT_NE(samples().last().y(), yOf(c.held)) << "repeated, the wave goes on";
    }
}

TEST_F(LfoWaveTest, PhaseWaveKindAndIntervalEdges) {
    lfo.changeWave(0);
    lfo.changePhase(3);
    EXPECT_EQ(lfo.phaseOffset(), 127);
    Table wave{}, after{};
    lfo.rotatedWave(wave, after);
    // Entry i comes from table entry (i + 127) % 256, so the last one wraps round to 126.
    EXPECT_EQ(wave[0], (*LfoWaves::table(0))[127]) << "every cycle starts half-way";
    EXPECT_EQ(wave[255], (*LfoWaves::table(0))[126]);
    // A phase setting outside the known ones means no offset.
    lfo.changePhase(9);
    EXPECT_EQ(lfo.phaseOffset(), 0);

    lfo.changeWave(15);
    for (const QPoint& p : samples())
        ASSERT_EQ(p.y(), 66) << "no wave: the centre line";
    // The interval sets how many entries a pixel advances; at 0 the wave would not move on, so no
    // samples are made.
    lfo.changeInterval(0);
    EXPECT_TRUE(samples().isEmpty()) << "interval 0: the guide lines only";
}

TEST_F(LfoWaveTest, UnboundTimesKeepTheFourHandles) {
    // An unbound hold time has no maximum to be at: the fade-out handle stays.
    lfo.setNamedAddress(QStringLiteral("a;b;c;d"));
    // Sends the polish event that a widget otherwise gets when it is first shown.
    lfo.ensurePolished();
    EXPECT_EQ(lfo.handles(), CCommonLFO::k4Handle);
    EXPECT_EQ(lfo.points().size(), 4u);
}

TEST_F(LfoWaveTest, TheElementLfoOffersItsOwnWaves) {
    lfo.setProperty("handleCount", CCommonLFO::k2Handle);
    struct Case {
        int given, stored;
    };
    // With two handles 0 and 1 become kinds 13 and 14, and the other numbers tried, -1 among them,
    // become the square, 6.
    for (const Case& c : {Case{1, 14}, Case{0, 13}, Case{2, 6}, Case{5, 6}, Case{-1, 6}}) {
        lfo.changeWave(c.given);
        EXPECT_EQ(lfo.waveKind(), c.stored) << c.given;
    }
    // The mapping depends on the mode at the time of changeWave(): with four handles the number is
    // stored as given.
    lfo.setProperty("handleCount", CCommonLFO::k4Handle);
    lfo.changeWave(5);
    EXPECT_EQ(lfo.waveKind(), 5);
}

TEST_F(LfoWaveTest, TempoSpeedsSetTheInterval) {
    lfo.changeInterval(7);
    lfo.changeSpeed(true);
    EXPECT_EQ(lfo.interval(), 7.0f) << "no tempo speed known yet: nothing changes";
    // The division is in whole numbers: index 5 gives 32, 7 gives 10 and 24 gives 1.
    for (int index = 5; index <= 24; ++index) {
        lfo.changeTempoSpeed(index);
        EXPECT_EQ(lfo.interval(), static_cast<float>(std::max(1, 32 / (index - 4)))) << index;
    }
    // Index 6 gives 16, which the indexes just outside 5 to 24 must leave as it is.
    lfo.changeTempoSpeed(6);
    for (int outside : {4, 25, 0}) {
        lfo.changeTempoSpeed(outside);
        EXPECT_EQ(lfo.interval(), 16.0f) << outside;
    }
    // The free interval and the tempo speed are remembered separately, so switching to and fro
    // brings back 3 and then 16.
    lfo.changeInterval(3);
    lfo.changeSpeed(false);
    EXPECT_EQ(lfo.interval(), 3.0f);
    lfo.changeSpeed(true);
    EXPECT_EQ(lfo.interval(), 16.0f);
}

} // namespace
