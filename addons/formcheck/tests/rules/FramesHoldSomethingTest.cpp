// A frame holds something besides its heading: an empty frame, or one with its heading and not
// one control, reads as a group whose controls are gone.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class FramesHoldSomething : public RuleForm {};

TEST_F(FramesHoldSomething, AFrameWithNothingButItsHeading) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}}})};
    EXPECT_TRUE(mentions(check("empty", scan), "the frame (10,30 120x60) of panel holds nothing: "
                                               "an empty box"))
        << text(check("empty", scan));
    scan.texts = {row(QStringLiteral("RECEIVE SWITCH"), {14, 33, 60, 8}, {})};
    EXPECT_TRUE(mentions(check("empty", scan), "the frame (10,30 120x60) of panel holds nothing "
                                               "but its heading"))
        << text(check("empty", scan));
    CVPopup* source = popup({20, 50, 60, 12}, "source");
    scan.controls = {control(source, "source")};
    EXPECT_EQ(text(check("empty", scan)), "");
}

// The frame around an empty frame holds it; the empty frame holds nothing for the frame around it.
// A heading below a frame's own (a port's name) is content.
TEST_F(FramesHoldSomething, AnEmptyFrameInsideAnotherAndHeadingsBelowTheTop) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 30, 200, 120}, {10, 30, 200, 120}},
                                    {Outline::Frame, {20, 60, 80, 40}, {20, 60, 80, 40}}})};
    scan.texts = {row(QStringLiteral("GROUP"), {14, 33, 30, 8}, {})};
    const QStringList findings = check("empty", scan);
    EXPECT_TRUE(mentions(findings, "the frame (20,60 80x40) of panel holds nothing"))
        << text(findings);
    EXPECT_FALSE(mentions(findings, "the frame (10,30 200x120)")) << text(findings);
    scan.texts.push_back(row(QStringLiteral("PORT 1"), {30, 80, 30, 8}, {}));
    EXPECT_EQ(text(check("empty", scan)), "");
}

} // namespace
