// A background's row names controls the form holds, and shows: a row naming no object of the form
// is a fault of the table, one whose control is hidden a caption standing alone.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsNameControls : public RuleForm {};

TEST_F(CaptionsNameControls, ARowNamesAControlTheFormHoldsAndShows) {
    CTextSlider* level = nullptr;
    FormScan scan = levelUnderItsCaption(&level);
    EXPECT_EQ(text(check("shown", scan)), "");
    scan.texts[0].names = {QStringLiteral("levle")};
    EXPECT_TRUE(mentions(check("shown", scan), "names levle, which is no control of the form"));
    scan.texts[0].names = {QStringLiteral("level")};
    level->hide();
    scan.controls.clear();
    EXPECT_TRUE(mentions(check("shown", scan), "names level, which the form does not show"))
        << text(check("shown", scan));
}

} // namespace
