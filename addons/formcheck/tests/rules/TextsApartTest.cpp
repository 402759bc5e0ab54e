// No two texts overlap: two labels, or two rows of one background.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class TextsApart : public RuleForm {};

TEST_F(TextsApart, TwoLabelsOverlapping) {
    label({10, 30, 60, 9}, QStringLiteral("Gain"));
    CExpress* drive = label({30, 32, 60, 9}, QStringLiteral("Drive"));
    EXPECT_TRUE(mentions(check("overlap"), "overlaps \"Drive\" of label"))
        << text(check("overlap"));
    // Gain's box covers y 30 to 38, and Drive's at y 32 ran into it; from y 60 the two share no
    // row.
    drive->setGeometry({30, 60, 60, 9});
    EXPECT_EQ(text(check("overlap")), "");
}

TEST_F(TextsApart, TwoCaptionsOfOneBackgroundOverlapping) {
    FormScan scan;
    // Rows that name no controls count as headings, so the scan needs no controls.
    scan.texts = {row(QStringLiteral("Attack"), {10, 40, 30, 7}, {}),
                  row(QStringLiteral("Decay"), {36, 40, 25, 7}, {})};
    EXPECT_TRUE(mentions(check("overlap", scan), "\"Attack\" (captions.csv:1) of rows (10,40 30x7) "
                                                 "overlaps \"Decay\" (captions.csv:1) of rows "
                                                 "(36,40 25x7)"));
    // Attack covers x 10 to 39, so Decay at 36 shared four columns with it; moveLeft keeps the
    // width, and 44 leaves four free.
    scan.texts[1].rect.moveLeft(44);
    EXPECT_EQ(text(check("overlap", scan)), "");
}

} // namespace
