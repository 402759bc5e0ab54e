// A field whose edge lies against its frame's line reads as cut by it.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class BoxesApart : public RuleForm {};

TEST_F(BoxesApart, AFieldAgainstItsFramesLine) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}},
                                    {Outline::Field, {11, 50, 40, 12}, {10, 49, 42, 14}}})};
    EXPECT_TRUE(mentions(check("apart", scan), "the field (11,50 40x12) of panel lies against the "
                                               "frame (10,30 120x60)"))
        << text(check("apart", scan));
    scan.backgrounds[0].outlines[1] = {Outline::Field, {20, 50, 40, 12}, {19, 49, 42, 14}};
    EXPECT_EQ(text(check("apart", scan)), "");
}

} // namespace
