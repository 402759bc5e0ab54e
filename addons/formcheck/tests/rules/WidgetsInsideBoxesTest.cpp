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

// Two frames side by side share the line between them: a panel that fills the right one lies on
// that line as its own edge, and one that runs on past it crosses the left frame.
TEST_F(WidgetsInsideBoxes, APanelFillingTheFrameBesideASharedLine) {
    CVPopup* panel = popup({50, 30, 80, 60});
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 41, 60}, {10, 30, 41, 60}},
                                    {Outline::Frame, {50, 30, 80, 60}, {50, 30, 80, 60}}})};
    EXPECT_EQ(text(check("across", scan)), "");
    panel->setGeometry(45, 30, 85, 60);
    EXPECT_TRUE(
        mentions(check("across", scan), "lies across the border of the frame (10,30 41x60)"))
        << text(check("across", scan));
}

} // namespace
