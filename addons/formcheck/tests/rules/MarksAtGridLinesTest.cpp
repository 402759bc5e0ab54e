// A scale's mark under a graph stands at one of its grid lines, clear of its edge: a mark between
// two lines, or hanging from the graph's line, is found.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QTemporaryDir>

namespace {

using namespace rule_test;

class MarksAtGridLines : public RuleForm {
protected:
    // A picture with a graph at (50,20) 200x60 whose dotted grid lines stand at x 100 and 150.
    FormScan graphed() {
        FormScan scan = dottedGraph(dir, {100, 150});
        const QString file = scan.backgrounds[0].image;
        FormText mark = row(QStringLiteral("1s"), {96, 86, 10, 7}, {});
        mark.owner = file;
        scan.texts = {mark};
        return scan;
    }
    QTemporaryDir dir;
};

TEST_F(MarksAtGridLines, AMarkBetweenLinesOrOnTheEdge) {
    FormScan scan = graphed();
    // Its ink centred on the line at 100.
    EXPECT_EQ(text(check("marks", scan)), "");
    scan.texts[0].rect.moveLeft(111);
    EXPECT_TRUE(mentions(check("marks", scan), "stands at none of the grid lines"))
        << text(check("marks", scan));
    scan.texts[0].rect.moveTopLeft({146, 81});
    EXPECT_TRUE(mentions(check("marks", scan),
                         "px under the graph (50,20 200x60): a scale's mark stands clear"))
        << text(check("marks", scan));
}

} // namespace
