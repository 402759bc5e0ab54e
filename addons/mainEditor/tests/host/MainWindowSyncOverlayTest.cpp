// The synchronisation overlay's bar, completion and error, and the start-up overlay of missing
// ports with its menu-bar lock, on the real window in a DAW host.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

class MainWindowSyncOverlay : public DawHost {
protected:
    void SetUp() override {
        window = openWindowWithoutOverlays();
        ASSERT_NE(window, nullptr);
    }
    // Reads the label's own picture and not the screen, so the alpha is the painted one, not yet
    // blended with the window below.
    static QColor pixel(const QLabel* label, int x, int y) {
        return label->pixmap().toImage().pixelColor(x, y);
    }
    // Colours may be off by one because a premultiplied image rounds them: red 54 at alpha 102 is
    // stored as 22 and read back as 55. Alpha itself is not scaled and must match exactly.
    static void expectColour(const QColor& got, const QColor& wanted) {
        EXPECT_EQ(got.alpha(), wanted.alpha());
        EXPECT_NEAR(got.red(), wanted.red(), 1);
        EXPECT_NEAR(got.green(), wanted.green(), 1);
        EXPECT_NEAR(got.blue(), wanted.blue(), 1);
    }

    Window* window = nullptr;
};

const QColor kBar(54, 181, 186, 102);
const QColor kBackground(0, 0, 0, 128);
constexpr int kBarY = 430;

TEST_F(MainWindowSyncOverlay, TheBarGrowsWithTheProgressInsideItsFrame) {
    window->waitSync(true);
    QLabel* label = window->syncOverlay();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->geometry(), QRect(QPoint(0, 0), window->size()));
    struct Case {
        int percent;
        // The first column right of the filled part: 220 plus the whole pixels filled, so 50 %
        // gives 220 + 285 = 505.
        int firstUndone;
    };
    // 571 pixels wide: 50 % fills 285 of them, 99 % 565.
    for (const Case c : {Case{0, 220}, Case{50, 505}, Case{99, 785}}) {
        SCOPED_TRACE(c.percent);
        window->progressSync(c.percent);
        // At 0 % nothing is filled, so there is no bar pixel to the left to look at.
        if (c.firstUndone > 222)
            expectColour(pixel(label, c.firstUndone - 1, kBarY), kBar);
        // The two frame columns at 220 and 221 are not the bar's.
        expectColour(pixel(label, std::max(c.firstUndone, 222), kBarY), kBackground);
        // A full bar would end before column 791 (220 + 571), so column 788 lies inside it and
        // must still be empty at 99 %.
        expectColour(pixel(label, 788, kBarY), kBackground);
    }
    expectColour(pixel(label, 220, 426), QColor(54, 181, 186, 255));
}

TEST_F(MainWindowSyncOverlay, CompletionShowsForOneSecondAndAnErrorForFive) {
    window->waitSync(true);
    QLabel* label = window->syncOverlay();
    ASSERT_NE(label, nullptr);
    window->progressSync(40);
    const QImage before = label->pixmap().toImage();
    // Any value below 100 must neither repaint the bar nor start the end timer. The 40 % painted
    // before makes a repaint visible.
    window->completeSync(99);
    EXPECT_EQ(label->pixmap().toImage(), before);
    EXPECT_EQ(window->syncEndTimerOf(), nullptr);

    window->completeSync(100);
    // Column 780 is far beyond the 40 % bar, which ends at 448, so completion must have painted
    // it.
    expectColour(pixel(label, 780, kBarY), kBar);
    ASSERT_NE(window->syncEndTimerOf(), nullptr);
    EXPECT_TRUE(window->syncEndTimerOf()->isActive());
    EXPECT_EQ(window->syncEndTimerOf()->interval(), 1000);

    // A new synchronisation stops the finished one's end.
    window->waitSync(false);
    window->waitSync(true);
    EXPECT_FALSE(window->syncEndTimerOf()->isActive());
    window->errorSync(Bulk::Error(1));
    expectColour(pixel(window->syncOverlay(), 300, kBarY), kBackground);
    // The frame pixel that is blue-green during progress is red for an error.
    expectColour(pixel(window->syncOverlay(), 220, 426), QColor(204, 0, 0, 255));
    EXPECT_EQ(window->syncEndTimerOf()->interval(), 5000);
    // Ends the five seconds without waiting for them. QTimer's timeout is a private signal that
    // cannot be emitted from here, so it is invoked by name; the cast is needed because the
    // accessor returns a const pointer.
    QMetaObject::invokeMethod(const_cast<QTimer*>(window->syncEndTimerOf()), "timeout");
    EXPECT_EQ(window->syncOverlay(), nullptr);
}

TEST_F(MainWindowSyncOverlay, TheInitialErrorHoldsOneMenuLockUntilThePortsAreBack) {
    // The spies are in place before the error is shown, so the first lock is counted too. Locks
    // and unlocks must balance however often the overlay is shown or removed.
    QSignalSpy locks(&qself(), &J5VQObject::disableMenuBar);
    QSignalSpy unlocks(&qself(), &J5VQObject::enableMenuBar);
    window->initialError(5000, QStringLiteral("No Audio Port Connection"));
    QLabel* label = window->initialErrorOverlay();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    expectColour(pixel(label, 300, kBarY), kBackground);
    expectColour(pixel(label, 220, 426), QColor(204, 0, 0, 255));
    EXPECT_EQ(window->initialErrorTimerOf()->interval(), 5000);

    // Still missing: shown again, still one lock.
    plugIn.needsPortConnection = true;
    // The abort asks again whether ports are missing: while they are, the overlay stays, and once
    // the flag is false the same call removes it and releases the menu bar.
    window->initialErrorAbort();
    EXPECT_TRUE(window->initialErrorOverlay()->isVisible());
    plugIn.needsPortConnection = false;
    window->initialErrorAbort();
    EXPECT_EQ(window->initialErrorOverlay(), nullptr);
    EXPECT_EQ(locks.count(), 1);
    EXPECT_EQ(unlocks.count(), 1);
    // Removing it again changes nothing.
    window->initialError();
    EXPECT_EQ(unlocks.count(), 1);
}

} // namespace
