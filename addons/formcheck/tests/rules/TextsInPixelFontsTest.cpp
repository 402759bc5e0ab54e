// A widget's text is drawn in a pixel family at its own size with antialiasing off, and every
// character has a glyph there: a value in a font given in points and smoothed, as a page takes
// the application's when nothing sets its own, is found, and so are a family of another size, a
// font of no pixel family and a character the family lacks.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class TextsInPixelFonts : public RuleForm {};

QFont inPoints(const QString& family, int points) {
    QFont font(family);
    font.setPointSize(points);
    return font;
}

QFont atPixels(const QString& family, int pixels) {
    QFont font = ProductFonts::pixelFont(family);
    font.setPixelSize(pixels);
    return font;
}

TEST_F(TextsInPixelFonts, AValueInAnyOtherFontIsFound) {
    const struct Case {
        const char* what;
        QFont font;
        QString text;
        const char* finding; // none when the text reads right
    } cases[] = {
        {"the pixel font", ProductFonts::pixelFont(ProductFonts::Font8), QStringLiteral("+0"),
         nullptr},
        {"the bold 7 px font", ProductFonts::pixelFont(ProductFonts::Font7Bold),
         QStringLiteral("127\u2026"), nullptr},
        {"6 points, smoothed", inPoints(ProductFonts::Font8, 6), QStringLiteral("+0"),
         "\"+0\" of label (24,11 12x8) is drawn in KORAL QX font 8 smoothed"},
        {"5 points of a 7 px family", inPoints(ProductFonts::Font7Bold, 5), QStringLiteral("+0"),
         "is drawn in KORAL QX font 7 Bold at 6.67 px, not its 7 px"},
        {"8 px of a 7 px family", atPixels(ProductFonts::Font7Reg, 8), QStringLiteral("+0"),
         "is drawn in KORAL QX font 7 Reg at 8 px, not its 7 px"},
        {"no pixel family", QFont(QStringLiteral("DejaVu Sans")), QStringLiteral("+0"),
         ", not a pixel family"},
        {"a character the family lacks", ProductFonts::pixelFont(ProductFonts::Font8),
         QStringLiteral("-\u221edB"), "is drawn in KORAL QX font 8, which has no glyph for"},
    };
    for (const Case& k : cases) {
        CExpress* shown = label({10, 10, 40, 10}, k.text);
        shown->setFont(k.font);
        const QStringList found = check("pixel");
        if (k.finding)
            EXPECT_TRUE(mentions(found, k.finding)) << k.what << "\n" << text(found);
        else
            EXPECT_EQ(text(found), "") << k.what;
        delete shown;
    }
}

TEST_F(TextsInPixelFonts, ABackgroundsCaptionRowsAreTheArtworksAndAnAllowanceExcuses) {
    FormScan scan;
    scan.texts = {row(QStringLiteral("Level"), {100, 90, 25, 7}, {})};
    scan.texts[0].font = inPoints(ProductFonts::Font8, 6);
    EXPECT_EQ(text(check("pixel", scan)), "");
    label({10, 10, 40, 10}, QStringLiteral("+0"))->setFont(inPoints(ProductFonts::Font8, 6));
    ASSERT_FALSE(check("pixel").isEmpty());
    const Allowance allowance[] = {{{"test"}, "\"+0\" of label", "pixel", "a fixture's own look"}};
    EXPECT_EQ(text(check("pixel", allowance)), "");
}

} // namespace
