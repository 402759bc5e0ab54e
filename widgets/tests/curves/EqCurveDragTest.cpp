// Dragging the equaliser curves' handles: frequency sideways, gain up and down, Shift keeping the
// first movement's axis, Alt dragging Q where the band has one to drag, the drag ranges; every
// write reaching the instrument's bytes.
#include "widgets/tests/curves/support/EqCurveFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace eq_test;

// Selects which of the fixture's curves a case drags; prepare functions cast to the class that
// belongs to it.
enum class Variant { Master, ThreeBand, TwoBand };

// One drag from press to release, with the values the band must hold afterwards. A value equal to
// the one before the drag means that it must not change.
struct DragCase {
    const char* name;
    Variant variant;
    int band;
    // Runs before the starting values are read and the list of writes is cleared, so its own
    // changes do not count as part of the drag. May be null.
    std::function<void(EqCurveFixture&, CEqCurve&)> prepare;
    Qt::KeyboardModifiers modifiers;
    // Where the pointer goes, given the handle's position, in one or more moves.
    std::vector<std::function<QPoint(QPoint)>> moves;
    int freq, gain, q; // the band's values afterwards
    bool arrow;        // the cursor shows a refused drag
};

class EqCurveDragTest : public EqCurveFixture, public ::testing::WithParamInterface<DragCase> {
protected:
    // Builds the curve on demand, so each case has only the variant it names.
    CEqCurve& make(Variant v) {
        switch (v) {
        case Variant::Master:
            return master();
        case Variant::ThreeBand:
            return threeBand();
        case Variant::TwoBand:
            return twoBand();
        }
        // No enumerator gets here; without this return the function could end without a value.
        return master();
    }
};

// The master band 2 sits at frequency 28 (x 165), gain 64 (y 49), Q 7.
constexpr double kRatio = EqCurveFixture::kMasterRatio;
// The pointer position for a frequency index and a gain in dB from the default: (31, 8) stands for
// index 31 and gain 64 + 8 = 72.
QPoint toFreqAndDb(int freq, int dB, double ratio = kRatio) {
    return {EqCurveFixture::columnOf(freq, ratio), EqCurveFixture::rowOf(dB)};
}

// The expected numbers follow from the start values. Ten pixels up with Alt are five steps, so Q
// goes from 7 to 12, or from 0 to 5 on the other curves, and the sideways part is ignored. With
// Shift, a first movement of (9, -2) is wider than high and locks frequency, while the tie (5, -5)
// locks gain; the second move then changes only the locked value, though it points at both.
const DragCase kCases[] = {
    {"plain drag moves frequency and gain",
     Variant::Master,
     2,
     nullptr,
     Qt::NoModifier,
     {[](QPoint) { return toFreqAndDb(31, 8); }},
     31,
     72,
     7,
     false},
    {"Shift: sideways first keeps to frequency",
     Variant::Master,
     2,
     nullptr,
     Qt::ShiftModifier,
     {[](QPoint h) { return h + QPoint(9, -2); }, [](QPoint) { return toFreqAndDb(31, 8); }},
     31,
     64,
     7,
     false},
    {"Shift: an equal first movement keeps to gain",
     Variant::Master,
     2,
     nullptr,
     Qt::ShiftModifier,
     {[](QPoint h) { return h + QPoint(5, -5); }, [](QPoint) { return toFreqAndDb(31, 8); }},
     28,
     72,
     7,
     false},
    {"Alt drags Q, one step per two pixels up",
     Variant::Master,
     2,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(30, -10); }},
     28,
     64,
     12,
     false},
    {"Alt on a shelving master band 0 changes nothing",
     Variant::Master,
     0,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     12,
     64,
     7,
     true},
    {"Alt on a peaking master band 0 drags its Q",
     Variant::Master,
     0,
     [](EqCurveFixture& f, CEqCurve& c) {
         // Shape 1 turns the outer band from a shelf into a peaking band, which has a Q to drag.
         // The cast is valid because the case names the master curve.
         f.set(c, static_cast<CMasterEqCurve&>(c).getShaIndex(0), 1);
     },
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     12,
     64,
     12,
     false},
    {"Alt on a shelving master band 4 changes nothing",
     Variant::Master,
     4,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     52,
     64,
     7,
     true},
    {"Alt on the three-band low band changes nothing",
     Variant::ThreeBand,
     0,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     56,
     64,
     0,
     true},
    {"Alt on the three-band mid band drags the mid Q",
     Variant::ThreeBand,
     1,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     141,
     64,
     5,
     false},
    {"Alt on the three-band high band changes nothing",
     Variant::ThreeBand,
     2,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     231,
     64,
     0,
     true},
    {"gain stops at the drag range, not the axis",
     Variant::ThreeBand,
     1,
     [](EqCurveFixture&, CEqCurve& c) { c.realgainMin = -6, c.realgainMax = 6; },
     Qt::ShiftModifier,
     {[](QPoint h) { return QPoint(h.x(), 0); }},
     141,
     70,
     0,
     false},
    {"gain stops at the drag range below",
     Variant::ThreeBand,
     1,
     [](EqCurveFixture&, CEqCurve& c) { c.realgainMin = -6, c.realgainMax = 6; },
     Qt::ShiftModifier,
     {[](QPoint h) { return QPoint(h.x(), 99); }},
     141,
     58,
     0,
     false},
    {"the custom range stops band 0 on the right",
     Variant::TwoBand,
     0,
     [](EqCurveFixture&, CEqCurve& c) {
         // Column 350 lies close to the right end of the axis, far beyond index 100, so the result
         // can only come from the custom limit.
         static_cast<C2BandEqCurve&>(c).setCustomMinMax(true, 50, 100);
     },
     Qt::NoModifier,
     {[](QPoint h) { return QPoint(350, h.y()); }},
     100,
     64,
     0,
     false},
    {"the custom range stops band 0 on the left",
     Variant::TwoBand,
     0,
     [](EqCurveFixture&, CEqCurve& c) {
         // The limit of 50 is above the parameter's own minimum: without the custom range the same
         // drag ends at 46, as the next case shows.
         static_cast<C2BandEqCurve&>(c).setCustomMinMax(true, 50, 100);
     },
     Qt::NoModifier,
     {[](QPoint h) { return QPoint(0, h.y()); }},
     50,
     64,
     0,
     false},
    {"without the custom range band 0 reaches its parameter's end",
     Variant::TwoBand,
     0,
     nullptr,
     Qt::NoModifier,
     {[](QPoint h) { return QPoint(0, h.y()); }},
     46,
     64,
     0,
     false},
    {"Alt on the two-band shelf changes nothing",
     Variant::TwoBand,
     0,
     nullptr,
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     54,
     64,
     0,
     true},
    {"Alt on the two-band peaking band drags the shared Q",
     Variant::TwoBand,
     0,
     [](EqCurveFixture&, CEqCurve& c) { static_cast<C2BandEqCurve&>(c).setTypeParameter(1); },
     Qt::AltModifier,
     {[](QPoint h) { return h + QPoint(0, -10); }},
     54,
     64,
     5,
     false},
};

