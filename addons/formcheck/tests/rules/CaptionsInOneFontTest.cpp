// A background's captions stand in one font: a caption in the 7-pixel face beside captions of its
// colour in the 8-pixel one is found, as is a white control name in the 7-pixel face beside white
// ones in the 10-pixel face (an effect panel's switch named smaller than its knobs); one face
// throughout, or a white caption in its own face beside grey ones, is not.
#include "addons/formcheck/tests/rules/RuleForm.h"
#include "tools/artwork/Palette.h"

namespace {

using namespace rule_test;

class CaptionsInOneFont : public RuleForm {
protected:
    FormScan threeCaptions(const QString& lastFamily, const QColor& lastColour,
                           const QString& firstFamily = ProductFonts::Font8,
                           const QColor& firstColour = Artwork::Palette::Caption) {
        FormScan scan;
        const char* names[] = {"first", "second", "third"};
        const char* words[] = {"Sw", "Hold", "Low"};
        for (int i = 0; i < 3; ++i) {
            CTextSlider* v =
                value({20 + 60 * i, 100, 40, 10}, "00kSystemParam8/kMasterVolume", names[i]);
            scan.controls.push_back(control(v, QStringLiteral("key%1").arg(i)));
            FormText t =
                row(QLatin1String(words[i]), {20 + 60 * i, 90, 30, 7}, {QLatin1String(names[i])});
            t.font = ProductFonts::pixelFont(i < 2 ? firstFamily : lastFamily);
            t.colour = i < 2 ? firstColour : lastColour;
            scan.texts.push_back(t);
        }
        return scan;
    }
};

TEST_F(CaptionsInOneFont, ACaptionInTheOtherFaceIsFound) {
    const QStringList found =
        check("font", threeCaptions(ProductFonts::Font7Reg, Artwork::Palette::Caption));
    EXPECT_TRUE(mentions(found, "the caption \"Low\" (captions.csv:1) of rows (140,90 30x7) is set "
                                "in KORAL QX font 7 Reg, beside the page's captions in KORAL QX "
                                "font 8"))
        << text(found);
    EXPECT_EQ(found.size(), 1) << text(found);
}

TEST_F(CaptionsInOneFont, AWhiteNameInASmallerFaceThanTheOtherWhiteNamesIsFound) {
    const QStringList found =
        check("font", threeCaptions(ProductFonts::Font7Reg, Artwork::Palette::White,
                                    ProductFonts::Font10, Artwork::Palette::White));
    EXPECT_TRUE(mentions(found, "the caption \"Low\" (captions.csv:1) of rows (140,90 30x7) is set "
                                "in KORAL QX font 7 Reg, beside the page's captions in KORAL QX "
                                "font 10"))
        << text(found);
    EXPECT_EQ(found.size(), 1) << text(found);
    EXPECT_EQ(text(check("font", threeCaptions(ProductFonts::Font10, Artwork::Palette::White,
                                               ProductFonts::Font10, Artwork::Palette::White))),
              "");
}

TEST_F(CaptionsInOneFont, OneFaceOrAHeadingInItsOwnIsNotFound) {
    EXPECT_EQ(text(check("font", threeCaptions(ProductFonts::Font8, Artwork::Palette::Caption))),
              "");
    EXPECT_EQ(text(check("font", threeCaptions(ProductFonts::Font7Reg, Artwork::Palette::White))),
              "");
}

} // namespace
