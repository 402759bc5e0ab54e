// A group's heading stands at the top of its own frame.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class HeadingsFramed : public RuleForm {};

TEST_F(HeadingsFramed, ASecondHeadingBelowTheFramesOwn) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}}})};
    scan.texts = {row(QStringLiteral("GROUP"), {14, 33, 30, 8}, {})};
    EXPECT_EQ(text(check("heading", scan)), "");
    scan.texts.push_back(row(QStringLiteral("OTHER"), {14, 70, 30, 8}, {}));
    EXPECT_TRUE(mentions(check("heading", scan), "the heading \"OTHER\" (captions.csv:1) of rows "
                                                 "(14,70 30x8) lies inside the frame "
                                                 "(10,30 120x60) of \"GROUP\""))
        << text(check("heading", scan));
}

} // namespace
