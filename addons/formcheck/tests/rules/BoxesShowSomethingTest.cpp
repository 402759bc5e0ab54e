// A box in a row of like boxes that show their values shows one too.
#include "addons/formcheck/tests/rules/RuleForm.h"

namespace {

using namespace rule_test;

class BoxesShowSomething : public RuleForm {};

TEST_F(BoxesShowSomething, AnEmptyBoxInARowOfValues) {
    for (int i = 0; i < 3; ++i) {
        CExpress* box = label({10 + 40 * i, 20, 36, 11}, QStringLiteral("CC %1").arg(i + 1));
        box->setObjectName(QStringLiteral("box%1").arg(i + 1));
        box->setBackgroundColor(Qt::black);
    }
    EXPECT_EQ(text(check("value")), "");
    form.findChild<CExpress*>(QStringLiteral("box2"))->setText(QString());
    EXPECT_TRUE(mentions(check("value"), "box2 (50,20 36x11) shows nothing in a row of boxes"))
        << text(check("value"));
}

} // namespace
