// A background's caption names something the form shows beside it.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class CaptionsNameSomething : public RuleForm {};

TEST_F(CaptionsNameSomething, ACaptionWithNothingBesideItIsFound) {
    FormScan scan = levelUnderItsCaption();
    EXPECT_EQ(text(check("alone", scan)), "");
    scan.texts[0].rect.moveTopLeft({20, 20});
    EXPECT_TRUE(mentions(check("alone", scan), "the caption \"Level\" (captions.csv:1) of rows "
                                               "(20,20 25x7) names nothing beside it"));
}

} // namespace
