// No caption is drawn twice: two captions of the same words over each other, or a background's
// caption and a label's with the same words at one control.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsDrawnTwice : public RuleForm {};

TEST_F(CaptionsDrawnTwice, TheSameWordsOverEachOther) {
    label({200, 10, 60, 9}, QStringLiteral("Gain"));
    CExpress* copy = label({203, 12, 60, 9}, QStringLiteral("gain"));
    EXPECT_TRUE(mentions(check("twice"), "\"Gain\" is drawn twice")) << text(check("twice"));
    copy->setGeometry({200, 40, 60, 9});
    EXPECT_EQ(text(check("twice")), "");
}

TEST_F(CaptionsDrawnTwice, ABackgroundsCaptionAndALabelsAtOneControl) {
    value({100, 100, 40, 10}, "00kSystemParam8/kMasterVolume", "level");
    CExpress* shown = label({100, 88, 40, 9}, QStringLiteral("Level"));
    auto scan = [&] {
        FormScan s = form_check::scanForm(&form);
        s.texts.push_back(
            row(QStringLiteral("Level"), {70, 101, 25, 7}, {QStringLiteral("level")}));
        return s;
    };
    EXPECT_TRUE(mentions(check("twice", scan()), "the caption \"Level\" of level is drawn twice"))
        << text(check("twice", scan()));
    shown->setText(QStringLiteral("Gain"));
    EXPECT_EQ(text(check("twice", scan())), "");
}

} // namespace
