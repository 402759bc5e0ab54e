// The element pages' envelope graphs (301 x 77) on the first element of the first part, bound by
// the device memory API to the pitch, filter and amplitude envelopes' parameters: where the
// points lie, which lines and areas are drawn, how the half-damper switch changes the amplitude
// graph, and that drags reach the instrument while the instrument's changes only redraw.
#include "widgets/graphs/CEnvelopeEdit.h"
#include "widgets/tests/graphs/ElementGraphFixture.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace NML = CMA_vst_rack_qx::SX::NML;

constexpr int kHeight = 77;
constexpr int kBottom = kHeight - 4;
const QColor kLine(255, 255, 255);

struct Envelope {
    CEnvelopeEdit::EnvType type;
    const char* prefix;
    // Parameter numbers of the times and the levels, in the order of the points.
    std::vector<short> times;
    std::vector<short> levels;
};

const Envelope kPitch{CEnvelopeEdit::kPitch, "Peg", {67, 68, 69, 70, 71}, {72, 73, 74, 75, 76}};
const Envelope kFilter{CEnvelopeEdit::kFilter, "Feg", {92, 93, 94, 95, 96}, {97, 98, 99, 100, 101}};
// Attack, decay 1, decay 2, release, sustain time; initial, attack, decay 1, decay 2 level.
const std::vector<short> kAmplitudeTimes{38, 39, 40, 42, 41};
const std::vector<short> kAmplitudeLevels{43, 44, 45, 46};
constexpr short kHalfDamperSwitch = 33;

QString pitchOrFilter(const char* prefix) {
    QStringList parts;
    for (const char* stage : {"Hold", "Attack", "Decay1", "Decay2", "Release"})
        parts << QStringLiteral("FCkVoiceElementParam8/k%1%2Time").arg(prefix, stage)
              << QStringLiteral("FCkVoiceElementParam8/k%1%2Level").arg(prefix, stage);
    return parts.join(QLatin1Char(';'));
}

const QString kAmplitudeAddresses =
    QStringLiteral("FCkVoiceElementParam8/kAegInitLevel;FCkVoiceElementParam8/kAegAttackTime;"
                   "FCkVoiceElementParam8/kAegAttackLevel;FCkVoiceElementParam8/kAegDecay1Time;"
                   "FCkVoiceElementParam8/kAegDecay1Level;FCkVoiceElementParam8/kAegDecay2Time;"
                   "FCkVoiceElementParam8/kAegDecay2Level;FCkVoiceElementParam8/kAegReleaseTime;"
                   "FCkVoiceElementParam8/kAegSustainTime;FCkVoiceElementParam8/kHalfDamperSwitch");

class EnvelopeEditTest : public ElementGraphFixture {
protected:
    CEnvelopeEdit& make(CEnvelopeEdit::EnvType type, const QString& addresses) {
        auto* graph = new CEnvelopeEdit(form.get());
        graph->setGeometry(10, 10, 301, kHeight);
        graph->setLineColor(kLine);
        graph->alpha = 50;
        // The pages set the type first, so that the half-damper address is split off.
        graph->setEnvelopeType(type);
        graph->setNamedAddress(addresses);
        graph->show();
        return *graph;
    }
    void setAll(const std::vector<short>& params, bool atMaximum) {
        for (short p : params)
            set(p, atMaximum ? maximum(p) : minimum(p));
    }
};

