/*
 * Checks the menu style by what it paints: items are drawn alone onto a canvas or as part of a
 * real menu or menu bar that is grabbed, and chosen pixels are compared with the expected colours.
 * Sizes are compared with those of Qt's Fusion style, and text colours also by their contrast
 * ratio. Small helpers search an area for an exact colour, compare a check mark image in place and
 * find where text begins. The last test covers how the style and font are put on a menu, including
 * the switch to the Japanese font.
 */
#include "utilities/menus/CMenuStyle.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/InterfaceLanguage.h"
#include "utilities/menus/MenuCheckMarks.h"
#include "utilities/menus/MenuItemColor.h"
#include "utilities/menus/MenuItemText.h"
#include "utilities/menus/SetMenuStyle.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// The ground and text colours are written out here as plain values, so a change of the style's own
// colours makes the tests fail.
const QColor ItemBackground(51, 51, 51);
const QColor ItemText(156, 156, 156);
const QColor DisabledText(84, 84, 84);

// The contrast ratio of two colours by their relative luminance (sRGB), as readability
// guidelines define it: 4.5 is the least for text.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        // Undoes the sRGB curve for one channel: linear near black, a power of 2.4 above that.
        // Input is 0 to 255.
        auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, equal
    // colours give 1, and the 0.05 keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Looks for an exact match, so a blended glyph edge does not count: at least one pixel must have
// the full colour. The loops include the last row and column because bottom() and right() lie
// inside the rectangle.
bool holdsColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

bool showsImage(const QImage& image, const QPoint& at, const QImage& expected) {
    // QImage's comparison also fails on different formats, so both sides are brought to RGB32
    // first.
    return image.copy(QRect(at, expected.size())).convertToFormat(QImage::Format_RGB32) ==
           expected.convertToFormat(QImage::Format_RGB32);
}

class MenuStyleTest : public ::testing::Test {
protected:
    void SetUp() override { testApplication(); }

    // One menu item drawn by the style alone, on a 120 by 20 canvas.
    QImage drawItem(const QString& text, QStyle::State state,
                    QStyleOptionMenuItem::CheckType check = QStyleOptionMenuItem::NotCheckable,
                    bool checked = false, int maxIconWidth = 0) {
        // Filling the option by hand allows states that are hard to hold in a live menu, such as
        // disabled and pressed together.
        QStyleOptionMenuItem item;
        item.rect = QRect(0, 0, 120, 20);
        item.state = state;
        item.text = text;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = check;
        item.checked = checked;
        item.maxIconWidth = maxIconWidth;
        item.palette = QApplication::palette();
        QImage canvas(120, 20, QImage::Format_RGB32);
        // No test expects magenta, so a pixel the style leaves unpainted cannot pass for the
        // item's ground.
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        // Font and metrics both come from the painter, so the layout measures the same font that
        // is drawn.
        item.font = painter.font();
        item.fontMetrics = painter.fontMetrics();
        style.drawControl(QStyle::CE_MenuItem, &item, &painter);
        return canvas;
    }

    CMenuStyle style;
};

TEST_F(MenuStyleTest, ARenderedMenuShowsTheEditorsColours) {
    QMenu menu;
    setMenuStyle(&style, &menu);
    QAction* plain = menu.addAction(QStringLiteral("&Copy"));
    QAction* selected = menu.addAction(QStringLiteral("Paste"));
    QAction* separator = menu.addSeparator();
    QAction* checked = menu.addAction(QStringLiteral("Mute"));
    checked->setCheckable(true);
    checked->setChecked(true);
    // popup() returns at once where exec() would block. The wait makes sure the menu is laid out
    // and shown before geometry and pixels are read.
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(selected);
    const QImage image = menu.grab().toImage();

    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)); // the frame
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));

    const QRect plainRect = menu.actionGeometry(plain);
    const int middle = (plainRect.top() + plainRect.bottom()) / 2;
    EXPECT_EQ(image.pixelColor(plainRect.left() + 2, middle), ItemBackground);
    // Skips the first 25 pixels, which hold the check column, so that only the label can supply
    // the colour.
    EXPECT_TRUE(holdsColour(image, plainRect.adjusted(25, 0, 0, 0), ItemText));

    const QRect selectedRect = menu.actionGeometry(selected);
    EXPECT_EQ(image.pixelColor(selectedRect.left() + 3, selectedRect.top() + 3),
              QColor(3, 148, 208));
    // The highlight is inset: the item's first column keeps the ground colour while the fill is
    // there 3 pixels in.
    EXPECT_EQ(image.pixelColor(selectedRect.left(), selectedRect.top() + 3), ItemBackground);
    EXPECT_TRUE(holdsColour(image, selectedRect.adjusted(25, 0, 0, 0), Qt::white));

    const QRect checkedRect = menu.actionGeometry(checked);
    // The mark sits 9 pixels from the item's left edge and starts 4 rows above its middle.
    EXPECT_TRUE(showsImage(
        image, QPoint(checkedRect.left() + 9, (checkedRect.top() + checkedRect.bottom()) / 2 - 4),
        checkedMenuMark()));

    const QRect line = menu.actionGeometry(separator);
    // With a height of 1 the middle row would also be the bottom row, and the checks for line and
    // ground below would contradict each other.
    ASSERT_GE(line.height(), 2);
    const int lineY = (line.top() + line.bottom()) / 2;
    // The line leaves 5 pixels free on either side: column 5 is the first one painted, and column
    // 4 still shows the ground.
    EXPECT_EQ(image.pixelColor(line.left() + 5, lineY), ItemText);
    EXPECT_EQ(image.pixelColor(line.right() - 5, lineY), ItemText);
    EXPECT_EQ(image.pixelColor(line.left() + 4, lineY), ItemBackground);
    EXPECT_EQ(image.pixelColor(line.left() + 5, line.bottom()), ItemBackground);
    menu.close();
}

