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

// A field standing on its frame from outside, its border on the frame's line or right beside
// it, reads as cut by it too; one across the line (a tab) or a pixel clear of it does not.
TEST_F(BoxesApart, AFieldOnItsFramesLineFromOutside) {
    const Outline frame{Outline::Frame, {10, 30, 120, 60}, {10, 30, 120, 60}};
    struct Case {
        QRect area;
        bool found;
    } cases[] = {
        {{20, 15, 40, 15}, true},  // its border on the frame's top line
        {{20, 14, 40, 15}, true},  // its border right above the line
        {{20, 13, 40, 15}, false}, // a pixel of background between
        {{20, 22, 40, 15}, false}, // across the line
        {{131, 50, 20, 12}, true}, // its border on the frame's right line
        // A field wider than the frame, the frame's whole bottom side on its border: the frame
        // stands on it and shares the line; the frame's side ending a pixel past it does not.
        {{10, 90, 120, 20}, false},
        {{12, 90, 120, 20}, true},
    };
    for (const Case& k : cases) {
        FormScan scan;
        scan.backgrounds = {
            background({frame, {Outline::Field, k.area, k.area.adjusted(-1, -1, 1, 1)}})};
        const QStringList found = check("apart", scan);
        EXPECT_EQ(mentions(found, "lies against the frame (10,30 120x60)"), k.found)
            << k.area.x() << "," << k.area.y() << ": " << text(found);
    }
}

// A box of a panel laid on a pane stands clear of the pane's border beside it.
TEST_F(BoxesApart, ABoxAgainstTheBorderOfThePaneAroundIt) {
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 0, 203, 100);
    panel->show();
    FormBackground pane = background({{Outline::Line, {202, 0, 1, 100}, {202, 0, 1, 100}}});
    FormBackground inner = background({{Outline::Box, {64, 43, 138, 17}, {64, 43, 138, 17}}});
    inner.image = QStringLiteral("inner");
    inner.object = panel;
    inner.host = panel;
    FormScan scan;
    scan.backgrounds = {pane, inner};
    EXPECT_TRUE(mentions(check("apart", scan), "the box (64,43 138x17) of inner lies against the "
                                               "line (202,0 1x100)"))
        << text(check("apart", scan));
    scan.backgrounds[1].outlines[0] = {Outline::Box, {64, 43, 134, 17}, {64, 43, 134, 17}};
    EXPECT_EQ(text(check("apart", scan)), "");
}

// Inside a frame, a box keeps two pixels of ground from the frame's sides (a graph's line at 508
// beside its frame's at 510 reads as the line drawn twice), and a smaller frame has sides of its
// own (one on its outer frame's side reads as no frame at all).
TEST_F(BoxesApart, BoxesAndFramesInsideAFrameKeepClearOfItsSides) {
    const Outline frame{Outline::Frame, {10, 30, 501, 100}, {10, 30, 501, 100}}; // right at 510
    struct Case {
        const char* what;
        Outline inner;
        bool found;
    } cases[] = {
        {"a graph's right line at 508",
         {Outline::Graph, {300, 50, 209, 40}, {300, 50, 209, 40}},
         true},
        {"a graph's right line at 507",
         {Outline::Graph, {300, 50, 208, 40}, {300, 50, 208, 40}},
         false},
        {"a graph's top line 2 px under the frame's",
         {Outline::Graph, {300, 32, 100, 40}, {300, 32, 100, 40}},
         true},
        {"a frame on the outer frame's right side",
         {Outline::Frame, {300, 50, 211, 40}, {300, 50, 211, 40}},
         true},
        {"a frame 4 px inside", {Outline::Frame, {300, 50, 207, 40}, {300, 50, 207, 40}}, false},
    };
    for (const Case& k : cases) {
        FormScan scan;
        scan.backgrounds = {background({frame, k.inner})};
        const QStringList found = check("apart", scan);
        EXPECT_EQ(mentions(found, "lies against the frame (10,30 501x100)"), k.found)
            << k.what << ": " << text(found);
    }
}

} // namespace
