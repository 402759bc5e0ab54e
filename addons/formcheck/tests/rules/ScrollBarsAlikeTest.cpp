// The scroll bars of one form stand alike inside or outside their lists' boxes.
#include "addons/formcheck/tests/rules/RuleForm.h"

#include <QScrollBar>

namespace {

using namespace rule_test;

class ScrollBarsAlike : public RuleForm {
protected:
    QScrollBar* bar(const QRect& at, const char* name) {
        auto* b = new QScrollBar(Qt::Vertical, &form);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        b->show();
        return b;
    }
    // Two lists' boxes side by side, 100 wide, with room for a bar of 13 beside each.
    FormScan twoLists(int rightWidth) {
        FormScan scan = form_check::scanForm(&form);
        scan.backgrounds = {background(
            {{Outline::Field, {10, 10, 100, 150}, {9, 9, 102, 152}},
             {Outline::Field, {140, 10, rightWidth, 150}, {139, 9, rightWidth + 2, 152}}})};
        return scan;
    }
};

TEST_F(ScrollBarsAlike, OneListsBarInsideItsBoxAndTheOthersOutside) {
    bar({112, 10, 13, 150}, "leftBar");
    bar({242, 10, 13, 150}, "rightBar");
    EXPECT_EQ(text(check("scroll", twoLists(100))), "");
    // The right box drawn round its bar as well: the two lists no longer read alike.
    const QStringList found = check("scroll", twoLists(115));
    EXPECT_TRUE(mentions(found, "the scroll bar rightBar (242,10 13x150) stands inside the field "
                                "(140,10 115x150)"))
        << text(found);
    EXPECT_TRUE(mentions(found, "while leftBar (112,10 13x150) stands outside")) << text(found);
}

} // namespace