TEST_F(MenuStyleTest, HighlightAndTextColourFollowTheItemsState) {
    using S = QStyle::StateFlag;
    struct Case {
        const char* what;
        QStyle::State state;
        QColor highlight;
        QColor text;
    };
    // An item counts as disabled when State_Enabled is missing. Selected and pressed then share
    // one grey highlight with black text, while enabled items get a different colour for each.
    const Case cases[] = {
        {"enabled", S::State_Enabled, ItemBackground, ItemText},
        {"selected", S::State_Enabled | S::State_Selected, QColor(3, 148, 208), Qt::white},
        {"pressed", S::State_Enabled | S::State_Sunken, QColor(255, 102, 0), Qt::white},
        {"disabled selected", S::State_Selected, QColor(102, 102, 102), Qt::black},
        {"disabled pressed", S::State_Sunken, QColor(102, 102, 102), Qt::black},
        {"disabled", S::State_None, ItemBackground, DisabledText},
    };
    for (const Case& c : cases) {
        const QImage item = drawItem(QStringLiteral("MMMM"), c.state);
        // Column 0 keeps the ground in every state, since the highlight starts further in.
        EXPECT_EQ(item.pixelColor(0, 10), ItemBackground) << c.what;
        EXPECT_EQ(item.pixelColor(3, 10), c.highlight) << c.what;
        EXPECT_TRUE(holdsColour(item, QRect(25, 2, 60, 16), c.text)) << c.what;
    }
}

// Enabled text reads at 4.5:1 or more on the item's ground; disabled text is a fainter grey,
// lighter than the ground, and the enabled entries stand at 2.5:1 or more above it, so that a
// menu's entries read as enabled or not at a glance.
TEST_F(MenuStyleTest, EnabledTextIsReadableAndDisabledTextFainter) {
    const QImage enabled = drawItem(QStringLiteral("MMMM"), QStyle::State_Enabled);
    const QImage disabled = drawItem(QStringLiteral("MMMM"), QStyle::State_None);
    // Finds the lightest pixel in the label area, the one closest to the full text colour where
    // glyph edges are blended. The search starts from the ground colour, so an item without
    // lighter text returns the ground itself, and the last check of this test fails.
    auto brightest = [](const QImage& image) {
        QColor found = ItemBackground;
        for (int y = 2; y < 18; ++y)
            for (int x = 25; x < 85; ++x)
                if (qGray(image.pixel(x, y)) > qGray(found.rgb()))
                    found = image.pixelColor(x, y);
        return found;
    };
    const QColor text = brightest(enabled);
    const QColor faded = brightest(disabled);
    // With the full colours, 156 grey on 51 grey comes to about 4.6, just above the limit, so a
    // slightly darker text or lighter ground would fail.
    EXPECT_GE(contrast(text, ItemBackground), 4.5) << text.name().toStdString();
    // 156 grey against 84 grey comes to about 2.8.
    EXPECT_GE(contrast(text, faded), 2.5) << faded.name().toStdString();
    EXPECT_GT(qGray(faded.rgb()), qGray(ItemBackground.rgb())) << "disabled text is drawn";
}

