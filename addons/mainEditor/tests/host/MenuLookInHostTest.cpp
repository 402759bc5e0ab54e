// The host's menus as a musician reads them, with the main editor add-on loaded: a disabled
// entry is drawn fainter than an enabled one (a grey between the item's ground and the enabled
// text), and the menu font's full stop is a dot, so that "..." reads as an ellipsis.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

const QColor kItemGround(51, 51, 51);

using MenuLookInHost = FullMenuHost;

// The colours the item's text is drawn in: every pixel right of the check column that is not
// the item's ground.
QSet<QRgb> textColours(const QImage& menu, const QRect& item) {
    QSet<QRgb> colours;
    for (int y = item.top() + 2; y <= item.bottom() - 2; ++y)
        for (int x = item.left() + 25; x <= item.right() - 2; ++x)
            if (menu.pixelColor(x, y) != kItemGround)
                colours.insert(menu.pixel(x, y));
    return colours;
}

TEST_F(MenuLookInHost, ADisabledEntryReadsFainterThanAnEnabledOne) {
    ASSERT_NE(openWindowWithoutOverlays(), nullptr);
    QMenu* edit = menu(QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    // With nothing done yet Undo is off and the initialisation the other add-on offers is on.
    QAction* undo = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Undo"));
    QAction* initialise =
        menuAction(QStringLiteral("&Edit"), QStringLiteral("&Initialize Current Mixing..."));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(initialise, nullptr);
    // The window sets its menus' states 10 ms after it opened.
    ASSERT_TRUE(runEventsUntil([&] { return !undo->isEnabled(); }));
    ASSERT_TRUE(initialise->isEnabled());

    edit->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    edit->setActiveAction(nullptr);
    const QImage image = edit->grab().toImage();
    edit->close();

    const QSet<QRgb> enabled = textColours(image, edit->actionGeometry(initialise));
    const QSet<QRgb> disabled = textColours(image, edit->actionGeometry(undo));
    ASSERT_EQ(enabled.size(), 1);
    ASSERT_EQ(disabled.size(), 1);
    const int ground = qGray(kItemGround.rgb());
    const int on = qGray(*enabled.begin());
    const int off = qGray(*disabled.begin());
    EXPECT_GT(on, ground);
    // Faded: lighter than the ground, so that it does not stand out as black does, and well
    // below the enabled text.
    EXPECT_GT(off, ground + 20) << QColor(*disabled.begin()).name().toStdString();
    EXPECT_LT(off, on - 30) << QColor(*disabled.begin()).name().toStdString();
}

// The full stop of the menu's font at the menu's size: one square dot on the baseline, two
// pixels by two, as the font's colon draws its dots; not the cross that reads as "+".
TEST_F(MenuLookInHost, TheMenuFontsFullStopIsASquareDot) {
    QMenu* edit = menu(QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    QFont font = edit->font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("KORAL QX font 8"));
    EXPECT_EQ(font.pixelSize(), 8);
    font.setStyleStrategy(QFont::NoAntialias);
    QImage canvas(16, 16, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(4, 10), QStringLiteral("."));
    }
    QRect lit;
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != QColor(Qt::white).rgb()) {
                lit |= QRect(x, y, 1, 1);
                ++count;
            }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(lit.size(), QSize(2, 2));
    // Its bottom row is the baseline's.
    EXPECT_EQ(lit.bottom(), 9);
}

} // namespace
