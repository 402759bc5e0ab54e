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

// A scale's mark under a graph names the graph's line there; a word there, or the mark away
// from the graph, heads a group of no frame.
TEST_F(HeadingsFramed, AScalesMarkUnderAGraph) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 80}, {10, 30, 120, 80}},
                                    {Outline::Graph, {20, 45, 100, 30}, {19, 44, 102, 32}}})};
    scan.texts = {row(QStringLiteral("GROUP"), {14, 33, 30, 8}, {}),
                  row(QStringLiteral("1.0k"), {60, 79, 16, 7}, {})};
    EXPECT_EQ(text(check("heading", scan)), "");
    scan.texts.back().text = QStringLiteral("Shape");
    EXPECT_TRUE(mentions(check("heading", scan), "the heading \"Shape\""))
        << text(check("heading", scan));
    scan.texts.back().text = QStringLiteral("1.0k");
    scan.texts.back().rect.moveTop(100);
    EXPECT_TRUE(mentions(check("heading", scan), "the heading \"1.0k\""))
        << text(check("heading", scan));
}

} // namespace