// Presses on the handle, makes the moves, then checks the values, the cursor and the writes while
// the button is still down.
TEST_P(EqCurveDragTest, ADragReachesTheInstrument) {
    const DragCase& c = GetParam();
    CEqCurve& curve = make(c.variant);
    if (c.prepare)
        c.prepare(*this, curve);
    picture(curve);
    // Drops whatever was written during the preparation, leaving only the drag's own writes to
    // check.
    api->written.clear();
    const CEqCurve::BAND_DATA before = [&] {
        CEqCurve::BAND_DATA d{};
        curve.getBandData(d, c.band);
        return d;
    }();
    // Read once, before the press. The handle follows the drag, but all moves and the release are
    // worked out from this starting point.
    const QPoint handle = curve.handlePosition(c.band);
    press(curve, handle, c.modifiers);
    // With no band grabbed, or another one, the checks below would say nothing about this case.
    ASSERT_EQ(curve.activeBand(), c.band);
    for (const auto& to : c.moves)
        move(curve, to(handle));
    EXPECT_EQ(curve.getFreqParameter(c.band), c.freq);
    EXPECT_EQ(curve.getGainParameter(c.band), c.gain);
    EXPECT_EQ(curve.getQParameter(c.band), c.q);
    // Compared both ways: a refused drag must show the arrow, and an accepted one must not.
    EXPECT_EQ(curve.ownCursor().shape() == Qt::ArrowCursor, c.arrow);

    // What changed was sent, last value last; nothing was sent for what did not change.
    const std::vector<int> sent = sentValues();
    // Only looks the value up anywhere in the list, since a drag may send intermediate values too.
    // In the plain drag 31 and 72 must be found, and Q, still 7, is skipped.
    for (auto [now, was] : {std::pair{c.freq, before.freq}, {c.gain, before.gain}, {c.q, before.q}})
        if (now != was) {
            ASSERT_FALSE(sent.empty());
            EXPECT_NE(std::find(sent.begin(), sent.end(), now), sent.end()) << now;
        }
    // For the refused Alt drags, where even rewriting an unchanged value would be an error.
    if (c.freq == before.freq && c.gain == before.gain && c.q == before.q)
        EXPECT_TRUE(sent.empty());
    release(curve, c.moves.back()(handle));
    EXPECT_FALSE(curve.isPressed());
}

INSTANTIATE_TEST_SUITE_P(Cases, EqCurveDragTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each to be unique, so the blanks and punctuation
                             // are dropped. Case names must therefore differ in more than those.
                             std::string name;
                             // isalnum is undefined for negative values, which a plain char can
                             // hold, hence the cast.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

TEST_F(EqCurveFixture, AnUnusableGraphShowsItsBackgroundAndIgnoresPresses) {
    struct Case {
        const char* name;
        QRect area;
        int gainMin, gainMax;
    };
    // Each entry spoils one thing and leaves the rest valid: 572 columns are one too many, and a
    // single row leaves no height to spread the gain over.
    const Case cases[] = {
        {"572 columns", QRect(0, 10, 572, 79), -24, 24},
        {"no columns", QRect(18, 10, 0, 79), -24, 24},
        {"no rows", QRect(18, 10, 335, 1), -24, 24},
        {"no gain extent", kMasterArea, 0, 0},
    };
    C3BandEqCurve& c = threeBand();
    QPixmap back(c.size());
    // An opaque colour across the whole widget, so that one pixel of a curve or handle would break
    // the comparison.
    back.fill(QColor(1, 2, 3));
    c.setPixmap(back);
    // Taken while the geometry is still valid, so the presses land where a handle really was.
    const QPoint handle = c.handlePosition(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The fields are changed on a live curve, and the next picture and press already have to
        // respect them.
        c.graphArea = k.area;
        c.gainMin = k.gainMin;
        c.gainMax = k.gainMax;
        EXPECT_TRUE(pictures::samePixels(picture(c), back.toImage()));
        press(c, handle);
        move(c, handle + QPoint(20, -20));
        EXPECT_FALSE(c.isPressed());
        EXPECT_TRUE(api->written.empty());
        // Ends the mouse sequence, so the next case starts with no button held.
        release(c, handle + QPoint(20, -20));
    }
}

} // namespace
