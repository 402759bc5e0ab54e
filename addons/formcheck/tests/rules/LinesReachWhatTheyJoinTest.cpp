// A line leading to words reaches their ink: one ending on the words' line box with their ink
// far on, or beside a widget that paints nothing there, is found.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QLabel>

namespace {

using namespace rule_test;

class LinesReachWhatTheyJoin : public RuleForm {
protected:
    // A box, and a line from it to the words "OUT" in a line box of their own width at x 121.
    FormScan wired() {
        FormScan scan;
        scan.backgrounds = {background({{Outline::Box, {10, 40, 40, 20}, {10, 40, 40, 20}},
                                        {Outline::Line, {50, 50, 71, 1}, {50, 50, 71, 1}}})};
        FormText words = row(QStringLiteral("OUT"), {121, 46, 0, 9}, {});
        words.rect.setWidth(QFontMetrics(words.font).horizontalAdvance(words.text));
        words.area = words.rect;
        scan.texts = {words};
        return scan;
    }
};

TEST_F(LinesReachWhatTheyJoin, ALineShortOfItsWordsOrEndingInTheOpen) {
    FormScan scan = wired();
    EXPECT_EQ(text(check("reach", scan)), "");
    // The words set after spaces: their ink stands well on from the line's end.
    scan.texts[0].text = QStringLiteral("   OUT");
    EXPECT_TRUE(mentions(check("reach", scan), "the line (50,50 71x1) of panel stops "))
        << text(check("reach", scan));
    // Under the line's way on: nothing is drawn ahead of its end.
    scan.texts[0].text = QStringLiteral("OUT");
    scan.texts[0].rect.moveTop(52);
    EXPECT_TRUE(mentions(check("reach", scan), "ends at (120,50) beside a text or widget, with "
                                               "nothing drawn ahead of it"))
        << text(check("reach", scan));
    // A label there that shows nothing.
    scan.texts.clear();
    auto* empty = new QLabel(&form);
    empty->setGeometry(121, 30, 60, 40);
    empty->show();
    QApplication::processEvents();
    EXPECT_TRUE(mentions(check("reach", scan), "ends at (120,50) beside a text or widget, with "
                                               "nothing drawn ahead of it"))
        << text(check("reach", scan));
}

} // namespace