TEST_F(EnvelopeEditTest, PitchAndFilterShowFivePointsAndEndAtTheReleaseLevel) {
    for (const Envelope* e : {&kPitch, &kFilter}) {
        CEnvelopeEdit& graph = make(e->type, pitchOrFilter(e->prefix));
        bind();
        setAll(e->times, true);
        setAll(e->levels, false);
        set(e->levels[4], maximum(e->levels[4]));
        settle();
        // Every time at its maximum: 50 pixels each, and the 45-pixel sustain after decay 2.
        EXPECT_EQ(placed(graph),
                  (std::vector<QPoint>{
                      {52, kBottom}, {102, kBottom}, {152, kBottom}, {202, kBottom}, {297, 2}}))
            << e->prefix;
        const QImage shown = picture(graph);
        EXPECT_EQ(shown.pixelColor(300, 2), kLine) << e->prefix;
        EXPECT_EQ(shown.pixelColor(230, kBottom), kLine) << e->prefix; // the sustain segment

        // At their minimum the points sit on each other, the release after the sustain.
        setAll(e->times, false);
        settle();
        EXPECT_EQ(placed(graph).back(), QPoint(47, 2)) << e->prefix;
        delete &graph;
    }
}

TEST_F(EnvelopeEditTest, TheHalfDamperSwitchAddsTheSustainPointAndTheArea) {
    set(kHalfDamperSwitch, 0);
    CEnvelopeEdit& graph = make(CEnvelopeEdit::kAmplitude, kAmplitudeAddresses);
    bind();
    ASSERT_NE(graph.kindNotifier(), nullptr);
    setAll(kAmplitudeTimes, false);
    set(kAmplitudeTimes[0], maximum(kAmplitudeTimes[0])); // attack: one full segment
    set(kAmplitudeTimes[3], maximum(kAmplitudeTimes[3])); // release: one full segment
    setAll(kAmplitudeLevels, true);
    settle();
    EXPECT_EQ(graph.envelopeType(), CEnvelopeEdit::kAmplitude);
    // The initial level at x = 2, three time/level points, the release on the bottom line after
    // the sustain segment.
    EXPECT_EQ(placed(graph),
              (std::vector<QPoint>{{2, 2}, {64, 2}, {64, 2}, {64, 2}, {171, kBottom}}));

    receive(NML::VE_HALF_DAMPER_SWITCH, {1});
    EXPECT_EQ(graph.envelopeType(), CEnvelopeEdit::kAmplitudeHalfDamper);
    EXPECT_TRUE(api->written.empty());
    // The sustain time starts where the release does.
    EXPECT_EQ(
        placed(graph),
        (std::vector<QPoint>{{2, 2}, {64, 2}, {64, 2}, {64, 2}, {171, kBottom}, {109, kBottom}}));
    QColor area = kLine;
    area.setAlpha(50);
    // Inside the triangle (109, 2), (171, 73), (109, 73).
    const QPoint inside(115, 60);
    EXPECT_EQ(picture(graph).pixelColor(inside), area);
    graph.setEnabled(false);
    EXPECT_EQ(picture(graph).pixelColor(inside), QColor(128, 128, 128));
    graph.setEnabled(true);

    receive(NML::VE_HALF_DAMPER_SWITCH, {0});
    EXPECT_EQ(graph.envelopeType(), CEnvelopeEdit::kAmplitude);
    EXPECT_EQ(graph.points().size(), 5u);
    EXPECT_EQ(picture(graph).pixelColor(inside).alpha(), 0);
}

TEST_F(EnvelopeEditTest, AnAmplitudeTypeFollowsTheSwitchAndPointsWithoutALevelMoveSideways) {
    set(kHalfDamperSwitch, 1);
    CEnvelopeEdit& graph = make(CEnvelopeEdit::kAmplitude, kAmplitudeAddresses);
    bind();
    EXPECT_EQ(graph.envelopeType(), CEnvelopeEdit::kAmplitudeHalfDamper);
    const QPointer<CSimpleNotifier_vst_rack_qx> kind = graph.kindNotifier();
    graph.setEnvelopeType(CEnvelopeEdit::kAmplitude);
    EXPECT_EQ(graph.envelopeType(), CEnvelopeEdit::kAmplitudeHalfDamper);
    EXPECT_EQ(graph.points().size(), 6u);

    std::vector<CGraphEdit::GraphPoint> points = graph.points();
    EXPECT_EQ(graph.GetAllowedDragModes(points[0], 0, 0), CGraphEdit::kDragUpDown);
    EXPECT_EQ(graph.GetAllowedDragModes(points[1], 0, 0), CGraphEdit::kDragCross);
    EXPECT_EQ(graph.GetAllowedDragModes(points[4], 0, 0), CGraphEdit::kDragLeftRight);
    EXPECT_EQ(graph.GetAllowedDragModes(points[5], 0, 0), CGraphEdit::kDragLeftRight);

    // A new address list replaces the switch's notifier: the old one is gone.
    graph.setNamedAddress(kAmplitudeAddresses);
    EXPECT_TRUE(kind.isNull());
    EXPECT_NE(graph.kindNotifier(), nullptr);
    EXPECT_EQ(graph.findChildren<CSimpleNotifier_vst_rack_qx*>().size(), 10);
}

