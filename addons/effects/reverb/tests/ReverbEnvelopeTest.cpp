// The reverb envelope: its time map for the start values and the reverb time a room size gives,
// and the graph's dots against an independent computation (tests/reverb_envelope.py, run with
// the system's Python).
#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/reverb/family/YZLM_ReverbEditor.h"
#include "addons/effects/reverb/family/YZLM_ReverbGraph.h"
#include "addons/effects/reverb/family/ZlmReverbEditor.h"
#include "addons/effects/reverb/family/cSRevEnvelope.h"
#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTimerEvent>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(ReverbEnvelope, TheRoomStartShowsTheBasicEnvelopeUnstretchedWithItsPeakNear64Ms) {
    cSRevEnvelope room;
    room.mSetSReverbParamAll(&kRoomStartParam);
    EXPECT_NEAR(room.k1(), 1.0f, 1e-6f);
    EXPECT_NEAR(room.k4(), 63.67f, 0.01f);
    // Unstretched, the display value at a time is the basic envelope's at that time.
    float v[3];
    room.mGetTimeEnvelope(v, 100.0f, 3);
    EXPECT_FLOAT_EQ(v[0], room.mGetEnvelope(room.k4())) << "a sample on the peak";
    // Scaled by the basic value at the whole millisecond before the peak, a little above 1.
    EXPECT_NEAR(room.mGetEnvelope(room.k4()), 1.0f, 0.01f);

    // A decay far above the reference gives the attack 40 % of the reverb time.
    room.mSetDecayParam(63);
    EXPECT_NEAR(room.k4(), 0.4f * 500.0f, 1e-3f);
    // Past the basic envelope the last decay slope goes on, falling toward 0.
    room.mSetReverbTimeParam(69);
    EXPECT_LT(room.mGetEnvelope(20000.0f), room.mGetEnvelope(10000.0f));
}

TEST(ReverbEnvelope, EachStepOfRoomSizeFromItsBaseScalesTheReverbTime) {
    struct Case {
        std::int16_t type, roomSize, index;
        float seconds;
    };
    for (const Case& c : {Case{1, 19, 2, 0.5f}, Case{1, 20, 2, 0.518f}, Case{1, 18, 2, 0.483f},
                          Case{0, 30, 26, 2.9f}, Case{0, 31, 69, 31.05f}, Case{0, 28, 0, 0.279f}})
        EXPECT_FLOAT_EQ(cSRevEnvelope::GetActualReverbTime(c.type, c.roomSize, c.index), c.seconds)
            << c.type << " " << c.roomSize << " " << c.index;
}

using Dots = std::set<std::pair<int, int>>;

// The dots the script computes for the reverb's start values with the changes applied.
Dots scriptDots(const char* kind, const std::vector<QString>& changes) {
    QProcess script;
    QStringList args{QStringLiteral(KRQX_REVERB_ENVELOPE_SCRIPT), QString::fromLatin1(kind)};
    for (const QString& c : changes)
        args << c;
    script.start(QStringLiteral(KRQX_DEBIAN_PYTHON), args);
    EXPECT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    Dots dots;
    for (const QByteArray& line : script.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2)
            dots.insert({f[0].toInt(), f[1].toInt()});
    }
    return dots;
}

// The lit dots of the window's painted graph: every column and level whose place shows the
// dot strip's last frame.
Dots paintedDots(QWidget& window) {
    const QImage picture = window.grab().toImage();
    const QImage strip(QStringLiteral(":/img/zrev_led.png"));
    const QRgb lit = strip.pixel(1, (reverb::kDotFrames - 1) * 3 + 1);
    Dots dots;
    for (int column = -1; column < YZLM_ReverbGraph::kColumns; ++column)
        for (int level = 0; level <= YZLM_ReverbGraph::kLevels; ++level) {
            const int x = static_cast<int>(reverb::kDotRect.left) + 4 * column + 1;
            const int y = static_cast<int>(reverb::kDotRect.top) - 4 * level + 1;
            if (x >= 0 && picture.pixel(x, y) == lit)
                dots.insert({column, level});
        }
    return dots;
}

TEST(ReverbGraphDots, TheGraphDrawsTheDotsOfTheIndependentComputation) {
    testApplication();
    struct Change {
        std::int64_t index;
        int value;
        const char* field; // the script's name; null for a parameter that leaves the curve
    };
    struct Case {
        bool hall;
        std::vector<Change> changes;
    };
    const std::vector<Case> cases = {
        {false, {}},
        {true, {}},
        {false, {{reverb::kReverbTime, 30, "reverbTime"}}},
        {false, {{reverb::kRoomSize, 18, "roomSize"}}},
        {false, {{reverb::kRoomSize, 20, "roomSize"}, {reverb::kReverbTime, 12, "reverbTime"}}},
        {false, {{reverb::kDecay, 63, "decay"}}},
        {false, {{reverb::kInitialDelay, 127, "initialDelay"}}},
        {true, {{reverb::kReverbTime, 69, "reverbTime"}, {reverb::kRoomSize, 31, "roomSize"}}},
        {true, {{reverb::kDecay, 0, "decay"}, {reverb::kInitialDelay, 40, "initialDelay"}}},
        {true, {{reverb::kReverbTime, 2, "reverbTime"}, {reverb::kDecay, 63, "decay"}}},
        {false,
         {{reverb::kDiffusion, 2, nullptr},
          {reverb::kHpf, 40, nullptr},
          {reverb::kLpf, 34, nullptr},
          {reverb::kHighRatio, 1, nullptr},
          {reverb::kLowRatio, 14, nullptr}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZlmReverbEditor> window;
        if (c.hall)
            window = std::make_unique<ZlmReverbHallEditor>(nullptr, nullptr, Qt::WindowFlags{},
                                                           ZlmEditor::kReverb);
        else
            window = std::make_unique<ZlmReverbRoomEditor>(nullptr, nullptr, Qt::WindowFlags{},
                                                           ZlmEditor::kReverb);
        std::vector<QString> args;
        QString trace = QLatin1String(c.hall ? "hall" : "room");
        for (const Change& ch : c.changes) {
            window->parameterChanged(static_cast<int>(ch.index), ch.value);
            trace += QStringLiteral(" %1=%2").arg(ch.index).arg(ch.value);
            if (ch.field != nullptr)
                args.push_back(QStringLiteral("%1=%2").arg(QLatin1String(ch.field)).arg(ch.value));
        }
        SCOPED_TRACE(trace.toStdString());
        window->show();
        QTimerEvent tick(window->tickTimerId());
        QCoreApplication::sendEvent(window.get(), &tick);
        QCoreApplication::processEvents();
        const Dots expected = scriptDots(c.hall ? "hall" : "room", args);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(paintedDots(*window), expected);
    }
}

} // namespace
