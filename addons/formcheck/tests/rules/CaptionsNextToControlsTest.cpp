// A caption left of its control reads into it: one with its control's scale marks between them
// is found; the same caption over the control, with the marks beside it, passes.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsNextToControls : public RuleForm {};

TEST_F(CaptionsNextToControls, AScaleMarkBetweenACaptionAndItsSwitch) {
    CTextSlider* stage = value({100, 100, 40, 40}, "00kSystemParam8/kMasterVolume", "stage");
    FormScan scan;
    scan.controls = {control(stage, "stage")};
    scan.texts = {row(QStringLiteral("STAGE"), {20, 110, 25, 7}, {QStringLiteral("stage")}),
                  row(QStringLiteral("10"), {90, 112, 9, 7}, {QStringLiteral("stage")})};
    const QStringList found = check("between", scan);
    EXPECT_TRUE(mentions(found, "the caption \"STAGE\" (20,110 25x7) stands left of its control "
                                "(100,100 40x40) with \"10\" (90,112 9x7) between them"))
        << text(found);
    // Over the switch, the mark at its side.
    scan.texts[0].rect = scan.texts[0].area = QRect(108, 90, 25, 7);
    EXPECT_EQ(text(check("between", scan)), "");
}

} // namespace
