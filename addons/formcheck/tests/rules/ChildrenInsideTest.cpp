// Every child lies inside its parent.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class ChildrenInside : public RuleForm {};

TEST_F(ChildrenInside, AChildOverItsParentsEdge) {
    // The form owns the child and deletes it with itself.
    auto* child = new QWidget(&form);
    child->setObjectName(QStringLiteral("strip"));
    child->setGeometry(250, 10, 40, 10);
    child->show();
    EXPECT_EQ(text(check("outside")), "");
    // From x 280 a width of 40 reaches 320, 20 px past the form's 300; at 250 it ended at 290,
    // inside.
    child->move(280, 10);
    EXPECT_TRUE(mentions(check("outside"), "strip (280,10 40x10) lies outside its parent "
                                           "(0,0 300x200)"));
}

} // namespace
