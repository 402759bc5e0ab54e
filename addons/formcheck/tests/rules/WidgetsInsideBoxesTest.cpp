// No widget lies across a border its background draws, where it paints over the line.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class WidgetsInsideBoxes : public RuleForm {};

TEST_F(WidgetsInsideBoxes, AFieldAcrossItsFramesLeftLine) {
    CVPopup* field = popup({20, 44, 60, 12});
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}}})};
    EXPECT_EQ(text(check("across", scan)), "");
    field->move(5, 44);
    EXPECT_TRUE(mentions(check("across", scan), "field (5,44 60x12) lies across the border of "
                                                "the frame (10,30 120x60) of panel"))
        << text(check("across", scan));
}

} // namespace
