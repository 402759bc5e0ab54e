/*
 * Checks how a window takes its size from a view and its place from the settings, with real
 * windows that are never shown. The last test calls placeInside on plain rectangles, which lets it
 * use screen sizes the machine does not have. The other tests ask for the application first,
 * because Qt needs one before it can make a widget or name a screen.
 */
#include "vst/standalone/WindowPlacement.h"

#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(WindowPlacementTest, AViewThatCannotResizeKeepsItsSize) {
    testApplication();
    const struct {
        // The second row does not start at zero: 410 - 10 and 320 - 20 give 400 by 300, so using
        // the right and bottom edges as the size would fail.
        Steinberg::ViewRect rect;
        bool canResize;
        QSize size;
        bool fixed;
    } cases[] = {
        {{0, 0, 1014, 679}, false, {1014, 679}, true},
        {{10, 20, 410, 320}, false, {400, 300}, true},
        {{0, 0, 1014, 679}, true, {1014, 679}, false},
    };
    for (const auto& c : cases) {
        QMainWindow window;
        VSTW::applyViewSize(window, c.rect, c.canResize);
        EXPECT_EQ(window.size(), c.size);
        EXPECT_EQ(window.minimumSize() == c.size && window.maximumSize() == c.size, c.fixed);
        EXPECT_EQ(bool(window.windowFlags() & Qt::WindowMaximizeButtonHint), !c.fixed);
        // Clearing the maximise flag must not take the other title bar buttons with it.
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    }
}

// The window keeps its saved place inside the screen's available area, is moved in where it
// would lie outside, and opens centred when no whole place is saved.
TEST(WindowPlacementTest, TheSavedPlaceIsKeptInsideTheScreensAvailableArea) {
    testApplication();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(400, 300);
    const QPoint centred =
        area.topLeft() + QPoint((area.width() - 400) / 2, (area.height() - 300) / 2);
    QTemporaryDir folder;
    // The rows count on a primary area that starts at 0, 0 and measures at least 700 by 500; in a
    // smaller one the window saved at 300, 200 would be moved in.
    const struct {
        QVariant x;
        QVariant y;
        bool saved;
        // A QRect's right edge is left + width - 1, so a window 400 wide that touches it starts at
        // right - 399. The same holds for 299 and the height of 300.
        QPoint at;
    } cases[] = {
        {120, 80, true, area.topLeft() + QPoint(120, 80)},
        {QStringLiteral("300"), QStringLiteral("200"), true, area.topLeft() + QPoint(300, 200)},
        {-40, 0, true, area.topLeft()},
        {50000, 30000, true, area.bottomRight() - QPoint(399, 299)},
        {120, QVariant(), false, centred},
        {QStringLiteral("left"), 80, false, centred},
        {QVariant(), QVariant(), false, centred},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Each row has its own file, so a key written by one cannot be read by a later row that
        // leaves it out.
        QSettings settings(folder.filePath(QStringLiteral("case%1.conf").arg(i++)),
                           QSettings::NativeFormat);
        // An invalid variant means that the coordinate was never saved, so no key is written for
        // it.
        if (c.x.isValid())
            settings.setValue(QStringLiteral("/Standalone/WindowX"), c.x);
        if (c.y.isValid())
            settings.setValue(QStringLiteral("/Standalone/WindowY"), c.y);
        QMainWindow window;
        // The size is set first, since restoring centres and limits with the size the window has
        // at that moment.
        window.resize(size);
        EXPECT_EQ(VSTW::restoreWindowPosition(settings, window), c.saved) << i;
        EXPECT_EQ(window.pos(), c.at) << i;
    }
}

// At twice the scale a 1920 x 1200 screen is 960 x 600 wide to the window, which is larger:
// it opens at the area's top-left; at scale 1 a place past the edge is moved in.
TEST(WindowPlacementTest, AWindowLargerThanTheAreaOpensAtItsTopLeft) {
    const QSize window(1014, 679);
    EXPECT_EQ(VSTW::placeInside(QRect(0, 0, 960, 600), window, QPoint(453, 270)), QPoint(0, 0));
    EXPECT_EQ(VSTW::placeInside(QRect(0, 0, 960, 600), window, QPoint(-30, -20)), QPoint(0, 0));
    // The last places that fit are 0 + 1920 - 1014 = 906 and 24 + 1176 - 679 = 521.
    EXPECT_EQ(VSTW::placeInside(QRect(0, 24, 1920, 1176), window, QPoint(1500, 900)),
              QPoint(906, 521));
    // The directions are limited separately: 100 fits and stays, while 0 lies above the area and
    // becomes 24.
    EXPECT_EQ(VSTW::placeInside(QRect(0, 24, 1920, 1176), window, QPoint(100, 0)), QPoint(100, 24));
}

} // namespace
