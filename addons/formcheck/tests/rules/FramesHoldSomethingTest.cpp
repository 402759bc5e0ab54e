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

} // namespace
