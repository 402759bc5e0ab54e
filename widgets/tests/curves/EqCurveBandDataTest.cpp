// The band records an equaliser curve computes and draws from, handed to it from outside, and
// the cursor cells of the band under the pointer.
#include "widgets/tests/curves/support/EqCurveFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace eq_test;

// The master band 2 (frequency 28, gain 64, Q 7) sits in the middle of its ranges.
constexpr int kBand = 2;

int peakOf(const SEqData& d) {
    return *std::max_element(d.response->values, d.response->values + d.response->count);
}

TEST_F(EqCurveFixture, BandDataHandedToTheCurveIsWhatItFillsAndDraws) {
    CMasterEqCurve& c = master();
    // Filled for the graph area's columns, every band a peaking band of its own group.
    auto* data = new SEqData;
    c.init(data, 5);
    ASSERT_NE(data->response, nullptr);
    ASSERT_NE(data->bands, nullptr);
    EXPECT_EQ(data->response->count, kMasterArea.width());
    EXPECT_EQ(data->response->endPos, 254);
    EXPECT_EQ(data->bands->count, 5);
    EXPECT_EQ(data->bands->bands[4].group, 4);
    EXPECT_EQ(data->bands->bands[4].type, kEqPeaking);
    c.init(nullptr, 5);

    // Taken over: the next paint writes the bound values into it and computes the total there.
    c.setEqData(data);
    set(c, c.getGainIndex(kBand), 72);
    EXPECT_EQ(data->bands->bands[kBand].gain, 800);
    EXPECT_EQ(data->bands->bands[kBand].freq, static_cast<int>(28 * kMasterRatio));
    EXPECT_GT(peakOf(*data), 0);
    c.setEqData(nullptr);
    set(c, c.getGainIndex(kBand), 56);
    EXPECT_EQ(data->bands->bands[kBand].gain, -800);

    // Fewer bands than the curve has: only those are drawn, and their handles.
    auto* two = new SEqData;
    c.init(two, 2);
    c.setEqData(two);
    const QImage withTwo = picture(c);
    EXPECT_EQ(peakOf(*two), 0);
    c.setEqData(nullptr);
    auto* again = new SEqData;
    c.init(again, 5);
    c.setEqData(again);
    EXPECT_FALSE(pictures::samePixels(picture(c), withTwo));
}

TEST_F(EqCurveFixture, TheScratchHandedToTheCurveDrawsEachBandsOwnCurve) {
    CMasterEqCurve& c = master();
    set(c, c.getGainIndex(kBand), 72);
    auto* scratch = new SEqData;
    c.init(scratch, 1);
    c.setTempEqData(scratch);
    // The dragged band's curve is drawn last: the scratch then holds it alone, in group 0.
    press(c, c.handlePosition(kBand));
    ASSERT_EQ(c.activeBand(), kBand);
    picture(c);
    EXPECT_EQ(scratch->bands->bands[0].gain, 800);
    EXPECT_EQ(scratch->bands->bands[0].group, 0);
    EXPECT_GT(peakOf(*scratch), 0);
    release(c, c.handlePosition(kBand));
}

TEST_F(EqCurveFixture, TheCursorCellsFollowTheActiveBandsLimits) {
    CMasterEqCurve& c = master();
    move(c, c.handlePosition(kBand), Qt::NoButton);
    ASSERT_EQ(c.activeBand(), kBand);
    const int freqMin = c.getFreqMinParameter(kBand), freqMax = c.getFreqMaxParameter(kBand);
    const int gainMin = c.getGainMinParameter(kBand), gainMax = c.getGainMaxParameter(kBand);
    const int qMin = c.getQMinParameter(kBand), qMax = c.getQMaxParameter(kBand);
    struct Case {
        int freq, gain, q;
        int lr, upDown, qCell, cross;
    };
    const int freqMid = (freqMin + freqMax) / 2, gainMid = (gainMin + gainMax) / 2,
              qMid = (qMin + qMax) / 2;
    for (const Case k : {Case{freqMax, gainMid, qMid, 1, 0, 0, 1 + 4 + 8},
                         Case{freqMin, gainMax, qMin, 2, 1, 2, 1 + 2},
                         Case{freqMid, gainMin, qMax, 0, 2, 1, 2 + 4 + 8},
                         Case{freqMid, gainMid, qMid, 0, 0, 0, 15}}) {
        SCOPED_TRACE(testing::Message() << k.freq << " " << k.gain << " " << k.q);
        set(c, c.getFreqIndex(kBand), k.freq);
        set(c, c.getGainIndex(kBand), k.gain);
        set(c, c.getQIndex(kBand), k.q);
        EXPECT_EQ(c.getCrossLrCursorPixmapIndex(), k.lr);
        EXPECT_EQ(c.getCrossUpDownCursorPixmapIndex(), k.upDown);
        EXPECT_EQ(c.getUpDownCursorPixmapIndex(), k.qCell);
        EXPECT_EQ(c.getCrossCursorPixmapIndex(), k.cross);
    }
}

} // namespace
