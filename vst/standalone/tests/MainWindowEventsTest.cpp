/*
 * Sends key, wheel, activation and close events to the main window of a started host, then reads
 * from the probe's log what arrived at the plug-in's side. The log is the evidence throughout, so
 * the order of its lines and their number matter as much as their text. The closing test goes
 * through a refused attempt and then an accepted one with the same window.
 */
#include "vst/standalone/tests/support/StandaloneFixture.h"

#include <QTest>
#include <QWheelEvent>

namespace {

using MainWindowEventsTest = StandaloneFixture;

TEST_F(MainWindowEventsTest, KeysWheelAndActivationReachTheView) {
    auto host = startedHost();
    QWidget* window = host->mainWindow();
    QTest::keyPress(window, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(window, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyPress(window, Qt::Key_CapsLock);
    // The numbers are the character, the virtual key and the modifier bits: 65 is 'A', 145 its
    // virtual key and 1 is Shift. Caps Lock has no virtual key, so its character is the low bits
    // of the Qt key, 0x24 or 36.
    EXPECT_TRUE(log_.has(QStringLiteral("keydown 65 145 1")));
    EXPECT_TRUE(log_.has(QStringLiteral("keyup 65 145 1")));
    EXPECT_TRUE(log_.has(QStringLiteral("keydown 36 0 0")));

    // A pixel delta is what marks a trackpad.
    const struct {
        QPoint pixels;
        QPoint angle;
        const char* logged;
    } wheels[] = {
        {{0, 5}, {0, 5}, "wheel 2.0"},
        {{0, 0}, {0, 120}, "wheel 1.0"},
        {{0, 0}, {0, 60}, "wheel 0.0"},
    };
    // An angle of 60 is half a step and comes out as 0.0, yet the view is still called. Reading
    // the last line therefore works for each row.
    for (const auto& w : wheels) {
        QWheelEvent event(QPointF(10, 10), window->mapToGlobal(QPointF(10, 10)), w.pixels, w.angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
        EXPECT_EQ(log_.lines().last(), QLatin1String(w.logged));
    }

    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window, &activation);
    // Whether the window is active depends on the platform, so the expected value is taken from
    // the window itself; what counts is that the change is passed on.
    EXPECT_EQ(log_.lines().last(),
              QStringLiteral("focus %1").arg(window->isActiveWindow() ? 1 : 0));
}

// Ctrl+W takes the close button's path, from the event loop once the shortcut's dispatch has
// ended: the editor may refuse, and the window stays open.
TEST_F(MainWindowEventsTest, CtrlWClosesThroughTheCloseButtonsPathSoTheEditorCanRefuse) {
    const struct {
        const char* name;
        void (*close)(QWidget*);
        // Whether the teardown waits until the call that asked has returned.
        bool fromEventLoop;
    } ways[] = {
        {"Ctrl+W", [](QWidget* w) { QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier); }, true},
        {"the close button", [](QWidget* w) { w->close(); }, false},
    };
    for (const auto& way : ways) {
        // Each way has its own log, as the last check counts the terminate lines of this host
        // alone.
        ProbeLog log;
        auto host = startedHost();
        QWidget* window = host->mainWindow();
        window->activateWindow();
        // Qt matches a window's shortcuts while that window is active, so Ctrl+W would do nothing
        // before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << way.name;
        {
            // The refusal ends with this block, which lets the second close below go through.
            ProbeSwitch refuse("KRQX_PROBE_REFUSE_CLOSE", "1");
            way.close(window);
            if (way.fromEventLoop)
                EXPECT_FALSE(log.has(QStringLiteral("removed refused")))
                    << "the teardown ran inside the shortcut's dispatch";
            EXPECT_TRUE(runEventsUntil([&] { return log.has(QStringLiteral("removed refused")); }))
                << way.name;
            EXPECT_TRUE(window->isVisible()) << way.name;
            EXPECT_FALSE(log.has(QStringLiteral("component terminate"))) << way.name;
        }
        way.close(window);
        EXPECT_TRUE(runEventsUntil([&] { return !window->isVisible(); })) << way.name;
        // The last three lines fix the order of the ending: the view is removed first, then the
        // component ends, then the controller.
        const QStringList lines = log.lines();
        const QStringList ending{QStringLiteral("removed"), QStringLiteral("component terminate"),
                                 QStringLiteral("controller terminate")};
        EXPECT_EQ(lines.mid(lines.size() - 3), ending) << way.name;
        // Ended once: the host going away does not end it again.
        host.reset();
        EXPECT_EQ(log.count(QStringLiteral("component terminate")), 1) << way.name;
    }
}

} // namespace
