// No text lies across a border its background draws.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class TextsInsideBoxes : public RuleForm {};

TEST_F(TextsInsideBoxes, ACaptionAcrossItsFramesTopLine) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}}})};
    // The caption's 7 rows run from y 27 to 33, so the frame's top edge at y 30 cuts through them.
    scan.texts = {row(QStringLiteral("Level"), {20, 27, 25, 7}, {})};
    EXPECT_TRUE(mentions(check("border", scan), "\"Level\" (captions.csv:1) of rows (20,27 25x7) "
                                                "lies across the border of the frame "
                                                "(10,30 120x60) of panel"))
        << text(check("border", scan));
    // moveTop keeps the height, so the rows become 31 to 37: the caption starts one pixel below
    // the frame's top edge, and even that closeness gives no finding.
    scan.texts[0].rect.moveTop(31);
    EXPECT_EQ(text(check("border", scan)), "");
}

} // namespace
