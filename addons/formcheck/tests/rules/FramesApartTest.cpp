// Two frames a pixel or two apart read as a line drawn twice; frames that share a line, or keep a
// gap, do not.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class FramesApart : public RuleForm {};

TEST_F(FramesApart, FramesOnePixelApartAreFound) {
    FormScan scan;
    scan.backgrounds = {background({{Outline::Frame, {10, 10, 200, 60}, {10, 10, 200, 60}},
                                    {Outline::Frame, {10, 69, 200, 60}, {10, 69, 200, 60}}})};
    // One sharing the other's line, and one 8 px under it.
    EXPECT_EQ(text(check("double", scan)), "");
    scan.backgrounds[0].outlines[1] = {Outline::Frame, {10, 77, 200, 60}, {10, 77, 200, 60}};
    EXPECT_EQ(text(check("double", scan)), "");
    for (int top : {71, 72}) {
        scan.backgrounds[0].outlines[1] = {Outline::Frame, {10, top, 200, 60}, {10, top, 200, 60}};
        const QStringList found = check("double", scan);
        EXPECT_TRUE(mentions(found, "the frame (10,10 200x60) of panel and the frame")) << top;
        EXPECT_TRUE(mentions(found, qPrintable(QStringLiteral("stand %1 px apart").arg(top - 70))))
            << text(found);
    }
    // A frame nested a pixel inside another.
    scan.backgrounds[0].outlines[1] = {Outline::Frame, {12, 12, 196, 56}, {12, 12, 196, 56}};
    EXPECT_TRUE(mentions(check("double", scan), "stand 1 px apart")) << text(check("double", scan));
}

// Two ruled lines a pixel apart across a panel, or a line beside a frame's edge, are a line drawn
// twice; a line on the frame's edge is that edge.
TEST_F(FramesApart, RuledLinesBesideEachOtherOrAFrame) {
    const Outline frame{Outline::Frame, {10, 10, 200, 60}, {10, 10, 200, 60}};
    const Outline onEdge{Outline::Line, {10, 69, 200, 1}, {10, 69, 200, 1}};
    FormScan scan;
    scan.backgrounds = {background({frame, onEdge})};
    EXPECT_EQ(text(check("double", scan)), "");
    scan.backgrounds[0].outlines[1] = {Outline::Line, {10, 71, 200, 1}, {10, 71, 200, 1}};
    EXPECT_TRUE(mentions(check("double", scan), "the frame (10,10 200x60) of panel and the line "
                                                "(10,71 200x1) of panel stand 1 px apart"))
        << text(check("double", scan));
    scan.backgrounds[0].outlines = {{Outline::Line, {0, 122, 300, 1}, {0, 122, 300, 1}},
                                    {Outline::Line, {0, 124, 300, 1}, {0, 124, 300, 1}}};
    EXPECT_TRUE(mentions(check("double", scan), "stand 1 px apart")) << text(check("double", scan));
}

} // namespace
