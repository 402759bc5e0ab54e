/*
 * Checks adjustFont on real widgets. One test gives lone labels the product's families and
 * compares the pixel sizes that come out; the other runs a small tree in which some widgets own
 * their font and others inherit it. Both call testApplication() before making a widget, since a
 * QWidget needs a QApplication.
 */
#include "utilities/text/FontFunctions.h"
#include "testsupport/QtTestApplication.h"

#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

// Both flags count: NoAntialias must be set and PreferAntialias gone, so a font carrying the two
// together does not pass.
bool antialiasingOff(const QFont& font) {
    return (font.styleStrategy() & QFont::NoAntialias) &&
           !(font.styleStrategy() & QFont::PreferAntialias);
}

TEST(AdjustFont, ProductFamiliesGetTheirPixelSizes) {
    testApplication();
    struct Case {
        const char* family;
        int pixels;
    };
    const Case cases[] = {
        {"KORAL QX font 7 Bold", 7}, {"KORAL QX font 7 Reg", 7},   {"KORAL QX font 8", 8},
        {"KORAL QX font 10", 10},    {"KORAL QX font Rogan 8", 8},
    };
    for (const Case& c : cases) {
        QLabel label;
        QFont font(QLatin1String(c.family));
        // A size set in points makes QFont::pixelSize() return -1, so the pixel sizes expected
        // below can come only from adjustFont.
        font.setPointSize(12);
        label.setFont(font);
        adjustFont(&label);
        EXPECT_EQ(label.font().pixelSize(), c.pixels) << c.family;
        // The stand-in font of the family is what the label draws with.
        EXPECT_EQ(QFontInfo(label.font()).family(), QLatin1String(c.family));
        EXPECT_EQ(QFontInfo(label.font()).pixelSize(), c.pixels);
        EXPECT_TRUE(antialiasingOff(label.font())) << c.family;
    }
}

TEST(AdjustFont, OnlyWidgetsWithAFontOfTheirOwnChangeAllTheTreeDown) {
    testApplication();
    QWidget window;
    QFont inherited(QStringLiteral("KORAL QX font 10"));
    inherited.setPointSize(12);
    window.setFont(inherited);
    auto* panel = new QWidget(&window);
    auto* plain = new QLabel(panel);
    auto* own = new QLabel(panel);
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setPointSize(9);
    other.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality));
    own->setFont(other);

    adjustFont(&window);
    EXPECT_EQ(window.font().pixelSize(), 10);
    // WA_SetFont marks a font set on the widget itself; still unset here, it shows that both go on
    // inheriting from the window.
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetFont));
    EXPECT_FALSE(panel->testAttribute(Qt::WA_SetFont));
    // Another family keeps its size; only antialiasing goes, the other preferences stay.
    EXPECT_EQ(own->font().pointSize(), 9);
    EXPECT_TRUE(antialiasingOff(own->font()));
    EXPECT_TRUE(own->font().styleStrategy() & QFont::PreferQuality);

    adjustFont(nullptr);
}

} // namespace
