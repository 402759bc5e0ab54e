// A level's mark beside a graph stands at one of its level lines (a grid row, or its top or
// bottom line), clear of its side: a mark between two rows, or touching the side, is found.
#include "addons/formcheck/rules/TextInk.h"
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QTemporaryDir>

namespace {

using namespace rule_test;

class LevelMarksAtGridLines : public RuleForm {
protected:
    // A picture with a graph at (50,20) 200x60 whose dotted level lines stand at y 40 and 60,
    // and the marks "-30" and "-60" left of it, their ink centred in height on those lines.
    FormScan graphed() {
        FormScan scan = dottedGraph(dir, {40, 60}, true);
        const QString file = scan.backgrounds[0].image;
        for (const auto& [words, y] : {std::pair{"-30", 40}, std::pair{"-60", 60}}) {
            FormText mark = row(QLatin1String(words), {30, y - 4, 14, 7}, {});
            mark.owner = file;
            const QRect ink = form_check::inkOf(mark).bounds;
            mark.rect.translate(44 - ink.right(), y - (ink.top() + ink.bottom()) / 2);
            scan.texts.push_back(mark);
        }
        return scan;
    }
    QTemporaryDir dir;
};

TEST_F(LevelMarksAtGridLines, AMarkBetweenLevelLinesOrAtTheSide) {
    FormScan scan = graphed();
    EXPECT_EQ(text(check("levels", scan)), "");
    // At the graph's top line.
    scan.texts[0].rect.translate(0, -21);
    EXPECT_EQ(text(check("levels", scan)), "");
    // Five pixels under the line at 40.
    scan.texts[0].rect.translate(0, 26);
    EXPECT_TRUE(mentions(check("levels", scan), "px off the nearest level line (y 40)"))
        << text(check("levels", scan));
    // On the line, a pixel from the graph's side.
    scan.texts[0].rect.translate(3, -5);
    EXPECT_TRUE(mentions(check("levels", scan), "stands 1 px beside the graph (50,20 200x60)"))
        << text(check("levels", scan));
    // Both right of the graph, clear of it; there the second 3 px under its line.
    for (FormText& mark : scan.texts)
        mark.rect.translate(254 - form_check::inkOf(mark).bounds.left(), 0);
    scan.texts[1].rect.translate(0, 3);
    EXPECT_TRUE(mentions(check("levels", scan), "px off the nearest level line (y 60)"))
        << text(check("levels", scan));
    // A number alone beside the graph names it, not a level.
    scan.texts.pop_back();
    EXPECT_EQ(text(check("levels", scan)), "");
}

} // namespace
