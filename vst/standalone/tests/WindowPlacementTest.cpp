#include "vst/standalone/WindowPlacement.h"

#include "testsupport/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(WindowPlacementTest, AViewThatCannotResizeKeepsItsSize) {
    testApplication();
    const struct {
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
        EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    }
}

TEST(WindowPlacementTest, OneSavedCoordinateAloneMovesNothing) {
    testApplication();
    QTemporaryDir folder;
    const struct {
        QVariant x;
        QVariant y;
        bool moved;
    } cases[] = {
        {120, 80, true},
        {-40, 0, true},
        {QStringLiteral("300"), QStringLiteral("200"), true},
        {120, QVariant(), false},
        {QVariant(), 80, false},
        {QStringLiteral("left"), 80, false},
        {QVariant(), QVariant(), false},
    };
    int i = 0;
    for (const auto& c : cases) {
        QSettings settings(folder.filePath(QStringLiteral("case%1.conf").arg(i++)),
                           QSettings::NativeFormat);
        if (c.x.isValid())
            settings.setValue(QStringLiteral("/Standalone/WindowX"), c.x);
        if (c.y.isValid())
            settings.setValue(QStringLiteral("/Standalone/WindowY"), c.y);
        QMainWindow window;
        window.move(5, 6);
        EXPECT_EQ(VSTW::restoreWindowPosition(settings, window), c.moved) << i;
        EXPECT_EQ(window.pos(), c.moved ? QPoint(c.x.toInt(), c.y.toInt()) : QPoint(5, 6)) << i;
    }
}

} // namespace