TEST_F(EnvelopeEditTest, TheDrumGraphEndsAtTheDecay1LevelWhenDecay2IsHeld) {
    CEnvelopeEdit& graph = make(CEnvelopeEdit::kDrumAmplitude, kAmplitudeAddresses);
    bind();
    ASSERT_EQ(graph.points().size(), 3u);
    set(kAmplitudeTimes[0], maximum(kAmplitudeTimes[0]));
    set(kAmplitudeTimes[1], maximum(kAmplitudeTimes[1]));
    set(kAmplitudeLevels[2], maximum(kAmplitudeLevels[2]) / 2);
    set(kAmplitudeTimes[2], minimum(kAmplitudeTimes[2]));
    settle();
    const std::vector<QPoint> points = placed(graph);
    EXPECT_EQ(points[0], QPoint(64, 2));
    // No sustain segment: decay 1 a full segment on, decay 2 on it at the bottom.
    EXPECT_EQ(points[1].x(), 126);
    EXPECT_EQ(points[2], QPoint(126, kBottom));
    EXPECT_EQ(picture(graph).pixelColor(300, points[1].y()).alpha(), 0);

    set(kAmplitudeTimes[2], maximum(kAmplitudeTimes[2]));
    settle();
    const QImage shown = picture(graph);
    EXPECT_EQ(shown.pixelColor(300, points[1].y()), kLine);
    EXPECT_EQ(shown.pixelColor(placed(graph)[2]).alpha(), 0); // no line to the last point
}

TEST_F(EnvelopeEditTest, ADragReachesTheInstrumentAndItsChangesOnlyRedraw) {
    CEnvelopeEdit& graph = make(CEnvelopeEdit::kPitch, pitchOrFilter("Peg"));
    bind();
    setAll(kPitch.times, true);
    set(kPitch.levels[1], 64);
    settle();
    const QPoint attack = placed(graph)[1];
    QTest::mousePress(&graph, Qt::LeftButton, Qt::NoModifier, attack + QPoint(1, 3));
    ASSERT_EQ(graph.grabbedIndex(), 1);
    QTest::mouseMove(&graph, attack + QPoint(1, 3 - 10));
    QTest::mouseRelease(&graph, Qt::LeftButton, Qt::NoModifier, attack + QPoint(1, 3 - 10));
    EXPECT_EQ(get(kPitch.levels[1]), 74);
    const krqx::test::Bytes sent = krqx::test::parameterChange(
        NML::VE_PEG_ATTACK_LEVEL[0], 0, NML::VE_PEG_ATTACK_LEVEL[2], {0, 74});
    EXPECT_NE(std::find(api->written.begin(), api->written.end(), sent), api->written.end());

    settle();
    const int before = placed(graph)[1].y();
    receive(NML::VE_PEG_ATTACK_LEVEL, {0, 100});
    EXPECT_TRUE(api->written.empty());
    ASSERT_NE(get(kPitch.levels[1]), 74);
    EXPECT_EQ(graph.points()[1].yValue, get(kPitch.levels[1]));
    EXPECT_NE(placed(graph)[1].y(), before);
}

} // namespace
