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

// A heading inside a block the frame holds (a box of a diagram) is the block's label: the box
// is its group's frame.
TEST_F(HeadingsFramed, ABlocksLabelInsideTheFrame) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}},
                                    {Outline::Box, {12, 64, 60, 14}, {12, 64, 60, 14}}})};
    scan.texts = {row(QStringLiteral("GROUP"), {14, 33, 30, 8}, {}),
                  row(QStringLiteral("BLOCK"), {16, 67, 30, 8}, {})};
    EXPECT_EQ(text(check("heading", scan)), "");
    // Under the block, not in it, it heads a group of no frame.
    scan.texts.back().rect.moveTop(80);
    EXPECT_TRUE(mentions(check("heading", scan), "the heading \"BLOCK\""))
        << text(check("heading", scan));
}

} // namespace