TEST_F(MenuStyleTest, CheckMarksFollowCheckedPressedAndEnabled) {
    using S = QStyle::StateFlag;
    struct Case {
        const char* what;
        bool checked;
        QStyle::State state;
        const QImage& mark;
    };
    // Pressing an enabled unchecked item already shows the checked mark. A disabled item ignores
    // the press and keeps its own mark.
    const Case cases[] = {
        {"unchecked", false, S::State_Enabled, uncheckedMenuMark()},
        {"checked", true, S::State_Enabled, checkedMenuMark()},
        {"pressed while unchecked", false, S::State_Enabled | S::State_Sunken, checkedMenuMark()},
        {"disabled pressed", false, S::State_Sunken, uncheckedMenuMark()},
    };
    for (const Case& c : cases) {
        const QImage item = drawItem(QStringLiteral("Solo"), c.state,
                                     QStyleOptionMenuItem::NonExclusive, c.checked);
        // The same place as in the real menu: the item covers rows 0 to 19, the middle is 19 / 2 =
        // 9, and 4 rows up is 5.
        EXPECT_TRUE(showsImage(item, QPoint(9, 5), c.mark)) << c.what;
    }
    // The marks themselves, pixel by pixel at their corners and centres.
    EXPECT_EQ(uncheckedMenuMark().pixelColor(0, 0), QColor(114, 115, 115));
    EXPECT_EQ(uncheckedMenuMark().pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(uncheckedMenuMark().pixelColor(3, 3), QColor(50, 50, 50));
    EXPECT_EQ(uncheckedMenuMark().pixelColor(6, 6), QColor(Qt::black));
    // Reading (8, 8) also needs the mark to be at least 9 by 9 pixels.
    EXPECT_EQ(checkedMenuMark().pixelColor(8, 8), QColor(3, 148, 208));
    EXPECT_EQ(checkedMenuMark().pixelColor(1, 7), QColor(Qt::black));
    EXPECT_EQ(checkedMenuMark().pixelColor(2, 6), QColor(50, 249, 250));
}

// The first column from the left that holds text of the item's colour.
int textStart(const QImage& item) {
    for (int x = 0; x < item.width(); ++x) {
        if (holdsColour(item, QRect(x, 0, 1, item.height()), ItemText))
            return x;
    }
    return -1;
}

TEST_F(MenuStyleTest, TheCheckColumnIsAtLeastTwentyPixels) {
    const QString text = QStringLiteral("Init");
    // The empty braces stand for the zero value of the check type, NotCheckable.
    const int narrow = textStart(drawItem(text, QStyle::State_Enabled, {}, false, 16));
    const int twenty = textStart(drawItem(text, QStyle::State_Enabled, {}, false, 20));
    const int wide = textStart(drawItem(text, QStyle::State_Enabled, {}, false, 24));
    // 20 pixels of column and 5 more before the label; a glyph may begin a little further in, so
    // this is only a lower bound.
    EXPECT_GE(narrow, 25);
    EXPECT_EQ(narrow, twenty);
    // The wider of 20 and the icon width counts: 16 and 20 both give 20, while 24 moves the text 4
    // pixels to the right.
    EXPECT_EQ(wide, twenty + 4);
}

TEST_F(MenuStyleTest, LabelsLoseMnemonicsAndShortcutsKeepTheirLinuxKeyNames) {
    struct Case {
        QString text;
        QString label;
        QString shortcut;
    };
    // The tab separates label and shortcut; without one the shortcut is empty. The mnemonic's "&"
    // is dropped from the label, and key names come through unchanged.
    const Case cases[] = {
        {"&Copy", "Copy", ""},
        {"&Paste\tCtrl+V", "Paste", "Ctrl+V"},
        {"Delete\tCtrl+Backspace", "Delete", "Ctrl+Backspace"},
        {"Clear\tBackspace", "Clear", "Backspace"},
    };
    for (const Case& c : cases) {
        const MenuItemText shown = splitMenuItemText(c.text);
        EXPECT_EQ(shown.label, c.label);
        EXPECT_EQ(shown.shortcut, c.shortcut) << c.text.toStdString();
    }
    // Drawn: "&Copy" looks exactly like "Copy", whatever the mnemonic hint.
    EXPECT_EQ(drawItem(QStringLiteral("&Copy"), QStyle::State_Enabled),
              drawItem(QStringLiteral("Copy"), QStyle::State_Enabled));
}

TEST_F(MenuStyleTest, TheMenuBarKeepsItsColourAndItemHeight) {
    QMenuBar bar;
    setMenuStyle(&style, &bar);
    QAction* file = bar.addMenu(QStringLiteral("&File"))->menuAction();
    bar.addMenu(QStringLiteral("&Edit"))->setEnabled(false);
    // The bar is never shown, so it gets a fixed size before it is grabbed.
    bar.resize(200, 24);
    const QImage image = bar.grab().toImage();
    const QRect item = bar.actionGeometry(file);
    EXPECT_EQ(image.pixelColor(item.left() + 1, item.top() + 1), QColor(28, 75, 71));
    EXPECT_TRUE(holdsColour(image, item, Qt::white));

    // Serves as the yardstick, so the margins Fusion adds need not be known here. The factory
    // hands over ownership, hence the unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionMenuItem option;
    option.rect = QRect(0, 0, 40, 10);
    // A content height of 10 is raised to 14 before Fusion adds its share; the 20 in the next
    // check is already enough and stays 20.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 10)),
              fusion->sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 14)));
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 20)),
              fusion->sizeFromContents(QStyle::CT_MenuBarItem, &option, QSize(30, 20)));

    struct Case {
        QStyle::State state;
        QColor background;
        QColor text;
    };
    // Only an enabled title turns black when selected. A disabled one keeps the bar's colour and
    // shows faded text even while selected.
    const Case cases[] = {
        {QStyle::State_Enabled | QStyle::State_Selected, Qt::black, Qt::white},
        {QStyle::State_Enabled, MenuItemColor, Qt::white},
        {QStyle::State_Selected, MenuItemColor, QColor(132, 163, 160)},
    };
    // A disabled title reads as faded beside the enabled white, and still reads.
    EXPECT_GE(contrast(QColor(132, 163, 160), MenuItemColor), 3.0);
    EXPECT_LT(contrast(QColor(132, 163, 160), MenuItemColor), contrast(Qt::white, MenuItemColor));
    for (const Case& c : cases) {
        QImage canvas(40, 20, QImage::Format_RGB32);
        QPainter painter(&canvas);
        option.rect = canvas.rect();
        option.state = c.state;
        option.text = QStringLiteral("&Edit");
        style.drawControl(QStyle::CE_MenuBarItem, &option, &painter);
        // Ends painting before the canvas is read. The corner pixel then shows that the item fills
        // its whole rectangle, as nothing else has painted the canvas.
        painter.end();
        EXPECT_EQ(canvas.pixelColor(0, 0), c.background);
        EXPECT_TRUE(holdsColour(canvas, canvas.rect(), c.text));
    }
    QImage panel(10, 10, QImage::Format_RGB32);
    QPainter painter(&panel);
    option.rect = panel.rect();
    // The empty part of the bar is painted as a separate primitive, so it needs its own check to
    // match the titles.
    style.drawPrimitive(QStyle::PE_PanelMenuBar, &option, &painter);
    painter.end();
    EXPECT_EQ(panel.pixelColor(5, 5), MenuItemColor);
}

