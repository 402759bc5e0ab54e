// A text fits across what draws it: a label's text wider than the label, a popup's name cut to
// its field with the trim mark, a left caption running into the next control on its row.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class TextsFitAcross : public RuleForm {};

TEST_F(TextsFitAcross, ATextWiderThanItsLabel) {
    CExpress* l = label({10, 10, 30, 9}, QStringLiteral("Cutoff frequency"));
    EXPECT_TRUE(mentions(check("wide"), "\"Cutoff frequency\" of label is 80 wide in 30"))
        << text(check("wide"));
    l->setGeometry({10, 10, 90, 9});
    EXPECT_EQ(text(check("wide")), "");
}

TEST_F(TextsFitAcross, ANameCutToFitItsField) {
    CVPopup* destination = popup({100, 100, 60, 15}, "destination");
    destination->setTrim(true);
    destination->setTrimLabel(QStringLiteral("..."));
    destination->setProperty("trimLabel", QStringLiteral("..."));
    destination->setLabels(QStringLiteral("Expression Controller"));
    EXPECT_TRUE(mentions(check("wide"), "of destination is cut to fit its field"))
        << text(check("wide"));
    destination->setGeometry(100, 100, 200, 15);
    destination->setSelectRect(QRect(0, 0, 200, 15));
    destination->setLabels(QStringLiteral("Expression Controller"));
    EXPECT_EQ(text(check("wide")), "");
}

// A left caption may use its row up to the next caption or control: running into it is cut off,
// though the background it is drawn on is wide enough.
TEST_F(TextsFitAcross, ALeftCaptionRunningIntoTheNextControl) {
    CTextSlider* depth = value({10, 96, 40, 10}, "00kSystemParam8/kMasterVolume", "depth");
    CTextSlider* offset = value({60, 84, 40, 10}, "00kSystemParam8/kMasterTune", "offset");
    FormScan scan;
    scan.controls = {control(depth, "depth"), control(offset, "offset")};
    scan.texts = {
        row(QStringLiteral("Velocity Depth"), {10, 86, 70, 7}, {QStringLiteral("depth")}, true),
        row(QStringLiteral("Offset"), {60, 74, 30, 7}, {QStringLiteral("offset")})};
    EXPECT_TRUE(
        mentions(check("wide", scan), "\"Velocity Depth\" of rows is 70 wide in 60 (0,0 60x200)"))
        << text(check("wide", scan));
    scan.texts[0].text = QStringLiteral("Depth");
    scan.texts[0].rect.setWidth(25);
    EXPECT_EQ(text(check("wide", scan)), "");
}

} // namespace