TEST_F(MenuStyleTest, SetMenuStyleGivesTheMenuFont) {
    QMenu menu;
    // Without a style the call must leave the menu as it was.
    setMenuStyle<QMenu>(nullptr, &menu);
    EXPECT_NE(menu.style(), &style);
    // The template argument has to be written out, since a null pointer gives no type to deduce.
    // The call only has to return.
    setMenuStyle<QMenu>(&style, nullptr);

    setMenuStyle(&style, &menu);
    EXPECT_EQ(menu.style(), &style);
    EXPECT_EQ(menu.font().family(), QStringLiteral("KORAL QX font 8"));
    // The menu's font merely repeats the name that was asked for; QFontInfo tells whether a font
    // of that family was really found.
    EXPECT_EQ(QFontInfo(menu.font()).family(), QStringLiteral("KORAL QX font 8"));
    EXPECT_EQ(menu.font().pixelSize(), 8);
    EXPECT_EQ(menu.font().weight(), QFont::Normal);
    EXPECT_EQ(menu.font().styleStrategy(), QFont::PreferQuality);

    // The language is read while the style is being set, so the flag can go back at once and the
    // menu keeps the Japanese font. The flag outlives this test, and leaving it on would change
    // the font in later ones.
    setIsLanguageJp(true);
    setMenuStyle(&style, &menu);
    setIsLanguageJp(false);
    // Only the requested font is checked, so the result does not depend on Osaka being installed.
    EXPECT_EQ(menu.font().family(), QStringLiteral("Osaka"));
    EXPECT_EQ(menu.font().pixelSize(), 10);
}

} // namespace
